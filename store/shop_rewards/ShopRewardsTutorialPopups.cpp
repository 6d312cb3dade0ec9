/*
 * Builds the two walk-through popups as detached panels and adds them to the scene's catalogue.
 * Both panels are put together in full, components and references included, before PopupFrom takes
 * them over. The first popup's button holds the slider and the popup stack. The second holds a
 * real reward step, which gets its services as a stored pointer and constructs itself from them
 * when it is enabled. AddShopRewardsTutorialPopups checks what it resolved before it builds
 * anything, so a scene lacking a required part gets neither popup.
 */
#include "store/shop_rewards/ShopRewardsTutorialPopups.h"

#include <string>
#include <utility>

#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ports/AdsController.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::store::shoprewards {

namespace {

using platform::GameObject;
using Names = ShopRewardsTutorialNames;
namespace tut = map::tutorials;

std::string TutorialText(const char* key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

// The slider is not part of the caller's check, so it can arrive null when the scene binds none;
// the popup is still built and the pointer is handed to the button as it is.
std::shared_ptr<ui::popups::Popup> StepOnePopup(const std::shared_ptr<ui::popups::PopupManager>& popups,
                                                std::shared_ptr<ui::slider::ISliderMenuController> slider) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached(std::string("Content_") + Names::StepOne);
    // Anchors are fractions of the parent: 0.1 to 0.9 across and 0.35 to 0.65 up give a panel 80%
    // wide and 30% high.
    ui::AnchorScreenPart(*panel, {0.1f, 0.35f}, {0.9f, 0.65f});
    panel->addComponent<platform::Image>().setColor(ui::palette::Panel);
    ui::ScreenLabel(ui::AnchoredScreenPart(*panel, "Text", {0.05f, 0.4f}, {0.95f, 0.95f}),
                    TutorialText("ShopRewards_Tutorial_StepOne"), 26.0f, ui::palette::Ink);
    auto& button = ui::AnchoredScreenPart(*panel, Names::Continue, {0.3f, 0.08f}, {0.7f, 0.34f});
    button.addComponent<platform::Image>().setColor(ui::palette::Ok);
    button.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(button, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), "Continue", 24.0f,
                    ui::palette::Label);
    auto& slide = button.addComponent<tut::ShopRewardsTutorialButton>();
    slide.screenIndex = Names::StorePage;
    slide.Construct(std::move(slider), popups);
    return ui::popups::PopupFrom(Names::StepOne, std::move(panel));
}

std::shared_ptr<ui::popups::Popup> StepTwoPopup(platform::DiContainer& project,
                                                std::shared_ptr<const ShopRewardStepServices> services) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached(std::string("Content_") + Names::StepTwo);
    ui::AnchorScreenPart(*panel, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Where the row's first step stands on the store's page, so the step shows over its own place.
    auto& container = ui::AnchoredScreenPart(*panel, Names::Container, {0.05f, 0.08f}, {0.55f, 0.38f});
    auto& place = container.addComponent<tut::ShopRewardsTutorialStepTwoUI>();
    place._tutorialContainerRectTransform = container.getComponent<platform::RectTransform>();
    place.Construct(project.tryResolve<data::PlayerData>(),
                    project.tryResolve<gameplay::loop::IInterstitialShowCondition>());
    ui::ScreenLabel(ui::AnchoredScreenPart(container, "Text", {0.0f, 0.72f}, {1.0f, 1.0f}),
                    TutorialText("ShopRewards_Tutorial_StepTwo"), 24.0f, ui::palette::Label);

    auto& step = ui::AnchoredScreenPart(container, Names::Step, {0.25f, 0.0f}, {0.75f, 0.7f});
    // This call puts the step view and its parts on the object, so it has to run before
    // getComponent below. The view is then used without a null check: the tutorial kind must yield
    // a ShopRewardsTutorialStep with its claim button set.
    MakeShopRewardStep(step, ShopRewardsRowNames::TutorialKind);
    auto* view = step.getComponent<ShopRewardsTutorialStep>();
    // Stored instead of passed to Construct: the step's onEnable constructs from it when the step
    // has no services yet. The base view's copy constructor leaves its services out, so a copied
    // step has to go through Construct itself.
    view->windowServices = std::move(services);
    // The claim is the walk-through's way on, as a tutorial popup's tap-to-continue is.
    panel->addComponent<tut::TapToContinueTutorialStepPopupUI>().tapToContinueButtons = {view->claimButton.get()};
    return ui::popups::PopupFrom(Names::StepTwo, std::move(panel));
}

}  // namespace

void AddShopRewardsTutorialPopups(platform::DiContainer& project, platform::DiContainer& sceneContainer,
                                  std::shared_ptr<const ShopRewardStepServices> services) {
    const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    // The manager is tested here because the step reads its reward from it; the test must also
    // come before `services` is moved into the second popup.
    if (!catalog || !popups || !services || !services->manager) {
        platform::Log::error("ShopRewardsTutorialPopups | the map has no popup stack or no shop rewards track");
        return;
    }
    catalog->Add(StepOnePopup(popups, sceneContainer.tryResolve<ui::slider::ISliderMenuController>()));
    catalog->Add(StepTwoPopup(project, std::move(services)));
}

}  // namespace ombrix::store::shoprewards
