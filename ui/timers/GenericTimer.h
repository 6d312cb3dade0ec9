#pragma once
// A label that shows any remaining time its source reports, refreshed once a second; a time
// that has passed shows as 00:00:00.
#include "foundation/common/SlowBehaviour.h"
#include "foundation/common/TimeSpanProviderBehaviour.h"
#include "platform/base/TimeSpan.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}

namespace ombrix::ui::timers {

class GenericTimer final : public platform::Cloneable<GenericTimer, ombrix::utilities::common::SlowBehaviour> {
public:
    platform::Ref<ombrix::utilities::common::TimeSpanProviderBehaviour> source;
    platform::Ref<platform::UIText> textTimer;

    // The source's time, never below zero.
    platform::TimeSpan RemainingTime() const;
    void UpdateText();

protected:
    void SlowLateUpdate() override { UpdateText(); }
};

}  // namespace ombrix::ui::timers
