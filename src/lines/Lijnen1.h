#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TLijnScherm1 : public TopicScherm {
public:
    explicit TLijnScherm1(TProgramma& prog);
};

} // namespace tessar
