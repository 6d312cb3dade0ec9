/*
 * Builds the store carousel's page templates and appends a reference to each one's page component
 * to the caller's list. The constructor looks the services up once, and AddPages hands them to the
 * page components. The local Page helper gives the pages one shape, a full-size coloured button
 * with a caption, and attaches a popup listener when it gets a popup name. The list's order
 * follows the order of the calls in AddPages.
 */
#include "offers/banners/BannerCarouselPages.h"

#include <string>
#include <utility>

#include "economy/lives/LifeController.h"
#include "economy/lives/LifeScreens.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/system/OffersPopupNames.h"
#include "offers/views/TraditionalViews.h"
#include "platform/canvas/Button.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "store/purchase/ScrollViewBannerPages.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

constexpr const char* BattlePassScreen = "Screen_BattlePass";
constexpr platform::Color LifeShopFace{0.9f, 0.3f, 0.42f, 1.0f};
constexpr platform::Color BattlePassFace{0.35f, 0.55f, 0.95f, 1.0f};
constexpr platform::Color PlayOnPacksFace{0.3f, 0.75f, 0.5f, 1.0f};
constexpr platform::Color TraditionalFace{0.85f, 0.5f, 0.9f, 1.0f};

// The popup manager is held weakly and locked at each click, so a click after the manager is gone
// does nothing.
class BannerPageButtonListener final
    : public platform::Cloneable<BannerPageButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    std::string popupName;
    void OnClickListener() override {
        if (const auto held = popups.lock()) held->OpenPopup(popupName, true);
    }
};

// A page under `templates`: its content (first child) a button with the caption that opens
// `popup` (none when empty: the page's feature puts its own tap on); the page component T is
// returned for its services.
template <class T>
T& Page(platform::GameObject& templates, const char* name, const std::string& caption, platform::Color face,
        const std::string& popup, const std::weak_ptr<ui::popups::PopupManager>& popups,
        std::vector<platform::Ref<ui::banner::ScrollViewBannerElement>>& pages) {
    // The page is a child of `templates`, which owns it; `pages` gets only a reference to its
    // component.
    auto& page = templates.createChild(name);
    page.addComponent<platform::RectTransform>();
    auto& content = ui::AnchoredScreenPart(page, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
    content.addComponent<platform::Image>().setColor(face);
    content.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(content, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, 60.0f,
                    platform::Color::white());
    if (!popup.empty()) {
        auto& listener = content.addComponent<BannerPageButtonListener>();
        listener.popups = popups;
        listener.popupName = popup;
    }
    // The component sits on the page object, not on the content, so a caller can get from it to
    // the page and from there to the content.
    auto& element = page.addComponent<T>();
    pages.emplace_back(&element);
    return element;
}

}  // namespace

StoreCarouselPages::StoreCarouselPages(platform::DiContainer& project, std::shared_ptr<ui::popups::PopupManager> popups,
                                       std::shared_ptr<IBattlePassBannerPage> battlePassPage)
    : player_(project.tryResolve<data::PlayerData>()),
      lives_(project.tryResolve<economy::lives::LifeController>()),
      battlePassModel_(project.tryResolve<gameplay::loop::BattlePassDataModel>()),
      battlePass_(project.tryResolve<gameplay::loop::BattlePassController>()),
      traditional_(project.tryResolve<TraditionalController>()),
      battlePassPage_(std::move(battlePassPage)),
      popups_(popups) {}

void StoreCarouselPages::AddPages(platform::GameObject& templates,
                                  std::vector<platform::Ref<ui::banner::ScrollViewBannerElement>>& pages) {
    Page<store::ScrollViewBannerElementIAPCampaignLifeShop>(
        templates, CarouselPageNames::LifeShop, "Refill your lives", LifeShopFace,
        economy::lives::LifeShopPopupUI::LifeShopPopup, popups_, pages)
        .Construct(player_, lives_);
    // The tap depends on the pass's part. With it the popup name is empty, no listener is added
    // here and Dress below supplies the tap; without it the button opens BattlePassScreen. Giving
    // the name in both cases would leave two taps on one button.
    auto& battlePass = Page<store::ScrollViewBannerElementBattlePass>(
        templates, CarouselPageNames::BattlePass, "Battle pass", BattlePassFace,
        battlePassPage_ ? "" : BattlePassScreen, popups_, pages);
    battlePass.Construct(battlePassModel_, battlePass_);
    // Child 0 is "Content", the first child that Page creates, so Dress gets the page and its
    // button. Another child created before it would shift this index.
    if (battlePassPage_)
        battlePassPage_->Dress(battlePass.gameObject(), battlePass.gameObject().child(0), BattlePassEventSource);
    Page<store::ScrollViewBannerElementIAPCampaignPlayOn>(
        templates, CarouselPageNames::PlayOnPacks, "Packs for more moves", PlayOnPacksFace,
        store::InAppProcessPopupController::StoreScreen, popups_, pages);
    auto& traditional = Page<ScrollViewBannerElementTraditionalPackage>(
        templates, CarouselPageNames::Traditional, "Special offer", TraditionalFace,
        OffersPopupNames::OffersTraditionalPopupName, popups_, pages);
    traditional.Construct(traditional_);
    // The destroyer is put on the page object itself and shares the controller given to the page
    // component.
    traditional.gameObject().addComponent<TraditionalPackageBannerDestroyer>().Construct(traditional_);
}

}  // namespace ombrix::offers
