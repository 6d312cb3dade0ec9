#pragma once
// One-time conversions of state saved by earlier versions of the game, each marked by an integer
// preference set to 1 (tested by key existence) so it runs once per device:
// - PlayerDataAdapter moves the old save files of the persistent data folder into "PD" under
//   their short names (enciphering the one that was plain) or deletes them;
// - MaintenanceAdapters carries the old play-on record into the play-on model and raises the
//   lives limit of paid battle-pass owners to 8;
// - MPPowerUpNegativeAdapter sets negative counts of the three pre-level power-ups to 0;
// - MetaCurrencyFixer adds the stars an earlier version lost, worked out from the level reached
//   and the decoration items placed, once the app version has changed.
//
// Differences from running them as they were written, each for a fault it would have:
// - a target name already in "PD" skips that entry (both files kept, one line) instead of ending
//   the conversion at every start and stranding the later entries' old progress;
// - an old play-on file that cannot be read counts as none, with one line;
// - the star repair reports stars added only when its transaction committed, and adds none when
//   a placed item has no known price (a room above 25, or an item past its room's row): the
//   stars it spent cannot be told, and the repair must never pay twice.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "platform/json/JsonFields.h"

namespace ombrix::nakama::migrations {

class PlayerDataAdapter {
public:
    static constexpr const char* ConvertedKey = "PlayerDataAdapterConverted";

    struct FileSetup {
        std::string OldName;
        std::string NewName;
        bool Encrypted = true;
        bool WillBeDelete = false;
    };

    // Runs the conversion (the object's creation is its start); `persistentDataPath` is the
    // folder the old files lie in, "PD" beneath it the new ones.
    explicit PlayerDataAdapter(std::filesystem::path persistentDataPath);

    static std::vector<FileSetup> InitializeFileSetupData();

private:
    void ConvertPlayerData();
    // False when a file error ended the conversion.
    bool ConvertFiles();

    std::vector<FileSetup> _fileSetup;
    data::OmbEncryptor _encryptor;
    std::filesystem::path _filePath;
};

// The play-on record of earlier versions, in "PD/pon.json".
class TempPlayOnDataClass {
public:
    bool HasPlayerGetFreePlayOn() const { return _hasPlayerGetFreePlayOn; }
    int32_t GameFailCount() const { return _gameFailCount; }
    static const platform::JsonFields<TempPlayOnDataClass>& jsonFields();

private:
    bool _hasPlayerGetFreePlayOn = false;
    int32_t _gameFailCount = 0;
};

// A designer asset of two tables from old item names to new ones; nothing reads it yet.
struct ItemNameChangerDictionary {
    using ItemNamesDictionary = std::vector<std::pair<std::string, std::string>>;
    ItemNamesDictionary Dictionary;
    ItemNamesDictionary ValuablesDictionary;
    static const platform::JsonFields<ItemNameChangerDictionary>& jsonFields();
};

class MaintenanceAdapters final : public utilities::common::IInitializeAsync {
public:
    static constexpr const char* ConvertedKey = "MaintenanceAdapterConverted";
    static constexpr int BattlePassMaxLife = 8;

    // `setMaxLife` (limit, update the UI copy) is the lives service's; `battlePassOwned` whether
    // the player owns the paid battle pass. Reads the old record now.
    MaintenanceAdapters(std::function<void(int, bool)> setMaxLife, std::function<bool()> battlePassOwned,
                        std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel);

    bool IsInitialized() const override { return _isInitialized; }
    platform::Task<> InitializeAsync() override;

private:
    static std::optional<TempPlayOnDataClass> Load();
    void ConvertFAMData();
    void CheckBattlePassForLife();
    void ConvertPlayOnData();

    std::function<void(int, bool)> _setMaxLife;
    std::function<bool()> _battlePassOwned;
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> _playOnCommonDataModel;
    std::optional<TempPlayOnDataClass> _tempPlayOnDataClass;
    bool _isInitialized = false;
};

class MPPowerUpNegativeAdapter final : public utilities::common::IInitializeAsync {
public:
    static constexpr const char* ConvertedKey = "MPPowerUpNegativeAdapter";

    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData,
                   std::shared_ptr<data::PlayerDataSynchronizer> playerDataSynchronizer);
    bool IsInitialized() const override { return _isInitialized; }
    platform::Task<> InitializeAsync() override;

private:
    void CheckForNegativeValues();

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<data::PlayerDataSynchronizer> _playerDataSynchronizer;
    bool _isInitialized = false;
};

class MetaCurrencyFixer {
public:
    static constexpr const char* FixedKey = "MetaCurrencyFixed";

    // Runs the repair; VersionHelper must have compared the versions before.
    MetaCurrencyFixer(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData,
                      std::shared_ptr<decoration::ConceptDataModel> conceptDataModel,
                      std::shared_ptr<data::CoreDataModel> coreDataModel,
                      std::shared_ptr<data::PlayerDataSynchronizer> playerDataSynchronizer);

    // The star price of each item of rooms 1 to 25, by position.
    static const std::map<int, std::vector<int32_t>>& CurrencyValues();

private:
    void FixTheCurrency();
    // The stars spent on placed items; none when a placed item has no price.
    std::optional<int32_t> CalculateCurrentSum() const;
    void AdjustCurrency(int32_t sum);

    std::shared_ptr<data::PlayerData> _pelltidePlayerData;
    std::shared_ptr<data::PlayerData> _pelltideUIPlayerData;
    std::shared_ptr<decoration::ConceptDataModel> _conceptDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<data::PlayerDataSynchronizer> _playerDataSynchronizer;
};

}  // namespace ombrix::nakama::migrations
