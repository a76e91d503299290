#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TLijnScherm2 : public TopicScherm {
public:
    explicit TLijnScherm2(TProgramma& prog);
};

} // namespace tessar
