#include "online/cloudsave/NakamaDataSynchronizer.h"

#include <filesystem>
#include <stdexcept>

#include "foundation/async/TaskExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::nakama {

namespace {

using utilities::common::extensions::async::TaskExtensions;

const char* synchronizerBoolText(bool value) { return value ? "True" : "False"; }

// Awaits one model's upload, noting a refusal as stale before it reaches the guarded wait.
platform::Task<> noteStaleWrite(platform::Task<> upload, std::shared_ptr<bool> refused) {
    try {
        co_await upload;
    } catch (const StaleWriteError&) {
        *refused = true;
        throw;
    }
}

}  // namespace

NakamaDataSynchronizer::NakamaDataSynchronizer(
    std::shared_ptr<NakamaSystem> nakamaSystem,
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
    std::shared_ptr<platform::SignalBus> signalBus, CloudSaveAdapters adapters,
    std::shared_ptr<data::CoreDataModel> coreDataModel)
    : _nakamaSystem(std::move(nakamaSystem)),
      _connection(std::move(connection)),
      _signalBus(std::move(signalBus)),
      _adapters(std::move(adapters)),
      _coreDataModel(std::move(coreDataModel)) {
    if (!_adapters.core) throw std::invalid_argument("cloud save needs the progress model's adapter");
    _initialized =
        _nakamaSystem->OnInitialized().connect([this](const ::nakama::SessionPtr&) { _sessionCompared = false; });
    if (_signalBus)
        _updateSubscription = _signalBus->Subscribe<signals::IUpdateNakamaUserData::UpdataNakamaUserData>(
            [this] { UpdateRemoteUserData(); });
}

NakamaDataSynchronizer::~NakamaDataSynchronizer() = default;

int NakamaDataSynchronizer::LastNakamaBackUpLevel() {
    return platform::PlayerPrefs::GetInt(LastNakamaBackUpLevelKey, 0);
}

std::vector<NakamaDataSynchronizer::Slot> NakamaDataSynchronizer::CheckOrder() const {
    return {{_adapters.core, "CoreData"},          {_adapters.consumable, "ConsumableData"},
            {_adapters.conceptData, "concept"},    {_adapters.analytics, "analytics"},
            {_adapters.battlePass, "battle_pass"}, {_adapters.endlessTreasure, "endless_treasure"},
            {_adapters.tutorial, "tutorial"},      {_adapters.piggyBank, "piggy_bank"},
            {_adapters.tournament, "tournament"}};
}

std::vector<NakamaDataSynchronizer::Slot> NakamaDataSynchronizer::UploadOrder() const {
    return {{_adapters.consumable, "inventory"},
            {_adapters.conceptData, "concept"},
            {_adapters.core, "core"},
            {_adapters.analytics, "analytics"},
            {_adapters.battlePass, "battle_pass"},
            {_adapters.endlessTreasure, "endless_treasure"},
            {_adapters.tutorial, "tutorial"},
            {_adapters.piggyBank, "piggy_bank"},
            {_adapters.tournament, "tournament"}};
}

platform::Task<> NakamaDataSynchronizer::RunAll(const std::vector<Slot>& slots,
                                                const std::function<platform::Task<>(ICloudSaveAdapter&)>& start) {
    std::vector<platform::Task<>> tasks;
    for (const auto& slot : slots) {
        if (!slot.adapter) continue;
        auto task = start(*slot.adapter);
        tasks.push_back(TryCheckAndSyncDataAsync(std::move(task), slot.label));
    }
    return platform::whenAll(std::move(tasks));
}

platform::Task<> NakamaDataSynchronizer::TryCheckAndSyncDataAsync(platform::Task<> syncTask, std::string dataType) {
    try {
        co_await syncTask;
    } catch (...) {
        platform::Log::error("Caught exception while syncing local " + dataType +
                             " data to hiro: " + platform::describeError(std::current_exception()));
    }
}

platform::Task<> NakamaDataSynchronizer::InitializeAsync() {
    if (_isInitialized) co_return;
    auto check = CheckAndSyncDataForAllAdaptors(false);
    co_await check;
    _isInitialized = true;
}

platform::Task<> NakamaDataSynchronizer::CheckAndSyncDataForAllAdaptors(bool forceRemoteData) {
    try {
        auto read = _adapters.core->GetCoreDataFromNakama();
        auto remote = co_await read;
        if (remote.outcome == RemoteReadOutcome::Missing) {
            // Found none: the device's data may go up at the next upload.
            _sessionCompared = true;
            throw std::runtime_error("the server holds no CoreDataModel object");
        }
        if (remote.outcome != RemoteReadOutcome::Found)
            throw std::runtime_error("the server's CoreDataModel object could not be read");
        _sessionCompared = true;
        const auto& server = *remote.data;
        const bool forced =
            server.currentLevel() > _coreDataModel->currentLevel() ||
            (server.currentLevel() == _coreDataModel->currentLevel() && server.isBuyer() && !_coreDataModel->isBuyer());
        if (forced) platform::Log::info("Nakama | Force load remote data");
        const bool flag = forced || forceRemoteData;
        auto all = RunAll(CheckOrder(), [flag](ICloudSaveAdapter& adapter) { return adapter.CheckAndSyncData(flag); });
        co_await all;
    } catch (...) {
        platform::Log::error("Nakama | CheckAndSyncData unsuccessful!!! Error : " +
                             platform::describeError(std::current_exception()));
    }
    if (_coreDataModel->currentLevel() - BackUpEveryLevels >= LastNakamaBackUpLevel())
        TaskExtensions::FireAndForget(CreateNakamaBackUpDataAsync());
}

platform::Task<> NakamaDataSynchronizer::SynchronizeDataByUserStatus(bool isNewUSer) {
    platform::Log::info(std::string("Nakama | ON Login is new user ") + synchronizerBoolText(isNewUSer));
    if (isNewUSer) {
        _sessionCompared = true;
        auto upload = LoadDataDeviceToRemote({});
        co_await upload;
        co_return;
    }
    auto read = _adapters.core->GetCoreDataFromNakama();
    auto remote = co_await read;
    if (remote.outcome == RemoteReadOutcome::Failed) {
        platform::Log::error(
            "Nakama | ON Login the server's CoreDataModel could not be read: nothing is downloaded or uploaded");
        throw std::runtime_error("the server's CoreDataModel object could not be read");
    }
    _sessionCompared = true;
    if (remote.outcome == RemoteReadOutcome::Found && remote.data->currentLevel() >= _coreDataModel->currentLevel()) {
        auto download = ForceLoadDataRemoteToDevice();
        co_await download;
    } else {
        auto upload = LoadDataDeviceToRemote({});
        co_await upload;
    }
}

platform::Task<> NakamaDataSynchronizer::ForceLoadDataRemoteToDevice() {
    return RunAll(CheckOrder(), [](ICloudSaveAdapter& adapter) { return adapter.ForceInitializeWithRemoteData(); });
}

void NakamaDataSynchronizer::UpdateRemoteUserData() { TaskExtensions::FireAndForget(LoadDataDeviceToRemote({})); }

platform::Task<> NakamaDataSynchronizer::LoadDataDeviceToRemote(std::function<void()> calBack) {
    if (_currentLoadTask.valid() && !_currentLoadTask.isCompleted()) {
        platform::Log::info("Nakama | LoadDataDeviceToRemote already running, skipping...");
        co_return;
    }
    // A run without a connectivity listener cannot tell, as for the session: the server's answer decides.
    if (_connection && !_connection->CanConnect()) {
        platform::Log::info("Nakama | Can connect false returning");
        _currentLoadTask = {};
        co_return;
    }
    if (!_sessionCompared) {
        platform::Log::warning(
            "Nakama | LoadDataDeviceToRemote skipped: this session has not compared the server's data yet");
        co_return;
    }
    platform::Log::info("Nakama | loading data device to remote...");
    _currentLoadTask = UploadAllAsync();
    auto combined = _currentLoadTask;
    try {
        co_await combined;
    } catch (...) {
        platform::Log::exception("Nakama | data load failed" + platform::describeError(std::current_exception()));
    }
    _currentLoadTask = {};
    if (calBack) calBack();
    platform::Log::info("Nakama | data device to remote loading completed.");
}

platform::Task<> NakamaDataSynchronizer::UploadAllAsync() {
    auto refused = std::make_shared<bool>(false);
    auto all = RunAll(UploadOrder(), [refused](ICloudSaveAdapter& adapter) {
        return noteStaleWrite(adapter.SyncLiveModelAsync(), refused);
    });
    co_await all;
    if (!*refused) co_return;
    // Another device of the account wrote since this one read: the server's copy is read again
    // and decides, as at a sign-in: as far as the device or further, it replaces the device's
    // models; behind it, the device's models go up over the versions just read.
    platform::Log::warning("Nakama | the server's copy changed since this device read it: the device reloads it");
    auto read = _adapters.core->GetCoreDataFromNakama();
    auto remote = co_await read;
    if (remote.outcome == RemoteReadOutcome::Failed) {
        platform::Log::error("Nakama | the server's CoreDataModel could not be read again: nothing is reloaded");
        co_return;
    }
    if (remote.outcome == RemoteReadOutcome::Found && remote.data->currentLevel() >= _coreDataModel->currentLevel()) {
        auto download = ForceLoadDataRemoteToDevice();
        co_await download;
        co_return;
    }
    auto again = RunAll(UploadOrder(), [](ICloudSaveAdapter& adapter) { return adapter.SyncLiveModelAsync(); });
    co_await again;
}

platform::Task<> NakamaDataSynchronizer::CreateNakamaBackUpDataAsync() {
    try {
        platform::Json map = platform::Json::object();
        const std::shared_ptr<ICloudSaveAdapter> members[] = {
            _adapters.consumable, _adapters.conceptData, _adapters.core,
            _adapters.analytics,  _adapters.battlePass,  _adapters.endlessTreasure,
            _adapters.tutorial,   _adapters.piggyBank,   _adapters.tournament};
        for (const auto& adapter : members)
            if (adapter) map[adapter->BackupMemberName()] = adapter->BackupMember();
        auto write = StorageAdapterCore::WriteObjectAsync(_nakamaSystem, StorageAdapterCore::BackupCollection,
                                                          StorageAdapterCore::BackupKey, platform::dumpJsonPretty(map));
        co_await write;
        platform::PlayerPrefs::SetInt(LastNakamaBackUpLevelKey, _coreDataModel->currentLevel());
        platform::Log::info("Nakama | Back up success");
    } catch (...) {
        platform::Log::error("Nakama | Back up data exception: " + platform::describeError(std::current_exception()));
    }
}

void NakamaDataSynchronizer::CreateLocalBackUp() {
    platform::Log::info("Nakama || data backup");
    std::error_code ignored;
    const bool signedInSinceSignOut =
        platform::PlayerPrefs::HasKey(LogoutNakamaKey) && platform::PlayerPrefs::GetInt(LogoutNakamaKey, 0) < 1;
    if (std::filesystem::exists(StorageAdapterCore::BackupFolder(), ignored) && signedInSinceSignOut) {
        platform::Log::info("Nakama || user still signed");
        return;
    }
    // The tournaments have no device backup.
    const std::shared_ptr<ICloudSaveAdapter> order[] = {
        _adapters.core,       _adapters.conceptData,     _adapters.consumable, _adapters.analytics,
        _adapters.battlePass, _adapters.endlessTreasure, _adapters.piggyBank,  _adapters.tutorial};
    for (const auto& adapter : order)
        if (adapter) adapter->CreateLiveModelBackUp();
}

void NakamaDataSynchronizer::LoadLocalBackUpData() {
    platform::Log::info("Nakama || Loading data from backup");
    const std::shared_ptr<ICloudSaveAdapter> order[] = {
        _adapters.core,      _adapters.conceptData,     _adapters.consumable,
        _adapters.analytics, _adapters.endlessTreasure, _adapters.battlePass,
        _adapters.tutorial,  _adapters.piggyBank};
    for (const auto& adapter : order) {
        if (!adapter) continue;
        try {
            adapter->RestoreLiveModelFromBackUp();
        } catch (const std::exception& e) {
            platform::Log::error("Nakama || " + adapter->TypeName() + " backup not applied: " + e.what());
        }
    }
}

}  // namespace ombrix::nakama
