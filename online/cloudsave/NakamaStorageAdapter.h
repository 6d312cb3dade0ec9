#pragma once
// One data model kept in two places besides its save file: one storage object of the game
// server owned by the signed-in user (read and write permission 1, the save file's JSON as
// value), and one enciphered backup file in the persistent data folder's "/Nkmbckp/". A concrete
// adapter fixes the object's collection and key, the file's name and the version check; the
// cloud-save synchroniser decides when each adapter reads, writes, backs up or restores.
//
// A model's upload names the server version it replaces: the one this session last read or
// wrote ("*" when it found no object), so a device holding an older copy cannot write it over a
// newer one that another device of the same account wrote meanwhile. The server refuses such a
// write and the upload fails with StaleWriteError; the version is then unknown until the next
// read. An upload in a session that has not read the object yet names no version.
//
// Every new session (OnInitialized of the session service) forgets the memoised check and the
// text last written, so the first upload of a session is always sent. A server value is outside
// input: bounded in size, parsed with the JSON bounds, and taken only when it is an object whose
// every known field has its field's kind.
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ModelFile.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "online/nakama/NakamaSystem.h"
#include "platform/base/Event.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/services/GameServerClient.h"
#include "platform/task/Task.h"

namespace ombrix::nakama {

// An upload the server refused because its object changed since this device last read or
// wrote it.
class StaleWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What a read of a model's object found: a model, no object, or a failure (a refused or dropped
// request, a value that is not the model).
enum class RemoteReadOutcome { Found, Missing, Failed };

template <class T>
struct RemoteCopy {
    RemoteReadOutcome outcome = RemoteReadOutcome::Failed;
    std::shared_ptr<T> data;
};

// An adapter as the synchroniser holds it: the live model it was given, whatever its type.
class ICloudSaveAdapter {
public:
    virtual ~ICloudSaveAdapter() = default;
    // The model's class name.
    virtual std::string TypeName() const = 0;
    // The model's member name in the full backup object.
    virtual std::string BackupMemberName() const { return TypeName(); }
    // Memoised per session: the check started first hands itself to every later call.
    virtual platform::Task<> CheckAndSyncData(bool forceRemoteData) = 0;
    virtual platform::Task<> ForceInitializeWithRemoteData() = 0;
    // Uploads the live model; faults when the write fails.
    virtual platform::Task<> SyncLiveModelAsync() = 0;
    virtual void CreateLiveModelBackUp() = 0;
    // Applies the backup file to the live model; false when there is none or it cannot be read.
    virtual bool RestoreLiveModelFromBackUp() = 0;
    // The live model under its property names.
    virtual platform::Json BackupMember() const = 0;
};

// A save-file JSON document read into a new model; none (with the reason in `why`) when the
// text is too large, not JSON within the bounds, not an object, or holds a known field of the
// wrong kind.
template <class T>
std::shared_ptr<T> ParseSaveFileJson(std::string_view text, std::string* why = nullptr) {
    const auto refuse = [&](std::string reason) -> std::shared_ptr<T> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    if (text.size() > data::ModelFile::MaxFileBytes)
        return refuse("the value is " + std::to_string(text.size()) + " bytes, more than a model may hold");
    auto parsed = platform::parseJsonText(text);
    if (!parsed.ok()) return refuse("the value is not JSON: it " + parsed.error);
    if (!parsed.json.is_object()) return refuse("the value is not a JSON object");
    auto model = std::make_shared<T>();
    platform::JsonReadIssues issues;
    T::jsonFields().read(parsed.json, *model, &issues);
    if (!issues.empty()) return refuse("the value " + issues.lines().front());
    return model;
}

// The work of an adapter that does not depend on the model's type.
class StorageAdapterCore {
public:
    StorageAdapterCore(std::shared_ptr<NakamaSystem> nakamaSystem,
                       std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                       std::string collection, std::string key, std::string fileName, std::string typeName);
    virtual ~StorageAdapterCore() = default;
    StorageAdapterCore(const StorageAdapterCore&) = delete;
    StorageAdapterCore& operator=(const StorageAdapterCore&) = delete;

    static constexpr const char* BackupCollection = "backup";
    static constexpr const char* BackupKey = "backup";
    // The persistent data folder + "/Nkmbckp/".
    static std::filesystem::path BackupFolder();
    // Writes one object of the current user with read and write permission 1, over the given
    // version only (empty: whatever is stored); gives the version the server stored.
    static platform::Task<std::string> WriteObjectAsync(std::shared_ptr<NakamaSystem> nakamaSystem,
                                                        std::string collection, std::string key, std::string value,
                                                        std::string version = {});

    // The connectivity listener's state; logs when there is no connection.
    bool CanUseRemoteData() const;
    // The model's object of the current user, or none when the server holds none (logged).
    // A failed request faults the task.
    platform::Task<std::optional<::nakama::ApiStorageObject>> GetStorageObjectAsync();
    const std::optional<::nakama::ApiStorageObject>& StorageObject() const { return _storageObject; }
    // The server version this session last read or wrote ("*": it found none); none when unknown.
    const std::optional<std::string>& KnownVersion() const { return _knownVersion; }
    // "{message} Exception: {error}".
    static void LogException(std::string_view message, const std::exception_ptr& error);
    // Merges one member into the backup object "backup"/"backup", keeping the others. Never
    // faults: failures are logged.
    platform::Task<> ModifyBackUpMemberAsync(std::string memberName, platform::Json member);
    // One member of the backup object; faults when there is no object ("Yedek veri bulunamadı: "
    // and the type name), no such member, or an object that is not JSON within the bounds.
    platform::Task<platform::Json> ReadBackupMemberAsync(std::string memberName);
    // The backup object holds public property names ("CurrentLevel"); a save file the field
    // names ("_currentLevel"). Renames the members of one level.
    static platform::Json PropertyNamesToFieldNames(const platform::Json& member);
    // The full backup holds nine models: far more than one model's file, still bounded.
    static constexpr size_t BackupObjectMaxBytes = 9 * data::ModelFile::MaxFileBytes;

protected:
    // The backup object as a JSON object; none when the server holds none.
    platform::Task<std::optional<platform::Json>> ReadBackupObjectAsync();
    // Sends the text, over the version known, unless it is the one last written in this session.
    platform::Task<> UploadTextAsync(std::string text);
    // Enciphers the text into the backup file; failures are logged.
    void WriteBackupFile(const std::string& text);
    // The deciphered backup file; none without a log when there is no file. Throws when the
    // file cannot be read or deciphered.
    std::optional<std::string> ReadBackupFile() const;

    void NakamaInitialized();

    std::shared_ptr<NakamaSystem> _nakamaSystem;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connection;
    std::string _collection;
    std::string _key;
    std::string _fileName;
    std::string _typeName;
    data::OmbEncryptor _encryptor;
    std::optional<::nakama::ApiStorageObject> _storageObject;
    std::string _cachedData;
    std::optional<std::string> _knownVersion;
    platform::Task<> _initializeTask;
    platform::Connection _initialized;
};

template <class T>
class NakamaStorageAdapter : public StorageAdapterCore, public ICloudSaveAdapter {
public:
    using StorageAdapterCore::StorageAdapterCore;

    std::string TypeName() const override { return _typeName; }

    platform::Task<> CheckAndSyncData(bool forceRemoteData) override {
        if (!_initializeTask.valid()) _initializeTask = CheckVersionAndSyncData(forceRemoteData);
        return _initializeTask;
    }
    platform::Task<> ForceInitializeWithRemoteData() override {
        _initializeTask = {};
        return CheckAndSyncData(true);
    }

    // The server's copy and what the read found; never faults. Every outcome but Found is
    // logged, the missing object as well ("don't reachable." and the fetch failure).
    platform::Task<RemoteCopy<T>> FetchRemoteData() {
        RemoteCopy<T> copy;
        try {
            auto object = co_await GetStorageObjectAsync();
            if (!object) {
                copy.outcome = RemoteReadOutcome::Missing;
                throw std::runtime_error("the server holds no " + _typeName + " object");
            }
            std::string why;
            copy.data = ParseText(object->Value, &why);
            if (!copy.data) throw std::runtime_error(why);
            copy.outcome = RemoteReadOutcome::Found;
        } catch (...) {
            copy.data = nullptr;
            LogException("Failed to fetch or parse remote data:", std::current_exception());
        }
        co_return copy;
    }
    platform::Task<std::shared_ptr<T>> FetchAndParseRemoteData() {
        auto copy = co_await FetchRemoteData();
        co_return copy.data;
    }
    // The object last read, parsed again without a request.
    std::shared_ptr<T> GetCachedRemoteData() const {
        if (!_storageObject) {
            platform::Log::error("NakamaStorageAdapter | Cached Data null for -> " + _typeName + ".");
            return nullptr;
        }
        return ParseText(_storageObject->Value, nullptr);
    }

    platform::Task<> SyncLocalDataToNakamaAsync(const T& data) { return UploadTextAsync(WriteText(data)); }
    void CreateLocalBackUp(const T& data) { WriteBackupFile(WriteText(data)); }
    std::shared_ptr<T> LoadLocalBackUpData() const {
        try {
            const auto text = ReadBackupFile();
            if (!text) return nullptr;
            std::string why;
            auto copy = ParseText(*text, &why);
            if (!copy) throw std::runtime_error(why);
            return copy;
        } catch (const std::exception& e) {
            platform::Log::exception(_fileName + " | backup cannot load.." + e.what());
            return nullptr;
        }
    }
    platform::Task<> ModifyNakamaBackUpDataAsync(const T& data) {
        return ModifyBackUpMemberAsync(_typeName, PropertyJson(data));
    }
    // The model's member of the backup object read into a new model; none (logged) when there is
    // no object, no member, or a member that is not the model. Never faults.
    platform::Task<std::shared_ptr<T>> GetBackupDataFromNakamaAsync() {
        std::shared_ptr<T> copy;
        try {
            auto reading = ReadBackupMemberAsync(this->BackupMemberName());
            auto member = co_await reading;
            std::string why;
            copy = ParseBackupMember(member, &why);
            if (!copy) throw std::runtime_error(why);
        } catch (const std::exception& e) {
            copy = nullptr;
            platform::Log::error(std::string("GetBackupData Hatası: ") + e.what());
        }
        co_return copy;
    }

protected:
    virtual platform::Task<> CheckVersionAndSyncData(bool forceRemoteData) = 0;
    // Records with a field table by default; an adapter over another type overrides both.
    virtual std::string WriteText(const T& data) const {
        if constexpr (platform::JsonRecordType<T>) {
            return platform::toJsonText(data);
        } else {
            throw std::logic_error("no save-file form for " + _typeName);
        }
    }
    virtual std::shared_ptr<T> ParseText(std::string_view text, std::string* why) const {
        if constexpr (platform::JsonRecordType<T>) {
            return ParseSaveFileJson<T>(text, why);
        } else {
            throw std::logic_error("no save-file form for " + _typeName);
        }
    }
    virtual platform::Json PropertyJson(const T& data) const = 0;
    // The backup member (property names) as a model; by default its members are renamed to the
    // save file's field names and read as a save file.
    virtual std::shared_ptr<T> ParseBackupMember(const platform::Json& member, std::string* why) const {
        return ParseText(platform::dumpJson(PropertyNamesToFieldNames(member)), why);
    }
};

}  // namespace ombrix::nakama
