/*
 * Moves one model's text between the device, its own server storage object, a shared backup object
 * and an enciphered local file. Reads and uploads share the known version: a read or a successful
 * write sets it, the next upload sends it as its condition, and a refusal for staleness clears it.
 * The text last uploaded is kept too, so an unchanged model costs no request. Both are dropped
 * when a new session starts. Server reads and model uploads fault their task on failure, while
 * writing the local backup and merging into the backup object log the error and carry on.
 */
#include "online/cloudsave/NakamaStorageAdapter.h"

#include <cctype>
#include <stdexcept>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"

namespace ombrix::nakama {

namespace {

::nakama::SessionPtr storageAdapterSession(const NakamaSystem& system) {
    auto session = system.Session();
    // The callers are coroutines, so this throw surfaces as a faulted task when they are awaited,
    // before any request is sent.
    if (!session) throw std::runtime_error("there is no game-server session");
    return session;
}

// The server's answer to a write whose version condition failed.
bool versionCheckFailed(const std::exception_ptr& error) {
    // The refusal is recognised by its wording alone; an error that lacks this phrase is passed on
    // by UploadTextAsync as an ordinary failure.
    return platform::describeError(error).find("version check failed") != std::string::npos;
}

}  // namespace

StorageAdapterCore::StorageAdapterCore(std::shared_ptr<NakamaSystem> nakamaSystem,
                                       std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                                       std::string collection, std::string key, std::string fileName,
                                       std::string typeName)
    : _nakamaSystem(std::move(nakamaSystem)),
      _connection(std::move(connection)),
      _collection(std::move(collection)),
      _key(std::move(key)),
      _fileName(std::move(fileName)),
      _typeName(std::move(typeName)),
      _encryptor(data::DataCipherSettings::key()) {
    // The handler captures a bare this. The connection is the last member declared, so it is
    // destroyed before the state the handler resets.
    _initialized = _nakamaSystem->OnInitialized().connect([this](const ::nakama::SessionPtr&) { NakamaInitialized(); });
}

void StorageAdapterCore::NakamaInitialized() {
    // Empty means nothing was uploaded in this session, which switches off the unchanged test in
    // UploadTextAsync.
    _cachedData.clear();
    _knownVersion.reset();
    _initializeTask = {};
}

std::filesystem::path StorageAdapterCore::BackupFolder() { return platform::files::persistentDataPath() / "Nkmbckp"; }

bool StorageAdapterCore::CanUseRemoteData() const {
    // Without a connectivity listener the run cannot tell; the server's answer decides.
    const bool canConnect = !_connection || _connection->CanConnect();
    if (!canConnect) platform::Log::info("Nakama | CanUseRemoteData : internet connection fail ");
    return canConnect;
}

void StorageAdapterCore::LogException(std::string_view message, const std::exception_ptr& error) {
    platform::Log::error(std::string(message) + " Exception: " + platform::describeError(error));
}

platform::Task<std::optional<::nakama::ApiStorageObject>> StorageAdapterCore::GetStorageObjectAsync() {
    auto session = storageAdapterSession(*_nakamaSystem);
    std::vector<::nakama::ApiReadStorageObjectId> ids{{_collection, _key, session->UserId}};
    auto client = _nakamaSystem->Client();
    auto read = client->ReadStorageObjectsAsync(session, std::move(ids));
    auto objects = co_await read;
    if (objects.empty()) {
        platform::Log::error("NakamaStorageAdapter | GetStoredObject -> " + _typeName + " don't reachable.");
        // Nakama accepts a write with version "*" only while no object exists, so a first save
        // made by another device in the meantime is refused here, not overwritten.
        _knownVersion = "*";
        co_return std::nullopt;
    }
    _storageObject = objects.front();
    // Recorded before the value is parsed, so the version is known even when the caller then
    // rejects the content.
    _knownVersion = _storageObject->Version;
    co_return _storageObject;
}

platform::Task<std::string> StorageAdapterCore::WriteObjectAsync(std::shared_ptr<NakamaSystem> nakamaSystem,
                                                                 std::string collection, std::string key,
                                                                 std::string value, std::string version) {
    auto session = storageAdapterSession(*nakamaSystem);
    ::nakama::ApiWriteStorageObject object;
    object.Collection = std::move(collection);
    object.Key = std::move(key);
    object.Value = std::move(value);
    object.Version = std::move(version);
    // In Nakama, 1 limits both reading and writing to the owner of the object.
    object.PermissionRead = 1;
    object.PermissionWrite = 1;
    auto client = nakamaSystem->Client();
    auto write = client->WriteStorageObjectsAsync(session, {object});
    auto acks = co_await write;
    co_return acks.empty() ? std::string() : acks.front().Version;
}

platform::Task<> StorageAdapterCore::UploadTextAsync(std::string text) {
    if (!_cachedData.empty() && _cachedData == text) {
        platform::Log::info("NakamaStorageAdapter | SyncLocalDataToHiroAsync -> " + _typeName + " has not changed");
        co_return;
    }
    // Copied before the wait, so a failure is judged by the version actually sent, even if another
    // call changes the member meanwhile.
    const std::string over = _knownVersion.value_or(std::string());
    std::string written;
    std::exception_ptr failure;
    try {
        auto write = WriteObjectAsync(_nakamaSystem, _collection, _key, text, over);
        written = co_await write;
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A write that named no version cannot have failed its version condition, so its error is
        // rethrown as it came.
        if (over.empty() || !versionCheckFailed(failure)) std::rethrow_exception(failure);
        // Example: this device read version A and another wrote B. The upload over A is refused
        // and A is forgotten; GetStorageObjectAsync then records B, and the next upload names B.
        // Keeping A would have every retry refused.
        _knownVersion.reset();
        throw StaleWriteError("the server's " + _typeName + " object changed since this device read it");
    }
    // An answer without a version leaves the next write unconditioned rather than refused.
    _knownVersion = written.empty() ? std::nullopt : std::optional<std::string>(written);
    // Set only after success, so a text whose upload failed is sent again next time.
    _cachedData = std::move(text);
    platform::Log::info("NakamaStorageAdapter | SyncLocalDataToHiroAsync -> " + _typeName + " successfully wrote.");
}

void StorageAdapterCore::WriteBackupFile(const std::string& text) {
    const auto folder = BackupFolder();
    if (!platform::files::ensureFolder(folder)) {
        platform::Log::error("Some backup exception the folder " + folder.string() + " cannot be made");
        return;
    }
    try {
        const auto error = platform::files::writeTextFileAtomically(folder / _fileName, _encryptor.EncryptString(text));
        // The writer reports failure as text; throwing it joins the path that also catches an
        // encryption error.
        if (!error.empty()) throw std::runtime_error(error);
    } catch (const std::exception& e) {
        platform::Log::error(std::string("Some backup exception") + e.what());
        return;
    }
    platform::Log::info(_fileName + " | backup successful.");
}

std::optional<std::string> StorageAdapterCore::ReadBackupFile() const {
    const auto path = BackupFolder() / _fileName;
    std::error_code ignored;
    // This overload does not throw; a path that cannot be examined counts as having no file.
    if (!std::filesystem::exists(path, ignored)) return std::nullopt;
    // The limit applies to the enciphered text, hence the double size; ParseSaveFileJson holds the
    // deciphered text to the single limit.
    const auto read = platform::files::readTextFile(path, data::ModelFile::MaxFileBytes * 2);
    if (!read.text) throw std::runtime_error(read.error);
    return _encryptor.DecryptString(*read.text);
}

platform::Task<std::optional<platform::Json>> StorageAdapterCore::ReadBackupObjectAsync() {
    auto session = storageAdapterSession(*_nakamaSystem);
    std::vector<::nakama::ApiReadStorageObjectId> ids{{BackupCollection, BackupKey, session->UserId}};
    auto client = _nakamaSystem->Client();
    auto read = client->ReadStorageObjectsAsync(session, std::move(ids));
    auto objects = co_await read;
    // Absence is not an error here: ReadBackupMemberAsync turns it into one, while
    // ModifyBackUpMemberAsync starts a new object.
    if (objects.empty()) co_return std::nullopt;
    if (objects.front().Value.size() > BackupObjectMaxBytes)
        throw std::runtime_error("the backup object is larger than a backup may be");
    auto parsed = platform::parseJsonText(objects.front().Value);
    if (!parsed.ok()) throw std::runtime_error("the backup object is not JSON: it " + parsed.error);
    if (!parsed.json.is_object()) throw std::runtime_error("the backup object is not a JSON object");
    co_return std::move(parsed.json);
}

platform::Task<platform::Json> StorageAdapterCore::ReadBackupMemberAsync(std::string memberName) {
    auto reading = ReadBackupObjectAsync();
    auto map = co_await reading;
    if (!map) throw std::runtime_error("Yedek veri bulunamadı: " + _typeName);
    const auto member = map->find(memberName);
    if (member == map->end()) throw std::runtime_error("the backup object holds no " + memberName);
    co_return *member;
}

platform::Json StorageAdapterCore::PropertyNamesToFieldNames(const platform::Json& member) {
    if (!member.is_object()) return member;
    platform::Json fields = platform::Json::object();
    for (const auto& [name, value] : member.items()) {
        std::string field = name;
        // The cast matters because tolower is undefined for negative char values. Only the first
        // letter changes: "PiggyBank" becomes "_piggyBank", and names inside nested objects stay
        // as they are.
        if (!field.empty()) field[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(field[0])));
        fields["_" + field] = value;
    }
    return fields;
}

platform::Task<> StorageAdapterCore::ModifyBackUpMemberAsync(std::string memberName, platform::Json member) {
    try {
        auto reading = ReadBackupObjectAsync();
        auto read = co_await reading;
        // Only a read that found no object starts from an empty one. A failed or unreadable read
        // throws before the write, so the other models' members are not replaced by a backup
        // holding just this one.
        platform::Json map = read ? std::move(*read) : platform::Json::object();
        map[memberName] = std::move(member);
        auto write = WriteObjectAsync(_nakamaSystem, BackupCollection, BackupKey, platform::dumpJsonPretty(map));
        co_await write;
        platform::Log::info("ModifyBackUpData: " + memberName + " başarıyla güncellendi.");
    } catch (const std::exception& e) {
        platform::Log::error(std::string("ModifyBackUpData Hatası: ") + e.what());
    }
}

}  // namespace ombrix::nakama
