#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TProdScherm1 : public TopicScherm {
public:
    explicit TProdScherm1(TProgramma& prog);
};

} // namespace tessar
