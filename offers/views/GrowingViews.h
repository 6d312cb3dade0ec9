#pragma once
// The growing offer's popup "Popup_LiveOpsOffers_GrowingOffer": a ladder of three paid steps of
// the tier the offer took at its start, bought in order.
//   GrowingOfferUIManager   the header, slogan and remaining time (written as the popup opens) and
//                           the three steps' first reward; its close button closes the popup.
//   OffersStepViewUI        a step's look from the number of steps bought: bought steps show
//                           their claimed button, tick and background; the next one its buy button
//                           and the current-step particle; later ones their lock.
//   GrowingOfferBuyButtonListener  a step's buy button: a later step shakes its lock and buys
//                           nothing; the next step buys the start tier's product of its place.
#include <cstdint>
#include <memory>
#include <string>

#include "offers/views/OfferViews.h"
#include "platform/anim/Animator.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

class GrowingController;
class OfferSystemController;

struct GrowingScreenNames {
    static constexpr const char* Content = "Content_Popup_LiveOpsOffers_GrowingOffer";
    static constexpr const char* Step = "Step";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Claimed = "Claimed";
    static constexpr const char* Tick = "Tick";
    static constexpr const char* ClaimedBackground = "ClaimedBackground";
    static constexpr const char* Background = "Background";
    static constexpr const char* Particle = "CurrentStepParticle";
    static constexpr const char* Lock = "Lock";
    static constexpr const char* Timer = "Timer";
    static constexpr const char* Close = "Close";
    static constexpr const char* LockShakeTrigger = "LockShake";
    static constexpr int Steps = 3;
};

class OffersStepViewUI final : public platform::Cloneable<OffersStepViewUI> {
public:
    OffersStepViewUI() = default;
    // A copy listens to nothing until it is enabled.
    OffersStepViewUI(const OffersStepViewUI& other);

    void Construct(std::shared_ptr<GrowingController> controller) { _growingController = std::move(controller); }
    void SetOfferData(const platform::Sprite& newIcon, const std::string& newCount);
    void UpdateUI();
    bool IsLocked() const { return _isLocked; }
    bool IsClaimed() const { return _isClaimed; }

    int stepIndex = 0;
    platform::Ref<platform::Image> offerIcon;
    platform::Ref<platform::UIText> offerAmount;
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Button> claimedButton;
    platform::Ref<platform::Button> backgroundButton;
    platform::Ref<platform::GameObject> tickObject;
    platform::Ref<platform::GameObject> claimedBackground;
    platform::Ref<platform::GameObject> currentStepParticle;
    platform::Ref<platform::Animator> lockAnimator;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override;
    void onDestroy() override { animationDone_.disconnect(); }

private:
    std::shared_ptr<GrowingController> _growingController;
    bool _isLocked = false;
    bool _isClaimed = false;
    platform::Connection animationDone_;
};

class GrowingOfferUIManager final : public platform::Cloneable<GrowingOfferUIManager> {
public:
    void Construct(std::shared_ptr<GrowingController> controller, std::shared_ptr<ui::popups::PopupManager> popups,
                   std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals) {
        _growingController = std::move(controller);
        _popupManager = std::move(popups);
        consumableItemUIHelper = std::move(visuals);
    }
    // Under a day "05:07:09"; from a day "2d 03h" (the days, the "d" text, a blank, the hours
    // on two digits and the "h" text).
    static std::string GetFormattedTimerString(int64_t seconds);
    void SetUI();
    void UpdateOffers(int tierLevel);
    void UpdateOfferStepUI(OffersStepViewUI& panel, int tierLevel, int orderNumber);
    void CloseUI();

    platform::Ref<platform::UIText> headerTitle;
    platform::Ref<platform::UIText> headerSubtitle;
    platform::Ref<platform::UIText> _timerText;
    platform::Ref<OffersStepViewUI> offerStepOne;
    platform::Ref<OffersStepViewUI> offerStepTwo;
    platform::Ref<OffersStepViewUI> offerStepThree;
    platform::Ref<platform::Button> closeButton;
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> consumableItemUIHelper;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override { SetUI(); }
    void start() override;

private:
    std::shared_ptr<GrowingController> _growingController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
};

class GrowingOfferBuyButtonListener final
    : public platform::Cloneable<GrowingOfferBuyButtonListener, OffersBuyButtonListener> {
public:
    void Construct(std::shared_ptr<GrowingController> controller) { _growingController = std::move(controller); }
    void SetOfferProduct();
    void OnClickListener() override;

    int orderNumber = 0;
    platform::Ref<platform::Animator> lockAnimator;

protected:
    void onCloned(const platform::CloneMap& map) override {
        OffersBuyButtonListener::onCloned(map);
        lockAnimator = map.map(lockAnimator);
    }
    void onEnable() override { SetOfferProduct(); }

private:
    std::shared_ptr<GrowingController> _growingController;
};

std::shared_ptr<ui::popups::Popup> MakeGrowingOfferPopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<GrowingController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals);

}  // namespace ombrix::offers
