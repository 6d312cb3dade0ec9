/*
 * Keeps a share of each tween handed over, so that one KillAll reaches them; a timed wait joins
 * them as a tween on a number of its own.
 */
#include "ui/layout/TweenKeeper.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenManager.h"
#include "platform/tween/ValueTween.h"

namespace ombrix::ui::layout {

std::shared_ptr<platform::Tween> TweenKeeper::Keep(std::shared_ptr<platform::Tween> tween) {
    std::erase_if(tweens_, [](const std::shared_ptr<platform::Tween>& kept) { return !kept || kept->isKilled(); });
    tweens_.push_back(tween);
    return tween;
}

void TweenKeeper::After(float seconds, std::function<void()> then) {
    auto clock = std::make_shared<float>(0.0f);
    auto tween = platform::TweenManager::main().to<float>(
        [clock] { return *clock; }, [clock](const float& value) { *clock = value; }, 1.0f, std::max(seconds, 0.0f));
    tween->onComplete(std::move(then));
    Keep(tween);
}

void TweenKeeper::KillAll() {
    // The list is emptied before the kills, so a Keep called during them cannot disturb this loop.
    const auto tweens = std::move(tweens_);
    tweens_.clear();
    for (const auto& tween : tweens)
        if (tween) tween->kill();
}

}  // namespace ombrix::ui::layout
