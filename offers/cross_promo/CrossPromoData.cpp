/*
 * Picks the cross-promotion campaign that is open now and answers which of its two games to show,
 * with what link and art. Records are tested through Unusable, by ValidateRemoteData and again
 * when the controller is built. The controller's constructor fixes the campaign and the player's
 * range positions once. The setters then choose the current name and link, mostly by position: odd
 * for the first game, even for the second. The popup getters look that name up in the in-game
 * data, so a setter has to run before them.
 */
#include "offers/cross_promo/CrossPromoData.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Log.h"

namespace ombrix::offers::crosspromo {

namespace {

const platform::DateTime kEarliestClock(2010, 1, 1, platform::DateTimeKind::Utc);
const platform::DateTime kLatestClock(2077, 1, 1, platform::DateTimeKind::Utc);

// An empty result means the list is usable. The count is tested first, so an oversized list is
// refused without being walked. A range from 10 to 10 passes as a single level; one from 12 to 10
// is refused.
std::string RangesUnusable(const char* list, const std::vector<CrossPromoLevelRangeModel>& ranges) {
    if (ranges.size() > MaxLevelEntries)
        return std::string(list) + " has " + std::to_string(ranges.size()) + " ranges, more than " +
               std::to_string(MaxLevelEntries);
    for (const auto& range : ranges)
        if (range.StartLevel > range.EndLevel)
            return std::string(list) + " has a range from " + std::to_string(range.StartLevel) + " to " +
                   std::to_string(range.EndLevel);
    return {};
}

// Parts are not zero-padded: 07:03:09 on 5 January 2009 reads "2009-1-5 7:3:9".
std::string ClockText(const platform::DateTime& value) {
    return std::to_string(value.year()) + "-" + std::to_string(value.month()) + "-" + std::to_string(value.day()) +
           " " + std::to_string(value.hour()) + ":" + std::to_string(value.minute()) + ":" +
           std::to_string(value.second());
}

// 1-based position of the first range holding level; 0 when none does.
int PositionOf(int level, const std::vector<CrossPromoLevelRangeModel>& ranges) {
    // Both ends belong to a range, and where ranges overlap the earlier one wins. With ranges 1-10
    // and 11-20, level 11 gives 2.
    for (size_t i = 0; i < ranges.size(); ++i)
        if (ranges[i].StartLevel <= level && ranges[i].EndLevel >= level) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace

// The table is built on the first call and shared from then on. The quoted names are the keys in
// the record: a member can be renamed freely, but a changed key no longer matches existing
// records.
const platform::JsonFields<CrossPromoModel>& CrossPromoModel::jsonFields() {
    static const auto table = platform::JsonFields<CrossPromoModel>()
                                  .field("UtcDateRange", &CrossPromoModel::UtcDateRange)
                                  .field("FirstGameName", &CrossPromoModel::FirstGameName)
                                  .field("SecondGameName", &CrossPromoModel::SecondGameName)
                                  .field("FirstGameCrossPromoLink", &CrossPromoModel::FirstGameCrossPromoLink)
                                  .field("SecondGameCrossPromoLink", &CrossPromoModel::SecondGameCrossPromoLink);
    return table;
}

const platform::JsonFields<CrossPromoData>& CrossPromoData::jsonFields() {
    static const auto table = platform::JsonFields<CrossPromoData>()
                                  .field("version", &CrossPromoData::_version)
                                  .field("DataList", &CrossPromoData::DataList);
    return table;
}

// Returns the reason for refusal, empty when the record can be used. One overlong text refuses the
// whole record, not just its campaign; a text of exactly MaxTextLength passes.
std::string CrossPromoData::Unusable() const {
    if (DataList.size() > MaxCampaigns)
        return std::to_string(DataList.size()) + " campaigns, more than " + std::to_string(MaxCampaigns);
    for (const auto& campaign : DataList)
        for (const auto* text : {&campaign.FirstGameName, &campaign.SecondGameName, &campaign.FirstGameCrossPromoLink,
                                 &campaign.SecondGameCrossPromoLink})
            if (text->size() > MaxTextLength)
                return "a campaign text of " + std::to_string(text->size()) + " characters";
    return {};
}

const platform::JsonFields<CrossPromoLevelRangeModel>& CrossPromoLevelRangeModel::jsonFields() {
    static const auto table = platform::JsonFields<CrossPromoLevelRangeModel>()
                                  .field("StartLevel", &CrossPromoLevelRangeModel::StartLevel)
                                  .field("EndLevel", &CrossPromoLevelRangeModel::EndLevel);
    return table;
}

const platform::JsonFields<CrossPromoLevel>& CrossPromoLevel::jsonFields() {
    static const auto table = platform::JsonFields<CrossPromoLevel>()
                                  .field("version", &CrossPromoLevel::_version)
                                  .field("WinLevelList", &CrossPromoLevel::WinLevelList)
                                  .field("LoseLevelRangeList", &CrossPromoLevel::LoseLevelRangeList)
                                  .field("LevelRangeList", &CrossPromoLevel::LevelRangeList);
    return table;
}

std::string CrossPromoLevel::Unusable() const {
    if (WinLevelList.size() > MaxLevelEntries)
        return "WinLevelList has " + std::to_string(WinLevelList.size()) + " levels, more than " +
               std::to_string(MaxLevelEntries);
    if (auto why = RangesUnusable("LoseLevelRangeList", LoseLevelRangeList); !why.empty()) return why;
    return RangesUnusable("LevelRangeList", LevelRangeList);
}

// The controller's constructor repeats this test without logging, so the log line here is what
// tells why a record was turned down.
bool CrossPromoDataInitializer::ValidateRemoteData(const CrossPromoData& dataFromRemote) {
    const auto why = dataFromRemote.Unusable();
    if (why.empty()) return true;
    platform::Log::error("CrossPromoDataInitializer (ValidateRemoteData) | Remote record refused: " + why + ".");
    return false;
}

bool CrossPromoLevelInitializer::ValidateRemoteData(const CrossPromoLevel& dataFromRemote) {
    const auto why = dataFromRemote.Unusable();
    if (why.empty()) return true;
    platform::Log::error("CrossPromoLevelInitializer (ValidateRemoteData) | Remote record refused: " + why + ".");
    return false;
}

// Takes the three stored values but not the change event, so listeners of the other model are not
// carried over to the copy.
CrossPromoDataModel::CrossPromoDataModel(const CrossPromoDataModel& other)
    : IHasOnChangedEvent(),
      _doNotShowAgain(other._doNotShowAgain),
      _isLosePopupShown(other._isLosePopupShown),
      _loseRangeEndLevel(other._loseRangeEndLevel) {}

// The snapshot has to come before the writes, since listeners are handed both the new and the old
// state. The event is raised even when the values stay the same.
void CrossPromoDataModel::SetLosePopupShown(int32_t endLevel) {
    const auto old = Copy();
    _isLosePopupShown = true;
    _loseRangeEndLevel = endLevel;
    onChanged_.raise(*this, *old);
}

// All three fields are written before the single raise, so listeners are not called on a
// half-replaced state.
void CrossPromoDataModel::Set(const CrossPromoDataModel& other) {
    const auto old = Copy();
    _doNotShowAgain = other._doNotShowAgain;
    _isLosePopupShown = other._isLosePopupShown;
    _loseRangeEndLevel = other._loseRangeEndLevel;
    onChanged_.raise(*this, *old);
}

const platform::JsonFields<CrossPromoDataModel>& CrossPromoDataModel::jsonFields() {
    using M = CrossPromoDataModel;
    static const auto table = platform::JsonFields<M>()
                                  .field("_doNotShowAgain", &M::_doNotShowAgain)
                                  .field("_isLosePopupShown", &M::_isLosePopupShown)
                                  .field("_loseRangeEndLevel", &M::_loseRangeEndLevel);
    return table;
}

// Time and level are read once, here: a campaign that opens later, or a level reached later, is
// taken up only by a new controller. Each pointer may be null. Without an open campaign or usable
// levels the constructor stops before working out the positions.
CrossPromoDataController::CrossPromoDataController(std::shared_ptr<const CrossPromoInGameDataSo> inGameData,
                                                   std::shared_ptr<const CrossPromoLevel> levels,
                                                   std::shared_ptr<const CrossPromoData> campaigns,
                                                   std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock,
                                                   std::shared_ptr<const data::CoreDataModel> coreDataModel)
    : _inGameData(std::move(inGameData)), _levels(std::move(levels)), _clock(std::move(clock)) {
    if (campaigns && campaigns->Unusable().empty()) {
        const platform::DateTime now = UtcNow();
        for (const auto& campaign : campaigns->DataList) {
            const auto& range = campaign.UtcDateRange;
            // The window is half-open: at its exact end a campaign is over, so one starting at
            // that moment can take its place. If several are open, the first in the list wins.
            if (range.start() <= now && now < range.end()) {
                _campaign = std::make_unique<CrossPromoModel>(campaign.Copy());
                break;
            }
        }
    }
    if (_levels && !_levels->Unusable().empty()) _levels = nullptr;
    if (!_campaign || !_levels) return;
    const int level = coreDataModel ? coreDataModel->currentLevel() : 0;
    _levelRangePosition = PositionOf(level, _levels->LevelRangeList);
    _loseRangePosition = PositionOf(level, _levels->LoseLevelRangeList);
}

// A missing clock and a throwing one end alike: logged, and answered with the Unix epoch.
// Campaigns that start after 1970 then count as not yet open. A time outside the two bounds is
// logged but still returned.
platform::DateTime CrossPromoDataController::UtcNow() const {
    try {
        if (!_clock) throw std::runtime_error("no game clock");
        const platform::DateTime now = _clock->utcNow();
        if (now < kEarliestClock || now > kLatestClock)
            platform::Log::exception("_dateTimeNowProvider.UtcNow Exception: " + ClockText(now) +
                                     " _dateTimeNowProvider.UtcNow < 2010 or > 2077 Exception");
        return now;
    } catch (const std::exception& error) {
        platform::Log::exception(std::string("_dateTimeNowProvider.UtcNow Exception: ") + error.what());
        return platform::DateTime(platform::DateTime::UnixEpochTicks, platform::DateTimeKind::Utc);
    }
}

bool CrossPromoDataController::IsCurrentLevelWinLevel(int level) const {
    if (!_campaign || !_levels) return false;
    const auto& wins = _levels->WinLevelList;
    return std::find(wins.begin(), wins.end(), level) != wins.end();
}

bool CrossPromoDataController::RangeTest(int level, const std::vector<CrossPromoLevelRangeModel>& ranges) const {
    if (!_campaign || !_levels) return false;
    // Take ranges 1-10 and 20-30 and level 15: the first ends below 15 and is passed over, the
    // second ends at 30 without holding 15, so the search stops with false.
    for (const auto& range : ranges) {
        if (range.StartLevel <= level && range.EndLevel >= level) return true;
        // The ranges ascend: one ending above the level starts above it too.
        if (range.EndLevel > level) return false;
    }
    return false;
}

// The null test is needed here as well as in RangeTest, because _levels is dereferenced for the
// argument before RangeTest runs.
bool CrossPromoDataController::IsCurrentLevelInLoseLevelRange(int level) const {
    return _levels && RangeTest(level, _levels->LoseLevelRangeList);
}

bool CrossPromoDataController::IsCurrentLevelInNormalRange(int level) const {
    return _levels && RangeTest(level, _levels->LevelRangeList);
}

// Name and link fall back to the first game separately: a second game with a name but no link
// keeps its name and gets the first game's link. Without a campaign the previous values stay.
void CrossPromoDataController::SetByPosition(int position) {
    if (!_campaign) return;
    const bool even = position % 2 == 0;
    _gameName = even && !_campaign->SecondGameName.empty() ? _campaign->SecondGameName : _campaign->FirstGameName;
    _gameLink = even && !_campaign->SecondGameCrossPromoLink.empty() ? _campaign->SecondGameCrossPromoLink
                                                                     : _campaign->FirstGameCrossPromoLink;
}

void CrossPromoDataController::SetGameNameAndLinkForMapButton() { SetByPosition(_levelRangePosition); }

void CrossPromoDataController::SetGameNameAndLinkForLoseSequence() { SetByPosition(_loseRangePosition); }

void CrossPromoDataController::SetGameNameAndLinkForWinSequence(int level) {
    // Cleared first, so a level outside the win list leaves both empty and not with the values of
    // an earlier setter.
    _gameName.clear();
    _gameLink.clear();
    if (!_campaign || !_levels) return;
    const auto& wins = _levels->WinLevelList;
    const auto found = std::find(wins.begin(), wins.end(), level);
    if (found == wins.end()) return;
    // The place in the list decides the game: with wins 10, 20, 30, level 20 has index 1, so
    // position 2 and the second game, while level 30 is back to the first.
    const auto position = (found - wins.begin()) + 1;
    // Here the name alone decides, so a second game without a link keeps its empty link.
    if (position % 2 == 0 && !_campaign->SecondGameName.empty()) {
        _gameName = _campaign->SecondGameName;
        _gameLink = _campaign->SecondGameCrossPromoLink;
    } else {
        _gameName = _campaign->FirstGameName;
        _gameLink = _campaign->FirstGameCrossPromoLink;
    }
}

void CrossPromoDataController::SetGameNameAndLinkForFirstGame() {
    if (!_campaign) return;
    _gameName = _campaign->FirstGameName;
    _gameLink = _campaign->FirstGameCrossPromoLink;
}

// There is no fallback here: an empty second name or link is taken as it is.
void CrossPromoDataController::SetGameNameAndLinkForSecondGame() {
    if (!_campaign) return;
    _gameName = _campaign->SecondGameName;
    _gameLink = _campaign->SecondGameCrossPromoLink;
}

// The match is exact, case included, and the first of duplicate names wins. The pointer leads into
// _inGameData, so it must not be kept beyond the life of that data.
const CrossPromoInGameDataModel* CrossPromoDataController::InGame(const std::string& name) const {
    if (!_inGameData) return nullptr;
    for (const auto& game : _inGameData->_crossPromoInGameDataList)
        if (game.GameName == name) return &game;
    return nullptr;
}

// Follows whichever setter ran last; a name with no in-game entry gives null.
std::shared_ptr<const platform::GameObject> CrossPromoDataController::GetPopupBg() const {
    const auto* game = InGame(_gameName);
    return game ? game->PopupBg : nullptr;
}

std::string CrossPromoDataController::GetCurrentGameHeaderLocalizationKey() const {
    const auto* game = InGame(_gameName);
    return game ? game->HeaderLocalizationKey : std::string();
}

std::string CrossPromoDataController::GetCurrentGameSloganLocalizationKey() const {
    const auto* game = InGame(_gameName);
    return game ? game->SloganLocalizationKey : std::string();
}

// Works out the name from the range position and leaves _gameName alone, so asking for the button
// does not disturb a popup's choice. The rule must stay in step with SetByPosition, or the
// button's art and link could belong to different games.
std::shared_ptr<const platform::GameObject> CrossPromoDataController::GetMapButtonBg() const {
    if (!_campaign) return nullptr;
    const bool even = _levelRangePosition % 2 == 0;
    const auto* game =
        InGame(even && !_campaign->SecondGameName.empty() ? _campaign->SecondGameName : _campaign->FirstGameName);
    return game ? game->MapButtonBg : nullptr;
}

int CrossPromoDataController::GetCurrentLoseLevelRangeEndLevel() const {
    // The lower bound is tested first, so the cast never meets a negative number. Positions count
    // from 1, so position 2 reads index 1.
    if (!_levels || _loseRangePosition < 1 ||
        static_cast<size_t>(_loseRangePosition) > _levels->LoseLevelRangeList.size())
        return 0;
    return _levels->LoseLevelRangeList[static_cast<size_t>(_loseRangePosition) - 1].EndLevel;
}

// The link alone decides; the name is not looked at.
bool CrossPromoDataController::IsFirstGameAvailable() const {
    return _campaign && !_campaign->FirstGameCrossPromoLink.empty();
}

bool CrossPromoDataController::IsSecondGameAvailable() const {
    return _campaign && !_campaign->SecondGameCrossPromoLink.empty();
}

// Goes by the campaign's own names and not by _gameName, so both games can be shown side by side
// whatever setter ran last.
std::string CrossPromoDataController::GetFirstGameHeaderLocalizationKey() const {
    const auto* game = _campaign ? InGame(_campaign->FirstGameName) : nullptr;
    return game ? game->HeaderLocalizationKey : std::string();
}

std::string CrossPromoDataController::GetSecondGameHeaderLocalizationKey() const {
    const auto* game = _campaign ? InGame(_campaign->SecondGameName) : nullptr;
    return game ? game->HeaderLocalizationKey : std::string();
}

std::shared_ptr<const platform::GameObject> CrossPromoDataController::GetFirstGameButtonBg() const {
    const auto* game = _campaign ? InGame(_campaign->FirstGameName) : nullptr;
    return game ? game->NewLevelsButtonBg : nullptr;
}

std::shared_ptr<const platform::GameObject> CrossPromoDataController::GetSecondGameButtonBg() const {
    const auto* game = _campaign ? InGame(_campaign->SecondGameName) : nullptr;
    return game ? game->NewLevelsButtonBg : nullptr;
}

// Comes from the in-game data alone, so it does not depend on an open campaign.
std::string CrossPromoDataController::GetNewLevelsHeaderLocalizationKey() const {
    return _inGameData ? _inGameData->_crossPromoNewLevelsHeaderLocalizationKey : std::string();
}

}  // namespace ombrix::offers::crosspromo
