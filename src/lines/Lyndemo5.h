#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TLijnDemo5 : public TopicScherm {
public:
    explicit TLijnDemo5(TProgramma& prog);
};

} // namespace tessar
