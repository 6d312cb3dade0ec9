/*
 * Builds the popup template of the buy-one-get-two offer and runs its steps, buttons and lock.
 * MakeBuyOneGetTwoOfferPopup creates the object tree and wires the scripts to it; when a window is
 * enabled, BuyOneGetTwoUIManager reads the start tier from the controller's model and hands one
 * paid and two free packages to the step views. The steps take their locked and claimed states
 * from that same model. The free claim waits for the unlock to be marked done, then pays both
 * packages in one transaction and closes the popup; the buy button leaves the purchase to its base
 * class.
 */
#include "offers/views/BuyOneGetTwoViews.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "store/IAPStore.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

using BogtNames = BuyOneGetTwoScreenNames;

// An empty key gives an empty text without a lookup.
std::string BogtLocalized(const std::string& key) {
    return key.empty() ? std::string() : localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

void BuyOneGetTwoRewardViewUI::SetRewardUI(const platform::Sprite& rewardSprite, const std::string& rewardCount) {
    if (auto* image = rewardImage.get()) image->sprite = rewardSprite;
    if (auto* text = rewardCountText.get()) text->text = rewardCount;
}

// The window on screen is a clone of the template, so each reference is swapped for its
// counterpart in the clone. A widget reference left out here would keep pointing at the template,
// so a new one needs its own line.
void BuyOneGetTwoStepViewUI::onCloned(const platform::CloneMap& map) {
    for (auto& slot : rewardList) slot = map.map(slot);
    lockAnimator = map.map(lockAnimator);
    buyButton = map.map(buyButton);
    claimedButton = map.map(claimedButton);
    claimedGroup = map.map(claimedGroup);
}

// Data first, then widgets: PrepareRewardUI reads the two lists that PrepareRewardData has just
// rebuilt. A null package is allowed and fills no slot.
void BuyOneGetTwoStepViewUI::SetRewards(std::shared_ptr<const data::ConsumableData> rewardsConsumableData) {
    _rewardData = std::move(rewardsConsumableData);
    PrepareRewardData();
    PrepareRewardUI();
}

// Keeps the two lists equal in length and order, since PrepareRewardUI reads both with one index.
// They are cleared before any early return, so items of an earlier package cannot be shown again
// from them.
void BuyOneGetTwoStepViewUI::PrepareRewardData() {
    _rewardSpriteList.clear();
    _rewardCountList.clear();
    if (!_rewardData || !consumableItemUIHelper) return;
    economy::flights::VisualTexts pairs;
    try {
        // An exception from the lookup stops here: it is logged and both lists stay empty, instead
        // of breaking off the manager's onEnable halfway through the steps.
        pairs = consumableItemUIHelper->GetConsumableItemByDataString(*_rewardData);
    } catch (const std::exception& cause) {
        platform::Log::error(std::string("BuyOneGetTwoStepViewUI (PrepareRewardData) | ") + cause.what());
        return;
    }
    for (const auto& [visual, text] : pairs) {
        // An item without a visual still adds an empty sprite; skipping it would shift the later
        // pictures against their counts.
        _rewardSpriteList.push_back(visual ? visual->sprite : platform::Sprite{});
        _rewardCountList.push_back(text);
    }
}

// Item i goes to slot i. With four slots, a package of two items fills slots 0 and 1, and a
// package of six shows its first four.
void BuyOneGetTwoStepViewUI::PrepareRewardUI() {
    // Slots beyond the package's items stay as the template holds them.
    for (size_t i = 0; i < _rewardCountList.size() && i < rewardList.size(); ++i) {
        auto* slot = rewardList[i].get();
        if (!slot) continue;
        slot->gameObject().setActive(true);
        slot->SetRewardUI(_rewardSpriteList[i], _rewardCountList[i]);
    }
}

// A locked step just shows the lock; an unlocked one goes on to CheckLockAnimation, which decides
// whether the unlock still has to play. Nothing happens until the step has both its button and its
// model.
void BuyOneGetTwoStepViewUI::CheckOfferLock() {
    if (!buyButton || !_buyOneGetTwoDataModel) return;
    if (IsLocked()) {
        if (auto* lock = lockAnimator.get()) lock->gameObject().setActive(true);
        return;
    }
    CheckLockAnimation();
}

void BuyOneGetTwoStepViewUI::CheckLockAnimation() {
    if (!_buyOneGetTwoDataModel || _buyOneGetTwoDataModel->IsAnimationDone()) return;
    if (auto* lock = lockAnimator.get()) {
        // The template keeps the lock hidden, so it is shown before its trigger is set.
        lock->gameObject().setActive(true);
        lock->SetTrigger(BogtNames::UnlockTrigger);
    }
    // Reported as soon as the clip is triggered, not at its end, and also when there is no lock to
    // animate.
    if (_buyOneGetTwoController) _buyOneGetTwoController->OnOfferAnimationDone();
}

// The buy and claimed buttons lie on the same rectangle, so one is switched on as the other goes
// off. Both free steps switch the same pair of buttons, which agrees because they read the same
// claimed flag.
void BuyOneGetTwoStepViewUI::CheckOfferClaimed() {
    if (!buyButton || !_buyOneGetTwoDataModel) return;
    const bool claimed = IsClaimed();
    if (auto* group = claimedGroup.get()) group->setActive(claimed);
    if (auto* button = claimedButton.get()) button->gameObject().setActive(claimed);
    buyButton->gameObject().setActive(!claimed);
}

// The flag that marks the paid step as bought is also the one that unlocks the free steps.
bool BuyOneGetTwoInAppStepViewUI::IsClaimed() const {
    return _buyOneGetTwoDataModel && _buyOneGetTwoDataModel->IsOfferDone();
}

// A missing model counts as locked, so the absence of data does not open the free steps.
bool BuyOneGetTwoFreeStepViewUI::IsLocked() const {
    return !_buyOneGetTwoDataModel || !_buyOneGetTwoDataModel->IsOfferDone();
}

// One flag serves both free steps, because one tap claims both packages.
bool BuyOneGetTwoFreeStepViewUI::IsClaimed() const {
    return _buyOneGetTwoDataModel && _buyOneGetTwoDataModel->IsFreeConsumableClaimed();
}

void BuyOneGetTwoUIManager::onCloned(const platform::CloneMap& map) {
    buyOffer = map.map(buyOffer);
    offerOne = map.map(offerOne);
    offerTwo = map.map(offerTwo);
    headerText = map.map(headerText);
    descriptionText = map.map(descriptionText);
    closeButton = map.map(closeButton);
}

// Runs at each enable, so a window shown again picks up the start tier and the texts of that
// moment. Without a controller the template's contents stay.
void BuyOneGetTwoUIManager::onEnable() {
    if (!_controller) return;
    if (auto* step = buyOffer.get()) InitialBuyOffers(*step);
    if (auto* step = offerOne.get()) InitialFreeOffers(*step, 0);
    if (auto* step = offerTwo.get()) InitialFreeOffers(*step, 1);
    const auto& converter = _controller->converter();
    if (auto* text = headerText.get()) text->text = BogtLocalized(converter->GetOfferLocalizedHeaderKey());
    if (auto* text = descriptionText.get()) text->text = BogtLocalized(converter->GetOfferLocalizedSloganKey());
    // Once the paid step is bought the close button is hidden; from then on the free claim is what
    // closes the popup.
    if (auto* close = closeButton.get()) close->setActive(!_controller->model()->IsOfferDone());
}

// A tier without a product passes null, which empties the step's lists instead of failing.
void BuyOneGetTwoUIManager::InitialBuyOffers(BuyOneGetTwoStepViewUI& step) {
    const auto product =
        _controller->converter()->GetOfferProduct(_controller->model()->CurrentBuyOneGetTwoStartTier());
    step.SetRewards(product ? product->ConsumableDataPackage : nullptr);
}

// orderNumber is 0 for the first free step and 1 for the second. OnClickListener of the claim
// button reads the same tier and the same two numbers, so what is shown is what is paid; change
// both together.
void BuyOneGetTwoUIManager::InitialFreeOffers(BuyOneGetTwoStepViewUI& step, int orderNumber) {
    const auto* free = _controller->converter()->GetBuyOneGetTwoFreeData(
        _controller->model()->CurrentBuyOneGetTwoStartTier(), orderNumber);
    step.SetRewards(free ? free->FreeConsumableData : nullptr);
}

// A tap passes three gates in order: the unlock, the claimed flag and the committed payment. Only
// after the commit are the earnings reported, the flight started and the controller told of the
// claim.
void BuyOneGetTwoFreeButtonListener::OnClickListener() {
    const auto& controller = services_.controller;
    if (!controller) return;
    const auto& model = controller->model();
    if (!model->IsAnimationDone()) {
        if (auto* lock = lockAnimator.get()) lock->SetTrigger(BogtNames::LockShakeTrigger);
        return;
    }
    // The button stays on screen until the popup has closed: a second tap must not pay again.
    if (model->IsFreeConsumableClaimed()) {
        platform::Log::info("BuyOneGetTwoFreeButtonListener | the free packages are claimed already");
        return;
    }
    // Both free packages go into one change set and so into one commit; an order without data is
    // skipped.
    data::ConsumableData changeSet;
    for (int order = 0; order < 2; ++order)
        if (const auto* free =
                controller->converter()->GetBuyOneGetTwoFreeData(model->CurrentBuyOneGetTwoStartTier(), order);
            free && free->FreeConsumableData)
            changeSet.Add(*free->FreeConsumableData);
    // A failed commit returns before the claim is reported, so a later tap can try again. Missing
    // player data takes the same path, and the order of the two tests keeps the null pointer from
    // being dereferenced.
    if (!services_.playerData ||
        !data::Transaction<data::ConsumableData>(*services_.playerData->consumableData()).AddThenCommit(changeSet)) {
        platform::Log::error(data::transactionFailedLine("BuyOneGetTwoFreeButtonListener", "OnClickListener"));
        return;
    }
    controller->SendEarnVirtualCurrency(changeSet);
    // The flight is display only: the payment is already committed, so a missing controller costs
    // the player nothing.
    if (services_.defaultInOutController) {
        economy::flights::InOutController::EndAction ended;
        services_.defaultInOutController->StartInoutSequence(changeSet, {0.0f, 0.0f, 0.0f}, ended, services_.references,
                                                             "", economy::flights::InOutController::kDefaultLayerOrder);
    }
    controller->OnBuyOneGetTwoFreeConsumableClaimed();
    if (services_.offerSystemController) services_.offerSystemController->OnOfferAnimationDone();
    if (services_.popupManager)
        services_.popupManager->ClosePopup(OffersPopupNames::OffersBuyOneGetTwoPopupName, false);
}

// Reads the product for the current start tier and passes its ID to the base class. A tier without
// a product leaves _product null, which keeps OnClickListener from closing the popup.
void BuyOneGetTwoBuyButtonListener::SetOfferProduct() {
    if (!_controller) return;
    _product = _controller->converter()->GetOfferProduct(_controller->model()->CurrentBuyOneGetTwoStartTier());
    if (!_product) return;
    productID = _product->ProductID;
    SetProduct(productID);
}

void BuyOneGetTwoBuyButtonListener::OnClickListener() {
    // Worked out before the base handler runs, so the decision to close rests on the state at the
    // tap and not on what the handler leaves behind.
    const bool selling = OfferSystemController && OfferSystemController->GetActiveOfferController() && IAPController &&
                         IAPController->IsInitialized() && _product;
    OffersBuyButtonListener::OnClickListener();
    // Follows as soon as the base handler returns; the outcome of the purchase is not tested here.
    if (selling && PopupManager) PopupManager->ClosePopup(OffersPopupNames::OffersBuyOneGetTwoPopupName);
}

namespace {

namespace palette = ombrix::ui::palette;

constexpr platform::Color BogtkPaidStep{0.98f, 0.93f, 0.8f, 1.0f};
constexpr platform::Color BogtkFreeStep{0.85f, 0.95f, 0.85f, 1.0f};
// The alpha of 0.92 lets the covered steps show faintly through the lock.
constexpr platform::Color BogtkLock{0.45f, 0.4f, 0.5f, 0.92f};
constexpr platform::Color BogtkClaimed{0.6f, 0.8f, 0.6f, 1.0f};
constexpr platform::Color BogtkClose{0.55f, 0.55f, 0.6f, 1.0f};
// Tied to the slot spacing in BogtStepPanel: a fifth slot would span 0.95 to 1.15 and leave the
// panel.
constexpr size_t BogtkRewardSlots = 4;

class BuyOneGetTwoCloseButtonListener final
    : public platform::Cloneable<BuyOneGetTwoCloseButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    // Weak, so this button does not keep the popup manager alive; once the manager is gone a tap
    // does nothing.
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override {
        if (const auto manager = popups.lock()) manager->ClosePopup(OffersPopupNames::OffersBuyOneGetTwoPopupName);
    }
};

// min and max are fractions of the parent: {0.3, 0.03} to {0.7, 0.32} covers the middle 40 percent
// of its width. The caption is a child of the button, where the price text lookup of the buy
// button finds it.
platform::GameObject& BogtStepButton(platform::GameObject& parent, const char* name, const char* label,
                                     platform::Vector2 min, platform::Vector2 max, platform::Color colour) {
    auto& button = parent.createChild(name);
    ombrix::ui::AnchorScreenPart(button, min, max);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    auto& caption = button.createChild("Label");
    ombrix::ui::AnchorScreenPart(caption, {0, 0}, {1, 1});
    ombrix::ui::ScreenLabel(caption, label, 24.0f, palette::Label);
    return button;
}

// A step's panel with its reward slots (hidden until a reward fills them).
template <class Step>
Step& BogtStepPanel(platform::GameObject& parent, const char* name, platform::Vector2 min, platform::Vector2 max,
                    platform::Color colour, const BuyOneGetTwoFreeButtonListener::Services& services,
                    const std::shared_ptr<const economy::flights::ConsumableItemUIHelper>& visuals) {
    auto& panel = parent.createChild(name);
    ombrix::ui::AnchorScreenPart(panel, min, max);
    panel.addComponent<platform::Image>().setColor(colour);
    auto& step = panel.addComponent<Step>();
    // The model comes from the controller, so a null controller gives a null model, which the
    // step's own checks accept.
    step.Construct(services.controller ? services.controller->model() : nullptr, services.controller);
    step.consumableItemUIHelper = visuals;
    for (size_t i = 0; i < BogtkRewardSlots; ++i) {
        // The slots start at 0.05, 0.275, 0.5 and 0.725, each 0.2 wide with a gap of 0.025, so the
        // last one ends at 0.925.
        const float left = 0.05f + 0.225f * static_cast<float>(i);
        auto& slotObject = panel.createChild("Reward" + std::to_string(i));
        ombrix::ui::AnchorScreenPart(slotObject, {left, 0.35f}, {left + 0.2f, 0.95f});
        auto& slot = slotObject.addComponent<BuyOneGetTwoRewardViewUI>();
        auto& icon = slotObject.createChild("Icon");
        ombrix::ui::AnchorScreenPart(icon, {0.1f, 0.35f}, {0.9f, 1.0f});
        slot.rewardImage = &icon.addComponent<platform::Image>();
        auto& count = slotObject.createChild("Count");
        ombrix::ui::AnchorScreenPart(count, {0.0f, 0.0f}, {1.0f, 0.35f});
        slot.rewardCountText = &ombrix::ui::ScreenLabel(count, "", 20.0f, palette::Ink);
        slotObject.setActive(false);
        step.rewardList.emplace_back(&slot);
    }
    return step;
}

// The lock's clips. "Unlock" swells the lock a little, shrinks it away and hides it at its end,
// so the free steps show while the popup is still open; "LockShake" wobbles it and dies away.
// The samplers pose only the object they are shown on: the popup's window is a copy of this
// template, and a clip is shared by every copy.
void BogtLockClips(platform::GameObject& lock, platform::Animator& animator) {
    auto& player = lock.addComponent<platform::Animation>();
    auto unlock = std::make_shared<platform::AnimationClip>(
        BogtNames::UnlockTrigger, BuyOneGetTwoScreenNames::UnlockSeconds, platform::WrapMode::Once);
    unlock->sampler = [](platform::GameObject* target, float t) {
        if (!target) return;
        // Progress from 0 to 1; the clamp holds the end pose for a time past the clip's length.
        const float k = std::clamp(t / BuyOneGetTwoScreenNames::UnlockSeconds, 0.0f, 1.0f);
        // Grows from 1 to 1.15 until k is 0.3, then shrinks to 0: at k = 0.15 the scale is 1.075,
        // at 0.65 it is 0.575. Both branches give 1.15 at 0.3, so the lock does not jump.
        const float scale = k < 0.3f ? 1.0f + k / 0.3f * 0.15f : 1.15f * (1.0f - (k - 0.3f) / 0.7f);
        target->transform().setLocalScale({scale, scale, 1.0f});
        if (k >= 1.0f) target->setActive(false);
    };
    player.addClip(unlock, unlock->name);
    // The trigger and the clip share one name, and the clip has to be on the player as well for
    // the trigger to find it.
    animator.addTrigger(BogtNames::UnlockTrigger, unlock->name);
    // constexpr lets the sampler below read it without a capture, so the shared clip holds no
    // reference to this function's locals.
    constexpr float shakeSeconds = 0.5f;
    auto shake =
        std::make_shared<platform::AnimationClip>(BogtNames::LockShakeTrigger, shakeSeconds, platform::WrapMode::Once);
    shake->sampler = [](platform::GameObject* target, float t) {
        if (!target) return;
        constexpr float Pi = 3.14159265f;
        const float k = std::clamp(t / shakeSeconds, 0.0f, 1.0f);
        // Three full swings of up to 8 degrees, damped by 1 - k: the first peak, at k = 1/12, is
        // about 7.3 degrees. At k = 1 the damping is 0, so the lock ends upright.
        target->transform().setLocalEulerAngles({0.0f, 0.0f, 8.0f * std::sin(k * 3.0f * 2.0f * Pi) * (1.0f - k)});
    };
    player.addClip(shake, shake->name);
    animator.addTrigger(BogtNames::LockShakeTrigger, shake->name);
}

// Over the steps, not over the claim button, whose tap shakes it.
platform::Animator& BogtLockOver(platform::GameObject& panel) {
    auto& lock = panel.createChild(BogtNames::Lock);
    // The lock starts at 0.28, where the free steps start, and the claim button ends at 0.25, so
    // the two do not overlap.
    ombrix::ui::AnchorScreenPart(lock, {0.0f, 0.28f}, {1.0f, 1.0f});
    lock.addComponent<platform::Image>().setColor(BogtkLock);
    auto& label = lock.createChild("Label");
    ombrix::ui::AnchorScreenPart(label, {0.0f, 0.3f}, {1.0f, 0.7f});
    ombrix::ui::ScreenLabel(label, "Locked", 26.0f, palette::Label);
    auto& animator = lock.addComponent<platform::Animator>();
    BogtLockClips(lock, animator);
    return animator;
}

}  // namespace

// The result is a template: header, description and rewards are still empty here and are filled
// when a window is enabled.
std::shared_ptr<ui::popups::Popup> MakeBuyOneGetTwoOfferPopup(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                              std::shared_ptr<BuyOneGetTwoController> controller,
                                                              std::shared_ptr<store::IAPStore> store,
                                                              std::shared_ptr<OfferSystemController> system,
                                                              BuyOneGetTwoFreeButtonListener::Services claim) {
    // claim is this function's own copy. Its controller is replaced in any case, so the views and
    // the claim button work on the same offer; the popup manager and the offer system are filled
    // in only where the caller left them empty.
    claim.controller = controller;
    if (!claim.popupManager) claim.popupManager = popupManager;
    if (!claim.offerSystemController) claim.offerSystemController = system;
    // A reference into claim, so claim must not be moved from while the step panels are being
    // built.
    const auto& visuals = claim.visuals;

    auto content = platform::GameObject::createDetached(BogtNames::Content);
    ombrix::ui::AnchorScreenPart(*content, {0.08f, 0.15f}, {0.92f, 0.85f});
    content->addComponent<platform::Image>().setColor(palette::Panel);
    auto& manager = content->addComponent<BuyOneGetTwoUIManager>();
    manager.Construct(controller);
    auto& header = content->createChild("Header");
    ombrix::ui::AnchorScreenPart(header, {0.05f, 0.88f}, {0.95f, 0.98f});
    manager.headerText = &ombrix::ui::ScreenLabel(header, "", 32.0f, palette::Offer);
    auto& description = content->createChild("Description");
    ombrix::ui::AnchorScreenPart(description, {0.05f, 0.8f}, {0.95f, 0.88f});
    manager.descriptionText = &ombrix::ui::ScreenLabel(description, "", 22.0f, palette::Ink);

    // The paid step: its price on the buy button, a claimed mark once bought.
    auto& paid = BogtStepPanel<BuyOneGetTwoInAppStepViewUI>(*content, BogtNames::PaidStep, {0.05f, 0.54f},
                                                            {0.95f, 0.78f}, BogtkPaidStep, claim, visuals);
    auto& buy = BogtStepButton(paid.gameObject(), BogtNames::Buy, "Buy", {0.3f, 0.03f}, {0.7f, 0.32f}, palette::Go);
    auto& buying = buy.addComponent<BuyOneGetTwoBuyButtonListener>();
    // A Construct in a derived class hides those of its bases, so the two base versions are called
    // by qualified name. Each call hands over different services, and all three are needed.
    buying.ombrix::store::InAppBuyButtonListener::Construct(popupManager, store);
    buying.OffersBuyButtonListener::Construct(system);
    buying.Construct(controller);
    // The caption "Buy" doubles as the price text.
    buying.priceText = buy.getComponentInChildren<platform::UIText>();
    paid.buyButton = buy.getComponent<platform::Button>();
    auto& paidClaimed =
        BogtStepButton(paid.gameObject(), BogtNames::Claimed, "Bought", {0.3f, 0.03f}, {0.7f, 0.32f}, BogtkClaimed);
    // Lies on the same rectangle as the buy button, so it starts hidden, matching an offer not yet
    // bought.
    paidClaimed.setActive(false);
    paid.claimedButton = paidClaimed.getComponent<platform::Button>();
    manager.buyOffer = &paid;

    // The two free steps share one lock and one claim button, on the group that holds both.
    auto& freeGroup = content->createChild("FreeSteps");
    ombrix::ui::AnchorScreenPart(freeGroup, {0.05f, 0.16f}, {0.95f, 0.52f});
    auto& one = BogtStepPanel<BuyOneGetTwoFreeStepViewUI>(freeGroup, BogtNames::FreeStepOne, {0.0f, 0.28f},
                                                          {0.49f, 1.0f}, BogtkFreeStep, claim, visuals);
    auto& two = BogtStepPanel<BuyOneGetTwoFreeStepViewUI>(freeGroup, BogtNames::FreeStepTwo, {0.51f, 0.28f},
                                                          {1.0f, 1.0f}, BogtkFreeStep, claim, visuals);
    auto& freeClaim =
        BogtStepButton(freeGroup, BogtNames::FreeClaim, "Claim free", {0.3f, 0.0f}, {0.7f, 0.25f}, palette::Go);
    auto& freeClaimed =
        BogtStepButton(freeGroup, BogtNames::Claimed, "Claimed", {0.3f, 0.0f}, {0.7f, 0.25f}, BogtkClaimed);
    freeClaimed.setActive(false);
    auto& lock = BogtLockOver(freeGroup);
    auto& claiming = freeClaim.addComponent<BuyOneGetTwoFreeButtonListener>();
    claiming.Construct(claim);
    claiming.lockAnimator = &lock;
    // Both free steps get the same lock and the same two buttons, so either step's checks update
    // the shared widgets.
    for (auto* step : {&one, &two}) {
        step->lockAnimator = &lock;
        step->buyButton = freeClaim.getComponent<platform::Button>();
        step->claimedButton = freeClaimed.getComponent<platform::Button>();
    }
    // Hidden in the template: the steps show it while they are locked and for their unlock.
    lock.gameObject().setActive(false);
    manager.offerOne = &one;
    manager.offerTwo = &two;

    auto& close = BogtStepButton(*content, BogtNames::Close, "Close", {0.35f, 0.02f}, {0.65f, 0.13f}, BogtkClose);
    close.addComponent<BuyOneGetTwoCloseButtonListener>().popups = popupManager;
    manager.closeButton = &close;
    // The references above point into the content's object tree, so ownership is handed over last,
    // after all the wiring is done.
    return ombrix::ui::popups::PopupFrom(OffersPopupNames::OffersBuyOneGetTwoPopupName, std::move(content));
}

}  // namespace ombrix::offers
