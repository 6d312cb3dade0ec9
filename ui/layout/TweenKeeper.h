#pragma once
// The tweens and timed waits one object starts, killed together when it ends (or asks), so no
// tween outlives the parts it moves.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace ombrix::ui::layout {

class TweenKeeper {
public:
    TweenKeeper() = default;
    TweenKeeper(const TweenKeeper&) = delete;
    TweenKeeper& operator=(const TweenKeeper&) = delete;
    ~TweenKeeper() { KillAll(); }
    std::shared_ptr<platform::Tween> Keep(std::shared_ptr<platform::Tween> tween);
    // Runs `then` after `seconds` of play.
    void After(float seconds, std::function<void()> then);
    void KillAll();

private:
    std::vector<std::shared_ptr<platform::Tween>> tweens_;
};

}  // namespace ombrix::ui::layout
