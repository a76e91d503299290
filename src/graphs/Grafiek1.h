#pragma once

#include "app/TopicScherm.h"

namespace tessar {

class TGrafScherm : public TopicScherm {
public:
    explicit TGrafScherm(TProgramma& prog);
};

} // namespace tessar
