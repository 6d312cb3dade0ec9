#pragma once
// What touch control hands its live touch stories to, and asks whether control goes on.
#include <memory>
#include <vector>

#include "match3/runtime/touch/TouchStory.h"

namespace ombrix::gameplay::match3 {

using TouchStories = std::vector<std::shared_ptr<TouchStory>>;

class ITouchControlProvider {
public:
    virtual ~ITouchControlProvider() = default;
    virtual void Control(const TouchStories& touches) = 0;
    virtual void OnReleaseControl() = 0;
    // False ends touch control for good.
    virtual bool IsAliveControls() = 0;
    // False pauses touch control until it holds again.
    virtual bool IsControl() = 0;
    virtual void ScrollControl(float scroll) = 0;
};

}  // namespace ombrix::gameplay::match3
