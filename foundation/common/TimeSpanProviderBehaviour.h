#pragma once
// A behaviour that supplies a remaining time, the source of the generic timer widget.
#include "platform/base/TimeSpan.h"
#include "platform/scene/Component.h"

namespace ombrix::utilities::common {

class TimeSpanProviderBehaviour : public platform::Component {
public:
    virtual platform::TimeSpan time() const = 0;
};

}  // namespace ombrix::utilities::common
