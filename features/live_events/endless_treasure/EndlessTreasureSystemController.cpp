/*
 * Combines the chain's data, the model, the clock and the player's level into the answers its
 * callers need: whether a treasure is open, how long it lasts and which popup shows it. The step
 * progress changes here only through a store purchase, a rewarded wait starts in
 * ControlAndSetRewardedUnixTime, and a treasure's end rebuilds the chain. Progress is read from
 * the model anew at each call, so results follow the step current at that moment. The data
 * controller, model and clock must be set; the store, core data model, live event, opening level
 * and popup manager may be absent.
 */
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"

#include <exception>
#include <utility>

#include "foundation/analytics/EventListsData.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;

// Every type other than Free and Rewarded counts as paid, in line with the paid test in
// PopupEventLists.
const char* TreasureStepTypeName(EndlessTreasureStepType type) {
    switch (type) {
        case EndlessTreasureStepType::Free: return "free";
        case EndlessTreasureStepType::Rewarded: return "rewarded";
        default: return "inapp";
    }
}

}  // namespace

EndlessTreasureSystemController::EndlessTreasureSystemController(EndlessTreasureServices services)
    : _services(std::move(services)) {
    // The handler captures this, so the connection is kept for Dispose, which the destructor also
    // runs, to cut before the object is gone.
    if (_services.store)
        purchased_ = _services.store->OnPurchaseSucceededAction.connect(
            [this](const store::IAPStore::ProductPtr& product, double price, const std::string& currency) {
                OnPurchaseSuccess(product, price, currency);
            });
}

void EndlessTreasureSystemController::Dispose() { purchased_.disconnect(); }

bool EndlessTreasureSystemController::ReachedOpeningLevel() const {
    // A missing source counts as 0: without openingLevel a player at level 0 already passes, while
    // without coreDataModel an opening level of 12 is never reached.
    const int32_t opening = _services.openingLevel ? _services.openingLevel() : 0;
    const int32_t level = _services.coreDataModel ? _services.coreDataModel->currentLevel() : 0;
    return level >= opening;
}

bool EndlessTreasureSystemController::IsAnyEndlessTreasureAvailable() const {
    const auto& chain = *_services.dataController;
    return chain.CanTreasureSystemActivate && ReachedOpeningLevel() && chain.IsThereAnActiveTreasure();
}

bool EndlessTreasureSystemController::CanTutorialPopupShown() const {
    return IsAnyEndlessTreasureAvailable() && !_services.model->IsEndlessTreasureTutorialPopupShown();
}

// Positive while the given moment lies ahead, zero or negative once it has come: 1000 gives 60 at
// time 940 and -10 at time 1010.
int64_t EndlessTreasureSystemController::RemainingTimeSeconds(int64_t value) const { return value - Now(); }

int64_t EndlessTreasureSystemController::GetActiveEndlessTreasureDuration() const {
    return RemainingTimeSeconds(_services.dataController->ActiveTreasure().FinishUnixSeconds);
}

int64_t EndlessTreasureSystemController::GetRewardedEndlessTreasureDuration() const {
    return RemainingTimeSeconds(_services.model->CurrentRewardedStepFinishUtcUnixSeconds());
}

std::string EndlessTreasureSystemController::GetCurrentEndlessPopupName() const {
    // Only a layout type of exactly 3 selects the first key; any other value takes the second.
    const char* key = _services.dataController->GetLayoutType() == 3 ? ThreeLayoutPopupKey : SixLayoutPopupKey;
    if (_services.liveEvent) {
        if (auto address = _services.liveEvent->GetCurrentAssetAddress(key)) return *address;
        if (auto address = _services.liveEvent->GetDefaultAssetAddress(key)) return *address;
    }
    return key;
}

ui::popups::PopupManager::PopupPtr EndlessTreasureSystemController::GetCurrentEndlessPopup(
    const ui::popups::PopupManager& popups) const {
    const std::string name = GetCurrentEndlessPopupName();
    if (auto popup = popups.GetPopupWithGiveName(name)) return popup;
    platform::Log::error("GetPopupWithGiveName " + name + " ET Exception");
    const char* key = _services.dataController->GetLayoutType() == 3 ? ThreeLayoutPopupKey : SixLayoutPopupKey;
    // The current event's address is not tried again, as the name that just failed may have come
    // from it. The result can still be null, so callers test it.
    const auto fallback = _services.liveEvent ? _services.liveEvent->GetDefaultAssetAddress(key) : std::nullopt;
    return popups.GetPopupWithGiveName(fallback.value_or(key));
}

void EndlessTreasureSystemController::ControlAndSetRewardedUnixTime(int64_t value) {
    auto& model = *_services.model;
    // With value 60 at time 5000 the finish becomes 5060 and the flag drops. A call at 5010
    // returns because 50 seconds remain; one at 5070 returns because the flag is still down.
    if (value < 1 || GetRewardedEndlessTreasureDuration() > 0 || !model.CurrentRewardedStepWatched()) return;
    model.SetCurrentRewardedStepFinishUtcUnixSeconds(Now() + value);
    model.SetCurrentRewardedStepWatched(false);
}

void EndlessTreasureSystemController::OnPurchaseSuccess(const store::IAPStore::ProductPtr& product, double,
                                                        const std::string&) {
    // Exceptions are logged and end here, so a failure in this handler does not travel back into
    // the store's event.
    try {
        if (!product || !IsAnyEndlessTreasureAvailable()) return;
        auto& model = *_services.model;
        const std::string current = _services.dataController->EndlessTreasureProductID(model.CurrentStepProgress());
        // Only the current step's product counts: buying a later step's product leaves the
        // progress alone. The empty test keeps a step without a product from matching a product
        // with an empty ID.
        if (current.empty() || current != product->ProductID) return;
        model.SetCurrentStepProgress(model.CurrentStepProgress() + 1);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Exception on EndlessTreasureDataController OnPurchaseSuccess. ") +
                             error.what());
    }
}

void EndlessTreasureSystemController::OnEndlessTreasureWhileActiveDurationTimerFinished() {
    if (finishing_) {
        platform::Log::warning(
            "EndlessTreasureSystemController | The next treasure is over as well: it is not rebuilt again now.");
        return;
    }
    // Raised before the rebuild and lowered only after the event, so a listener calling back into
    // this method meets the early return above.
    finishing_ = true;
    // The stack is held weakly; once it is gone only the closing is skipped and the rebuild still
    // runs.
    if (const auto popups = _popupManager.lock())
        if (const auto top = popups->ActivePopup(); top && top->name().find("Endless") != std::string::npos)
            popups->ClosePopup(top);
    // Rebuilt before the event is raised, so that listeners read the new treasure and not the
    // finished one.
    _services.dataController->InitEndlessTreasureEndlessPart();
    UpdateEndlessTreasureMapButtonAction.raise();
    finishing_ = false;
}

signals::EventListsDataPtr EndlessTreasureSystemController::PopupEventLists() const {
    const int32_t progress = _services.model->CurrentStepProgress();
    const auto& chain = *_services.dataController;
    const auto type = chain.GetEndlessTreasureStepType(progress);
    const bool paid = type != EndlessTreasureStepType::Free && type != EndlessTreasureStepType::Rewarded;
    auto texts = std::make_shared<EventListsData::TextList>(
        EventListsData::TextList{{"type", TreasureStepTypeName(type)},
                                 {"item_id", paid ? chain.EndlessTreasureProductID(progress) : std::string()},
                                 {"rewarded_name", ""},
                                 {"popup_source", GetPopupSource()},
                                 {"FeatureType", chain.GetActiveTreasureKey()}});
    // Progress counts from 0 but the reported step from 1: progress 4 is sent as step 5.
    return std::make_shared<EventListsData>(
        std::move(texts), std::make_shared<EventListsData::LongList>(EventListsData::LongList{{"step", progress + 1}}),
        std::make_shared<EventListsData::DoubleList>());
}

signals::EventListsDataPtr EndlessTreasureSystemController::AdditionalParameterLists() const {
    // Whether this runs before or after the progress moves decides the step reported: progress 0
    // gives RewardStep 1, progress 1 gives 2.
    const int32_t progress = _services.model->CurrentStepProgress();
    auto texts = std::make_shared<EventListsData::TextList>(EventListsData::TextList{
        {"popup_source", GetPopupSource()}, {"FeatureType", _services.dataController->GetActiveTreasureKey()}});
    return std::make_shared<EventListsData>(
        std::move(texts),
        std::make_shared<EventListsData::LongList>(EventListsData::LongList{{"RewardStep", progress + 1}}),
        std::make_shared<EventListsData::DoubleList>());
}

}  // namespace ombrix::features::liveevents
