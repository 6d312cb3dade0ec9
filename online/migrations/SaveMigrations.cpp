/*
 * Carries saves of older layouts over to the present one and repairs inventory values, each job
 * guarded by its own PlayerPrefs key, which is set after the work so that a run cut short starts
 * again. PlayerDataAdapter moves the old files into the folder PD while it is constructed.
 * MaintenanceAdapters reads PD/pon.json in its own constructor, so it must be made after that move
 * to see a file just carried over. The two inventory repairs change the real inventory first and
 * then have the synchroniser bring the on-screen copy in line.
 */
#include "online/migrations/SaveMigrations.h"

#include <fmt/format.h>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/ModelFile.h"
#include "foundation/data/Transaction.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/utility/AppStateListeners.h"
#include "online/cloudsave/NakamaStorageAdapter.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::nakama::migrations {

namespace {

// The guards test only whether the key exists, so the stored number has no part in the decision.
void markMigrationDone(const char* key) { platform::PlayerPrefs::SetInt(key, 1); }

}  // namespace

// The file work is done in the constructor, once the cipher and the base path are in place;
// whoever needs the files in PD has to be made afterwards.
PlayerDataAdapter::PlayerDataAdapter(std::filesystem::path persistentDataPath)
    : _encryptor(data::DataCipherSettings::key()), _filePath(std::move(persistentDataPath)) {
    ConvertPlayerData();
}

// Rows without a new name are files to delete. The etdm.json row is the only one marked as not
// encrypted, so its text is encrypted before it moves. The last two old names carry no extension.
// Old names must match the files on players' devices exactly, because a name that is not found is
// skipped silently.
std::vector<PlayerDataAdapter::FileSetup> PlayerDataAdapter::InitializeFileSetupData() {
    return {{"playerData.json", "pyr.json", true, false},
            {"coreData.json", "crd.json", true, false},
            {"lifeData.json", "", true, true},
            {"conceptData.json", "cpt.json", true, false},
            {"crownData.json", "cwd.json", true, false},
            {"dailyRewardData.json", "", true, true},
            {"etdm.json", "etdm.json", false, false},
            {"rewardedAdLifeShopData.json", "", true, true},
            {"rewardedAdPlayOnData.json", "", true, true},
            {"rewardedAdPrePlayData.json", "", true, true},
            {"tutorialData.json", "tol.json", true, false},
            {"settingsData.json", "sts.json", true, false},
            {"interstitialShownData.json", "isw.json", true, false},
            {"segmentationData.json", "", true, true},
            {"dailyEventData.json", "det.json", true, false},
            {"iapCampaignData.json", "icn.json", true, false},
            {"rewardedCampaignData.json", "rcn.json", true, false},
            {"rewardedBannerData.json", "rbr.json", true, false},
            {"removeadsData.json", "rva.json", true, false},
            {"playonData.json", "pon.json", true, false},
            {"campaignTheme.json", "cte.json", true, false},
            {"battlePassData.json", "bps.json", true, false},
            {"analyticsData.json", "als.json", true, false},
            {"piggybankData.json", "pgbk.json", true, false},
            {"lrdm.json", "lrdm.json", true, false},
            {"wsdm.json", "wsdm.json", true, false},
            {"ndra", "ndra.json", true, false},
            {"srdm", "srdm.json", true, false}};
}

void PlayerDataAdapter::ConvertPlayerData() {
    if (platform::PlayerPrefs::HasKey(ConvertedKey)) {
        platform::Log::info("PlayerDataAdapter | Maintenance data already converted.");
        return;
    }
    platform::Log::info("PlayerDataAdapter | Maintenance data convert starting...");
    _fileSetup = InitializeFileSetupData();
    // After a failure the key stays unset, so the next construction goes through the table again.
    if (!ConvertFiles()) return;
    platform::Log::info("PlayerDataAdapter | Convert completed.");
    markMigrationDone(ConvertedKey);
}

// Works through the table in order, for example taking playerData.json to PD/pyr.json, and stops
// at the first failure. Rows finished before it stay finished: their source is gone, so a later
// run passes over them.
bool PlayerDataAdapter::ConvertFiles() {
    const auto folder = _filePath / "PD";
    if (!platform::files::ensureFolder(folder)) {
        platform::Log::error("PlayerDataAdapter | The folder PD cannot be made.");
        return false;
    }
    for (const auto& entry : _fileSetup) {
        const auto source = _filePath / entry.OldName;
        std::error_code error;
        // A missing source is normal, for a new player or a row already handled. An error while
        // looking counts as missing too.
        if (!std::filesystem::is_regular_file(source, error)) continue;
        try {
            if (entry.WillBeDelete) {
                // Here remove returning false also counts as a failure, since the file was seen a
                // moment ago.
                if (!std::filesystem::remove(source, error) || error)
                    throw std::runtime_error("cannot delete " + entry.OldName + ": " + error.message());
                continue;
            }
            const auto target = folder / entry.NewName;
            // A file already in PD is kept, because a rename could replace it with the older save.
            // Such a row does not count as a failure, so the conversion can still be marked as
            // done.
            if (std::filesystem::exists(target, error)) {
                platform::Log::warning("PlayerDataAdapter | PD/" + entry.NewName + " already exists: " + entry.OldName +
                                       " is left where it is.");
                continue;
            }
            if (!entry.Encrypted) {
                const auto read = platform::files::readTextFile(source, data::ModelFile::MaxFileBytes);
                if (!read.text) throw std::runtime_error("cannot read " + entry.OldName + ": " + read.error);
                const auto written =
                    platform::files::writeTextFileAtomically(source, _encryptor.EncryptString(*read.text));
                if (!written.empty()) throw std::runtime_error("cannot write " + entry.OldName + ": " + written);
            }
            // Source and target lie under the same base path, and the rename moves the file
            // without rewriting its content.
            std::filesystem::rename(source, target, error);
            if (error) throw std::runtime_error("cannot move " + entry.OldName + ": " + error.message());
        } catch (const std::exception& e) {
            platform::Log::error(std::string("PlayerDataAdapter | Convert stopped: ") + e.what());
            return false;
        }
    }
    return true;
}

// The strings are the keys inside the old play-on file, so they must stay as they are even if the
// members are renamed. The table is built once, on first use.
const platform::JsonFields<TempPlayOnDataClass>& TempPlayOnDataClass::jsonFields() {
    static const auto table = platform::JsonFields<TempPlayOnDataClass>()
                                  .field("_hasPlayerGetFreePlayOn", &TempPlayOnDataClass::_hasPlayerGetFreePlayOn)
                                  .field("_gameFailCount", &TempPlayOnDataClass::_gameFailCount);
    return table;
}

// Both maps are bound as dictionaries under fixed key names; changing a string here would stop
// existing JSON from matching.
const platform::JsonFields<ItemNameChangerDictionary>& ItemNameChangerDictionary::jsonFields() {
    static const auto table = platform::JsonFields<ItemNameChangerDictionary>()
                                  .dictionary("Dictionary", &ItemNameChangerDictionary::Dictionary)
                                  .dictionary("ValuablesDictionary", &ItemNameChangerDictionary::ValuablesDictionary);
    return table;
}

// The old play-on values are read during construction but applied only in InitializeAsync. A
// change to pon.json between the two does not affect what is converted.
MaintenanceAdapters::MaintenanceAdapters(
    std::function<void(int, bool)> setMaxLife, std::function<bool()> battlePassOwned,
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel)
    : _setMaxLife(std::move(setMaxLife)),
      _battlePassOwned(std::move(battlePassOwned)),
      _playOnCommonDataModel(std::move(playOnCommonDataModel)),
      _tempPlayOnDataClass(Load()) {}

// Returns the old play-on values, or nothing when the file is absent, unreadable, undecryptable or
// not valid JSON for the record. Those failures are logged as a warning and do not leave this
// method, so construction goes on.
std::optional<TempPlayOnDataClass> MaintenanceAdapters::Load() {
    const auto path = platform::files::persistentDataPath() / "PD" / "pon.json";
    std::error_code ignored;
    if (!std::filesystem::exists(path, ignored)) return std::nullopt;
    try {
        const auto read = platform::files::readTextFile(path, data::ModelFile::MaxFileBytes);
        if (!read.text) throw std::runtime_error(read.error);
        const data::OmbEncryptor encryptor(data::DataCipherSettings::key());
        const auto text = encryptor.DecryptString(*read.text);
        std::string why;
        auto record = nakama::ParseSaveFileJson<TempPlayOnDataClass>(text, &why);
        // The parser reports by an empty result and a reason; throwing the reason joins it to the
        // read failures handled below.
        if (!record) throw std::runtime_error(why);
        return *record;
    } catch (const std::exception& e) {
        platform::Log::warning(std::string("MaintenanceAdapters | The old play-on file cannot be read (") + e.what() +
                               "); it counts as none.");
        return std::nullopt;
    }
}

// Does its work before returning, so the task handed back is already complete. The flag is set
// after the conversion: if that throws, another call tries again, while after a success further
// calls do nothing.
platform::Task<> MaintenanceAdapters::InitializeAsync() {
    if (!_isInitialized) {
        ConvertFAMData();
        _isInitialized = true;
    }
    return platform::completedTask();
}

// The key is written last, after both steps, so an exception in either leaves the conversion to be
// repeated at a later start.
void MaintenanceAdapters::ConvertFAMData() {
    if (platform::PlayerPrefs::HasKey(ConvertedKey)) {
        platform::Log::info("MaintenanceAdapters | Maintenance data already converted.");
        return;
    }
    platform::Log::info("MaintenanceAdapters | Maintenance data convert starting...");
    CheckBattlePassForLife();
    ConvertPlayOnData();
    platform::Log::info("MaintenanceAdapters | Convert completed.");
    markMigrationDone(ConvertedKey);
}

void MaintenanceAdapters::CheckBattlePassForLife() {
    // Both callbacks are tested before use because calling an empty std::function throws. The
    // limit is touched only for an owner of the battle pass.
    if (_battlePassOwned && _battlePassOwned() && _setMaxLife) _setMaxLife(BattlePassMaxLife, true);
}

void MaintenanceAdapters::ConvertPlayOnData() {
    // Without old values the model keeps what it has; nothing is reset to defaults.
    if (!_tempPlayOnDataClass || !_playOnCommonDataModel) return;
    const bool freePlayOn = _tempPlayOnDataClass->HasPlayerGetFreePlayOn();
    _playOnCommonDataModel->SetHasPlayerGetFreePlayOn(freePlayOn);
    platform::Log::info(fmt::format("MaintenanceAdapters | Old play on value HasPlayerGetFreePlayOn : {} converted.",
                                    freePlayOn ? "True" : "False"));
    _playOnCommonDataModel->SetGameFailCount(_tempPlayOnDataClass->GameFailCount());
    platform::Log::info(fmt::format("MaintenanceAdapters | Old play on value GameFailCount : {} converted.",
                                    _tempPlayOnDataClass->GameFailCount()));
}

// Must come before InitializeAsync, which works on the objects stored here.
void MPPowerUpNegativeAdapter::Construct(std::shared_ptr<data::PlayerData> playerData,
                                         std::shared_ptr<data::PlayerData> uiPlayerData,
                                         std::shared_ptr<data::PlayerDataSynchronizer> playerDataSynchronizer) {
    _playerData = std::move(playerData);
    _uiPlayerData = std::move(uiPlayerData);
    _playerDataSynchronizer = std::move(playerDataSynchronizer);
}

// Runs the check in the call itself and returns a finished task. The flag limits it to once per
// object, the stored key to once per install's preferences.
platform::Task<> MPPowerUpNegativeAdapter::InitializeAsync() {
    if (!_isInitialized) {
        CheckForNegativeValues();
        _isInitialized = true;
    }
    return platform::completedTask();
}

void MPPowerUpNegativeAdapter::CheckForNegativeValues() {
    if (platform::PlayerPrefs::HasKey(ConvertedKey)) {
        platform::Log::info("MPPowerUpNegativeAdapter | Negative values already fixed.");
        return;
    }
    // Leaves without setting the key when there is no inventory, so a later start can still make
    // the repair.
    if (!_playerData || !_playerData->consumableData()) return;
    for (const char* name : {"MPPowerUp1", "MPPowerUp2", "MPPowerUp3"}) {
        const auto item = (*_playerData->consumableData())[name];
        // Only amounts below zero change: -3 becomes 0, while 0 and 4 stay. An item the inventory
        // does not hold is skipped.
        if (item && item->amount() < 0) item->Set(0, -1);
    }
    // Has to follow the loop, or the on-screen copy would be matched to the negative amounts.
    if (_uiPlayerData && _playerDataSynchronizer) _playerDataSynchronizer->Synchronize(*_uiPlayerData, *_playerData);
    platform::Log::info("MPPowerUpNegativeAdapter | Convert completed.");
    markMigrationDone(ConvertedKey);
}

// The repair runs during construction, so the inventory, the concept model and the progress model
// must be present and already loaded. Only the on-screen copy and the synchroniser may be null, in
// which case the last step is left out.
MetaCurrencyFixer::MetaCurrencyFixer(std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<data::PlayerData> uiPlayerData,
                                     std::shared_ptr<decoration::ConceptDataModel> conceptDataModel,
                                     std::shared_ptr<data::CoreDataModel> coreDataModel,
                                     std::shared_ptr<data::PlayerDataSynchronizer> playerDataSynchronizer)
    : _pelltidePlayerData(std::move(playerData)),
      _pelltideUIPlayerData(std::move(uiPlayerData)),
      _conceptDataModel(std::move(conceptDataModel)),
      _coreDataModel(std::move(coreDataModel)),
      _playerDataSynchronizer(std::move(playerDataSynchronizer)) {
    FixTheCurrency();
}

// Maps a room number, from 1, to the prices of its items by position, from 0. Room 1 adds up to 10
// and room 2 also to 10. The order within a row matters, since CalculateCurrentSum matches it by
// index with the list of placed items.
const std::map<int, std::vector<int32_t>>& MetaCurrencyFixer::CurrencyValues() {
    static const std::map<int, std::vector<int32_t>> values{
        {1, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 2}},  {2, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {3, {1, 2, 3, 3, 2, 2, 2, 3, 2}},        {4, {1, 1, 2, 1, 2, 1, 1, 2, 1, 2, 2, 2, 2}},
        {5, {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 2}},  {6, {2, 2, 2, 2, 3, 3, 2, 2, 2}},
        {7, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},     {8, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 1}},
        {9, {1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2}},  {10, {2, 2, 2, 2, 3, 2, 3, 2, 2}},
        {11, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2}},    {12, {2, 2, 3, 3, 3, 3, 2, 3, 3, 3, 3}},
        {13, {3, 4, 4, 4, 3, 3, 3, 3, 3}},       {14, {2, 2, 3, 3, 3, 3, 3, 2, 2, 3, 2, 2}},
        {15, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},    {16, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},
        {17, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3}},    {18, {3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4}},
        {19, {3, 3, 3, 4, 4, 3, 4, 4, 4, 4, 4}}, {20, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},
        {21, {4, 4, 4, 4, 4, 4, 4, 4, 4, 4}},    {22, {4, 4, 5, 5, 4, 5, 4, 5, 4}},
        {23, {4, 4, 3, 3, 6, 4, 5, 2, 5, 4}},    {24, {4, 4, 5, 5, 6, 6, 4, 3, 2, 1}},
        {25, {4, 4, 5, 4, 6, 2, 3, 4, 3, 5}}};
    return values;
}

void MetaCurrencyFixer::FixTheCurrency() {
    // Tested before the key, so a start without a version change leaves the repair open for a
    // later one.
    if (!utility::VersionHelper::IsVersionChanged()) {
        platform::Log::info("MetaCurrencyFixer | Version is not changed. Currency fix will be next version.");
        return;
    }
    if (platform::PlayerPrefs::HasKey(FixedKey)) {
        platform::Log::info("MetaCurrencyFixer | Meta Currency already fixed.");
        return;
    }
    // An unknown sum adds nothing, but the key is still set below, so the calculation is not tried
    // again.
    if (const auto sum = CalculateCurrentSum()) AdjustCurrency(*sum);
    markMigrationDone(FixedKey);
    platform::Log::info("MetaCurrencyFixer | Currency fixed.");
    if (_pelltideUIPlayerData && _playerDataSynchronizer)
        _playerDataSynchronizer->Synchronize(*_pelltideUIPlayerData, *_pelltidePlayerData);
}

// Adds up what the placed items cost: earlier rooms in full, the current one only for the items
// placed. In room 2 with its first three items placed this gives 10 + 3 = 13. An earlier room
// without a price row adds nothing.
std::optional<int32_t> MetaCurrencyFixer::CalculateCurrentSum() const {
    const auto& values = CurrencyValues();
    const int current = _conceptDataModel->CurrentConcept();
    int32_t sum = 0;
    for (int room = 1; room < current; ++room)
        if (const auto row = values.find(room); row != values.end())
            for (const int32_t price : row->second) sum += price;
    const auto row = values.find(current);
    // A record without the current room's list has nothing placed there yet.
    static const std::vector<int> nonePlaced;
    // Room numbers start at 1, so room n needs at least n lists. The current list is asked for
    // only when it exists.
    const bool hasList = current >= 1 && static_cast<size_t>(current) <= _conceptDataModel->Concepts().size();
    const auto& placed = hasList ? _conceptDataModel->CurrentCompletedQuests().List : nonePlaced;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (placed[i] == 0) continue;
        // An unpriced item matters only if it is placed: in room 26, beyond the table, an empty
        // list still returns the sum of rooms 1 to 25, while one placed item gives no result at
        // all.
        if (row == values.end() || i >= row->second.size()) {
            platform::Log::warning(fmt::format(
                "MetaCurrencyFixer | Room {} item {} has no price: the stars spent cannot be told, none are added.",
                current, i + 1));
            return std::nullopt;
        }
        sum += row->second[i];
    }
    return sum;
}

// Reckons one star for each level before the current one, less those spent and those held. At
// level 30 with 13 spent and 10 held, 30 - 13 - 1 - 10 = 6 are added; with 20 held the result is
// -4 and nothing is taken away.
void MetaCurrencyFixer::AdjustCurrency(int32_t sum) {
    const auto& list = _pelltidePlayerData->consumableData();
    if (!list) return;
    const auto held = (*list)[data::ConsumableItemNames::MetaCurrency];
    // An inventory without the currency item counts as holding 0.
    const int64_t missing =
        static_cast<int64_t>(_coreDataModel->currentLevel() - sum - 1) - (held ? held->amount() : 0);
    if (missing < 1) return;
    // The change set carries the difference, not the new total, because the transaction adds it to
    // what is held: 6 in the example above, not 16.
    data::ConsumableData changeSet;
    changeSet.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::MetaCurrency, missing, -1));
    data::Transaction<data::ConsumableData> transaction(*list);
    // A refused change is only logged; control returns to FixTheCurrency as after a success.
    if (transaction.AddThenCommit(changeSet)) {
        platform::Log::info(fmt::format("MetaCurrencyFixer | {} star(s) added.", missing));
    } else {
        platform::Log::error(fmt::format(
            "MetaCurrencyFixer | {} star(s) could not be added: the inventory refused the change.", missing));
    }
}

}  // namespace ombrix::nakama::migrations
