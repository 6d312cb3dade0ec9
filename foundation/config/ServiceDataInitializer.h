#pragma once
// A configuration record that is loaded once at start-up: from its cache file when there is a
// readable one (enciphered, or plain JSON as older builds wrote it), else from the shipped
// default. A cache that cannot be read is passed over without a word: the record then comes
// from the shipped default, and the next adoption of a remote record rewrites the cache.
//
// InitializeAsync runs the load once; the subclass then settles the record (InitializeCurrentData)
// and calls Settle, which marks the record ready and completes the task every caller holds. The
// task always completes, even when the subclass fails on the way or no record was found at all:
// the features that read the record wait on it and must never hang. Readers test CurrentData
// for a missing record, which only a build without its shipped default can give.
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "foundation/async/InitializeSystemAsync.h"
#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/config/PathData.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace ombrix::config {

template <class T>
class ServiceDataInitializer : public utilities::common::InitializeSystemAsync {
    static_assert(std::is_base_of_v<data::IHasVersion, T>, "a configuration record carries a version");

public:
    bool IsInitialized() const override { return _isInitialized; }
    // The record in use; null only when neither the cache nor the shipped default gave one and
    // no remote record was adopted.
    const std::shared_ptr<T>& CurrentData() const { return _currentData; }
    const PathData& pathData() const { return _pathData; }

    // Writes CurrentData as JSON into the cache; false (logged) when that fails.
    bool SaveToPersistent() {
        if (!_currentData) return false;
        return SaveToPersistent(platform::toJsonText(*_currentData));
    }
    // Enciphers the JSON text and writes it as the whole cache file; false (logged, the previous
    // cache kept) when that fails.
    bool SaveToPersistent(std::string_view json) {
        const std::string error = ConfigRecordFiles::WriteEnciphered(_pathData.PersistentFilePath(), json, Encryptor);
        if (error.empty()) return true;
        platform::Log::error(RecordFullName<T>() + " | Could not write the cache " + _pathData.PersistentFileName +
                             ": " + error + ". The record stays in use for this run.");
        return false;
    }

protected:
    ServiceDataInitializer(platform::FrameTasks& timers, PathData pathData)
        : InitializeSystemAsync(timers), _pathData(std::move(pathData)), Encryptor(data::DataCipherSettings::key()) {}

    void SetIsInitialized(bool value) override { _isInitialized = value; }
    void SetCurrentData(std::shared_ptr<T> data) { _currentData = std::move(data); }

    platform::Task<> InitializeInternalAsync() override {
        _taskCompletionSource = platform::TaskCompletionSource<>();
        _settled = false;
        try {
            _currentData = LoadFromLocal();
            InitializeCurrentData();
        } catch (...) {
            platform::Log::exception(RecordFullName<T>() +
                                     " | Initialization failed: " + platform::describeError(std::current_exception()));
            Settle();
        }
        return _taskCompletionSource.task();
    }

    // Settles the record and ends with Settle.
    virtual void InitializeCurrentData() = 0;

    // Marks the record ready, completes the initialisation task and runs Settled; once per start.
    void Settle() {
        if (_settled) return;
        _settled = true;
        SetIsInitialized(true);
        _taskCompletionSource.trySetResult();
        Settled();
    }
    // Runs once the record is settled, after the task has completed.
    virtual void Settled() {}

    // The cached record, else the shipped one; null when neither gives a record.
    std::shared_ptr<T> LoadFromLocal() {
        if (auto cached = LoadFromStorage()) return cached;
        return LoadFromResources();
    }
    std::shared_ptr<T> LoadFromStorage() const {
        const auto path = _pathData.PersistentFilePath();
        if (const auto text = ConfigRecordFiles::ReadEnciphered(path, Encryptor))
            if (auto record = ParseRecord(*text)) return record;
        if (const auto text = ConfigRecordFiles::ReadPlain(path)) return ParseRecord(*text);
        return nullptr;
    }
    std::shared_ptr<T> LoadFromResources() const {
        const auto text = ConfigRecordFiles::ReadResource(_pathData.ResourcesFilePath);
        return text ? ParseRecord(*text) : nullptr;
    }
    // Whether the cache file reads and deciphers (whatever it holds).
    bool HasReadableCache() const {
        return ConfigRecordFiles::ReadEnciphered(_pathData.PersistentFilePath(), Encryptor).has_value();
    }

    // The record in the text; null when it is not a JSON object. Members of the wrong kind keep
    // the record's defaults, as for every designer record.
    static std::shared_ptr<T> ParseRecord(std::string_view text, std::string* error = nullptr) {
        const auto json = ConfigRecordFiles::ParseObject(text, error);
        if (!json) return nullptr;
        auto record = std::make_shared<T>();
        platform::readJsonValue(*json, *record);
        return record;
    }

    PathData _pathData;
    platform::TaskCompletionSource<> _taskCompletionSource;
    data::OmbEncryptor Encryptor;

private:
    std::shared_ptr<T> _currentData;
    bool _isInitialized = false;
    bool _settled = false;
};

}  // namespace ombrix::config
