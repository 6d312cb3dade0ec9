#include "ui/texts/TimerTextController.h"

#include <cstdio>
#include <cstdlib>

#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::texts {

void TimerTextController::onCloned(const platform::CloneMap& map) { timerText = map.map(timerText); }

void TimerTextController::UpdateTimer(platform::TimeSpan time) {
    if (!timerText) return;
    // A custom time format carries no sign: a time past its end shows its distance.
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", std::abs(time.hours()), std::abs(time.minutes()),
                  std::abs(time.seconds()));
    timerText->text = text;
}

}  // namespace ombrix::ui::texts
