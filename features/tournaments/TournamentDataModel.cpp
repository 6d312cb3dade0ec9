/*
 * Keeps one record per tournament kind in a small vector of id and record pairs, and saves it
 * through a data handler made by the provider. Reads go through one lookup that falls back to an
 * empty record. The single-field setters and the reset share one change path: find the record,
 * copy the whole model, edit, then raise the event with the new and the old state. Adding a
 * record, replacing the dictionary and taking over another model skip the existence check but
 * raise in the same way, so a record has to be added before its fields can be set.
 */
#include "features/tournaments/TournamentDataModel.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace ombrix::features::tournaments {

namespace {

class TournamentDataHandler final : public data::DefaultingDataHandler<TournamentDataModel> {
public:
    using DefaultingDataHandler<TournamentDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "TournamentDataHandler"; }
};

}  // namespace

// The strings are the keys of the stored JSON, separate from the member names. A changed string no
// longer matches data written under the old one.
const platform::JsonFields<UserModel>& UserModel::jsonFields() {
    static const auto table = platform::JsonFields<UserModel>()
                                  .field("UserID", &UserModel::UserID)
                                  .field("UserName", &UserModel::UserName)
                                  .field("DisplayName", &UserModel::DisplayName)
                                  .field("AvatarURL", &UserModel::AvatarURL)
                                  .field("Level", &UserModel::Level);
    return table;
}

// A member left out of this table is not carried by it. CollectedTournamentId is listed so that
// the guard against a second credit outlives a restart.
const platform::JsonFields<TournamentModel>& TournamentModel::jsonFields() {
    static const auto table = platform::JsonFields<TournamentModel>()
                                  .field("CurrentTournamentId", &TournamentModel::CurrentTournamentId)
                                  .field("RewardClaimed", &TournamentModel::RewardClaimed)
                                  .field("EntryRewardClaimed", &TournamentModel::EntryRewardClaimed)
                                  .field("Tier", &TournamentModel::Tier)
                                  .field("StartPopupShown", &TournamentModel::StartPopupShown)
                                  .field("EndActiveTimeStamp", &TournamentModel::EndActiveTimeStamp)
                                  .field("NextResetTimeStamp", &TournamentModel::NextResetTimeStamp)
                                  .field("Score", &TournamentModel::Score)
                                  .field("LeaderBoard", &TournamentModel::LeaderBoard)
                                  .field("CollectedTournamentId", &TournamentModel::CollectedTournamentId);
    return table;
}

// The bases and onChanged_ start fresh instead of being copied, so a snapshot or a Copy() has no
// subscribers and changing it notifies nobody.
TournamentDataModel::TournamentDataModel(const TournamentDataModel& other)
    : IHasOnChangedEvent(), IHasVersion(), _tournamentDict(other._tournamentDict), _version(other._version) {}

// Linear search, first match wins. The pointer leads into the vector, so adding a new id or
// replacing the dictionary may leave it dangling; look the record up again after either.
const TournamentModel* TournamentDataModel::Find(const std::string& id) const {
    const auto found = std::find_if(_tournamentDict.begin(), _tournamentDict.end(),
                                    [&](const auto& entry) { return entry.first == id; });
    return found == _tournamentDict.end() ? nullptr : &found->second;
}

// The fallback is one static record shared by the missing ids. Being static, it lets
// GetLeaderBoard and GetTournamentModel return references that stay valid even when nothing was
// found.
const TournamentModel& TournamentDataModel::Get(const std::string& id) const {
    static const TournamentModel Empty;
    const auto* record = Find(id);
    return record ? *record : Empty;
}

const TournamentModel* TournamentDataModel::CheckTournamentExist(const std::string& id) const {
    const auto* record = Find(id);
    if (!record) platform::Log::exception("This tournament id not exist in your data model " + id);
    return record;
}

// Runs the edit at once and at most once, which is why the setters' lambdas may capture by
// reference and move their argument out. There is no comparison with the old value: setting a
// score of 5 to 5 still raises the event.
template <class ChangeFn>
void TournamentDataModel::Change(const std::string& id, ChangeFn&& change) {
    if (!CheckTournamentExist(id)) return;
    // Has to precede the edit. With a score going from 5 to 8, subscribers get 8 in the model and
    // 5 in this copy, which dies when the function returns.
    const TournamentDataModel old(*this);
    change(*FindMutable(id));
    onChanged_.raise(*this, old);
}

// The way to create a record, so a missing id is not logged here. A known id is overwritten in
// place and keeps its position; a new one goes to the end.
void TournamentDataModel::AddTournamentToDict(const std::string& id, TournamentModel record) {
    const TournamentDataModel old(*this);
    if (auto* existing = FindMutable(id))
        *existing = std::move(record);
    else
        _tournamentDict.emplace_back(id, std::move(record));
    onChanged_.raise(*this, old);
}

// Leaves _version as it is, unlike Set, which takes both.
void TournamentDataModel::SetTournamentDict(TournamentDict dict) {
    const TournamentDataModel old(*this);
    _tournamentDict = std::move(dict);
    onChanged_.raise(*this, old);
}

void TournamentDataModel::SetCurrentTournamentId(const std::string& id, std::string value) {
    Change(id, [&](TournamentModel& record) { record.CurrentTournamentId = std::move(value); });
}
void TournamentDataModel::SetRewardClaimed(const std::string& id, bool value) {
    Change(id, [&](TournamentModel& record) { record.RewardClaimed = value; });
}
void TournamentDataModel::SetCollectedTournamentId(const std::string& id, std::string value) {
    Change(id, [&](TournamentModel& record) { record.CollectedTournamentId = std::move(value); });
}
void TournamentDataModel::SetEntryRewardClaimed(const std::string& id, bool value) {
    Change(id, [&](TournamentModel& record) { record.EntryRewardClaimed = value; });
}
void TournamentDataModel::SetTier(const std::string& id, int32_t value) {
    Change(id, [&](TournamentModel& record) { record.Tier = value; });
}
void TournamentDataModel::SetStartPopupShown(const std::string& id, bool value) {
    Change(id, [&](TournamentModel& record) { record.StartPopupShown = value; });
}
void TournamentDataModel::SetEndActiveTimeStamp(const std::string& id, int64_t value) {
    Change(id, [&](TournamentModel& record) { record.EndActiveTimeStamp = value; });
}
void TournamentDataModel::SetNextResetTimeStamp(const std::string& id, int64_t value) {
    Change(id, [&](TournamentModel& record) { record.NextResetTimeStamp = value; });
}
void TournamentDataModel::SetScore(const std::string& id, int32_t value) {
    Change(id, [&](TournamentModel& record) { record.Score = value; });
}
void TournamentDataModel::SetLeaderBoard(const std::string& id, std::vector<UserModel> value) {
    Change(id, [&](TournamentModel& record) { record.LeaderBoard = std::move(value); });
}
// One edit and so one event for the whole wipe; going through the setters would raise once per
// field.
void TournamentDataModel::ResetTournament(const std::string& id) {
    Change(id, [](TournamentModel& record) { record.ResetTournament(); });
}

// Subscribers of this model stay attached, because only the data is taken from the other one.
void TournamentDataModel::Set(const TournamentDataModel& other) {
    const TournamentDataModel old(*this);
    _tournamentDict = other._tournamentDict;
    _version = other._version;
    onChanged_.raise(*this, old);
}

// Uses the keys "Version" and "TournamentDict", while the table below uses "_version" and
// "_tournamentDict"; the two forms are not interchangeable.
platform::Json TournamentDataModel::PropertyJson() const {
    platform::Json records = platform::Json::object();
    for (const auto& [id, record] : _tournamentDict) records[id] = platform::toJson(record);
    return platform::Json{{"Version", _version}, {"TournamentDict", records}};
}

const platform::JsonFields<TournamentDataModel>& TournamentDataModel::jsonFields() {
    static const auto table = platform::JsonFields<TournamentDataModel>()
                                  .dictionary("_tournamentDict", &TournamentDataModel::_tournamentDict)
                                  .field("_version", &TournamentDataModel::_version);
    return table;
}

// The file name must be stored before the body runs, since PrepareDataHandler reads it. The
// virtual call made here resolves to this class's own override.
TournamentDataProvider::TournamentDataProvider(std::string fileName) : fileName_(std::move(fileName)) {
    PrepareDataHandler();
}

void TournamentDataProvider::PrepareDataHandler() { InitData(std::make_shared<TournamentDataHandler>(fileName_)); }

}  // namespace ombrix::features::tournaments
