#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TLijnDemo1 : public TopicScherm {
public:
    explicit TLijnDemo1(TProgramma& prog);
};

} // namespace tessar
