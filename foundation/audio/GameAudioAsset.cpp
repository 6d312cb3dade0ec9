/*
 * Turns the stored JSON table into sound banks and a list of event files. Read locates and loads
 * the asset, then FromJson walks the banks, the sounds in each bank and finally the event files.
 * Entries are checked one at a time, so a bad one is skipped and the rest of the table still
 * loads. The result holds a GameAudio object in every case, empty if the table could not be used.
 */
#include "foundation/audio/GameAudioAsset.h"

#include <algorithm>
#include <cctype>

#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::audio {

namespace {

constexpr const char* LogPrefix = "GameAudio | ";

void Refuse(const std::string& why) { platform::Log::error(std::string(LogPrefix) + why); }

// The two lists of a stored dictionary, paired up to the shorter one.
size_t PairedCount(const platform::Json& dictionary, const platform::Json*& keys, const platform::Json*& values) {
    // Both pointers stay null when the lists are missing or malformed, and the count is then 0.
    // Callers may index them only below the returned count: 3 keys with 2 values give 2, and the
    // third key is never read.
    keys = nullptr;
    values = nullptr;
    if (!dictionary.is_object()) return 0;
    const auto k = dictionary.find("keyData");
    const auto v = dictionary.find("valueData");
    if (k == dictionary.end() || v == dictionary.end() || !k->is_array() || !v->is_array()) return 0;
    keys = &*k;
    values = &*v;
    return std::min(k->size(), v->size());
}

// A value of another type becomes empty text, which the callers refuse as a missing name, a
// malformed id or an empty path.
std::string TextOf(const platform::Json& value) { return value.is_string() ? value.get<std::string>() : std::string(); }

// A file named relative to the table's folder, never outside it.
bool StaysInFolder(const std::filesystem::path& relative) {
    if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
    // Compares whole path parts, so "a..b.wav" passes while "a/../b.wav" is refused, although it
    // would end up in the folder.
    for (const auto& part : relative)
        if (part == "..") return false;
    return true;
}

}  // namespace

std::optional<platform::audio::EventReference> GameAudioAsset::ParseEventId(const std::string& text) {
    platform::audio::EventReference reference;
    size_t digits = 0;
    for (char c : text) {
        if (c == '-') continue;
        // The limit is tested before the write, so the index digits / 2 never goes above 15.
        if (!std::isxdigit(static_cast<unsigned char>(c)) || digits >= 32) return std::nullopt;
        const int value = std::isdigit(static_cast<unsigned char>(c))
                              ? c - '0'
                              : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
        // Two digits fill one byte, the high half first: "1b" gives 0x01, then 0x01 << 4 | 11 =
        // 0x1b.
        reference.Guid[digits / 2] = static_cast<uint8_t>(reference.Guid[digits / 2] << 4 | value);
        ++digits;
    }
    // Text that is too short, empty text included, is no id.
    if (digits != 32) return std::nullopt;
    return reference;
}

GameAudioAsset GameAudioAsset::FromJson(const platform::Json& json, const std::filesystem::path& folder) {
    GameAudioAsset asset;
    if (!json.is_object()) {
        Refuse("the table is not an object: no sound banks");
        return asset;
    }
    // Counts the accepted sounds of all banks together, so MaxSounds limits the whole table and
    // not each bank.
    size_t sounds = 0;
    const platform::Json* banks = nullptr;
    const platform::Json* dictionaries = nullptr;
    const auto bankList = json.find("audioListDictionary");
    const size_t bankCount = bankList == json.end() ? 0 : PairedCount(*bankList, banks, dictionaries);
    if (bankCount > MaxBanks) Refuse("more than " + std::to_string(MaxBanks) + " banks: the rest are left out");
    for (size_t b = 0; b < std::min(bankCount, MaxBanks); ++b) {
        const std::string bankName = TextOf((*banks)[b]);
        const platform::Json& entry = (*dictionaries)[b];
        const platform::Json* names = nullptr;
        const platform::Json* ids = nullptr;
        // An entry that is not an object yields entry.end() too, so the one comparison below
        // covers both a wrong type and a missing key.
        const auto dictionary = entry.is_object() ? entry.find("soundDictionary") : entry.end();
        if (bankName.empty() || dictionary == entry.end()) {
            Refuse("bank " + std::to_string(b) + " has no name or no sound dictionary: left out");
            continue;
        }
        auto bank = std::make_shared<BankAudioDictionary>();
        // A malformed sound dictionary gives a count of 0, and the bank is then still added,
        // without sounds.
        const size_t count = PairedCount(*dictionary, names, ids);
        for (size_t s = 0; s < count; ++s) {
            const std::string soundName = TextOf((*names)[s]);
            const auto reference = ParseEventId(TextOf((*ids)[s]));
            if (soundName.empty() || !reference) {
                Refuse("sound " + std::to_string(s) + " of " + bankName + " has no name or no event id: left out");
                continue;
            }
            // The 4097th accepted sound trips this limit. The counter stays above MaxSounds, which
            // tells the outer loop to stop after it has stored the current, partly filled bank.
            if (++sounds > MaxSounds) {
                Refuse("more than " + std::to_string(MaxSounds) + " sounds: the rest are left out");
                break;
            }
            // A repeated name is not an error here, unlike in AddSoundToDictionary, which throws.
            bank->soundDictionary.insert_or_assign(soundName, *reference);
        }
        asset.audio->audioListDictionary.insert_or_assign(bankName, std::move(bank));
        if (sounds > MaxSounds) break;
    }
    const platform::Json* ids = nullptr;
    const platform::Json* paths = nullptr;
    const auto fileList = json.find("eventFiles");
    const size_t fileCount = fileList == json.end() ? 0 : PairedCount(*fileList, ids, paths);
    // Runs even if the bank loop stopped early, and does not check that a bank uses the event.
    for (size_t f = 0; f < std::min(fileCount, MaxSounds); ++f) {
        const auto reference = ParseEventId(TextOf((*ids)[f]));
        const std::filesystem::path relative(TextOf((*paths)[f]));
        if (!reference || !StaysInFolder(relative)) {
            Refuse("event file " + std::to_string(f) + " has no event id or leaves the sounds' folder: left out");
            continue;
        }
        asset.files.push_back({*reference, folder / relative});
    }
    return asset;
}

GameAudioAsset GameAudioAsset::Read(const platform::ContentStore& store) {
    const auto where = store.locate(AssetKey);
    if (!where) {
        Refuse("no sound banks are shipped");
        return {};
    }
    const platform::ContentJson loaded = store.loadJson(AssetKey);
    if (!loaded.ok()) {
        Refuse("the sound banks cannot be read: " + loaded.error);
        return {};
    }
    // The event files are named relative to the table, so its own file name is dropped:
    // "assets/sounds/GameAudio.json" gives "assets/sounds".
    return FromJson(loaded.json, where->parent_path());
}

}  // namespace ombrix::audio
