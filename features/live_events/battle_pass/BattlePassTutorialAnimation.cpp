/*
 * Links the battle pass screen and a map popup to the tutorial. On the screen, two signals drive
 * the list: one puts it at the top, the other starts a coroutine that blocks input, scrolls from
 * bottom to top and signals the end. On the map, the installer binds the real button's component,
 * and the popup built at the end moves its copy of the button to that component's position when it
 * starts.
 */
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"

#include "features/live_events/battle_pass/BattlePassScreenUI.h"
#include "foundation/signals/GameSignals.h"
#include "map/tutorials/TutorialPopupComponents.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"

namespace ombrix::features::liveevents {

namespace {
using Events = signals::IBattlePassTutorialEvent;
}  // namespace

// The copy constructor leaves the reference on the source's screen; the map turns it to the screen
// cloned along with this component.
void BattlePassTutorialAnimationController::onCloned(const platform::CloneMap& map) {
    _battlePassScreenUI = map.map(_battlePassScreenUI);
}

// The subscriptions last from enable to disable. The copy constructor does not take them over, so
// a clone makes its own, bound to its own this. Without a signal bus neither is made.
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

// The vertical normalized position runs from 0 at the bottom to 1 at the top; the horizontal one
// is kept as it is.
void BattlePassTutorialAnimationController::ScrollToTop() {
    auto* screen = _battlePassScreenUI.get();
    if (auto* scroll = screen ? screen->ScrollRect() : nullptr)
        scroll->setNormalizedPosition({scroll->normalizedPosition().x, 1.0f});
}

// The screen may be destroyed while the routine is suspended, so the Ref is tested on each pass
// and again after the loop. The raw scroll pointer is used only before the first yield for the
// same reason.
platform::Routine BattlePassTutorialAnimationController::TutorialAnimationSequence() {
    platform::Ref<BattlePassScreenUI> screen = _battlePassScreenUI;
    if (!screen || !screen->ScrollRect()) co_return;
    if (auto* blocker = screen->InteractionBlocker()) blocker->setActive(true);
    platform::Log::info("BattlePassTutorialAnimationController | from the bank up to the top in 5 s, input blocked");
    auto* scroll = screen->ScrollRect();
    scroll->setNormalizedPosition({scroll->normalizedPosition().x, 0.0f});
    // A missing tween skips the wait and a killed one ends it just like a finished one, so the
    // tutorial still gets its signal and input is opened again.
    const auto tween = screen->ScrollTo(1.0f, ScrollSeconds);
    while (screen && tween && !tween->isComplete() && !tween->isKilled()) co_yield nullptr;
    if (!screen) co_return;
    platform::Log::info("BattlePassTutorialAnimationController | scroll finished, input open");
    // Sent while the blocker is still active; input opens only after this call returns.
    if (services_.signalBus) services_.signalBus->Fire(Events::BattlePassTutorialScrollAnimationFinished{});
    if (auto* blocker = screen->InteractionBlocker()) blocker->setActive(false);
}

platform::Vector3 BattlePassMapButtonTargetProvider::MapButtonPosition() const { return transform().position(); }

// Waits for start so that a cloned window moves its own copy, which onCloned has set by then. If
// the provider or the copy is missing, the copy stays where the popup's builder placed it.
void BattlePassTutorialShowMapButtonUI::start() {
    if (provider_ && mapButton) mapButton->setPosition(provider_->MapButtonPosition());
}

// The aliasing constructor over an empty shared_ptr gives a pointer that owns nothing: releasing
// it deletes nothing, and holding it does not keep the component alive. The component must
// therefore outlive the users of the binding.
void BattlePassMapButtonTargetProviderInstaller::InstallBindings(platform::DiContainer& container) {
    // The provider is the scene's component: the container only points at it.
    container.bindInstance(
        std::shared_ptr<BattlePassMapButtonTargetProvider>(std::shared_ptr<void>{}, &_targetProvider));
}

void AddBattlePassTutorialPopup(ui::popups::PopupCatalog& catalog,
                                std::shared_ptr<const BattlePassMapButtonTargetProvider> provider,
                                std::shared_ptr<const map::tutorials::IGetCurrentTutorial> tutorials) {
    namespace palette = ui::palette;
    namespace tut = map::tutorials;
    using Names = BattlePassTutorialPopupNames;
    // The window spans the screen so the copy can stand wherever the real button does.
    auto panel = platform::GameObject::createDetached(std::string("Content_") + Names::Popup);
    ui::AnchorScreenPart(*panel, {0.0f, 0.0f}, {1.0f, 1.0f});

    auto& copy = panel->createChild(Names::MapButtonCopy);
    auto& copyRect = ui::PlaceScreenPart(copy, {0.0f, 0.0f}, {150.0f, 150.0f});
    // With the pivot in the centre, setting the position later puts the middle of the copy, not a
    // corner, on the given point.
    copyRect.anchorMin = copyRect.anchorMax = copyRect.pivot = {0.5f, 0.5f};
    auto& face = copy.addComponent<platform::Image>();
    face.setColor({0.42f, 0.24f, 0.66f, 1.0f});
    // The copy is only a picture, so its face must not catch taps.
    face.raycastTarget = false;
    ui::ScreenLabel(ui::AnchoredScreenPart(copy, "Title", {0.05f, 0.6f}, {0.95f, 0.95f}), "Battle Pass", 22.0f,
                    palette::Label);
    panel->addComponent<BattlePassTutorialShowMapButtonUI>().Construct(std::move(provider));
    panel->getComponent<BattlePassTutorialShowMapButtonUI>()->mapButton = &copy.transform();

    auto& box = ui::AnchoredScreenPart(*panel, "Box", {0.2f, 0.35f}, {0.8f, 0.65f});
    box.addComponent<platform::Image>().setColor(palette::Panel);
    auto& title = ui::AnchoredScreenPart(box, "Title", {0.05f, 0.72f}, {0.95f, 0.95f});
    auto& titleText = ui::ScreenLabel(title, "", 30.0f, palette::Ink);
    auto& description = ui::AnchoredScreenPart(box, "Description", {0.05f, 0.34f}, {0.95f, 0.7f});
    auto& descriptionText = ui::ScreenLabel(description, "", 22.0f, palette::Ink);
    auto& next = ui::AnchoredScreenPart(box, Names::Continue, {0.3f, 0.05f}, {0.7f, 0.28f});
    next.addComponent<platform::Image>().setColor(palette::Ok);
    auto& nextButton = next.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(next, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), "Continue", 26.0f,
                    palette::Label);

    // The title and description labels are handed to this component, which is given the tutorials
    // to take their wording from.
    auto& texts = panel->addComponent<tut::TutorialPopupDescriptionText>();
    texts.titleText = &titleText;
    texts.descriptionText = &descriptionText;
    texts.Construct(std::move(tutorials));
    panel->addComponent<tut::TapToContinueTutorialStepPopupUI>().tapToContinueButtons = {&nextButton};
    // Comes last because the panel is moved into the popup; the pointer is empty afterwards.
    catalog.Add(ui::popups::PopupFrom(Names::Popup, std::move(panel)));
}

}  // namespace ombrix::features::liveevents
