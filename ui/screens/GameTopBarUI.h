#pragma once
// The level screen's top bar that plays a named animation of its animator when the pre-win
// screen asks for one (by the signal's animation name). Nothing in the game sends that signal
// yet; the bar is ready for a sender.
#include <memory>
#include <string>

#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
}

namespace ombrix::ui::screens {

class GameTopBarUI final : public platform::Cloneable<GameTopBarUI> {
public:
    GameTopBarUI() = default;
    GameTopBarUI(const GameTopBarUI& other) : Cloneable(other), animator(other.animator) {}

    platform::Ref<platform::Animator> animator;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus);
    void PlayAnimalAnimation(const std::string& animationName);
    void onCloned(const platform::CloneMap& map) override;

protected:
    void onDestroy() override { subscription_.unsubscribe(); }

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::SignalSubscription subscription_;
};

// One stage of the crown's map animation: the trigger fired for that stage.
struct CrownAnimationData {
    int CurrentStage = 0;
    std::string AnimationName;
};

}  // namespace ombrix::ui::screens
