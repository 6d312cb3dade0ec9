#pragma once
// The small parts that sell the paid pass, on "Popup_BattlePass_Purchase", its level-scene form
// "Popup_BattlePass_PurchaseForPlayOn", the reminders and the buy-pass banner:
//   BattlePassBuyButtonListener   the buy button: bound to the pass's store id ("BUY" without a
//                                 catalogue default price, the store's price once it is ready);
//                                 a tap sends the analytics click, arms the purchase follow-up
//                                 with its source, stages the purchase's analytics parameters
//                                 and then buys, or opens "Popup_NoConnection" while the store
//                                 is not ready;
//   BattlePassWritePrice          the store's price of the pass on a label;
//   BattlePassActivateButtonUI    the buy part while the pass is not owned, the owned text after;
//   BattlePassPurchaseScreenUI    "BattlePassPurchase" when the confirmation shows;
//   BattlePassOpenAdditivelyPurchasePopupButtonListener  the purchase popup over the one holding
//                                 the button;
//   BattlePassBannerButtonListener  the banner: the play-on form in the level scene, else the
//                                 plain purchase popup;
//   BattlePassBannerDestroyer     a banner goes once the pass is bought.
#include <memory>
#include <string>

#include "features/live_events/battle_pass/BattlePassRows.h"
#include "offers/banners/IBattlePassBannerPage.h"
#include "store/InAppBuyButtonListener.h"

namespace ombrix::features::liveevents {

class BattlePassBuyButtonListener final
    : public platform::Cloneable<BattlePassBuyButtonListener, store::InAppBuyButtonListener> {
public:
    static constexpr const char* FeatureType = "Default";

    void Construct(const BattlePassScreenServices& services, std::string source);
    // Binds the button to the pass's product.
    void SetButton();
    void OnClickListener() override;
    void SetPriceTextViaLocalizedPrice() override;
    const std::string& source() const { return _source; }

protected:
    void start() override;

private:
    BattlePassScreenServices services_;
    std::string _source;
};

class BattlePassWritePrice final : public platform::Cloneable<BattlePassWritePrice> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override { _text = map.map(_text); }

    platform::Ref<platform::UIText> _text;

protected:
    void onEnable() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassActivateButtonUI final : public platform::Cloneable<BattlePassActivateButtonUI> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override {
        _activateButtonObject = map.map(_activateButtonObject);
        _activatedTextObject = map.map(_activatedTextObject);
    }

    platform::Ref<platform::GameObject> _activateButtonObject;
    platform::Ref<platform::GameObject> _activatedTextObject;

protected:
    void onEnable() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassPurchaseScreenUI final : public platform::Cloneable<BattlePassPurchaseScreenUI> {
public:
    static constexpr const char* PurchaseSound = "BattlePassPurchase";
    void Construct(const BattlePassScreenServices& services) { services_ = services; }

protected:
    void onEnable() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassOpenAdditivelyPurchasePopupButtonListener final
    : public platform::Cloneable<BattlePassOpenAdditivelyPurchasePopupButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
};

class BattlePassBannerButtonListener final
    : public platform::Cloneable<BattlePassBannerButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const BattlePassScreenServices& services, std::string eventSource) {
        services_ = services;
        _eventSource = std::move(eventSource);
    }
    void OnClickListener() override;

private:
    BattlePassScreenServices services_;
    std::string _eventSource;
};

class BattlePassBannerDestroyer final : public platform::Cloneable<BattlePassBannerDestroyer> {
public:
    void Construct(const BattlePassScreenServices& services) { services_ = services; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    BattlePassScreenServices services_;
    BattlePassOwnConnection purchased_;
};

// The pass's part of the carousels' battle-pass pages: the banner's tap on the page's content and
// its destroyer on the page.
class BattlePassCarouselPage final : public offers::IBattlePassBannerPage {
public:
    explicit BattlePassCarouselPage(BattlePassScreenServices services) : services_(std::move(services)) {}
    void Dress(platform::GameObject& page, platform::GameObject& content, const std::string& eventSource) override;

private:
    BattlePassScreenServices services_;
};

}  // namespace ombrix::features::liveevents
