/*
 * Picks the sale campaign for the run, keeps its weekly period and records a purchase, with the
 * lasting state in one CampaignThemeDataModel whose setters announce each write. The constructor
 * matches the list against the clock and stores the index and the active mark; StartAction and
 * OnPurchaseSuccess later find the campaign through that stored index. Periods begin and renew
 * inside StartAction, not on a timer. The JSON tables tie the designer list and the model to their
 * field names.
 */
#include "store/campaigns/CampaignTheme.h"

#include <charconv>
#include <stdexcept>
#include <utility>

#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/Extensions.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace ombrix::store::campaigns {

platform::DateTime CustomDateTime::CreateDateTime() const {
    // The fallback acts differently at each end of a range: a start day such as 30 February leaves
    // the campaign open from the beginning of time, while such an end day keeps it from ever
    // matching, as now is never below the smallest date.
    if (!platform::DateTime::IsValid(Year, Month, Day)) return platform::DateTime(0, platform::DateTimeKind::Utc);
    return platform::DateTime(Year, Month, Day, 0, 0, 0, platform::DateTimeKind::Utc);
}

// The table is built at the first call and shared by later ones. The quoted names are the keys in
// the JSON text, so they must change together with the data.
const platform::JsonFields<CustomDateTime>& CustomDateTime::jsonFields() {
    static const auto table = platform::JsonFields<CustomDateTime>()
                                  .field("Year", &CustomDateTime::Year)
                                  .field("Month", &CustomDateTime::Month)
                                  .field("Day", &CustomDateTime::Day);
    return table;
}

const platform::JsonFields<CampaignPopupDatas>& CampaignPopupDatas::jsonFields() {
    using P = CampaignPopupDatas;
    static const auto table = platform::JsonFields<P>()
                                  .field("CampaignSloganLocalizationKey", &P::CampaignSloganLocalizationKey)
                                  .field("CampaignHeaderLocalizationKey", &P::CampaignHeaderLocalizationKey)
                                  .field("CampaignPopupBuyerBg", &P::CampaignPopupBuyerBg)
                                  .field("CampaignPopupNonBuyerBg", &P::CampaignPopupNonBuyerBg)
                                  .field("CampaignMapButtonBg", &P::CampaignMapButtonBg)
                                  .field("CampaignMapButtonSale", &P::CampaignMapButtonSale);
    return table;
}

// The two package ids are plain strings that OnPurchaseSuccess compares with the store's
// ProductID, so they must match it exactly.
const platform::JsonFields<CampaignThemeDatas>& CampaignThemeDatas::jsonFields() {
    using C = CampaignThemeDatas;
    static const auto table = platform::JsonFields<C>()
                                  .field("StartTimeData", &C::StartTimeData)
                                  .field("EndTimeData", &C::EndTimeData)
                                  .field("RenewDay", &C::RenewDay)
                                  .field("ValidLevel", &C::ValidLevel)
                                  .field("PopupDatas", &C::PopupDatas)
                                  .field("BigPackageProductSO", &C::BigPackageProductSO)
                                  .field("SmallPackageProductSO", &C::SmallPackageProductSO)
                                  .field("DiscountPerNonBuyer", &C::DiscountPerNonBuyer)
                                  .field("DiscountPerBuyer", &C::DiscountPerBuyer);
    return table;
}

const platform::JsonFields<CampaignThemeDataSO>& CampaignThemeDataSO::jsonFields() {
    static const auto table = platform::JsonFields<CampaignThemeDataSO>().field("_datas", &CampaignThemeDataSO::_datas);
    return table;
}

std::shared_ptr<CampaignThemeDataSO> CampaignThemeDataSO::Load() {
    auto list = std::make_shared<CampaignThemeDataSO>();
    const auto text = config::ConfigRecordFiles::ReadResource(ResourceName);
    // A missing resource is caught before the text is dereferenced.
    if (!text || !platform::fromJsonText(*text, *list)) {
        platform::Log::error(std::string("CampaignThemeDataSO | the list ") + ResourceName +
                             " cannot be read: no theme sale runs");
        // A read that fails midway may have filled in some campaigns already; clearing keeps part
        // of a list from running. The caller still gets a non-null list, which the CampaignTheme
        // constructor requires.
        list->_datas.clear();
    }
    return list;
}

// Copies the values but not onChanged_, so a copy starts without the original's listeners.
CampaignThemeDataModel::CampaignThemeDataModel(const CampaignThemeDataModel& other)
    : IHasOnChangedEvent(),
      ICampaignThemeDataModel(),
      _canPopupShow(other._canPopupShow),
      _nextPopupDateTime(other._nextPopupDateTime),
      _isFirstTime(other._isFirstTime),
      _hasPlayerBought(other._hasPlayerBought),
      _currentCampaignIndex(other._currentCampaignIndex),
      _isActive(other._isActive) {}

template <class V>
void CampaignThemeDataModel::Write(V CampaignThemeDataModel::*field, V value) {
    // The snapshot has to be taken before the assignment, because listeners receive the new state
    // and the old one side by side.
    const CampaignThemeDataModel old(*this);
    this->*field = std::move(value);
    onChanged_.raise(*this, old);
}

void CampaignThemeDataModel::SetCanPopupShow(bool value) { Write(&CampaignThemeDataModel::_canPopupShow, value); }
void CampaignThemeDataModel::SetNextPopupDateTime(std::string value) {
    Write(&CampaignThemeDataModel::_nextPopupDateTime, std::move(value));
}
void CampaignThemeDataModel::SetIsFirstTime(bool value) { Write(&CampaignThemeDataModel::_isFirstTime, value); }
void CampaignThemeDataModel::SetHasPlayerBought(bool value) { Write(&CampaignThemeDataModel::_hasPlayerBought, value); }
void CampaignThemeDataModel::SetCurrentCampaignIndex(int value) {
    Write(&CampaignThemeDataModel::_currentCampaignIndex, value);
}
void CampaignThemeDataModel::SetIsActive(bool value) { Write(&CampaignThemeDataModel::_isActive, value); }

// These keys name the model's values in its JSON form; a renamed key would no longer match state
// written under the old name.
const platform::JsonFields<CampaignThemeDataModel>& CampaignThemeDataModel::jsonFields() {
    using M = CampaignThemeDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("_canPopupShow", &M::_canPopupShow)
                                  .field("_nextPopupDateTime", &M::_nextPopupDateTime)
                                  .field("_isFirstTime", &M::_isFirstTime)
                                  .field("_hasPlayerBought", &M::_hasPlayerBought)
                                  .field("_currentCampaignIndex", &M::_currentCampaignIndex)
                                  .field("_isActive", &M::_isActive);
    return table;
}

CampaignTheme::CampaignTheme(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                             std::shared_ptr<CampaignThemeDataModel> campaignThemeModel,
                             std::shared_ptr<IAPStore> iapController,
                             std::shared_ptr<const CampaignThemeDataSO> campaignThemeDataSo,
                             std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock,
                             std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock)
    : _coreDataModel(std::move(coreDataModel)),
      _campaignThemeModel(std::move(campaignThemeModel)),
      _iapController(std::move(iapController)),
      _campaignThemeDataSo(std::move(campaignThemeDataSo)),
      gameClock_(std::move(gameClock)),
      deviceClock_(std::move(deviceClock)) {
    // The store may be null: the campaign is still chosen, but no purchase is heard.
    if (!_coreDataModel || !_campaignThemeModel || !_campaignThemeDataSo || !gameClock_ || !deviceClock_)
        throw std::invalid_argument("CampaignTheme misses one of its services");
    // The campaign is chosen before the purchase handler is connected, so the handler finds this
    // run's index.
    _campaignThemeModel->SetIsActive(SetCurrentCampaignIndex());
    if (_iapController)
        purchased_ = _iapController->OnPurchaseSucceededAction.connect(
            [this](const IAPStore::ProductPtr& product, double price, const std::string& iso) {
                OnPurchaseSuccess(product, price, iso);
            });
}

// The handler captures a bare this, so it must be disconnected before the object goes away.
CampaignTheme::~CampaignTheme() { purchased_.disconnect(); }

// Range, weekday and time left are all read through here, which keeps them on one clock for a
// given player.
platform::DateTime CampaignTheme::UtcNow() const {
    return _coreDataModel->isTestUser() ? deviceClock_->utcNow() : gameClock_->utcNow();
}

bool CampaignTheme::SetCurrentCampaignIndex() {
    const auto now = UtcNow();
    const auto& datas = _campaignThemeDataSo->Datas();
    for (size_t index = 0; index < datas.size(); ++index) {
        // The first match wins, so where two ranges overlap the earlier list entry hides the later
        // one.
        if (datas[index].GetStartTime() < now && now < datas[index].GetEndTime()) {
            _campaignThemeModel->SetCurrentCampaignIndex(static_cast<int>(index));
            return true;
        }
    }
    // The stored index stays as it was when nothing matches and may name an earlier campaign, so
    // the active mark has to be checked as well.
    return false;
}

const CampaignThemeDatas* CampaignTheme::CurrentCampaign() const {
    const int index = _campaignThemeModel->CurrentCampaignIndex();
    const auto& datas = _campaignThemeDataSo->Datas();
    // The index can be -1 or come from a longer list than the present one. The returned pointer
    // points into the list and lives no longer than it.
    if (index < 0 || index >= static_cast<int>(datas.size())) return nullptr;
    return &datas[static_cast<size_t>(index)];
}

bool CampaignTheme::IsCurrentLevelValid(const CampaignThemeDatas& campaign) const {
    return campaign.ValidLevel < _coreDataModel->currentLevel();
}

int CampaignTheme::CalculateNextRenewDateTime(const CampaignThemeDatas& campaign) const {
    const int today = static_cast<int>(UtcNow().dayOfWeek());
    // Wide enough for any weekday a designer list may hold.
    const int64_t ahead = (static_cast<int64_t>(campaign.RenewDay) - today) % kDaysPerWeek;
    // In C++ the remainder keeps the dividend's sign, hence the added week. With RenewDay 1 on a
    // Friday (5), ahead is -4 and the result 3, which is Monday; with RenewDay 5 on a Monday, 4
    // stays 4.
    return static_cast<int>((ahead + kDaysPerWeek) % kDaysPerWeek);
}

void CampaignTheme::CalculateNextPopupTime(int days) {
    // Dropping the time of day first makes the period end at midnight: 3 days from Friday 15:00 is
    // Monday 00:00. The model keeps it as decimal Unix seconds.
    const auto end = UtcNow().date().AddDays(days);
    _campaignThemeModel->SetNextPopupDateTime(std::to_string(utilities::common::Extensions::ToUnixTimeSeconds(end)));
}

void CampaignTheme::FirstTimeAction(int days) {
    auto& model = *_campaignThemeModel;
    // A set IsFirstTime means a period is already running, and its end must not be moved.
    if (model.IsFirstTime() || model.CanPopupShow()) return;
    // On the renewal weekday itself 0 days would give today's midnight, which has already come, so
    // the period runs a full week.
    if (days == 0) days = kDaysPerWeek;
    model.SetIsFirstTime(true);
    CalculateNextPopupTime(days);
}

void CampaignTheme::StartAction() {
    const auto* campaign = CurrentCampaign();
    if (!_campaignThemeModel->IsActive() || !campaign || !IsCurrentLevelValid(*campaign)) return;
    const int days = CalculateNextRenewDateTime(*campaign);
    // Starts a period if none is running; otherwise it changes nothing and the stored end is
    // tested below.
    FirstTimeAction(days);
    auto& model = *_campaignThemeModel;
    if (!model.IsFirstTime()) return;
    int64_t end = 0;
    const auto& text = model.NextPopupDateTime();
    // On failure from_chars leaves end at 0, so the time left comes out far below zero and the
    // renewal below replaces the bad text.
    if (std::from_chars(text.data(), text.data() + text.size(), end).ec != std::errc())
        platform::Log::error("CampaignTheme | the stored period end \"" + text + "\" is unreadable: a new period");
    timeLeft_ = end - utilities::common::Extensions::ToUnixTimeSeconds(UtcNow());
    // One second left still counts as running; 0 or less is over. A period begun Friday 15:00 for
    // Monday 00:00 has 205200 seconds left at its start.
    if (timeLeft_ >= 1) return;
    // Both marks that FirstTimeAction tests must be cleared before it is called, or it would
    // return without starting a period. The new end is counted from today, not from the old end,
    // so weeks missed by an absent player are skipped in one step.
    model.SetIsFirstTime(false);
    model.SetCanPopupShow(false);
    model.SetHasPlayerBought(false);
    FirstTimeAction(days);
}

void CampaignTheme::OnPurchaseSuccess(const IAPStore::ProductPtr& product, double, const std::string&) {
    const int index = _campaignThemeModel->CurrentCampaignIndex();
    // An index of -1 means no campaign has ever been chosen, which is ordinary and not logged,
    // unlike an index the list cannot answer.
    if (index == -1 || !product) return;
    const auto* campaign = CurrentCampaign();
    if (!campaign) {
        platform::Log::exception("Exception on CampaignTheme OnPurchaseSuccess. the list holds no campaign " +
                                 std::to_string(index));
        return;
    }
    // Either package counts, whichever the player was offered. Other products leave the connection
    // in place, so a later package purchase is still heard.
    if (product->ProductID != campaign->BigPackageProductSO && product->ProductID != campaign->SmallPackageProductSO)
        return;
    _campaignThemeModel->SetHasPlayerBought(true);
    // When the store's event leads here, the connection is cut from inside its own handler.
    purchased_.disconnect();
}

}  // namespace ombrix::store::campaigns
