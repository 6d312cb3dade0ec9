#pragma once
// A designer's pop-in or pop-out animation, shared by any number of popups: each play builds a
// fresh sequence on the given transform, so two popups playing one animation never disturb
// each other. A sequence that a newer play replaced is let go once it has played out.
#include <memory>

#include "platform/tween/Sequence.h"
#include "ui/tweens/TweenData.h"

namespace platform {
class Transform;
}

namespace ombrix::ui::popups {

class PopupAnimation {
public:
    PopupAnimation() = default;
    PopupAnimation(const PopupAnimation&) = delete;
    PopupAnimation& operator=(const PopupAnimation&) = delete;
    ~PopupAnimation();

    tweens::TweenDataList tweenAnimation;

    void BuildAnimation(platform::Transform& popupTransform);
    // Builds, restarts from the beginning and answers the full duration (loops included).
    float PlayAnimation(platform::Transform& popupTransform);
    // The full duration of the last built sequence; throws std::logic_error "Build animation
    // first!" before the first build.
    float GetDuration() const;

private:
    std::shared_ptr<platform::Sequence> _sequence;
};

}  // namespace ombrix::ui::popups
