/*
 * Builds the scene objects through which the player meets the remove-ads offers and wires them to
 * the listeners that act on them. The popup and the banner are detached templates: the first is
 * returned as a popup, the second is hung on the retry popups in the catalog. The map's button is
 * created straight on the live canvas, with a separate controller object that decides whether it
 * shows. Services come from the project container, while the map's popup manager comes from the
 * scene container. In the map's rows, activation comes last, after the references are filled.
 */
#include "store/campaigns/RemoveAdsRows.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/loop/ports/AdsController.h"
#include "level_entry/screens/LevelScreens.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/purchase/IAPProductCatalog.h"
#include "store/screen/InAppScreenUI.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

namespace {

using ombrix::ui::AnchoredScreenPart;
using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::popups::PopupManager;
using RowNames = RemoveAdsRowNames;
namespace palette = ombrix::ui::palette;

// Gives the button an image, a Button component and a label stretched over its whole area, then
// returns it so that the caller can add the listener that suits it. The caption may be empty when
// a listener writes the text later, as the buy button's does.
platform::GameObject& RemoveAdsButtonPart(platform::GameObject& parent, const char* name, platform::Vector2 from,
                                          platform::Vector2 to, platform::Color colour, const std::string& caption) {
    auto& button = AnchoredScreenPart(parent, name, from, to);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& label = AnchoredScreenPart(button, "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(label, caption, 26.0f, palette::Label);
    return button;
}

// Above the retry panel, clear of its buttons and of the life banner under it.
constexpr platform::Vector2 RetryBannerAt{0.0f, 250.0f};
constexpr platform::Vector2 RetryBannerSize{380.0f, 80.0f};

}  // namespace

// Holds the popup manager weakly, so a tap after the manager has gone does nothing.
void RemoveAdsCampaignCloseButton::OnClickListener() {
    if (const auto popups = _popupManager.lock()) popups->ClosePopup(RemoveAdsPopupNames::Campaign);
}

std::shared_ptr<ombrix::ui::popups::Popup> RemoveAdsPopupTemplate(platform::DiContainer& project,
                                                                  const std::shared_ptr<PopupManager>& popups) {
    const auto catalog = project.tryResolve<IAPProductCatalog>();
    // A project without a catalog ends the same way as a catalog without the product. Both are
    // settled before an object is created, so the early return leaves nothing behind.
    const auto product = catalog ? catalog->GetProductFromID(RowNames::RemoveAdsProductId) : nullptr;
    if (!product) return nullptr;
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + RemoveAdsPopupNames::RemoveAds);
    // The two corners are fractions of the parent, and they nest. The panel covers 0.1 to 0.9 of
    // the width, so the buy button, at 0.08 to 0.55 of the panel, runs from 0.164 to 0.54 of the
    // panel's parent.
    AnchorScreenPart(*panel, {0.1f, 0.3f}, {0.9f, 0.7f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& header = AnchoredScreenPart(*panel, RowNames::Header, {0.05f, 0.7f}, {0.95f, 0.95f});
    // The heading is the product's own description passed through the localized texts, so a change
    // to the catalog's description also changes the text looked up here.
    ScreenLabel(header, localization::GetTranslationFromLocalizedTexts::GetLocalizedText(product->Description), 32.0f,
                palette::TitleInk);
    auto& picture = AnchoredScreenPart(*panel, "Picture", {0.3f, 0.3f}, {0.7f, 0.68f});
    picture.addComponent<platform::Image>().sprite = platform::Sprite{RowNames::RemoveAdsSprite};
    // The caption stays empty because RemoveAdsBuyButtonListener::start writes the price into the
    // first UIText it finds under the button. Without the label there would be nowhere to show it.
    auto& buy = RemoveAdsButtonPart(*panel, RowNames::Buy, {0.08f, 0.05f}, {0.55f, 0.25f}, palette::Go, "");
    auto& listener = buy.addComponent<RemoveAdsBuyButtonListener>();
    listener.Construct(popups, project.tryResolve<IAPStore>());
    // The listener shows this product's price, buys it, and compares it with the product in each
    // store event, so it must be the catalog's own pointer and not a copy of the product.
    listener.removeAdsProduct = product;
    auto& close = RemoveAdsButtonPart(*panel, RowNames::Close, {0.6f, 0.05f}, {0.92f, 0.25f}, palette::Muted, "Close");
    close.addComponent<RemoveAdsCloseButtonListener>().Construct(popups);
    return ombrix::ui::popups::PopupFrom(RemoveAdsPopupNames::RemoveAds, panel);
}

void AddRetryRemoveAdsBanners(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                              const std::shared_ptr<PopupManager>& popups) {
    // One banner serves as the template for all the retry popups; they share its ownership through
    // their Additionals lists.
    std::shared_ptr<platform::GameObject> banner = platform::GameObject::createDetached("RemoveAdsBanner");
    ui::PlaceScreenPart(*banner, RetryBannerAt, RetryBannerSize);
    banner->addComponent<platform::Image>().setColor(palette::Offer);
    auto& picture = AnchoredScreenPart(*banner, "Picture", {0.03f, 0.1f}, {0.25f, 0.9f});
    auto& image = picture.addComponent<platform::Image>();
    // The picture lets taps through, so they land on the banner's own image, where the Button is.
    image.raycastTarget = false;
    image.sprite = platform::Sprite{RowNames::RemoveAdsSprite};
    ScreenLabel(AnchoredScreenPart(*banner, "Text", {0.28f, 0.0f}, {1.0f, 1.0f}),
                localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Remove Ads"), 26.0f, palette::Label);
    banner->addComponent<platform::Button>();
    banner->addComponent<InGameRemoveAdsBannerButton>().Construct(popups);
    // Each retry window's copy starts watching the inventory as it is made.
    auto& controller = banner->addComponent<InAppRemoveAdsBannerController>();
    controller._playerData = project.tryResolve<data::PlayerData>();
    controller._adsController = project.tryResolve<gameplay::loop::IInterstitialShowCondition>();
    // A retry popup that the catalog cannot load is skipped, and the others still get the banner.
    for (const auto& name : systems::levels::LevelScreenNames::RetryPopups())
        if (const auto retry = catalog.LoadPopup(name)) retry->Additionals.push_back(banner);
}

void RemoveAdsCampaignRows(map::MapRows& rows) {
    const auto campaign = rows.project.tryResolve<RemoveAdsCampaignController>();
    const auto model = rows.project.tryResolve<RemoveAdsDataModel>();
    const auto popups = rows.sceneContainer.tryResolve<PopupManager>();
    auto* canvas = rows.scene.find("MapCanvas");
    // All four are needed, and they are checked before the first change, so a scene that lacks one
    // keeps its canvas as it was and the campaign controller keeps the popup manager it had.
    if (!campaign || !model || !popups || !canvas) return;
    // The campaign controller comes from the project and the popup manager from the scene, so the
    // controller is given the manager again each time a map's rows are built.
    campaign->SetPopupManager(popups);

    auto& button = ui::layout::FeatureColumnPart(*canvas, ui::layout::FeatureSide::Right, RowNames::MapButton);
    // Hidden until the map button controller decides. The timer added below also gets its
    // controller, model and references while the button is inactive, before its first frame.
    button.setActive(false);
    button.addComponent<platform::Image>().sprite = platform::Sprite{RowNames::MapButtonSprite};
    button.addComponent<platform::Button>();
    button.addComponent<RemoveAdsCampaignButtonListener>().Construct(popups);
    auto& countdown = AnchoredScreenPart(button, RowNames::Countdown, {0.0f, 0.0f}, {1.0f, 0.3f});
    countdown.addComponent<platform::Image>().setColor(palette::Offer);
    auto& time = AnchoredScreenPart(countdown, "Time", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& timer = button.addComponent<RemoveAdsCampaignButtonTimer>();
    timer.Construct(campaign, model);
    // The countdown strip is what the timer hides at the last stage. It is a child of the button,
    // so the button itself stays in place.
    timer.timeGroup = platform::Ref<platform::GameObject>(&countdown);
    timer.timerText = platform::Ref<platform::UIText>(&ScreenLabel(time, "", 20.0f, palette::Label));

    // Kept on an object of its own: it stays active to show and hide the button.
    auto& holder = rows.scene.createGameObject(RowNames::MapButtonController);
    // Inactive while it is being filled: onEnable reads mapButton and the models, and with those
    // still empty it would return without showing the button or watching for purchases.
    holder.setActive(false);
    auto& controller = holder.addComponent<RemoveAdsCampaignMapButtonController>();
    // The core data, the store and the show condition were not checked above. Without the first or
    // the last, IsOffered answers false; without the store the button can still show, but no
    // purchase event will hide it.
    controller.Construct(rows.project.tryResolve<data::CoreDataModel>(), rows.project.tryResolve<IAPStore>(), model,
                         rows.project.tryResolve<gameplay::loop::IInterstitialShowCondition>());
    controller.mapButton = platform::Ref<platform::GameObject>(&button);
    // Activation runs the controller's onEnable, which sets the button's first visible state, so
    // this must stay the last step.
    holder.setActive(true);
}

}  // namespace ombrix::store::campaigns
