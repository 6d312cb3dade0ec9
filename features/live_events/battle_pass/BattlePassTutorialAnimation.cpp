#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"

#include "features/live_events/battle_pass/BattlePassScreenUI.h"
#include "foundation/signals/GameSignals.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/tween/Tween.h"

namespace ombrix::features::liveevents {

namespace {
using Events = signals::IBattlePassTutorialEvent;
}  // namespace

void BattlePassTutorialAnimationController::onCloned(const platform::CloneMap& map) {
    _battlePassScreenUI = map.map(_battlePassScreenUI);
}

void BattlePassTutorialAnimationController::onEnable() {
    if (!services_.signalBus) return;
    start_ = std::make_shared<platform::SignalSubscription>(
        services_.signalBus->Subscribe<Events::BattlePassTutorialScrollAnimationStart>(
            [this] { platform::ComponentRoutines::StartCoroutine(*this, TutorialAnimationSequence()); }));
    opened_ = std::make_shared<platform::SignalSubscription>(
        services_.signalBus->Subscribe<Events::BattlePassScreenOpenedForTutorial>([this] { ScrollToTop(); }));
}

void BattlePassTutorialAnimationController::onDisable() {
    start_.reset();
    opened_.reset();
}

void BattlePassTutorialAnimationController::ScrollToTop() {
    auto* screen = _battlePassScreenUI.get();
    if (auto* scroll = screen ? screen->ScrollRect() : nullptr)
        scroll->setNormalizedPosition({scroll->normalizedPosition().x, 1.0f});
}

platform::Routine BattlePassTutorialAnimationController::TutorialAnimationSequence() {
    platform::Ref<BattlePassScreenUI> screen = _battlePassScreenUI;
    if (!screen || !screen->ScrollRect()) co_return;
    if (auto* blocker = screen->InteractionBlocker()) blocker->setActive(true);
    auto* scroll = screen->ScrollRect();
    scroll->setNormalizedPosition({scroll->normalizedPosition().x, 0.0f});
    const auto tween = screen->ScrollTo(1.0f, ScrollSeconds);
    while (screen && tween && !tween->isComplete() && !tween->isKilled()) co_yield nullptr;
    if (!screen) co_return;
    if (services_.signalBus) services_.signalBus->Fire(Events::BattlePassTutorialScrollAnimationFinished{});
    if (auto* blocker = screen->InteractionBlocker()) blocker->setActive(false);
}

platform::Vector3 BattlePassMapButtonTargetProvider::MapButtonPosition() const { return transform().position(); }

void BattlePassTutorialShowMapButtonUI::start() {
    if (provider_ && mapButton) mapButton->setPosition(provider_->MapButtonPosition());
}

void BattlePassMapButtonTargetProviderInstaller::InstallBindings(platform::DiContainer& container) {
    // The provider is the scene's component: the container only points at it.
    container.bindInstance(
        std::shared_ptr<BattlePassMapButtonTargetProvider>(std::shared_ptr<void>{}, &_targetProvider));
}

}  // namespace ombrix::features::liveevents
