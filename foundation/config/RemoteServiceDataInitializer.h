#pragma once
// A configuration record that remote configuration may replace. Once the remote fetch has
// ended (at once when it had ended before the start), the record under the key replaces the
// local one when its version is strictly higher, or when there is no readable cache yet; it is
// then written, enciphered, as the cache and is the local record of later starts. Every remote
// failure (fetch failed, key missing, text unparsable or refused by ValidateRemoteData) keeps
// the local record with its log line, and the record is settled whatever happens.
//
// When neither the cache nor the shipped default gave a record, a valid remote record is
// adopted whatever its version; without one the record stays missing and the task still
// completes. A cache that cannot be written leaves the adopted record in use for this run.
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/config/IRemoteConfig.h"
#include "foundation/config/ServiceDataInitializer.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"

namespace ombrix::config {

template <class T>
class RemoteServiceDataInitializer : public ServiceDataInitializer<T> {
public:
    // Raised once, when the record is settled.
    platform::Event<> OnInitialized;

protected:
    RemoteServiceDataInitializer(platform::FrameTasks& timers, PathData pathData,
                                 std::shared_ptr<IRemoteConfig> remoteConfig)
        : ServiceDataInitializer<T>(timers, std::move(pathData)), _remoteConfig(std::move(remoteConfig)) {
        if (!_remoteConfig) throw std::invalid_argument("remoteConfig");
    }

    void InitializeCurrentData() override {
        if (_remoteConfig->IsFetchComplete()) {
            OnFetchCompleted(_remoteConfig->IsFetchSuccessful());
            return;
        }
        fetchCompleted_ = _remoteConfig->OnFetchCompleted([this](bool successful) { OnFetchCompleted(successful); });
    }

    void Settled() override { OnInitialized.raise(); }

    // Adopts the remote record and caches its text.
    virtual void ProcessNewRemoteData(std::shared_ptr<T> remoteData, const std::string& json) {
        this->SetCurrentData(std::move(remoteData));
        this->SaveToPersistent(json);
        platform::Log::info("Initialized " + RecordFullName<T>() + " (remote).");
    }
    // Whether a parsed remote record may be used; a feature refuses records it cannot run.
    virtual bool ValidateRemoteData(const T& dataFromRemote) {
        (void)dataFromRemote;
        return true;
    }

    std::shared_ptr<IRemoteConfig> _remoteConfig;

private:
    struct RemoteRecord {
        std::shared_ptr<T> record;
        std::string json;
    };

    void OnFetchCompleted(bool isFetchSuccessful) {
        fetchCompleted_.disconnect();
        try {
            HandleFetchResult(isFetchSuccessful);
        } catch (...) {
            platform::Log::exception(RecordFullName<T>() + " | Remote record not applied: " +
                                     platform::describeError(std::current_exception()));
        }
        this->Settle();
    }

    void HandleFetchResult(bool isFetchSuccessful) {
        if (!this->CurrentData()) platform::Log::exception("Failed to parse local data: '" + RecordFullName<T>() + "'");
        if (!isFetchSuccessful) {
            platform::Log::info("Initialized " + RecordFullName<T>() + " (local).");
            return;
        }
        RemoteRecord remote = LoadFromRemote();
        if (remote.record) ProcessNewRemoteData(std::move(remote.record), remote.json);
    }

    RemoteRecord LoadFromRemote() {
        std::string json;
        if (!_remoteConfig->TryGetString(this->_pathData.RemoteConfigKey, json)) return {nullptr, {}};
        std::string error;
        auto record = this->ParseRecord(json, &error);
        if (!record) {
            platform::Log::error("Failed to parse remote data (" + error + "): '" + json + "'");
            platform::Log::info("Initialized " + RecordFullName<T>() + " (local).");
            return {nullptr, json};
        }
        if (!ValidateRemoteData(*record)) {
            platform::Log::error("Failed to validate remote data (" + ConfigRecordFiles::FullTypeName(typeid(*this)) +
                                 "): '" + json + "'");
            return {nullptr, json};
        }
        // With no local record there is nothing to compare with: the remote one is the only one.
        const auto& local = this->CurrentData();
        if (!local || record->version() > local->version()) return {std::move(record), json};
        platform::Log::info("Initialized " + RecordFullName<T>() + " (local is up to date).");
        // A record that was never cached (or whose cache is unreadable) is cached now, even at
        // the same version, so the next start finds it.
        if (this->HasReadableCache()) return {nullptr, json};
        return {std::move(record), json};
    }

    platform::Connection fetchCompleted_;
};

}  // namespace ombrix::config
