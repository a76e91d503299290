#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TProdScherm2 : public TopicScherm {
public:
    explicit TProdScherm2(TProgramma& prog);
};

} // namespace tessar
