#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TLijnDemo2 : public TopicScherm {
public:
    explicit TLijnDemo2(TProgramma& prog);
};

} // namespace tessar
