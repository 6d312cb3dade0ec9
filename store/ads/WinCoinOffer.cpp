/*
 * Adds a rewarded-ad button to a win screen as it opens and keeps the coin count right when that
 * ad pays. The popup handler finds the coin step in the window, builds the button beside the
 * step's coins and remembers the count's text in coins_. The signal handler later rewrites that
 * text, so it has nothing to do until a win screen has opened. Both handlers capture this, so they
 * are cut in onDestroy.
 */
#include "store/ads/WinCoinOffer.h"

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/screens/WinScreenSteps.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "store/ads/RewardedAdButtons.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::store::ads {

namespace {

namespace palette = ui::palette;
using Names = WinCoinOfferNames;

// The button under the coins, hidden until the offer step shows it.
platform::GameObject& OfferButton(platform::GameObject& content,
                                  const std::shared_ptr<gameplay::loop::AdsController>& ads,
                                  const std::shared_ptr<RewardedAdGameWinCoin>& placement) {
    platform::GameObject& button = content.createChild(Names::Button);
    ui::PlaceScreenPart(button, {0, -50}, {240, 70});
    button.addComponent<platform::Image>().setColor(palette::Go);
    button.addComponent<platform::Button>();
    auto& caption = button.createChild("Caption");
    ui::AnchorScreenPart(caption, {0, 0}, {1, 1});
    ui::ScreenLabel(caption, "Watch: coins x2", 26.0f, palette::Label);
    // A child of the button, so hiding the button hides the bar with it.
    auto& timer = ui::ScreenPart(button, Names::Timer, {0, -48}, {220, 12});
    auto& fill = timer.addComponent<platform::Image>();
    fill.setColor(palette::Lit);
    fill.type = platform::Image::Type::Filled;
    auto& offer = button.addComponent<RewardedAdGameWinCoinButton>();
    offer.Construct(ads, placement);
    offer.timerImage = platform::Ref<platform::Image>(&fill);
    offer.videoLifeTime = Names::Seconds;
    button.setActive(false);
    return button;
}

}  // namespace

// popups must be present, while a null bus is allowed: the button is still built, but the count is
// not rewritten.
void WinCoinOfferWiring::Construct(const std::shared_ptr<ui::popups::PopupManager>& popups,
                                   std::shared_ptr<gameplay::loop::AdsController> ads,
                                   std::shared_ptr<RewardedAdGameWinCoin> placement,
                                   const std::shared_ptr<platform::SignalBus>& bus) {
    ads_ = std::move(ads);
    placement_ = std::move(placement);
    using Earned = signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;
    if (bus)
        earned_ = bus->Subscribe<Earned>([this](const Earned& earned) {
            if (earned.Source != RewardedAdGameWinCoin::EarnSource || !coins_) return;
            // Heard just before the paid coins join the win's rewards: the count shows both.
            const auto coinsIn = [](const data::ConsumableData* bundle) -> int64_t {
                // A missing bundle, or one without the currency, counts as 0.
                const auto item = bundle ? (*bundle)[data::ConsumableItemNames::VirtualCurrency] : nullptr;
                return item ? item->amount() : 0;
            };
            // The text is set to the full sum, not raised from what it shows: 40 coins won and 40
            // paid give 80.
            coins_->text =
                std::to_string(coinsIn(placement_->gameWinRewards().get()) + coinsIn(earned.ConsumableData.get()));
        });
    opened_ = popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
        auto* window = popup ? popup->ObjectInScene.get() : nullptr;
        if (!window || popup->name() != gameplay::loop::WinScreenNames::GameWin) return;
        auto* step = window->getComponentInChildren<gameplay::integration::BasicTickOpenCoinAndRewarded>(true);
        // An offer already held by the step is kept, so opening the same window again adds no
        // second button.
        if (!step || step->standartRewarded) return;
        auto* coins = step->coinParent.get();
        auto* content = coins ? coins->transform().parent() : nullptr;
        if (!content) return;
        // If the coins carry no text this stays empty, and the earned handler then leaves early.
        coins_ = platform::Ref<platform::UIText>(coins->getComponent<platform::UIText>());
        step->standartRewarded =
            platform::Ref<platform::GameObject>(&OfferButton(content->gameObject(), ads_, placement_));
    });
}

void WinCoinOfferWiring::onDestroy() {
    opened_.disconnect();
    earned_ = {};
}

}  // namespace ombrix::store::ads
