#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class THelpScherm : public TopicScherm {
public:
    explicit THelpScherm(TProgramma& prog);
};

} // namespace tessar
