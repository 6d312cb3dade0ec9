#pragma once
// Cloud save over the game server. At start-up the server's progress copy decides: ahead of the
// device (or as far, and a buyer where the device is not) every model is loaded from the server;
// else each model follows its version. Every won level uploads what changed since the last
// upload of the session; every ten levels a full backup object is written. A sign-in uploads for
// a new account and downloads for a returning one that is at least as far; the device backup
// files keep the device's data around an account switch.
//
// Differences from uploading whenever asked, each for a fault it would have:
// - nothing is uploaded in a session that has not compared the server's copy: the start-up or
//   the sign-in decision marks the session compared once it has read the server's progress
//   object or found none (a new account's upload counts too). After an offline start the run
//   never compares, so it uploads nothing, and the next start compares first;
// - at sign-in a failed read of the server's progress (a refusal, a dropped or unreadable reply,
//   as against no object) neither downloads nor uploads and faults the synchronisation;
// - an upload that the server refuses because another device of the account wrote meanwhile
//   (the write names the version this device last read) makes the device read the server's
//   progress again: as far as the device or further, every model is loaded from the server;
//   behind it, the device's models go up again over the versions just read;
// - the device's backup files are kept only while "LogoutNakama" exists and is below 1 (a
//   sign-in succeeded since the last sign-out); any other attempt backs up afresh, so a failed
//   attempt's files never stand for data played after it.
//
// The adapters come as one set; one left empty is passed over everywhere (the analytics facts'
// adapter until their model is bound).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "online/cloudsave/DataSynchronizer.h"
#include "online/cloudsave/StorageAdapters.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::nakama {

struct CloudSaveAdapters {
    std::shared_ptr<CoreDataAdapter> core;
    std::shared_ptr<ICloudSaveAdapter> consumable;
    std::shared_ptr<ICloudSaveAdapter> conceptData;
    std::shared_ptr<ICloudSaveAdapter> analytics;
    std::shared_ptr<ICloudSaveAdapter> battlePass;
    std::shared_ptr<ICloudSaveAdapter> endlessTreasure;
    std::shared_ptr<ICloudSaveAdapter> tutorial;
    std::shared_ptr<ICloudSaveAdapter> piggyBank;
    std::shared_ptr<ICloudSaveAdapter> tournament;
};

class NakamaDataSynchronizer final : public DataSynchronizer {
public:
    static constexpr const char* LastNakamaBackUpLevelKey = "LastNakamaBackUpLevel";
    static constexpr const char* LogoutNakamaKey = "LogoutNakama";
    static constexpr int BackUpEveryLevels = 10;

    NakamaDataSynchronizer(std::shared_ptr<NakamaSystem> nakamaSystem,
                           std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                           std::shared_ptr<platform::SignalBus> signalBus, CloudSaveAdapters adapters,
                           std::shared_ptr<data::CoreDataModel> coreDataModel);
    ~NakamaDataSynchronizer() override;
    NakamaDataSynchronizer(const NakamaDataSynchronizer&) = delete;
    NakamaDataSynchronizer& operator=(const NakamaDataSynchronizer&) = delete;

    platform::Task<> InitializeAsync() override;
    void UpdateRemoteUserData() override;
    platform::Task<> SynchronizeDataByUserStatus(bool isNewUSer) override;
    platform::Task<> ForceLoadDataRemoteToDevice() override;
    void CreateLocalBackUp() override;
    void LoadLocalBackUpData() override;
    platform::Task<> LoadDataDeviceToRemote(std::function<void()> calBack) override;
    platform::Task<> TryCheckAndSyncDataAsync(platform::Task<> syncTask, std::string dataType) override;

    platform::Task<> CheckAndSyncDataForAllAdaptors(bool forceRemoteData);
    platform::Task<> CreateNakamaBackUpDataAsync();

    bool IsInitialized() const { return _isInitialized; }
    // Whether this session has read the server's progress copy (or found none).
    bool IsSessionCompared() const { return _sessionCompared; }
    static int LastNakamaBackUpLevel();

private:
    struct Slot {
        std::shared_ptr<ICloudSaveAdapter> adapter;
        std::string label;
    };
    std::vector<Slot> CheckOrder() const;
    std::vector<Slot> UploadOrder() const;
    platform::Task<> RunAll(const std::vector<Slot>& slots,
                            const std::function<platform::Task<>(ICloudSaveAdapter&)>& start);
    // Every model up; a write refused as stale reloads the server's copy before the run ends.
    platform::Task<> UploadAllAsync();

    std::shared_ptr<NakamaSystem> _nakamaSystem;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connection;
    std::shared_ptr<platform::SignalBus> _signalBus;
    CloudSaveAdapters _adapters;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    bool _isInitialized = false;
    bool _sessionCompared = false;
    platform::Task<> _currentLoadTask;
    platform::Connection _initialized;
    platform::SignalSubscription _updateSubscription;
};

}  // namespace ombrix::nakama
