#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TLijnDemo4 : public TopicScherm {
public:
    explicit TLijnDemo4(TProgramma& prog);
};

} // namespace tessar
