#pragma once
// The buy-one-get-two popup "Popup_LiveOpsOffers_BuyOneGetTwo": the paid step with its price and
// buy button, and the two free steps behind one lock and one claim button. All of it reads the
// tier the offer took at its start.
//   BuyOneGetTwoUIManager       fills the three steps and the texts each time the popup opens;
//                               the close button shows only until the paid step is bought.
//   BuyOneGetTwoStepViewUI      a step's reward slots, its lock and its claimed look; the free
//                               steps play "Unlock" once per offer, at the first opening after
//                               the purchase.
//   BuyOneGetTwoFreeButtonListener  the free claim: before the unlock it shakes the lock; after it
//                               both free packages go into the inventory in one transaction, fly
//                               in once, the offer counts as bought and the popup closes. A second
//                               tap before the popup is gone grants nothing more.
//   BuyOneGetTwoBuyButtonListener  the paid step's buy button: the start tier's product.
#include <memory>
#include <string>
#include <vector>

#include "offers/views/OfferViews.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::data {
class ConsumableData;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
class InOutController;
class InOutControllerReferences;
}  // namespace ombrix::economy::flights

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

class BuyOneGetTwoController;
class BuyOneGetTwoDataModel;
class OfferSystemController;

struct BuyOneGetTwoScreenNames {
    static constexpr const char* Content = "Content_Popup_LiveOpsOffers_BuyOneGetTwo";
    static constexpr const char* PaidStep = "PaidStep";
    static constexpr const char* FreeStepOne = "FreeStepOne";
    static constexpr const char* FreeStepTwo = "FreeStepTwo";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* FreeClaim = "FreeClaim";
    static constexpr const char* Claimed = "Claimed";
    static constexpr const char* Lock = "Lock";
    static constexpr const char* Close = "Close";
    static constexpr const char* UnlockTrigger = "Unlock";
    // The length of the lock's opening, at whose end the lock is hidden.
    static constexpr float UnlockSeconds = 0.6f;
    static constexpr const char* LockShakeTrigger = "LockShake";
};

class BuyOneGetTwoRewardViewUI final : public platform::Cloneable<BuyOneGetTwoRewardViewUI> {
public:
    void SetRewardUI(const platform::Sprite& rewardSprite, const std::string& rewardCount);

    platform::Ref<platform::Image> rewardImage;
    platform::Ref<platform::UIText> rewardCountText;

protected:
    void onCloned(const platform::CloneMap& map) override {
        rewardImage = map.map(rewardImage);
        rewardCountText = map.map(rewardCountText);
    }
};

class BuyOneGetTwoStepViewUI : public platform::Component {
public:
    void Construct(std::shared_ptr<BuyOneGetTwoDataModel> model, std::shared_ptr<BuyOneGetTwoController> controller) {
        _buyOneGetTwoDataModel = std::move(model);
        _buyOneGetTwoController = std::move(controller);
    }
    void SetRewards(std::shared_ptr<const data::ConsumableData> rewardsConsumableData);
    void PrepareRewardData();
    void PrepareRewardUI();
    void CheckOfferLock();
    void CheckOfferClaimed();
    virtual bool IsLocked() const = 0;
    virtual bool IsClaimed() const = 0;
    virtual void CheckLockAnimation();

    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> consumableItemUIHelper;
    std::vector<platform::Ref<BuyOneGetTwoRewardViewUI>> rewardList;
    platform::Ref<platform::Animator> lockAnimator;
    // A step without it manages neither its lock nor its claimed look.
    platform::Ref<platform::Button> buyButton;
    platform::Ref<platform::Button> claimedButton;
    platform::Ref<platform::GameObject> claimedGroup;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override {
        CheckOfferLock();
        CheckOfferClaimed();
    }

    std::shared_ptr<BuyOneGetTwoDataModel> _buyOneGetTwoDataModel;
    std::shared_ptr<BuyOneGetTwoController> _buyOneGetTwoController;
    std::shared_ptr<const data::ConsumableData> _rewardData;
    std::vector<platform::Sprite> _rewardSpriteList;
    std::vector<std::string> _rewardCountList;
};

class BuyOneGetTwoInAppStepViewUI final
    : public platform::Cloneable<BuyOneGetTwoInAppStepViewUI, BuyOneGetTwoStepViewUI> {
public:
    bool IsLocked() const override { return false; }
    bool IsClaimed() const override;
    void CheckLockAnimation() override {}
};

class BuyOneGetTwoFreeStepViewUI final
    : public platform::Cloneable<BuyOneGetTwoFreeStepViewUI, BuyOneGetTwoStepViewUI> {
public:
    bool IsLocked() const override;
    bool IsClaimed() const override;
};

class BuyOneGetTwoUIManager final : public platform::Cloneable<BuyOneGetTwoUIManager> {
public:
    void Construct(std::shared_ptr<BuyOneGetTwoController> controller) { _controller = std::move(controller); }
    void InitialBuyOffers(BuyOneGetTwoStepViewUI& step);
    void InitialFreeOffers(BuyOneGetTwoStepViewUI& step, int orderNumber);

    platform::Ref<BuyOneGetTwoStepViewUI> buyOffer;
    platform::Ref<BuyOneGetTwoStepViewUI> offerOne;
    platform::Ref<BuyOneGetTwoStepViewUI> offerTwo;
    platform::Ref<platform::UIText> headerText;
    platform::Ref<platform::UIText> descriptionText;
    platform::Ref<platform::GameObject> closeButton;

protected:
    void onCloned(const platform::CloneMap& map) override;
    void onEnable() override;

private:
    std::shared_ptr<BuyOneGetTwoController> _controller;
};

class BuyOneGetTwoFreeButtonListener final
    : public platform::Cloneable<BuyOneGetTwoFreeButtonListener, ui::AbstractButtonListener> {
public:
    struct Services {
        std::shared_ptr<BuyOneGetTwoController> controller;
        std::shared_ptr<economy::flights::InOutController> defaultInOutController;
        std::shared_ptr<economy::flights::InOutControllerReferences> references;
        std::shared_ptr<ui::popups::PopupManager> popupManager;
        std::shared_ptr<OfferSystemController> offerSystemController;
        std::shared_ptr<data::PlayerData> playerData;
        // The pictures of the reward slots.
        std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
    };
    void Construct(Services services) { services_ = std::move(services); }
    void OnClickListener() override;

    platform::Ref<platform::Animator> lockAnimator;

protected:
    void onCloned(const platform::CloneMap& map) override { lockAnimator = map.map(lockAnimator); }

private:
    Services services_;
};

class BuyOneGetTwoBuyButtonListener final
    : public platform::Cloneable<BuyOneGetTwoBuyButtonListener, OffersBuyButtonListener> {
public:
    void Construct(std::shared_ptr<BuyOneGetTwoController> controller) { _controller = std::move(controller); }
    void SetOfferProduct();
    // The purchase, then the popup closes: the store's processing and purchase-complete popups
    // take its place.
    void OnClickListener() override;

protected:
    void onEnable() override { SetOfferProduct(); }

private:
    std::shared_ptr<BuyOneGetTwoController> _controller;
};

std::shared_ptr<ui::popups::Popup> MakeBuyOneGetTwoOfferPopup(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                              std::shared_ptr<BuyOneGetTwoController> controller,
                                                              std::shared_ptr<store::IAPStore> store,
                                                              std::shared_ptr<OfferSystemController> system,
                                                              BuyOneGetTwoFreeButtonListener::Services claim);

}  // namespace ombrix::offers
