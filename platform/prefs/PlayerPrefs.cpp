/*
 * Keeps typed values by key in one process-wide store and carries them to and from a JSON file.
 * Open starts a fresh store, binds the path and fills it through PlayerPrefsFile::Read; the
 * setters and deletes then work in memory and mark the store changed. Save turns the whole store
 * into text and replaces the file, and SaveIfChanged does so only when that mark is set. A file
 * the system could not read blocks saving until the store is opened again or closed, whereas a
 * damaged one is moved aside. Nothing here takes a lock.
 */
#include "platform/prefs/PlayerPrefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"
#include "platform/json/Json.h"

namespace platform {

namespace {

using Values = PlayerPrefsFile::Values;

// The owner-only permissions of the file.
constexpr unsigned PrivateFileMode = 0600;

// The kinds' member names in the file.
constexpr const char* IntKind = "int";
constexpr const char* FloatKind = "float";
constexpr const char* StringKind = "string";

// JSON has no word for these; they are kept as texts in the float's place.
constexpr const char* NotANumber = "nan";
constexpr const char* Infinite = "inf";
constexpr const char* NegativeInfinite = "-inf";

struct Store {
    Values values;
    // Empty until Open and again after Close; Save and SaveIfChanged do nothing without it.
    std::optional<std::filesystem::path> file;
    // The file could not be read this run (the system's fault, not the file's): it may hold
    // everything, so it is not written over until a later run has read it.
    bool leftUnread = false;
    // Keeps Save from logging the same refusal at every call; Open and Close reset it.
    bool refusalLogged = false;
    // A value changed since the file was last written.
    bool changed = false;
};

Store& store() {
    // Built at the first use, so a caller that runs during static initialisation also finds it
    // ready.
    static Store state;
    return state;
}

template <class T>
T read(const std::string& key, const T& defaultValue) {
    const auto found = store().values.find(key);
    if (found == store().values.end()) return defaultValue;
    // The kinds are not converted into each other: a key set to the integer 1 gives GetFloat its
    // default, not 1.0.
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

Json floatJson(float value) {
    if (std::isnan(value)) return NotANumber;
    if (std::isinf(value)) return value > 0 ? Infinite : NegativeInfinite;
    // Every float fits a double exactly, so the value written is the value read back.
    return static_cast<double>(value);
}

std::optional<float> floatOf(const Json& json) {
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == NotANumber) return std::numeric_limits<float>::quiet_NaN();
        if (text == Infinite) return std::numeric_limits<float>::infinity();
        if (text == NegativeInfinite) return -std::numeric_limits<float>::infinity();
        return std::nullopt;
    }
    // Whole numbers pass too, so {"float":1} reads as 1.0.
    if (!json.is_number()) return std::nullopt;
    const double value = json.get<double>();
    // The range is checked before the cast, because converting a double beyond the float range is
    // undefined. 1e39 is refused, as the largest float is about 3.4e38.
    if (!std::isfinite(value) || std::abs(value) > std::numeric_limits<float>::max()) return std::nullopt;
    return static_cast<float>(value);
}

std::optional<int> intOf(const Json& json) {
    // Unsigned numbers come first because the JSON library counts them as integers too. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range check below.
    if (json.is_number_unsigned()) {
        const auto value = json.get<uint64_t>();
        if (value > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(value);
    }
    // A number written with a fraction, even 1.0, is not an integer to the JSON library and is
    // refused.
    if (!json.is_number_integer()) return std::nullopt;
    const auto value = json.get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// One entry's value: an object with exactly one member naming its kind.
std::optional<PlayerPrefsFile::Value> valueOf(const Json& entry, std::string& error) {
    // The size check also guarantees that the first member taken below exists.
    if (!entry.is_object() || entry.size() != 1) {
        error = "is not an object of one kind";
        return std::nullopt;
    }
    const auto member = entry.begin();
    const std::string& kind = member.key();
    const Json& value = member.value();
    if (kind == IntKind) {
        if (auto number = intOf(value)) return *number;
        // The reasons are sentence ends: Read puts the key in front, which gives: the value of
        // "volume" is no float.
        error = "is no 32-bit integer";
    } else if (kind == FloatKind) {
        if (auto number = floatOf(value)) return *number;
        error = "is no float";
    } else if (kind == StringKind) {
        if (value.is_string() && value.get_ref<const std::string&>().size() <= PlayerPrefsFile::MaxTextBytes)
            return value.get<std::string>();
        error = "is no text of at most " + std::to_string(PlayerPrefsFile::MaxTextBytes) + " bytes";
    } else {
        // The kind comes from the file and may be very long, so only its first 256 bytes go into
        // the message.
        error = "has the unknown kind \"" + kind.substr(0, PlayerPrefsFile::MaxKeyBytes) + "\"";
    }
    return std::nullopt;
}

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

std::string PlayerPrefsFile::Write(const Values& values) {
    Json out = Json::object();
    for (const auto& [key, value] : values) {
        // The variant's held type picks the member name, so the kind survives the trip through the
        // file.
        if (const int* number = std::get_if<int>(&value)) {
            out[key] = Json{{IntKind, *number}};
        } else if (const float* real = std::get_if<float>(&value)) {
            out[key] = Json{{FloatKind, floatJson(*real)}};
        } else {
            out[key] = Json{{StringKind, std::get<std::string>(value)}};
        }
    }
    return dumpJson(out);
}

std::optional<Values> PlayerPrefsFile::Read(std::string_view text, std::string* error) {
    // Checked before parsing, so an oversized text costs no parsing work.
    if (text.size() > MaxFileBytes) {
        fail(error, "it holds " + std::to_string(text.size()) + " bytes, more than the " +
                        std::to_string(MaxFileBytes) + " it may");
        return std::nullopt;
    }
    const auto parsed = parseJsonText(text);
    if (!parsed.ok()) {
        fail(error, "its text " + parsed.error);
        return std::nullopt;
    }
    if (!parsed.json.is_object()) {
        fail(error, "its text is not a JSON object");
        return std::nullopt;
    }
    Values values;
    for (const auto& [key, entry] : parsed.json.items()) {
        if (key.empty() || key.size() > MaxKeyBytes) {
            fail(error, "a key is empty or longer than " + std::to_string(MaxKeyBytes) + " bytes");
            return std::nullopt;
        }
        std::string reason;
        auto value = valueOf(entry, reason);
        // One bad entry refuses the whole file; the values read so far are dropped with the local
        // map.
        if (!value) {
            fail(error, "the value of \"" + key + "\" " + reason);
            return std::nullopt;
        }
        values[key] = std::move(*value);
    }
    return values;
}

namespace {

void put(const std::string& key, PlayerPrefsFile::Value value) {
    Store& state = store();
    // Passes the value as a copy, so it is still intact for the comparison and the move when the
    // key already exists.
    auto [entry, added] = state.values.try_emplace(key, value);
    if (!added) {
        // Setting an equal value again leaves the store unchanged and spares a write. Variants of
        // different kinds are unequal, so replacing the integer 1 by the float 1.0 does count as a
        // change.
        if (entry->second == value) return;
        entry->second = std::move(value);
    }
    state.changed = true;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return read(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { put(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return read(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { put(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return read(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { put(key, value); }
bool PlayerPrefs::HasKey(const std::string& key) { return store().values.count(key) != 0; }
void PlayerPrefs::DeleteKey(const std::string& key) {
    if (store().values.erase(key) != 0) store().changed = true;
}
void PlayerPrefs::DeleteAll() {
    Store& state = store();
    // Asked before the clear, since afterwards an empty store could not tell whether it had held
    // anything.
    if (!state.values.empty()) state.changed = true;
    state.values.clear();
}

std::filesystem::path PlayerPrefs::DefaultFile() { return files::persistentDataPath() / "prefs.json"; }

void PlayerPrefs::Open(const std::filesystem::path& file) {
    Store& state = store();
    // Values set before Open are dropped along with the changed mark and the flags of an earlier
    // file.
    state = Store{};
    state.file = file;
    std::error_code missing;
    // Leaves only when the file is surely absent. If the check itself fails, the read below finds
    // out why. The path is already bound, so the first Save creates the file.
    if (!std::filesystem::exists(file, missing) && !missing) return;
    const std::string name = file.filename().string();
    const auto text = files::readTextFile(file, PlayerPrefsFile::MaxFileBytes);
    if (text.unreadable) {
        state.leftUnread = true;
        Log::error("The preferences file " + name + " cannot be read (" + text.error +
                   "); it is left as it is, and the preferences start empty for this run without saving over it.");
        return;
    }
    // Holds the reading error when there is no text; when there is one, Read replaces it with the
    // rule that was broken.
    std::string reason = text.error;
    if (text.text) {
        if (auto values = PlayerPrefsFile::Read(*text.text, &reason)) {
            state.values = std::move(*values);
            return;
        }
    }
    const auto kept = files::setAside(file);
    const std::string where = kept ? "it was kept as " + kept->filename().string() : "it could not be moved aside";
    Log::error("The preferences file " + name + " is damaged (" + reason + "); " + where +
               " and the preferences start empty.");
}

bool PlayerPrefs::Save() {
    Store& state = store();
    if (!state.file) return false;
    // Writing here would replace a file that may hold all the player's values with a store that
    // started empty.
    if (state.leftUnread) {
        if (!state.refusalLogged)
            Log::error("The preferences are not saved: " + state.file->filename().string() +
                       " could not be read in this run, so it is not written over.");
        state.refusalLogged = true;
        return false;
    }
    const auto error =
        files::writeTextFileAtomically(*state.file, PlayerPrefsFile::Write(state.values), {}, PrivateFileMode);
    if (error.empty()) {
        // Cleared only after a successful write, so a failed one is tried again by the next
        // SaveIfChanged.
        state.changed = false;
        return true;
    }
    Log::error("The preferences could not be saved: " + error);
    return false;
}

bool PlayerPrefs::SaveIfChanged() {
    const Store& state = store();
    // Tests leftUnread itself, so a call at every frame does not even reach Save's refusal. False
    // means that nothing was written, whether for lack of need or through failure.
    if (!state.file || !state.changed || state.leftUnread) return false;
    return Save();
}

void PlayerPrefs::Close() {
    // Does not save: pending changes stay in memory with their mark, and Open would discard them.
    Store& state = store();
    state.file.reset();
    state.leftUnread = false;
    state.refusalLogged = false;
}

}  // namespace platform
