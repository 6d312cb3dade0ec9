// The shipped sound banks as the game reads them: every bank a feature plays from, each sound an
// event with a sound file of its own in the sounds' folder; and the table as outside input, whose
// damaged entries are left out with a line each.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/audio/GameAudioAsset.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace {

using ombrix::audio::BankAudioDictionary;
using ombrix::audio::GameAudioAsset;
using platform::audio::EventReference;

// A missing bank gives a null reference. For a sound missing from its bank this relies on GetSound
// answering with a null EventReference: an empty std::any or one of another type would make the
// cast throw std::bad_any_cast.
EventReference SoundOf(const GameAudioAsset& asset, const std::string& bank, const std::string& sound) {
    const auto dictionary = asset.audio->GetAudioDictionary(bank);
    if (!dictionary) return {};
    return std::any_cast<EventReference>(dictionary->GetSound(sound));
}

TEST(GameAudioAsset, TheShippedBanksHoldEverySoundWithAFileOfItsOwn) {
    platform::LogCapture log;
    // The path comes from the build, so the test reads the source tree's assets whatever directory
    // it is run from.
    const platform::ContentStore shipped({std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"});
    const GameAudioAsset asset = GameAudioAsset::Read(shipped);
    EXPECT_EQ(log.count(platform::LogLevel::Error), 0u);
    for (const char* bank : {"GamePlaySounds", "InOutSounds", "UISounds", "WinScreenSounds", "PlayOnSounds",
                             "ConceptSounds", "BackgroundSounds"})
        EXPECT_NE(asset.audio->GetAudioDictionary(bank), nullptr) << bank;
    // What the board, the flights, the buttons and the music ask for.
    EXPECT_FALSE(SoundOf(asset, "GamePlaySounds", "Swap").IsNull());
    EXPECT_FALSE(SoundOf(asset, "InOutSounds", "coinSound").IsNull());
    EXPECT_FALSE(SoundOf(asset, "UISounds", "buttonSound").IsNull());
    EXPECT_FALSE(SoundOf(asset, "BackgroundSounds", "mapBackgroundDefaultMusic").IsNull());
    // Guards against a reader that gives different names the same event, which the null checks
    // above would not notice.
    EXPECT_NE(SoundOf(asset, "GamePlaySounds", "Swap"), SoundOf(asset, "UISounds", "buttonSound"));
    // A set, because it is compared with the events that have files: an event used under two names
    // counts once, and a difference on either side breaks the equality.
    std::set<EventReference> events;
    for (const auto& bank : asset.audio->audioListDictionary)
        for (const auto& sound : static_cast<const BankAudioDictionary&>(*bank.second).soundDictionary)
            events.insert(sound.second);
    std::set<EventReference> withFiles;
    std::set<std::filesystem::path> files;
    for (const auto& file : asset.files) {
        EXPECT_TRUE(std::filesystem::is_regular_file(file.file)) << file.file;
        withFiles.insert(file.event);
        files.insert(file.file);
    }
    EXPECT_EQ(withFiles, events) << "every sound has its file and every file its sound";
    // A path listed twice enters the set once, so three entries with two distinct paths would give
    // 2 against 3.
    EXPECT_EQ(files.size(), asset.files.size()) << "no two sounds share a file";
}

// Every sound the code names is in the bank it is played from: a named constant of a sound
// (`ClaimSound = "InOutAndTick"`) is looked up in its file's bank constant (`SoundBank =
// "BattlePassSounds"`), else in its folder's when the folder names one bank, else in any bank. A
// sound missing from its bank is an error line each time it would play.
TEST(GameAudioAsset, EverySoundTheCodeNamesIsInTheBankItIsPlayedFrom) {
    namespace fs = std::filesystem;
    // Lookups that miss are part of the search below, so the log is captured but its lines are not
    // counted.
    platform::LogCapture quiet;
    const fs::path root(VELMORA_SOURCE_DIR);
    const platform::ContentStore shipped({root / "assets"});
    const GameAudioAsset asset = GameAudioAsset::Read(shipped);
    // The delimiter "re" is needed because the pattern itself contains a closing parenthesis
    // followed by a quote, which would end a plain raw string. Group 1 is the constant's name and
    // group 2 its value. Since \s also matches line breaks, a value written on the line after the
    // equals sign is found too.
    const std::regex constant(R"re(constexpr const char\*\s+(\w+)\s*=\s*"([^"]*)")re");
    struct Named {
        fs::path file;
        std::string name, value;
    };
    std::vector<Named> sounds;
    std::map<fs::path, std::set<std::string>> fileBanks, folderBanks;
    for (const char* folder : {"core", "decoration", "economy", "features", "foundation", "gameplay", "level_entry",
                               "map", "match3", "offers", "online", "store", "ui"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
            std::ifstream in(entry.path());
            std::stringstream text;
            text << in.rdbuf();
            // The text needs a variable of its own: the regex iterator and its matches point into
            // it and would dangle over a temporary.
            const std::string code = text.str();
            for (std::sregex_iterator it(code.begin(), code.end(), constant), end; it != end; ++it) {
                const std::string name = (*it)[1], value = (*it)[2];
                // A name ending in "Bank" is not enough; its value must also be a bank in the
                // asset. Otherwise the constant is not recorded and cannot narrow the search for a
                // sound.
                const bool bank = name.ends_with("Bank") && asset.audio->GetAudioDictionary(value) != nullptr;
                if (bank) {
                    fileBanks[entry.path()].insert(value);
                    folderBanks[entry.path().parent_path()].insert(value);
                } else if (name.size() > 5 && name.ends_with("Sound") && value.find('/') == std::string::npos &&
                           !value.empty()) {
                    // The length check asks for more than the bare word "Sound", and values with a
                    // slash or no text are passed over as not being sound names.
                    sounds.push_back({entry.path(), name, value});
                }
            }
        }
    // Without this floor, a pattern or folder list that no longer matches anything would leave the
    // loop below empty and the test green.
    ASSERT_GT(sounds.size(), 30u) << "the features' sounds are found";
    // A second pass, because a folder's banks are complete only after its files have all been
    // read.
    for (const auto& sound : sounds) {
        const auto& own = fileBanks[sound.file];
        // The folder counts only when the file names no bank. A file that names two keeps both, so
        // its size is 2 and its sounds are searched in every bank, even if the folder would have
        // given one.
        const auto& near = own.empty() ? folderBanks[sound.file.parent_path()] : own;
        bool held = false;
        if (near.size() == 1) {
            held = !SoundOf(asset, *near.begin(), sound.value).IsNull();
        } else {
            for (const auto& bank : asset.audio->audioListDictionary)
                held = held || !SoundOf(asset, bank.first, sound.value).IsNull();
        }
        EXPECT_TRUE(held) << sound.file.lexically_relative(root) << ": " << sound.name << " = \"" << sound.value
                          << "\" in " << (near.size() == 1 ? *near.begin() : std::string("any bank"));
    }
}

TEST(GameAudioAsset, DamagedEntriesAreLeftOutWithALineEach) {
    // Thirty-two hex digits in mixed case. The bad ids below are empty, too short, two digits too
    // long, and of the right length but with a "g" in it; the form with dashes is accepted.
    const std::string good = "0123456789abcdef0123456789ABCDEF";
    ASSERT_TRUE(GameAudioAsset::ParseEventId("01234567-89ab-cdef-0123-456789abcdef"));
    for (const char* bad : {"", "0123", "0123456789abcdef0123456789abcdef00", "0123456789abcdef0123456789abcdeg"})
        EXPECT_FALSE(GameAudioAsset::ParseEventId(bad)) << bad;
    // Keys and values are parallel lists matched by position: "UISounds" goes with the first
    // dictionary, the empty name with the second, and "Extra" has no value to go with.
    const platform::Json table = {
        {"audioListDictionary",
         {{"keyData", {"UISounds", "", "Extra"}},
          {"valueData",
           {{{"soundDictionary", {{"keyData", {"click", "", "boom"}}, {"valueData", {good, good, "nope"}}}}},
            {{"soundDictionary", {{"keyData", {"x"}}, {"valueData", {good}}}}}}}}},
        {"eventFiles",
         {{"keyData", {good, good, good, "nope"}},
          {"valueData", {"UISounds/click.wav", "../x.wav", "/etc/x.wav", "a.wav"}}}}};
    platform::LogCapture log;
    const GameAudioAsset asset = GameAudioAsset::FromJson(table, "/sounds");
    EXPECT_FALSE(SoundOf(asset, "UISounds", "click").IsNull());
    // Of the three sounds only "click" stays: the second has no name, and the id of "boom" cannot
    // be parsed.
    EXPECT_EQ(
        static_cast<const BankAudioDictionary&>(*asset.audio->GetAudioDictionary("UISounds")).soundDictionary.size(),
        1u);
    EXPECT_EQ(asset.audio->audioListDictionary.size(), 1u)
        << "a bank without a name, and the one beyond the values, are left out";
    // One of four files is kept. "../x.wav" would climb out of the sounds' folder, "/etc/x.wav" is
    // absolute and would replace it, and the last has an id that is not hex.
    ASSERT_EQ(asset.files.size(), 1u);
    EXPECT_EQ(asset.files[0].file, std::filesystem::path("/sounds/UISounds/click.wav"));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "GameAudio | "), 6u);
    // A table that is a list instead of an object does not throw: audio still exists and simply
    // holds no banks.
    EXPECT_EQ(GameAudioAsset::FromJson(platform::Json::array(), "/sounds").audio->audioListDictionary.size(), 0u);
}

}  // namespace
