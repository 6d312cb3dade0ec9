/*
 * Draws the daily rewards row and carries out its claims. The banner makes one view per step of
 * the manager's track, and each view picks its look by comparing its own index with the model's
 * current step. A claim goes through Grant, which commits the reward to the player data, starts
 * the flight and moves the model on when the flight ends; the model's change signal then makes the
 * views redraw. The timer watches the remaining time and resets the manager when it jumps up,
 * while the manager's reset signal refills the existing views. A view needs Construct for its
 * services and SetStepData for its reward before it can grant anything.
 */
#include "store/shop_rewards/ShopRewardsViews.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "foundation/analytics/EventData.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "gameplay/integration/ports/RewardedButtonController.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::store::shoprewards {

namespace {

// An unset reference is skipped, so a template may leave out parts that its kind does not show.
void ShowObject(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (auto* held = object.get()) held->setActive(shown);
}

std::string LocalizedShopText(const char* key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

// Copies the wiring only. Services, the change subscription and the step's data stay behind,
// because the subscription's callback is bound to the original view; a copy has to get its own
// Construct and SetStepData.
ShopRewardStepView::ShopRewardStepView(const ShopRewardStepView& other)
    : platform::Component(other),
      isTutorialStep(other.isTutorialStep),
      claimButton(other.claimButton),
      lockButton(other.lockButton),
      claimedButton(other.claimedButton),
      rewardImage(other.rewardImage),
      rewardCount(other.rewardCount),
      chestImage(other.chestImage),
      lockObject(other.lockObject),
      holeImage(other.holeImage),
      lockedHoleBackground(other.lockedHoleBackground),
      unlockedHoleBackground(other.unlockedHoleBackground),
      exclamationMark(other.exclamationMark),
      popoverPrefab(other.popoverPrefab),
      popoverButton(other.popoverButton),
      popoverParent(other.popoverParent) {}

// The copied references still point into the original's hierarchy, so each is swapped for its
// counterpart in the clone; otherwise a clone would switch the original's objects. The sprites and
// the popover prefab are left out, since they are shared assets and not children of the step.
void ShopRewardStepView::onCloned(const platform::CloneMap& map) {
    claimButton = map.map(claimButton);
    lockButton = map.map(lockButton);
    claimedButton = map.map(claimedButton);
    rewardImage = map.map(rewardImage);
    rewardCount = map.map(rewardCount);
    lockObject = map.map(lockObject);
    holeImage = map.map(holeImage);
    exclamationMark = map.map(exclamationMark);
    popoverButton = map.map(popoverButton);
    popoverParent = map.map(popoverParent);
}

void ShopRewardStepView::Construct(std::shared_ptr<const ShopRewardStepServices> services) {
    services_ = std::move(services);
    if (services_ && services_->model)
        changed_ = services_->model->OnChanged().connect(
            [this](ShopRewardsDataModel& now, const ShopRewardsDataModel& before) { OnDataChanged(now, before); });
    // Construct can run before SetStepData and SetStepData can run again later, so both arm the
    // claim; ArmClaim copes with being repeated.
    ArmClaim();
    if (auto* button = popoverButton.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] {
            // The rewards are tested for null because a tap can come before SetStepData has run. A
            // single reward already shows its picture and amount, so only two or more open the
            // popover.
            if (StepConsumableRewards && StepConsumableRewards->ConsumableItems.size() > 1) OpenPopover();
        });
    }
    // Called last so that an override finds services() already set.
    OnServicesSet();
}

// The change callback and the claim listener both hold a bare `this`, so they are let go before
// the view is destroyed.
void ShopRewardStepView::onDestroy() {
    changed_ = {};
    DropClaim();
}

// Clears first so that repeated calls leave exactly one listener; with two, one tap would claim
// twice. ClaimReward is resolved at the tap, so the subclass's own claim runs.
void ShopRewardStepView::ArmClaim() {
    if (auto* button = claimButton.get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ClaimReward(); });
    }
}

// The step moves on only when the reward lands, so the claim button stays visible during the
// flight. Without its listener, further taps in that time do nothing.
void ShopRewardStepView::DropClaim() {
    if (auto* button = claimButton.get()) button->onClick.RemoveAllListeners();
}

// Takes a copy of the reward, and an empty set when the step has none, so later code can use
// StepConsumableRewards without a null check. The index and reward indexes must be in place before
// SetStepUI, which reads them for the state and the price.
void ShopRewardStepView::SetStepData(const ShopRewardsStepData& step) {
    StepConsumableRewards =
        step.ConsumableItemData ? step.ConsumableItemData->Copy() : std::make_shared<data::ConsumableData>();
    StepIndex = step.StepIndex;
    RewardIndexes = step.RewardIndexes;
    // A claim dropped its listener; the next day's step is claimable again.
    ArmClaim();
    SetStepUI();
}

// Other changes of the model do not affect the look, so only a moved step redraws. The claim is
// not armed again here; that is left to SetStepData.
void ShopRewardStepView::OnDataChanged(const ShopRewardsDataModel& newData, const ShopRewardsDataModel& oldData) {
    if (newData.CurrentStep() != oldData.CurrentStep()) SetStepUI();
}

// Steps count from 1, and without a model the first step is taken as current. With the current
// step at 3, step 2 shows the claimed mark and the lock button, step 3 the claim button and the
// exclamation mark, and step 4 the lock, the lock button and the locked hole, with its reward
// hidden.
void ShopRewardStepView::SetStepUI() {
    const int32_t current = services_ && services_->model ? services_->model->CurrentStep() : 1;
    const int32_t step = StepIndex;
    if (auto* button = claimButton.get()) button->gameObject().setActive(current == step);
    ShowObject(lockButton, current != step);
    ShowObject(claimedButton, step < current);
    ShowObject(exclamationMark, current == step);
    ShowObject(lockObject, step > current);
    if (auto* hole = holeImage.get()) hole->sprite = step > current ? lockedHoleBackground : unlockedHoleBackground;
    if (step > current) {
        if (auto* image = rewardImage.get()) image->gameObject().setActive(false);
        if (auto* count = rewardCount.get()) count->gameObject().setActive(false);
        return;
    }
    // A tutorial step that is already behind the current one keeps the picture it had; steps of
    // the row redraw theirs even after the claim.
    if (step == current || !isTutorialStep) UnlockRewardUI();
}

// Two or more items show the chest and no count; one item shows its own sprite and, for an amount
// of "5", the text "+5". An empty set changes neither sprite nor count, but the image is still
// switched on, as SetStepUI may have hidden it while the step was locked.
void ShopRewardStepView::UnlockRewardUI() {
    auto* image = rewardImage.get();
    auto* count = rewardCount.get();
    if (StepConsumableRewards->ConsumableItems.size() > 1) {
        if (image) image->sprite = chestImage;
        if (count) count->gameObject().setActive(false);
    } else if (!StepConsumableRewards->ConsumableItems.empty() && services_ && services_->visuals) {
        try {
            const auto [visual, amount] =
                services_->visuals->GetConsumableItemByDataStringSingle(*StepConsumableRewards);
            if (image && visual) image->sprite = visual->sprite;
            if (count) {
                count->text = "+" + amount;
                count->gameObject().setActive(true);
            }
        } catch (const std::exception& cause) {
            // One reward without a picture leaves the rest of the row as it is.
            platform::Log::error("ShopRewardStepView | step " + std::to_string(StepIndex) +
                                 " shows no picture: " + cause.what());
        }
    }
    if (image) image->gameObject().setActive(true);
}

// The popover is placed under popoverParent and takes only its horizontal position from this step.
void ShopRewardStepView::OpenPopover() {
    if (!services_ || !services_->popovers || !popoverPrefab || !popoverParent) return;
    services_->popovers->CreatePopover(*popoverPrefab, false, StepConsumableRewards, *popoverParent,
                                       transform().position().x);
}

// Returns false when nothing was granted: no player data, or the commit failed. In that case
// `landed` is not called, so the caller must undo its own state. Once the commit succeeds the
// result is true, even if no flight could start, and `landed` runs when the reward has arrived.
bool ShopRewardStepView::Grant(const std::string& kind, std::function<void()> landed) {
    if (!services_ || !services_->playerData || !services_->playerData->consumableData()) return false;
    // The analytics event keeps a shared pointer to the reward, so it is given a copy and not the
    // step's own data.
    const auto reward = StepConsumableRewards->Copy();
    if (!data::Transaction<data::ConsumableData>(*services_->playerData->consumableData()).AddThenCommit(*reward))
        return false;
    if (services_->signalBus) {
        namespace analytics = systems::analytics::analyticsevent;
        signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
        earned.Source = EarnSource;
        earned.ConsumableData = reward;
        earned.EventListsData = std::make_shared<analytics::EventListsData>(
            std::make_shared<analytics::EventListsData::TextList>(
                analytics::EventListsData::TextList{{"RewardType", kind}}),
            std::make_shared<analytics::EventListsData::LongList>(
                analytics::EventListsData::LongList{{"RewardStep", StepIndex}}),
            nullptr);
        services_->signalBus->TryFire(earned);
    }
    // The track moves on when the reward has landed, whether or not this view still stands.
    economy::flights::InOutController::EndAction ended = [model = services_->model, landed = std::move(landed)] {
        // The model moves first, so that `landed` already sees the new step: with the current step
        // at 1, the model stands at 2 when the tutorial's claimed signal goes out.
        if (model) model->SetCurrentStep(model->CurrentStep() + 1);
        if (landed) landed();
    };
    // A step without a reward image lets the flight start from its own position.
    const platform::Vector3 start = rewardImage ? rewardImage->transform().position() : transform().position();
    try {
        // Throwing here sends a scene without flights down the same path as a flight that fails to
        // start: log, update the counters, finish at once.
        if (!services_->floatInOutController || !services_->references)
            throw std::runtime_error("no reward flight in this scene");
        // `ended` is passed and not moved, because the catch block below still has to call it if
        // the start throws.
        services_->floatInOutController->StartInoutSequence(*reward, start, ended, services_->references, "",
                                                            FlightLayerOrder);
    } catch (const std::exception& cause) {
        platform::Log::info(std::string(NoFlightLog) + (kind == ShopRewardsManager::Currency ? " " : "") +
                            cause.what());
        // Without a flight the counters' copy still has to show what was granted.
        if (services_->uiPlayerData && services_->uiPlayerData->consumableData())
            services_->uiPlayerData->consumableData()->Add(*reward);
        // Runs inside Grant, so `landed` can be called before Grant has returned; callers must set
        // up their state beforehand.
        ended();
    }
    return true;
}

// The listener goes before the grant, so a second tap during the flight cannot grant the reward
// again; the next SetStepData arms it anew.
void FreeShopRewardStepViewTutorial::ClaimReward() {
    DropClaim();
    Grant(ShopRewardsManager::Free);
}

CurrencyShopRewardStepView::CurrencyShopRewardStepView(const CurrencyShopRewardStepView& other)
    : Cloneable(other),
      currencyText(other.currencyText),
      discountText(other.discountText),
      discountBadge(other.discountBadge) {}

// The base call has to stay: without it the clone's claim button and the other shared parts would
// still be the original's.
void CurrencyShopRewardStepView::onCloned(const platform::CloneMap& map) {
    ShopRewardStepView::onCloned(map);
    currencyText = map.map(currencyText);
    discountText = map.map(discountText);
    discountBadge = map.map(discountBadge);
}

// The badge follows the current step, as the claim button does. Without a model the base treats
// step 1 as current, but the badge stays hidden.
void CurrencyShopRewardStepView::SetStepUI() {
    ShopRewardStepView::SetStepUI();
    const auto* held = services();
    ShowObject(discountBadge, held && held->model && held->model->CurrentStep() == StepIndex);
}

// The manager is asked through a temporary step that carries only the reward indexes, so the
// answer must depend on nothing else in it. Without a manager the price is 0.
int64_t CurrencyShopRewardStepView::GetVirtualCurrencyPrice() const {
    const auto* held = services();
    if (!held || !held->manager) return 0;
    ShopRewardsStepData step;
    step.RewardIndexes = RewardIndexes;
    return held->manager->GetVirtualCurrencyPrice(step);
}

float CurrencyShopRewardStepView::GetVirtualCurrencyDiscount() const {
    const auto* held = services();
    if (!held || !held->manager) return 0.0f;
    ShopRewardsStepData step;
    step.RewardIndexes = RewardIndexes;
    return held->manager->GetVirtualCurrencyDiscount(step);
}

void CurrencyShopRewardStepView::UnlockRewardUI() {
    ShopRewardStepView::UnlockRewardUI();
    if (auto* price = currencyText.get()) price->text = std::to_string(GetVirtualCurrencyPrice());
    if (auto* discount = discountText.get()) {
        const float value = GetVirtualCurrencyDiscount();
        // A whole value is printed without decimals: 25 gives "%25". Anything else goes through
        // std::to_string with its six decimals, so 12.5 gives "%12.500000".
        const auto whole = static_cast<int64_t>(value);
        discount->text = "%" + (static_cast<float>(whole) == value ? std::to_string(whole) : std::to_string(value));
    }
}

// Pays first and grants afterwards, so a payment that fails to commit gives no reward.
void CurrencyShopRewardStepView::ClaimReward() {
    const auto* held = services();
    if (!held || !held->playerData || !held->playerData->consumableData()) return;
    const int64_t price = GetVirtualCurrencyPrice();
    const auto coins = (*held->playerData->consumableData())[data::ConsumableItemNames::VirtualCurrency];
    // A balance equal to the price is enough; with a price of 100, 80 coins bring up the floating
    // text. This return comes before DropClaim, so the player can tap again after earning more. A
    // missing coin entry counts as too little whatever the price.
    if (!coins || coins->amount() < price) {
        if (held->floatingText) held->floatingText->GenerateText(LocalizedShopText(NotEnoughCoinsKey));
        return;
    }
    DropClaim();
    data::ConsumableData cost;
    cost.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, price, -1));
    // Leaving here skips the spend event and the counters' copy as well, so both report only coins
    // that were really taken.
    if (!data::Transaction<data::ConsumableData>(*held->playerData->consumableData()).RemoveThenCommit(cost)) return;
    if (held->signalBus) {
        signals::IAnalyticVirtualCurrencyEvent::SpendVirtualCurrency spent;
        spent.Source = EarnSource;
        spent.ConsumableData = cost.Copy();
        held->signalBus->TryFire(spent);
    }
    // The counters' copy is charged at once, without waiting for the reward's flight to end.
    if (held->uiPlayerData && held->uiPlayerData->consumableData()) held->uiPlayerData->consumableData()->Remove(cost);
    Grant(ShopRewardsManager::Currency);
}

// Construct may run more than once; the check on rewardedButtonController_ keeps the first
// controller, so the button is not given a second one.
void RewardedShopRewardStepView::OnServicesSet() {
    const auto* held = services();
    auto* button = claimButton.get();
    if (rewardedButtonController_ || !held || !button) return;
    rewardedButtonController_ = gameplay::integration::ForButton(held->rewardedButtonController, button->gameObject());
}

// The listener stays in place here, unlike in the other claims, so the player can try again after
// an ad that failed. Repeated claims are held off by claiming_, which is set from the ad's success
// until the reward lands.
void RewardedShopRewardStepView::ClaimReward() {
    if (claiming_ || !rewardedButtonController_) return;
    // The ad can end after the view is gone, so the callbacks hold a reference they can test and
    // not a bare `this`.
    const platform::Ref<RewardedShopRewardStepView> self(this);
    rewardedButtonController_->ShowRewarded(
        [self] {
            if (auto* view = self.get()) view->OnRewardedSuccess();
        },
        [self] {
            if (auto* view = self.get()) view->OnRewardedFail();
        },
        Tag);
}

void RewardedShopRewardStepView::OnRewardedSuccess() {
    const auto* held = services();
    if (!held) return;
    // Reports the watched ad before the grant, so it is sent even if the grant then fails.
    if (held->appsFlyer) {
        namespace analytics = systems::analytics::analyticsevent;
        held->appsFlyer->SendEvent(analytics::EventData(ShowEvent,
                                                        std::make_shared<analytics::EventListsData::TextList>(
                                                            analytics::EventListsData::TextList{{"DefaultValue", "1"}}),
                                                        nullptr, nullptr));
    }
    // Must be set before Grant: without a flight, Grant calls the landing callback before it
    // returns, and setting the flag afterwards would leave it true and block later claims.
    claiming_ = true;
    const platform::Ref<RewardedShopRewardStepView> self(this);
    if (!Grant(ShopRewardsManager::Rewarded, [self] {
            // Grant returned false, so the landing callback will not come and the flag has to be
            // cleared here.
            if (auto* view = self.get()) view->claiming_ = false;
        }))
        claiming_ = false;
}

void RewardedShopRewardStepView::OnRewardedFail() { platform::Log::info(FailLog); }

// Constructs itself from windowServices when it has no services yet, then fills itself from the
// track's first step on each enabling, which also arms the claim again. With no manager or an
// empty track it keeps what it shows.
void ShopRewardsTutorialStep::onEnable() {
    if (!services() && windowServices) Construct(windowServices);
    const auto* held = services();
    if (held && held->manager && !held->manager->RewardSteps.empty()) SetStepData(held->manager->RewardSteps.front());
}

void ShopRewardsTutorialStep::ClaimReward() {
    DropClaim();
    const auto* held = services();
    // The signal bus is held by the callback itself, because the popup and this view may be gone
    // when the reward lands. The claimed signal follows the landing, so a grant that fails does
    // not send it.
    const auto bus = held ? held->signalBus : nullptr;
    Grant(ShopRewardsManager::Free, [bus] {
        if (bus) bus->TryFire(signals::IShopRewardsTutorialEvent::TutorialRewardClaimed{});
    });
}

// Leaves out the reset subscription and the list of made views: a copy connects for itself in
// Construct or onEnable, and builds its own row.
ShopRewardsBanner::ShopRewardsBanner(const ShopRewardsBanner& other)
    : Cloneable(other),
      layoutGroup(other.layoutGroup),
      freeGroup(other.freeGroup),
      videoGroup(other.videoGroup),
      currencyGroup(other.currencyGroup),
      _manager(other._manager),
      instantiate_(other.instantiate_) {}

// Only the layout group belongs to the cloned hierarchy; the three group references stay as they
// are, being the originals that steps are made from.
void ShopRewardsBanner::onCloned(const platform::CloneMap& map) { layoutGroup = map.map(layoutGroup); }

void ShopRewardsBanner::Construct(std::shared_ptr<ShopRewardsManager> manager, Instantiate instantiate) {
    _manager = std::move(manager);
    instantiate_ = std::move(instantiate);
    ListenForResets();
}

// Both Construct and onEnable come here, since either may run first. The connected() test keeps it
// to one subscription, so a reset refills the row once.
void ShopRewardsBanner::ListenForResets() {
    if (_manager && !reset_.connected()) reset_ = _manager->OnShopRewardsReset.connect([this] { ResetStepData(); });
}

void ShopRewardsBanner::onEnable() {
    ListenForResets();
    InstantiateRewardsGroupByData();
}

const platform::GameObject* ShopRewardsBanner::GetShopRewardByType(const std::string& kind) const {
    if (kind == ShopRewardsManager::Free) return freeGroup.get();
    if (kind == ShopRewardsManager::Currency) return currencyGroup.get();
    if (kind == ShopRewardsManager::Rewarded) return videoGroup.get();
    return nullptr;
}

// Does nothing when there are as many views as steps, so enabling the banner again adds no
// duplicates. Otherwise it starts after the views already made and stops at the shorter of the
// steps and their order: with 5 steps, 4 kinds and no views yet, it goes through indexes 0 to 3.
void ShopRewardsBanner::InstantiateRewardsGroupByData() {
    if (!_manager || !instantiate_ || !layoutGroup) return;
    const auto& steps = _manager->RewardSteps;
    if (steps.size() == views_.size()) return;
    const auto& order = _manager->GetRewardOrder();
    for (size_t i = views_.size(); i < steps.size() && i < order.size(); ++i) {
        const auto* original = GetShopRewardByType(order[i]);
        if (!original) {
            platform::Log::error("ShopRewardsBanner | step " + std::to_string(i + 1) + " has no view of kind " +
                                 order[i]);
            continue;
        }
        auto* made = instantiate_(*original, *layoutGroup);
        auto* view = made ? made->getComponent<ShopRewardStepView>() : nullptr;
        if (!view) continue;
        // Filled before it is switched on, so the step does not appear with the template's
        // contents.
        view->SetStepData(steps[i]);
        views_.emplace_back(view);
        made->setActive(true);
    }
}

// The track's steps may be filled in after onEnable, so an empty row keeps trying each frame; once
// it has a view, this no longer builds anything.
void ShopRewardsBanner::update() {
    if (_manager && _manager->RewardSteps.size() != views_.size() && views_.empty()) InstantiateRewardsGroupByData();
}

// Reuses the views and pairs them with the steps by position. SetStepData also gives a claimed
// step its claim listener back.
void ShopRewardsBanner::ResetStepData() {
    if (!_manager) return;
    const auto& steps = _manager->RewardSteps;
    for (size_t i = 0; i < views_.size() && i < steps.size(); ++i)
        if (auto* view = views_[i].get()) view->SetStepData(steps[i]);
}

ShopRewardsTimer::ShopRewardsTimer(const ShopRewardsTimer& other) : Cloneable(other), text(other.text) {}

void ShopRewardsTimer::onCloned(const platform::CloneMap& map) { text = map.map(text); }

void ShopRewardsTimer::Construct(std::shared_ptr<ShopRewardsManager> manager,
                                 std::shared_ptr<platform::SignalBus> signalBus) {
    _manager = std::move(manager);
    // The pause signal rewrites only the value that the next SlowLateUpdate compares with; the
    // label follows on that call.
    if (signalBus) paused_ = signalBus->Subscribe<utility::SignalApplicationPause>([this] { RefreshRemainingTime(); });
}

void ShopRewardsTimer::RefreshRemainingTime() {
    if (_manager) remainingTime_ = _manager->RemainingTime();
}

// Takes the first reading before SlowLateUpdate compares anything, so the first comparison is
// against a time that came from the manager.
void ShopRewardsTimer::start() {
    RefreshRemainingTime();
    UpdateText(remainingTime_);
}

void ShopRewardsTimer::SlowLateUpdate() {
    if (!_manager) return;
    const int64_t remaining = _manager->RemainingTime();
    // The remaining time normally falls, so a difference such as 99 - 100 = -1 only updates the
    // label. A rise of at least DayChangeJump means that the countdown has started over for a new
    // day.
    if (remaining - remainingTime_ >= DayChangeJump) {
        _manager->Reset();
        // Storing the new time keeps the same jump from resetting the manager again on the next
        // call, which is also when the label shows it.
        remainingTime_ = remaining;
        return;
    }
    remainingTime_ = remaining;
    UpdateText(remaining);
}

// The "Finished" text is shown for exactly 0; other values go to the timer format.
void ShopRewardsTimer::UpdateText(int64_t remaining) {
    if (auto* label = text.get())
        label->text = remaining == 0 ? LocalizedShopText("Finished") : GetFormattedTimerString(remaining);
}

}  // namespace ombrix::store::shoprewards
