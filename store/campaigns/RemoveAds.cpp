/*
 * Turns purchases and restores into the "RemoveAds" item and decides when a remove-ads prompt may
 * appear. The store's two events both end in Grant, which adds to the player's inventory; the
 * prompt rules read that same inventory through OwnedAmount, so a grant silences them at once.
 * Otherwise they compare the count of shown interstitials with the remote record. The saved
 * campaign state is separate: its setters all go through Write, which tells listeners of each
 * change.
 */
#include "store/campaigns/RemoveAds.h"

#include <stdexcept>
#include <utility>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"

namespace ombrix::store::campaigns {

namespace {

// Puts the failure text in place of the first "{0}": "OnPurchaseSuccess.{0}" with "no item" gives
// "OnPurchaseSuccess.no item". A format without the mark comes back unchanged.
std::string WithFailure(std::string_view format, const std::string& failure) {
    std::string text(format);
    if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, failure);
    return text;
}

}  // namespace

const platform::JsonFields<RemoveAdsRemoteData>& RemoveAdsRemoteData::jsonFields() {
    using M = RemoveAdsRemoteData;
    static const auto table =
        platform::JsonFields<M>()
            .field("version", &M::version_)
            .field("showRemoveAdsOnInterstitialShownCounts", &M::showRemoveAdsOnInterstitialShownCounts)
            .field("showAfterEveryXInterstitialShown", &M::showAfterEveryXInterstitialShown);
    return table;
}

// Copies the saved fields but not onChanged_, so a copy starts without listeners and changing it
// notifies nobody. A new saved field must be added here as well, or the old state handed to
// listeners would show its default.
RemoveAdsDataModel::RemoveAdsDataModel(const RemoveAdsDataModel& other)
    : IHasOnChangedEvent(),
      gameplay::loop::RemoveAdsDataModel(),
      _isFinalRemoveAdsPopup(other._isFinalRemoveAdsPopup),
      _isCurrentTimerStarted(other._isCurrentTimerStarted),
      _isDateTimeCreated(other._isDateTimeCreated),
      _nextRemoveAdsPopupTime(other._nextRemoveAdsPopupTime),
      _firstTimeRemoveAdsInit(other._firstTimeRemoveAdsInit),
      _firstTimePopupShown(other._firstTimePopupShown),
      _campaignIndex(other._campaignIndex) {}

template <class V>
void RemoveAdsDataModel::Write(V RemoveAdsDataModel::*field, V value) {
    // Taken before the assignment, because listeners receive the state before and after the
    // change.
    const RemoveAdsDataModel old(*this);
    this->*field = std::move(value);
    onChanged_.raise(*this, old);
}

void RemoveAdsDataModel::SetIsFinalRemoveAdsPopup(bool value) {
    Write(&RemoveAdsDataModel::_isFinalRemoveAdsPopup, value);
}
void RemoveAdsDataModel::SetIsCurrentTimerStarted(bool value) {
    Write(&RemoveAdsDataModel::_isCurrentTimerStarted, value);
}
void RemoveAdsDataModel::SetIsDateTimeCreated(bool value) { Write(&RemoveAdsDataModel::_isDateTimeCreated, value); }
void RemoveAdsDataModel::SetNextRemoveAdsPopupTime(std::string value) {
    Write(&RemoveAdsDataModel::_nextRemoveAdsPopupTime, std::move(value));
}
void RemoveAdsDataModel::SetFirstTimeRemoveAdsInit(std::string value) {
    Write(&RemoveAdsDataModel::_firstTimeRemoveAdsInit, std::move(value));
}
void RemoveAdsDataModel::SetFirstTimePopupShown(bool value) { Write(&RemoveAdsDataModel::_firstTimePopupShown, value); }
void RemoveAdsDataModel::SetCampaignIndex(int32_t value) { Write(&RemoveAdsDataModel::_campaignIndex, value); }

// These keys are the names in the save; changing one would leave the value stored under the old
// name unread.
const platform::JsonFields<RemoveAdsDataModel>& RemoveAdsDataModel::jsonFields() {
    using M = RemoveAdsDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("_isFinalRemoveAdsPopup", &M::_isFinalRemoveAdsPopup)
                                  .field("_isCurrentTimerStarted", &M::_isCurrentTimerStarted)
                                  .field("_isDateTimeCreated", &M::_isDateTimeCreated)
                                  .field("_nextRemoveAdsPopupTime", &M::_nextRemoveAdsPopupTime)
                                  .field("_firstTimeRemoveAdsInit", &M::_firstTimeRemoveAdsInit)
                                  .field("_firstTimePopupShown", &M::_firstTimePopupShown)
                                  .field("_campaignIndex", &M::_campaignIndex);
    return table;
}

bool IsMultipleOfInterval(int64_t count, int64_t interval) {
    // A remainder by 0 is undefined in C++, so this case is answered apart: count 0 gives true,
    // count 5 gives false.
    if (interval == 0) return count == 0;
    return count % interval == 0;
}

RemoveAds::RemoveAds(std::shared_ptr<data::PlayerData> playerData,
                     std::shared_ptr<gameplay::loop::InterstitialShownModel> interstitialShownModel,
                     std::shared_ptr<RemoveAdsInitializer> initializer, std::shared_ptr<IAPStore> iapController)
    : _playerData(std::move(playerData)),
      _interstitialShownModel(std::move(interstitialShownModel)),
      _initializer(std::move(initializer)),
      _iapController(std::move(iapController)) {
    // Without a store nothing is granted, but the prompt rules still work.
    if (!_iapController) return;
    // The handlers capture this, so both connections are kept and cut in Dispose, which the
    // destructor also calls; a later event would otherwise reach a destroyed object.
    purchased_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const IAPStore::ProductPtr& product, double price, const std::string& iso) {
            OnPurchaseSuccess(product, price, iso);
        });
    restored_ = _iapController->OnRestoreSucceeded.connect(
        [this](const IAPStore::PackagePtr& package, const std::string& productId, bool autoRestore) {
            OnRestoreSuccess(package, productId, autoRestore);
        });
}

RemoveAds::~RemoveAds() { Dispose(); }

void RemoveAds::Dispose() {
    purchased_.disconnect();
    restored_.disconnect();
}

RemoveAdsRemoteData& RemoveAds::GetRemoveAdsRemoteData() {
    // Asked anew on each call, so a record that loads later replaces the fallback without any
    // further step.
    if (_initializer && _initializer->CurrentData()) return *_initializer->CurrentData();
    return unloaded_;
}

// A player without an inventory counts as owning none, the same as one whose inventory lacks the
// item.
int64_t RemoveAds::OwnedAmount(const data::PlayerData& playerData) {
    const auto& items = playerData.consumableData();
    const auto item = items ? (*items)[data::ConsumableItemNames::RemoveAds] : nullptr;
    return item ? item->amount() : 0;
}

bool RemoveAds::CanShowRemoveAdsTickPopup() {
    if (!_playerData || OwnedAmount(*_playerData) >= 1) return false;
    const int64_t shown = _interstitialShownModel ? _interstitialShownModel->ShownInterstitialCount() : 0;
    // Zero is a multiple of every interval, so without this line the prompt would be due before
    // the first interstitial. With interval 3 it is due at 3, 6 and 9.
    if (shown == 0) return false;
    return IsMultipleOfInterval(shown, GetRemoveAdsRemoteData().showAfterEveryXInterstitialShown);
}

bool RemoveAds::CanShowRemoveAdsPopup() {
    if (!_playerData || OwnedAmount(*_playerData) > 0) return false;
    const int64_t shown = _interstitialShownModel ? _interstitialShownModel->ShownInterstitialCount() : 0;
    const auto& record = GetRemoveAdsRemoteData();
    const auto& counts = record.showRemoveAdsOnInterstitialShownCounts;
    // A listed count is enough by itself, whatever the interval.
    for (const int32_t listed : counts)
        if (listed == shown) return true;
    // The interval is counted from the last listed count, which is why the list must rise. With
    // counts 2 and 4 and interval 5, the prompt is due at 2, 4, then 9 and 14; at 7 the remainder
    // is 3, so it is not. An empty list counts from 0.
    const int64_t past = shown - (counts.empty() ? 0 : counts.back());
    return IsMultipleOfInterval(past, record.showAfterEveryXInterstitialShown);
}

// Adds one item and keeps any failure from reaching the store's event; the caller's format only
// tells the log which event it was.
void RemoveAds::Grant(const char* failureFormat) {
    const auto items = _playerData ? _playerData->consumableData() : nullptr;
    const auto held = items ? (*items)[data::ConsumableItemNames::RemoveAds] : nullptr;
    // The amount and the list's size are noted before the add, since the catch block needs both to
    // undo it.
    const int64_t before = held ? held->amount() : 0;
    const size_t count = items ? items->ConsumableItems.size() : 0;
    try {
        // Thrown inside the try so that a missing inventory is logged by the same path as a failed
        // add.
        if (!items) throw std::runtime_error("the player has no inventory");
        data::ConsumableData grant;
        grant.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::RemoveAds, 1,
                                                                               data::ConsumableItem::NoCap));
        items->Add(grant);
    } catch (...) {
        // A listener that failed after the change: the inventory goes back to what it held.
        if (items) {
            if (held) held->SetAmount(before);
            // An item that was not held before can only be a new entry, so the list is cut to its
            // earlier length instead of an amount being reset.
            if (!held && items->ConsumableItems.size() > count) items->ConsumableItems.resize(count);
        }
        platform::Log::exception(WithFailure(failureFormat, platform::describeError(std::current_exception())));
    }
}

// The product and price are ignored: any purchase grants the item.
void RemoveAds::OnPurchaseSuccess(const IAPStore::ProductPtr&, double, const std::string&) {
    Grant("Exception on RemoveAds OnPurchaseSuccess.{0}");
}

void RemoveAds::OnRestoreSuccess(const IAPStore::PackagePtr&, const std::string&, bool) {
    Grant("Exception on RemoveAds OnRestoreSuccess.{0}");
}

}  // namespace ombrix::store::campaigns
