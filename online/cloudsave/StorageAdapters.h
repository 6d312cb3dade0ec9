#pragma once
// The per-model storage adapters: each names its model's server object and backup file, keeps
// the live model, and takes the server's copy at a forced check or when the copy's version is
// higher (equal or lower keeps the device's copy). A check never faults: failures are logged
// with the model's label and " can't be synchronized!".
//
// Two differences from applying a copy as it stands, each for a fault it would have:
// - the progress model keeps the device's test-user flag: a copy with another flag would move
//   every later call to the other server with this server's session;
// - the inventory takes the copy's amounts into the persistent and the UI inventory and the
//   copy's cloud version, keeping the device's item version.
//
// Models of features above this layer reach their adapters through ICloudSaveModel.
#include <memory>
#include <stdexcept>
#include <string>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "map/tutorials/TutorialDataModel.h"
#include "online/cloudsave/CloudSaveModel.h"
#include "online/cloudsave/NakamaStorageAdapter.h"
#include "platform/base/Log.h"

namespace ombrix::nakama {

using ConnectionChecker = std::shared_ptr<utilities::connectivity::INetworkConnectionChecker>;

// The storage row of one model.
struct StorageRow {
    const char* collection;
    const char* key;
    const char* fileName;
    const char* label;
};

template <class T>
class ModelStorageAdapter : public NakamaStorageAdapter<T> {
public:
    ModelStorageAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection, const StorageRow& row,
                        std::string typeName, std::shared_ptr<T> model)
        : NakamaStorageAdapter<T>(std::move(nakamaSystem), std::move(connection), row.collection, row.key, row.fileName,
                                  std::move(typeName)),
          _label(row.label),
          _model(std::move(model)) {}

    const std::string& Label() const { return _label; }
    const std::shared_ptr<T>& Model() const { return _model; }

    platform::Task<> SyncLiveModelAsync() override { return this->SyncLocalDataToNakamaAsync(*_model); }
    void CreateLiveModelBackUp() override { this->CreateLocalBackUp(*_model); }
    bool RestoreLiveModelFromBackUp() override {
        auto copy = this->LoadLocalBackUpData();
        if (!copy) return false;
        ApplyBackUp(*copy);
        return true;
    }
    platform::Json BackupMember() const override { return this->PropertyJson(*_model); }

protected:
    platform::Task<> CheckVersionAndSyncData(bool forceRemoteData) override {
        if (!this->CanUseRemoteData()) co_return;
        platform::Log::info("Starting CheckAndSyncData for " + _label + "...");
        try {
            auto copy = co_await this->FetchAndParseRemoteData();
            if (!copy) co_return;
            if (forceRemoteData) {
                ApplyRemote(*copy);
                platform::Log::info("Nakama | remote " + _label + "  reinstalled ");
            } else if (VersionOf(*_model) < VersionOf(*copy)) {
                ApplyRemote(*copy);
                platform::Log::info("Nakama | remote " + _label + "  version higher than local ");
            }
        } catch (...) {
            this->LogException(_label + " can't be synchronized!", std::current_exception());
        }
    }
    virtual int VersionOf(const T& data) const {
        if constexpr (requires { data.version(); }) {
            return data.version();
        } else {
            return data.Version();
        }
    }
    // The model's Set; an adapter over a model without one overrides this.
    virtual void ApplyRemote(const T& copy) {
        if constexpr (requires { _model->Set(copy); }) {
            _model->Set(copy);
        } else {
            throw std::logic_error("no way to apply a copy of " + this->_typeName);
        }
    }
    virtual void ApplyBackUp(const T& copy) { ApplyRemote(copy); }

    std::string _label;
    std::shared_ptr<T> _model;
};

class CoreDataAdapter final : public ModelStorageAdapter<data::CoreDataModel> {
public:
    static constexpr StorageRow Row{"player_data", "core", "crd.json", "CoreDataModel"};
    CoreDataAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                    std::shared_ptr<data::CoreDataModel> coreDataModel);

    // The server's copy with what the read found, asked whatever the connectivity listener
    // says; the live model is not touched.
    platform::Task<RemoteCopy<data::CoreDataModel>> GetCoreDataFromNakama() { return FetchRemoteData(); }

protected:
    void ApplyRemote(const data::CoreDataModel& copy) override;
    platform::Json PropertyJson(const data::CoreDataModel& data) const override;
};

class ConsumableDataAdapter final : public ModelStorageAdapter<data::PlayerData> {
public:
    static constexpr StorageRow Row{"player_data", "consumableData", "pyr.json", "ConsumableData"};
    ConsumableDataAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                          std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData);

    // The full backup object holds the consumables under their own class name.
    std::string BackupMemberName() const override { return "ConsumableData"; }

protected:
    void ApplyRemote(const data::PlayerData& copy) override;
    // A backup brings back the amounts only: the cloud version stays the device's.
    void ApplyBackUp(const data::PlayerData& copy) override;
    platform::Json PropertyJson(const data::PlayerData& data) const override;
    // The member holds the list of items and the cloud version under their property names.
    std::shared_ptr<data::PlayerData> ParseBackupMember(const platform::Json& member, std::string* why) const override;

private:
    void TakeAmounts(const data::PlayerData& copy);
    std::shared_ptr<data::PlayerData> _uiPlayerData;
};

class ConceptDataAdapter final : public ModelStorageAdapter<decoration::ConceptDataModel> {
public:
    static constexpr StorageRow Row{"player_data", "concept", "conceptData.json", "ConceptDataModel"};
    ConceptDataAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                       std::shared_ptr<decoration::ConceptDataModel> conceptDataModel)
        : ModelStorageAdapter(std::move(nakamaSystem), std::move(connection), Row, "ConceptDataModel",
                              std::move(conceptDataModel)) {}

protected:
    platform::Json PropertyJson(const decoration::ConceptDataModel& data) const override;
};

class TutorialDataAdapter final : public ModelStorageAdapter<map::tutorials::TutorialDataModel> {
public:
    static constexpr StorageRow Row{"tutorial_data", "tutorial", "ttrl.json", "TutorialData"};
    TutorialDataAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                        std::shared_ptr<map::tutorials::TutorialDataModel> tutorialDataModel)
        : ModelStorageAdapter(std::move(nakamaSystem), std::move(connection), Row, "TutorialDataModel",
                              std::move(tutorialDataModel)) {}

protected:
    platform::Json PropertyJson(const map::tutorials::TutorialDataModel& data) const override;
};

// An adapter over a feature's model bound to ICloudSaveModel.
class CloudSaveModelAdapter : public ModelStorageAdapter<ICloudSaveModel> {
public:
    CloudSaveModelAdapter(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,
                          const StorageRow& row, const std::shared_ptr<ICloudSaveModel>& model)
        : ModelStorageAdapter(std::move(nakamaSystem), std::move(connection), row, model->TypeName(), model) {}

protected:
    int VersionOf(const ICloudSaveModel& data) const override { return data.Version(); }
    std::string WriteText(const ICloudSaveModel& data) const override { return data.SaveFileJson(); }
    std::shared_ptr<ICloudSaveModel> ParseText(std::string_view text, std::string* why) const override;
    platform::Json PropertyJson(const ICloudSaveModel& data) const override { return data.PropertyJson(); }
};

#define VELMORA_CLOUD_SAVE_MODEL_ADAPTER(Name, Collection, Key, File, Label)                       \
    class Name final : public CloudSaveModelAdapter {                                              \
    public:                                                                                        \
        static constexpr StorageRow Row{Collection, Key, File, Label};                             \
        Name(std::shared_ptr<NakamaSystem> nakamaSystem, ConnectionChecker connection,             \
             std::shared_ptr<ICloudSaveModel> model)                                               \
            : CloudSaveModelAdapter(std::move(nakamaSystem), std::move(connection), Row, model) {} \
    };

VELMORA_CLOUD_SAVE_MODEL_ADAPTER(AnalyticsDataAdapter, "analytics_data", "analytics", "anlts.json",
                                 "AnalyticsDataModel")
VELMORA_CLOUD_SAVE_MODEL_ADAPTER(BattlePassDataAdapter, "battlePass_data", "battlePass", "bps.json", "BattlePassData")
VELMORA_CLOUD_SAVE_MODEL_ADAPTER(EndlessTreasureDataAdapter, "endlesstreasure_data", "endlessTreasure", "etdm.json",
                                 "EndlessData")
// The piggy bank's own object: a collection and key no other adapter uses.
VELMORA_CLOUD_SAVE_MODEL_ADAPTER(PiggyBankDataAdapter, "piggybank_data", "piggyBank", "battlePassData.json",
                                 "PiggyBankData")
VELMORA_CLOUD_SAVE_MODEL_ADAPTER(TournamentDataAdapter, "player_data", "tournament", "tnmt.json", "TournamentData")

#undef VELMORA_CLOUD_SAVE_MODEL_ADAPTER

}  // namespace ombrix::nakama
