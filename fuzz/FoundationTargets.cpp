// The fuzz targets of the foundation's readers of outside input: the enciphered model files,
// the configuration records, the time server's replies, the language tables, the date texts of
// records and saves, and the download paths. Each runs the game's own road, from the file or
// datagram to the model or label it ends in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/composition/ProjectInstallers.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/config/PathData.h"
#include "foundation/config/RemoteConfigValues.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/AnalyticsDataModel.h"
#include "foundation/data/CoreDataHandler.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/ModelFile.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/time/DateRange.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/DateTimeUtcRange.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/time/NtpClient.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "gameplay/integration/difficulty/DefaultDifficulty.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/difficulty/Match3LevelDifficultyConfig.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "platform/base/Log.h"
#include "platform/base/MainThreadQueue.h"
#include "platform/base/SystemLanguage.h"
#include "platform/content/TextAsset.h"
#include "platform/files/TextFile.h"
#include "platform/json/JsonFields.h"
#include "platform/loop/FrameLoop.h"
#include "platform/net/HttpDownloader.h"
#include "platform/net/UdpSocket.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "tests/foundation/data/DataTestSupport.h"
#include "tests/support/TempDataFolder.h"

namespace velmora::fuzz {

namespace {

namespace fs = std::filesystem;
using platform::DateTime;
using platform::DateTimeKind;

// The player's data folder of the whole run: the handlers and records find it through
// VELMORA_DATA, and it goes with everything in it when the fuzzer ends.
const fs::path& DataFolder() {
    static const velmora_test::TempDataFolder folder;
    return folder.path();
}

// What one input left behind (files, the copies set aside as damaged, temporaries), so the
// next input starts from the same empty folder and the set-aside names do not pile up.
void EmptyFolder(const fs::path& folder) {
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) fs::remove_all(entry.path(), ignored);
}

const ombrix::data::OmbEncryptor& BuildCipher() {
    static const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    return cipher;
}

// ---- model files ----

constexpr uint8_t RawFileText = 0x01;

// Builds the handler first: it makes the model folder the file is written into.
template <class Handler>
std::unique_ptr<Handler> LoadModel(std::string_view fileName, const std::string& fileText) {
    auto handler = std::make_unique<Handler>(fileName);
    platform::files::writeTextFileAtomically(ombrix::data::ModelFile::pathFor(fileName), fileText);
    handler->Load();
    return handler;
}

// ---- configuration records ----

constexpr uint8_t CacheRoad = 0x01;
constexpr uint8_t EncipheredCache = 0x02;
constexpr uint8_t RemoteRoad = 0x04;
constexpr const char* RecordKey = "FuzzedRecord";

// A record with every kind of member the configuration records carry: numbers, a text, a
// list, and the date ranges whose texts are parsed as they are read.
struct FuzzedRecord final : ombrix::data::IHasVersion {
    static constexpr const char* FullName = "Velmora.Fuzz.FuzzedRecord";
    int Version = 0;
    float Share = 0.0f;
    std::string Name;
    std::vector<int32_t> Steps;
    ombrix::utilities::common::DateRange Dates;
    std::vector<ombrix::utilities::common::DateTimeUtcRange> Windows;
    int version() const override { return Version; }

    static const platform::JsonFields<FuzzedRecord>& jsonFields() {
        static const auto table = platform::JsonFields<FuzzedRecord>()
                                      .field("Version", &FuzzedRecord::Version)
                                      .field("Share", &FuzzedRecord::Share)
                                      .field("Name", &FuzzedRecord::Name)
                                      .field("Steps", &FuzzedRecord::Steps)
                                      .field("Dates", &FuzzedRecord::Dates)
                                      .field("Windows", &FuzzedRecord::Windows);
        return table;
    }
};

// The shipped default the record falls back to when the cache gives none.
constexpr std::string_view ShippedRecord =
    R"({"Version":3,"Share":0.5,"Name":"shipped","Steps":[1,2],)"
    R"("Dates":{"_start":"2024-01-01","_end":"2024-02-01","_isRepeating":false},"Windows":[]})";

// A fetch that has ended successfully and serves one text under the record's key.
class ServedRemoteConfig final : public ombrix::config::IRemoteConfig {
public:
    explicit ServedRemoteConfig(std::optional<std::string> served) : served_(std::move(served)) {}

    platform::Connection OnFetchCompleted(ombrix::config::FetchCompletedHandler handler) override {
        return fetched_.connect(std::move(handler));
    }
    bool IsFetchComplete() const override { return true; }
    bool IsFetchSuccessful() const override { return true; }
    bool HasKey(const std::string& key) const override { return key == RecordKey && served_; }
    bool TryGetBool(const std::string&, bool&) const override { return false; }
    bool TryGetInt(const std::string&, int32_t&) const override { return false; }
    bool TryGetLong(const std::string&, int64_t&) const override { return false; }
    bool TryGetFloat(const std::string&, float&) const override { return false; }
    bool TryGetDouble(const std::string&, double&) const override { return false; }
    bool TryGetString(const std::string& key, std::string& value) const override {
        if (!HasKey(key) || served_->empty()) return false;
        value = *served_;
        return true;
    }

private:
    std::optional<std::string> served_;
    platform::Event<bool> fetched_;
};

class FuzzedRecordInitializer final : public ombrix::config::RemoteServiceDataInitializer<FuzzedRecord> {
public:
    FuzzedRecordInitializer(platform::FrameTasks& timers, std::shared_ptr<ombrix::config::IRemoteConfig> remote)
        : RemoteServiceDataInitializer(timers, ombrix::config::PathData{"fuzzcfg", RecordKey, RecordKey},
                                       std::move(remote)) {}
};

// ---- time server replies ----

constexpr uint64_t SntpNonce = 0x1122334455667788ull;
// Long enough that the request stays in flight for the whole run: the loop is never stepped.
constexpr double RequestInFlightSeconds = 1e9;

// A client with one request in flight, so a reply can be the answer it waits for. The request
// goes to a socket of the rig's own on the loopback address, which never answers; the fuzzed
// replies are handed to the client as if they had come.
struct SntpRig {
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler routines{loop};
    std::shared_ptr<platform::net::UdpSocket> silentServer = platform::net::UdpSocket::open(nullptr);
    ombrix::utilities::common::NtpClient client{loop, routines, [] { return SntpNonce; }};
    platform::Task<> request;

    SntpRig() {
        client.NtpServer = "127.0.0.1";
        if (silentServer) client.ntpServerPort = silentServer->localPort();
        request = client.RequestAsync(RequestInFlightSeconds);
    }
};

// ---- language tables ----

// The table is served as English's, the language the labels are shown in.
constexpr const char* EnglishTable = "Editor/Localization.English";
// Labels shown per input: enough to reach keys past the first few, few enough to stay quick.
constexpr size_t MaxLabels = 16;

// A malformed placeholder in a text shows the label's key with a line; nothing escapes a label.
void ShowLabel(platform::Scene& scene, const std::string& key) {
    auto& object = scene.createGameObject("Label");
    object.addComponent<ombrix::localization::LocalizedTextElement>();
    auto& label = object.addComponent<ombrix::localization::Localization>(key);
    label.UpdateText(1);
    label.UpdateText(7);
    label.UpdateText(std::vector<std::string>{"first", "second"});
    label.formatKey = true;
    label.format = "{0}";
    label.UpdateText();
}

// ---- date texts ----

using ombrix::utilities::common::DateTimeSerializer;

// Writes the date back in every form records and saves store dates in.
void WriteBack(const DateTime& value) {
    DateTimeSerializer::Date::ToDateString(value);
    DateTimeSerializer::DateAndTime::ToString(value);
    DateTimeSerializer::Legacy::SerializeDateTime(value);
    DateTimeSerializer::Timestamp::ToUnixTimeSeconds(value);
}

// ---- download paths ----

// Never made: resolving a path is lexical and touches no file.
constexpr const char* DownloadFolder = "/velmora-fuzz/downloads";

// A resolved path names one file strictly inside the folder: below it, never the folder
// itself, never through a "..", and the very file the system will open (which stops reading a
// name at its first NUL byte).
bool NamesAFileInside(const fs::path& resolved, const fs::path& folder) {
    if (resolved.native().find('\0') != std::string::npos) return false;
    const fs::path inside = resolved.lexically_relative(folder);
    if (inside.empty() || inside == "." || inside.is_absolute()) return false;
    return std::none_of(inside.begin(), inside.end(), [](const fs::path& part) { return part == ".."; });
}

}  // namespace

int ModelFileInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    DataFolder();
    static const velmora_test::data::CatalogueFixture catalogue(velmora_test::data::catalogueText(2));
    platform::LogCapture quiet;
    const std::string_view rest = TextOf(data + 1, size - 1);
    const std::string fileText = (data[0] & RawFileText) ? std::string(rest) : BuildCipher().EncryptString(rest);
    LoadModel<ombrix::data::CoreDataHandler>("crd", fileText);
    LoadModel<ombrix::data::SettingsDataHandler>("sts", fileText);
    LoadModel<ombrix::data::PlayerDataHandler>("pyr", fileText)->CheckConsumableFileVersion();
    LoadModel<ombrix::data::AnalyticsDataHandler>("als", fileText);
    EmptyFolder(ombrix::data::ModelFile::folder());
    return 0;
}

int ConfigRecordInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const fs::path& folder = DataFolder();
    static platform::FrameLoop loop;
    static platform::FrameTasks timers{loop};
    static const platform::ScopedResources shipped{platform::ResourcesInfo{[](const std::string& path) {
        return path == RecordKey ? std::make_shared<platform::TextAsset>(std::string(ShippedRecord)) : nullptr;
    }}};
    platform::LogCapture quiet;
    const std::string text(TextOf(data + 1, size - 1));
    const uint8_t roads = data[0];
    auto remote =
        std::make_shared<ServedRemoteConfig>((roads & RemoteRoad) ? std::optional<std::string>(text) : std::nullopt);
    FuzzedRecordInitializer record(timers, remote);
    if (roads & CacheRoad)
        platform::files::writeTextFileAtomically(record.pathData().PersistentFilePath(),
                                                 (roads & EncipheredCache) ? BuildCipher().EncryptString(text) : text);
    record.InitializeAsync();
    if (record.CurrentData()) platform::toJsonText(*record.CurrentData());
    EmptyFolder(folder);
    return 0;
}

int SntpReplyInput(const uint8_t* data, size_t size) {
    Quiet();
    static SntpRig rig;
    platform::LogCapture quiet;
    rig.client.ProcessTimeData(std::span(data, size));
    if (rig.client.IsTimeInitialized()) {
        rig.client.UtcNow();
        rig.client.Now();
    }
    return 0;
}

int LocalizationTableInput(const uint8_t* data, size_t size) {
    Quiet();
    using ombrix::localization::LocalizationEditorClasses;
    platform::LogCapture quiet;
    const std::string text(TextOf(data, size));
    const platform::ScopedResources tables{platform::ResourcesInfo{[&text](const std::string& path) {
        return path == EnglishTable ? std::make_shared<platform::TextAsset>(text) : nullptr;
    }}};
    const platform::ScopedSystemLanguage english(platform::SystemLanguage::English);
    LocalizationEditorClasses::Unload();
    LocalizationEditorClasses::LoadLocalization(platform::SystemLanguage::English);
    const auto keys = ombrix::localization::LocalizationHelper::LocalizationStrings();
    {
        platform::Scene scene;
        for (size_t i = 0; i < std::min(keys.size(), MaxLabels); ++i) ShowLabel(scene, keys[i]);
    }
    LocalizationEditorClasses::Unload();
    return 0;
}

int DateTextInput(const uint8_t* data, size_t size) {
    Quiet();
    const std::string_view text = TextOf(data, size);
    const DateTime fallback(2024, 1, 1, DateTimeKind::Utc);
    for (const bool local : {false, true}) {
        DateTime parsed;
        if (DateTimeSerializer::TryParseFromDateTimeString(text, parsed, local)) WriteBack(parsed);
        if (DateTimeSerializer::Legacy::TryParseTimestampOrDateTime(text, parsed, local)) WriteBack(parsed);
        WriteBack(DateTimeSerializer::Legacy::ParseTimestampOrDateTime(text, fallback, local));
        WriteBack(DateTimeSerializer::Legacy::ParseTimestampOrDateTime(text, fallback, "", local));
    }
    WriteBack(DateTimeSerializer::Date::FromDateString(text, fallback));
    WriteBack(DateTimeSerializer::DateAndTime::ParseDateTimeUtc(text, fallback));
    WriteBack(DateTimeSerializer::DateAndTime::ParseDateTimeLocal(text, fallback));
    DateTimeSerializer::Legacy::ConvertToTimestamp(text, fallback);
    return 0;
}

int DownloadPathInput(const uint8_t* data, size_t size) {
    Quiet();
    static platform::MainThreadQueue queue;
    static const platform::HttpDownloader downloader(DownloadFolder, queue);
    platform::LogCapture quiet;
    const std::string relative(TextOf(data, size));
    const fs::path resolved = downloader.resolve(relative);
    if (resolved.empty() || NamesAFileInside(resolved, downloader.folder())) return 0;
    std::fprintf(stderr, "download path \"%s\" (%zu bytes) resolved to %s, not a file inside %s\n", relative.c_str(),
                 relative.size(), resolved.string().c_str(), DownloadFolder);
    std::abort();
}

int PrefsFileInput(const uint8_t* data, size_t size) {
    Quiet();
    const fs::path& folder = DataFolder();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);
    // What the file reads as writes back to the same text, so a saved value reads the same next run.
    if (const auto values = platform::PlayerPrefsFile::Read(text)) {
        const std::string written = platform::PlayerPrefsFile::Write(*values);
        const auto again = platform::PlayerPrefsFile::Read(written);
        if (!again || platform::PlayerPrefsFile::Write(*again) != written) std::abort();
    }
    const fs::path file = folder / "prefs.json";
    platform::files::writeTextFileAtomically(file, text);
    platform::PlayerPrefs::Open(file);
    ombrix::installers::QALoggerInstaller::CountSession();
    platform::PlayerPrefs::Close();
    platform::PlayerPrefs::DeleteAll();
    EmptyFolder(folder);
    return 0;
}

int RemoteConfigReplyInput(const uint8_t* data, size_t size) {
    Quiet();
    const std::string_view body = TextOf(data, size);
    const ombrix::config::RemoteConfigReply reply = ombrix::config::ParseRemoteConfigReply(body);
    if (!reply.ok()) {
        // A refused reply keeps nothing.
        if (!reply.values.empty()) std::abort();
        return 0;
    }
    if (reply.values.size() > ombrix::config::RemoteConfigLimits::MaxKeys) std::abort();
    for (const auto& [key, value] : reply.values) {
        if (key.empty() || key.size() > ombrix::config::RemoteConfigLimits::MaxKeyBytes) std::abort();
        // Every reading of a value ends in an answer; an integer read back as a double is the same number.
        const auto integer = ombrix::config::ParseInvariantInt64(value);
        const auto real = ombrix::config::ParseInvariantDouble(value);
        (void)ombrix::config::ParseInvariantBool(value);
        if (integer && !real) std::abort();
        if (real && !std::isfinite(*real)) std::abort();
    }
    return 0;
}

namespace {

// A fetch that has ended successfully and serves the one text under every key.
class EveryKeyRemoteConfig final : public ombrix::config::IRemoteConfig {
public:
    explicit EveryKeyRemoteConfig(std::string served) : served_(std::move(served)) {}
    platform::Connection OnFetchCompleted(ombrix::config::FetchCompletedHandler) override { return {}; }
    bool IsFetchComplete() const override { return true; }
    bool IsFetchSuccessful() const override { return true; }
    bool HasKey(const std::string&) const override { return true; }
    bool TryGetBool(const std::string&, bool&) const override { return false; }
    bool TryGetInt(const std::string&, int32_t&) const override { return false; }
    bool TryGetLong(const std::string&, int64_t&) const override { return false; }
    bool TryGetFloat(const std::string&, float&) const override { return false; }
    bool TryGetDouble(const std::string&, double&) const override { return false; }
    bool TryGetString(const std::string&, std::string& value) const override {
        value = served_;
        return !served_.empty();
    }

private:
    std::string served_;
};

}  // namespace

int LevelProgressionRecordsInput(const uint8_t* data, size_t size) {
    Quiet();
    namespace integration = ombrix::gameplay::integration;
    const fs::path& folder = DataFolder();
    static SntpRig rig;
    static ombrix::utilities::common::NetworkTimeManager clock{rig.client};
    static platform::FrameTasks timers{rig.loop};
    platform::LogCapture quiet;
    clock.SetMockUtcNow(platform::DateTime(2026, 6, 10, 12, 0, 0, platform::DateTimeKind::Utc));
    clock.SetSceneIsUsingNetworkTime(size > 0 && (data[0] & 1));
    const auto remote = std::make_shared<EveryKeyRemoteConfig>(std::string(TextOf(data, size)));

    auto difficulty = std::make_shared<integration::Match3LevelDifficultyInitializer>(
        timers, integration::Match3LevelDifficultyInitializer::DefaultPath(), remote);
    difficulty->InitializeAsync();
    integration::DefaultDifficulty strategy(std::make_shared<integration::LevelDifficultyDataModel>(),
                                            std::make_shared<integration::LevelDifficultyConfig>(), difficulty);
    ombrix::gameplay::match3::ScriptableLevel level;
    level.ExtensionsData.push_back({"Movements", {{R"({"count":20})", "CountVariable"}}});
    strategy.ApplyDifficulty(level);

    auto unlock = std::make_shared<integration::LevelUnlockConfigInitializer>(
        timers, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::LevelUnlockConfig), remote);
    unlock->InitializeAsync();
    auto progress = std::make_shared<ombrix::data::CoreDataModel>();
    progress->SetCurrentLevel(137);
    integration::LevelUnlockManager manager(unlock, progress, &clock);
    manager.SetUnlockedLevel(125);
    manager.CanUnlockNewLevels();
    manager.AreAllLevelsUnlocked();
    manager.NextUnlockRemainingTime();
    EmptyFolder(folder);
    return 0;
}

}  // namespace velmora::fuzz
