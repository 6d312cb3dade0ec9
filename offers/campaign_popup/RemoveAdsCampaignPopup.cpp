/*
 * Builds the campaign popup's panel in code and wires its parts to one another. Services come from
 * the project container; the visible parts are created first, then the components that drive them.
 * The package view, the controller and the buy listener refer to each other, so the last link is
 * set once all three exist. The finished panel is wrapped as a popup under the campaign's name.
 */
#include "offers/campaign_popup/RemoveAdsCampaignPopup.h"

#include <string>

#include "offers/campaign_popup/RemoveAdsCampaignPopupController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RemoveAdsRows.h"
#include "store/purchase/IAPProductCatalog.h"
#include "store/screen/InAppScreenUI.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

namespace adcampaigns = ombrix::store::campaigns;
namespace palette = ombrix::ui::palette;
using ombrix::ui::AnchoredScreenPart;
using ombrix::ui::ScreenLabel;

// The two corners are fractions of the parent, so (0.08, 0.05) to (0.55, 0.24) covers 47% of its
// width and 19% of its height. The caption sits in a child that fills the button, where a search
// through the button's children can find it.
platform::GameObject& CampaignPopupButton(platform::GameObject& parent, const char* name, platform::Vector2 from,
                                          platform::Vector2 to, platform::Color colour, const std::string& caption) {
    auto& button = AnchoredScreenPart(parent, name, from, to);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    ScreenLabel(AnchoredScreenPart(button, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, 26.0f, palette::Label);
    return button;
}

}  // namespace

std::shared_ptr<ui::popups::Popup> MakeRemoveAdsCampaignPopup(platform::DiContainer& project,
                                                              const std::shared_ptr<ui::popups::PopupManager>& popups) {
    const auto campaign = project.tryResolve<adcampaigns::RemoveAdsCampaignController>();
    const auto model = project.tryResolve<adcampaigns::RemoveAdsDataModel>();
    const auto data = project.tryResolve<adcampaigns::RemoveAdsCampaignData>();
    // These three are required. The store and the catalog are resolved further down and handed on
    // even when absent; without the catalog the controller has no product to show.
    if (!campaign || !model || !data) return nullptr;
    using Names = RemoveAdsCampaignPopupNames;
    // The panel is put together outside the scene. The controller's awake gives up at once when
    // the campaign or its model is missing, so Construct has to run before the panel becomes
    // active.
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached(std::string("Content_") + adcampaigns::RemoveAdsPopupNames::Campaign);
    ombrix::ui::AnchorScreenPart(*panel, {0.1f, 0.25f}, {0.9f, 0.75f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& header = AnchoredScreenPart(*panel, Names::Header, {0.05f, 0.8f}, {0.95f, 0.97f});
    auto& headerText = ScreenLabel(header, "", 32.0f, palette::TitleInk);
    auto& artwork = AnchoredScreenPart(*panel, Names::Artwork, {0.3f, 0.4f}, {0.7f, 0.78f});
    auto& countdown = AnchoredScreenPart(*panel, Names::Countdown, {0.25f, 0.28f}, {0.75f, 0.38f});
    countdown.addComponent<platform::Image>().setColor(palette::Offer);
    auto& countdownText =
        ScreenLabel(AnchoredScreenPart(countdown, "Time", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 22.0f, palette::Label);

    // The caption starts empty because this label is for the price.
    auto& buy = CampaignPopupButton(*panel, Names::Buy, {0.08f, 0.05f}, {0.55f, 0.24f}, palette::Go, "");
    auto& listener = buy.addComponent<adcampaigns::RemoveAdsCampaignBuyButtonListener>();
    listener.Construct(popups, project.tryResolve<store::IAPStore>());
    // Finds the label CampaignPopupButton has just made, the one text under this button; a second
    // text added there could be picked up in its place.
    listener.priceText = platform::Ref<platform::UIText>(buy.getComponentInChildren<platform::UIText>());
    auto& close = CampaignPopupButton(*panel, Names::Close, {0.6f, 0.05f}, {0.92f, 0.24f}, palette::Muted, "Close");
    close.addComponent<adcampaigns::RemoveAdsCampaignCloseButton>().Construct(popups);

    auto& package = panel->addComponent<store::InAppPackageUI>();
    package.headerText = platform::Ref<platform::UIText>(&headerText);
    package._buyButton = platform::Ref<store::InAppBuyButtonListener>(&listener);
    auto& controller = panel->addComponent<RemoveAdsCampaignPopupController>();
    controller.Construct(campaign, model, data, project.tryResolve<store::IAPProductCatalog>());
    controller.inAppPackageUI = platform::Ref<store::InAppPackageUI>(&package);
    controller.timer = platform::Ref<platform::UIText>(&countdownText);
    // The box and the text inside it are separate references: update writes to the text, while the
    // last stage hides the box and the text with it.
    controller.timerGO = platform::Ref<platform::GameObject>(&countdown);
    controller.popupInstantiate = platform::Ref<platform::GameObject>(&artwork);
    // Set last because the listener is made before the controller: the package view needs the
    // listener, and the controller needs the package view. Through this link the listener can ask
    // for the product on show.
    listener._removeAdsCampaignPopupController =
        platform::Ref<const adcampaigns::IRemoveAdsCampaignProduct>(&controller);
    return ombrix::ui::popups::PopupFrom(adcampaigns::RemoveAdsPopupNames::Campaign, panel);
}

}  // namespace ombrix::offers
