/*
 * Plays the animation named by a pre-win signal on the bar's animator, from Construct's
 * subscription until the bar is destroyed.
 */
#include "ui/screens/GameTopBarUI.h"

#include "foundation/signals/GameSignals.h"
#include "platform/anim/Animator.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::screens {

// Without this a cloned bar would go on driving the animator of its template.
void GameTopBarUI::onCloned(const platform::CloneMap& map) { animator = map.map(animator); }

void GameTopBarUI::Construct(std::shared_ptr<platform::SignalBus> signalBus) {
    _signalBus = std::move(signalBus);
    if (!_signalBus) return;
    // The handler captures this, so onDestroy must end the subscription.
    subscription_ = _signalBus->Subscribe<signals::IPreWinScreenTopBarEvent::TopBarPreWinScreenAnimation>(
        [this](const signals::IPreWinScreenTopBarEvent::TopBarPreWinScreenAnimation& signal) {
            PlayAnimalAnimation(signal.AnimalAnimationName);
        });
}

void GameTopBarUI::PlayAnimalAnimation(const std::string& animationName) {
    if (animator) animator->Play(animationName);
}

}  // namespace ombrix::ui::screens
