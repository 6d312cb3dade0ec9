/*
 * Turns arbitrary bytes into calls on the game's own parsers, loaders and runners, and treats a
 * normal return as success whether the input was accepted or refused. Each entry silences the
 * console, views the bytes as text and passes them on, mostly dropping the result, since the run
 * itself is the test. Two helpers carry state between calls: the shipped templates, loaded once
 * per process, and the registry of live contexts, searched for boards after a played loop. A
 * lookup by name hands out these entries together with the others the header declares.
 */
#include "fuzz/FuzzTargets.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "app/headless/HeadlessGame.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Serializator.h"
#include "fuzz/FuzzInput.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/LevelValidation.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/util/CryptUtils.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace velmora::fuzz {

namespace {

using ombrix::gameplay::match3::GameplayPrefabsContainer;

// The static pointer owns the container for the life of the process, so the returned reference
// stays valid and only the first input pays for the load. The assets are read from the source
// tree.
const GameplayPrefabsContainer& ShippedTemplates() {
    static const std::shared_ptr<GameplayPrefabsContainer> container = [] {
        auto store = std::make_shared<platform::ContentStore>(
            std::vector<std::filesystem::path>{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"});
        ombrix::gameplay::match3::GameplayPrefabsContainerLoader loader(store);
        auto loaded = loader.Load();
        // A null load is replaced by an empty container, so the dereference below is always valid;
        // levels are then read against no templates.
        return loaded ? loaded : std::make_shared<GameplayPrefabsContainer>();
    }();
    return *container;
}

// Counts over the whole process, not per game: a context without a Field adds nothing, and a board
// held by anyone else is counted too.
size_t LiveBoards() {
    size_t boards = 0;
    for (const auto& context : ombrix::gameplay::match3::LiveContext::Contexts())
        if (context->GetArgument<ombrix::gameplay::match3::Field>()) ++boards;
    return boards;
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
        // A child that has no children of its own is not read as an object.
        if (auto child = Reader(reader.Data().childs[static_cast<size_t>(i)]); child.Count() > 0)
            child.ReadSerializable();
    }
    reader.ReadSerializable();
    return 0;
}

int LevelJsonInput(const uint8_t* data, size_t size) {
    Quiet();
    // Fetched before the log capture begins, so the one-time load runs outside it.
    const auto& templates = ShippedTemplates();
    platform::LogCapture quiet;
    // The text road: the same size and depth bounds a level file passes before it is read.
    ombrix::gameplay::match3::LoadLevelFromJsonText(TextOf(data, size), "Level_1", templates);
    return 0;
}

// A NUL ends an argument, so "a\0\0b" gives "a", "" and "b", while "a\0" gives just "a".
int CommandLineInput(const uint8_t* data, size_t size) {
    Quiet();
    std::vector<std::string> arguments;
    std::string current;
    for (const char c : TextOf(data, size)) {
        if (c == '\0') {
            arguments.push_back(std::move(current));
            // A moved-from string has unspecified contents, so it is cleared before the next
            // argument is gathered.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) arguments.push_back(std::move(current));
    // The assets path is overwritten after parsing, so no argument in the input can choose another
    // folder.
    auto line = app::CommandLine::Parse(arguments);
    // Playing a level takes thousands of frames; an assets folder that is not there keeps the
    // run to the refusal of the level, which is the road outside input can reach quickly.
    line.options.assets = "/nonexistent/velmora-fuzz-assets";
    // The run writes into these strings, which are dropped on return.
    std::ostringstream out, err;
    platform::LogCapture quiet;
    app::Run(line, out, err);
    return 0;
}

// One input serves both key forms; the text-key call takes all of it, including the bytes later
// used as key and IV.
int DecryptInput(const uint8_t* data, size_t size) {
    Quiet();
    platform::LogCapture quiet;
    const std::string_view text = TextOf(data, size);
    using ombrix::gameplay::match3::CryptUtils;
    CryptUtils::Decrypt(text, std::string("velmora fuzz"));
    // 32 key bytes plus 16 IV bytes make 48. A shorter input would be read past its end here; one
    // of exactly 48 decrypts an empty text.
    if (size >= 48) {
        // The first 48 bytes as a raw key and IV, the rest as the Base64 text.
        const std::vector<uint8_t> key(data, data + 32);
        const std::vector<uint8_t> iv(data + 32, data + 48);
        CryptUtils::Decrypt(text.substr(48), key, iv);
    }
    return 0;
}

int GameLoopTemplateInput(const uint8_t* data, size_t size) {
    // A play of the first level reaches its boards in a few hundred frames; the bound keeps one
    // input to a fraction of a second.
    constexpr int64_t playFrames = 400;
    Quiet();
    platform::LogCapture quiet;
    const auto parsed = platform::parseJsonText(TextOf(data, size));
    // Text that is not JSON, or JSON that is no template, is an ordinary refusal and ends the
    // input before any game is built.
    if (!parsed.ok()) return 0;
    auto loop = ombrix::gameplay::loop::GameLoopTemplate::Parse(parsed.json);
    if (!loop) return 0;
    {
        // The inner block destroys the game and its options before the boards are counted. Without
        // it, the boards of a game still alive would be taken for leftovers and abort a good run.
        app::GameOptions options;
        options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        options.maxFrames = playFrames;
        options.loop = std::move(loop);
        app::HeadlessGame game(options);
        // A game that fails to load is never stepped, but its boards are still counted after
        // teardown.
        if (game.Load())
            for (int64_t frame = 0; frame < playFrames && !game.Ended(); ++frame) game.Step();
    }
    // The registry of live contexts points at every board still alive, so a board the game left
    // behind is no leak the sanitizer reports: it is counted here instead.
    if (const size_t left = LiveBoards(); left != 0) {
        // Printed straight to stderr, as console logging is off. The abort stops at the first
        // offending input, so a leftover board is not blamed on a later one.
        std::fprintf(stderr, "%zu boards outlived the game that built them\n", left);
        std::abort();
    }
    return 0;
}

// The match is exact and case-sensitive, and an unknown or empty name gives a null pointer, so
// check the result before calling it. A new target needs a line here besides its declaration.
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
    if (name == "game_loop_template") return GameLoopTemplateInput;
    if (name == "remote_config_reply") return RemoteConfigReplyInput;
    if (name == "live_event_schedule") return LiveEventScheduleInput;
    if (name == "win_streak_record") return WinStreakRecordInput;
    if (name == "endless_treasure_record") return EndlessTreasureRecordInput;
    if (name == "tutorial_schedule") return TutorialScheduleInput;
    if (name == "tutorial_container") return TutorialContainerInput;
    if (name == "game_server_reply") return GameServerReplyInput;
    if (name == "tournament_reply") return TournamentReplyInput;
    if (name == "cloud_save_value") return CloudSaveValueInput;
    if (name == "room_assets") return RoomAssetsInput;
    if (name == "image_file") return ImageFileInput;
    if (name == "dialogue_database") return DialogueDatabaseInput;
    if (name == "rate_us_record") return RateUsRecordInput;
    if (name == "feature_records") return FeatureRecordsInput;
    if (name == "reward_tables") return RewardTablesInput;
    if (name == "campaign_records") return CampaignRecordsInput;
    if (name == "store_rewards_records") return StoreRewardsRecordsInput;
    if (name == "purchase_records") return PurchaseRecordsInput;
    if (name == "level_progression_records") return LevelProgressionRecordsInput;
    if (name == "haptic_pattern") return HapticPatternInput;
    if (name == "mail_address") return MailAddressInput;
    if (name == "console_line") return ConsoleLineInput;
    return nullptr;
}

}  // namespace velmora::fuzz
