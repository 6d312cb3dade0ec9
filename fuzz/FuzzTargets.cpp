#include "fuzz/FuzzTargets.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Serializator.h"
#include "fuzz/FuzzInput.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/level/LevelValidation.h"
#include "match3/runtime/util/CryptUtils.h"
#include "platform/base/Log.h"

namespace velmora::fuzz {

namespace {

using ombrix::gameplay::match3::GameplayPrefabsContainer;

const GameplayPrefabsContainer& ShippedTemplates() {
    static const std::shared_ptr<GameplayPrefabsContainer> container = [] {
        auto store = std::make_shared<platform::ContentStore>(
            std::vector<std::filesystem::path>{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"});
        ombrix::gameplay::match3::GameplayPrefabsContainerLoader loader(store);
        auto loaded = loader.Load();
        return loaded ? loaded : std::make_shared<GameplayPrefabsContainer>();
    }();
    return *container;
}

}  // namespace

int ReaderInput(const uint8_t* data, size_t size) {
    Quiet();
    using brintel::serialization::Reader;
    const Reader reader(TextOf(data, size));
    reader.Read<std::string>("type");
    reader.Read<int32_t>(0);
    reader.ReadCollection<std::string>("items");
    for (int i = 0; i < reader.Count(); ++i) {
        if (auto child = Reader(reader.Data().childs[static_cast<size_t>(i)]); child.Count() > 0)
            child.ReadSerializable();
    }
    reader.ReadSerializable();
    return 0;
}

int LevelJsonInput(const uint8_t* data, size_t size) {
    Quiet();
    const auto& templates = ShippedTemplates();
    platform::LogCapture quiet;
    // The text road: the same size and depth bounds a level file passes before it is read.
    ombrix::gameplay::match3::LoadLevelFromJsonText(TextOf(data, size), "Level_1", templates);
    return 0;
}

int CommandLineInput(const uint8_t* data, size_t size) {
    Quiet();
    std::vector<std::string> arguments;
    std::string current;
    for (const char c : TextOf(data, size)) {
        if (c == '\0') {
            arguments.push_back(std::move(current));
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) arguments.push_back(std::move(current));
    auto line = app::CommandLine::Parse(arguments);
    // Playing a level takes thousands of frames; an assets folder that is not there keeps the
    // run to the refusal of the level, which is the road outside input can reach quickly.
    line.options.assets = "/nonexistent/velmora-fuzz-assets";
    std::ostringstream out, err;
    platform::LogCapture quiet;
    app::Run(line, out, err);
    return 0;
}

int DecryptInput(const uint8_t* data, size_t size) {
    Quiet();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);
    using ombrix::gameplay::match3::CryptUtils;
    CryptUtils::Decrypt(text, std::string("velmora fuzz"));
    if (size >= 48) {
        // The first 48 bytes as a raw key and IV, the rest as the Base64 text.
        const std::vector<uint8_t> key(data, data + 32);
        const std::vector<uint8_t> iv(data + 32, data + 48);
        CryptUtils::Decrypt(text.substr(48), key, iv);
    }
    return 0;
}

Entry EntryNamed(std::string_view name) {
    if (name == "reader") return ReaderInput;
    if (name == "level_json") return LevelJsonInput;
    if (name == "command_line") return CommandLineInput;
    if (name == "decrypt") return DecryptInput;
    if (name == "model_file") return ModelFileInput;
    if (name == "config_record") return ConfigRecordInput;
    if (name == "sntp_reply") return SntpReplyInput;
    if (name == "localization") return LocalizationTableInput;
    if (name == "date_text") return DateTextInput;
    if (name == "download_path") return DownloadPathInput;
    if (name == "content_catalog") return ContentCatalogInput;
    if (name == "prefs_file") return PrefsFileInput;
    return nullptr;
}

}  // namespace velmora::fuzz
