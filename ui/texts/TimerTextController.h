#pragma once
// A time text driven by scene data: hours of the day, minutes and seconds ("02:03:04" for 1 day
// 2 h 3 min 4 s; whole days are not shown).
#include "platform/base/TimeSpan.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}

namespace ombrix::ui::texts {

class TimerTextController final : public platform::Cloneable<TimerTextController> {
public:
    platform::Ref<platform::UIText> timerText;

    void UpdateTimer(platform::TimeSpan time);
    void onCloned(const platform::CloneMap& map) override;
};

}  // namespace ombrix::ui::texts
