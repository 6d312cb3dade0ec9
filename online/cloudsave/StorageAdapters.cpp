/*
 * Turns live models into JSON for the backup and takes copies from the server or a backup into
 * them. PropertyJson lists a model's values under property names; on the way back the base
 * template hands a parsed copy to ApplyRemote or ApplyBackUp. The progress and the consumables
 * replace the plain Set because part of the device's state has to survive a copy.
 * CloudSaveModelAdapter knows its model only as ICloudSaveModel, so it leaves the parsing to the
 * model.
 */
#include "online/cloudsave/StorageAdapters.h"

namespace ombrix::nakama {

CoreDataAdapter::CoreDataAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                                 std::shared_ptr<data::CoreDataModel> coreDataModel)
    : ModelStorageAdapter(std::move(nakamaSystem), std::move(connection), Row, "CoreDataModel",
                          std::move(coreDataModel)) {}

void CoreDataAdapter::ApplyRemote(const data::CoreDataModel& copy) {
    // A restored backup comes through here too, since this class keeps the default ApplyBackUp.
    // The flag goes into a local copy before the single Set, so the live model never holds the
    // other flag: with false on the device and true in the copy, Set gets false.
    data::CoreDataModel kept(copy);
    kept.SetIsTestUser(_model->isTestUser());
    _model->Set(kept);
}

platform::Json CoreDataAdapter::PropertyJson(const data::CoreDataModel& data) const {
    platform::Json json = platform::Json::object();
    json["Version"] = data.version();
    json["CurrentLevel"] = data.currentLevel();
    json["CurrentLevelRevision"] = data.currentLevelRevision();
    json["CurrentLevelSubLevels"] = data.currentLevelSubLevels();
    json["IsBuyer"] = data.isBuyer();
    json["IsTestUser"] = data.isTestUser();
    json["UnlockedLevel"] = data.unlockedLevel();
    json["LevelFailCount"] = data.levelFailCount();
    json["RatingByUser"] = data.ratingByUser();
    json["LastAppQuitDate"] = data.lastAppQuitDate();
    return json;
}

ConsumableDataAdapter::ConsumableDataAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                                             std::shared_ptr<data::PlayerData> playerData,
                                             std::shared_ptr<data::PlayerData> uiPlayerData)
    : ModelStorageAdapter(std::move(nakamaSystem), std::move(connection), Row, "PlayerData", std::move(playerData)),
      _uiPlayerData(std::move(uiPlayerData)) {}

void ConsumableDataAdapter::TakeAmounts(const data::PlayerData& copy) {
    // Tested before either inventory is written, so a copy without a list changes nothing. A
    // version check catches and logs this exception; a restore passes it on to the caller of
    // RestoreLiveModelFromBackUp.
    if (!copy.consumableData()) throw std::runtime_error("the copy holds no consumable list");
    if (_model->consumableData()) _model->consumableData()->Set(*copy.consumableData());
    if (_uiPlayerData && _uiPlayerData->consumableData()) _uiPlayerData->consumableData()->Set(*copy.consumableData());
}

void ConsumableDataAdapter::ApplyRemote(const data::PlayerData& copy) {
    TakeAmounts(copy);
    // Follows the amounts because TakeAmounts may throw: with version 4 on the device and 7 in a
    // copy without a list, the device stays at 4 and the next check still sees 7 as higher.
    _model->SetVersion(copy.version());
}

void ConsumableDataAdapter::ApplyBackUp(const data::PlayerData& copy) { TakeAmounts(copy); }

platform::Json ConsumableDataAdapter::PropertyJson(const data::PlayerData& data) const {
    platform::Json items = platform::Json::array();
    bool valid = true;
    if (const auto& list = data.consumableData()) {
        valid = list->IsValid();
        for (const auto& item : list->ConsumableItems) {
            // Empty slots are left out, so the array can be shorter than the list. With no list at
            // all the array is empty and IsValid stays true.
            if (!item) continue;
            platform::Json entry = platform::Json::object();
            entry["Name"] = item->name();
            entry["Amount"] = item->amount();
            entry["IsUnlimited"] = item->isUnlimited();
            entry["LastConsumeTime"] = item->lastConsumeTime();
            entry["MaxCount"] = item->maxCount();
            items.push_back(std::move(entry));
        }
    }
    platform::Json json = platform::Json::object();
    json["ConsumableItems"] = std::move(items);
    // The list keeps no version of its own; the inventory's cloud version stands for it.
    json["Version"] = data.version();
    json["IsValid"] = valid;
    return json;
}

// Reshapes what PropertyJson wrote into the document ParseText reads: {"ConsumableItems": [...],
// "Version": 7, "IsValid": true} becomes {"_consumableData": {"ConsumableItems": [...]},
// "_version": 7}. IsValid is dropped, and a member without Version yields no _version.
std::shared_ptr<data::PlayerData> ConsumableDataAdapter::ParseBackupMember(const platform::Json& member,
                                                                           std::string* why) const {
    if (!member.is_object() || !member.contains("ConsumableItems") || !member["ConsumableItems"].is_array()) {
        if (why) *why = "the ConsumableData member holds no list of items";
        return nullptr;
    }
    platform::Json items = platform::Json::array();
    for (const auto& item : member["ConsumableItems"]) items.push_back(PropertyNamesToFieldNames(item));
    platform::Json fields = platform::Json::object();
    fields["_consumableData"] = platform::Json{{"ConsumableItems", std::move(items)}};
    if (member.contains("Version")) fields["_version"] = member["Version"];
    return ParseText(platform::dumpJson(fields), why);
}

platform::Json ConceptDataAdapter::PropertyJson(const decoration::ConceptDataModel& data) const {
    platform::Json json = platform::Json::object();
    json["Version"] = data.Version();
    json["CurrentConcept"] = data.CurrentConcept();
    json["RewardClaimed"] = data.RewardClaimed();
    return json;
}

platform::Json TutorialDataAdapter::PropertyJson(const map::tutorials::TutorialDataModel& data) const {
    platform::Json names = platform::Json::array();
    for (const auto& name : data.ShownTutorials()) names.push_back(name);
    platform::Json json = platform::Json::object();
    json["Version"] = data.Version();
    json["ShownTutorials"] = std::move(names);
    return json;
}

std::shared_ptr<ICloudSaveModel> CloudSaveModelAdapter::ParseText(std::string_view text, std::string* why) const {
    // Measured before parsing, so an oversized text never reaches the model; exactly MaxFileBytes
    // still passes.
    if (text.size() > data::ModelFile::MaxFileBytes) {
        if (why) *why = "the value is " + std::to_string(text.size()) + " bytes, more than a model may hold";
        return nullptr;
    }
    auto copy = _model->ParseSaveFileJson(text);
    if (!copy && why) *why = "the value is not a " + _model->TypeName() + " document";
    return copy;
}

}  // namespace ombrix::nakama
