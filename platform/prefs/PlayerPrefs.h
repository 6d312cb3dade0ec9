#pragma once
// The engine's key-value preferences: integers, floats and texts by key, one store for the
// process. A key holds one kind; reading it as another kind, or a missing key, gives the
// default. The store lives in memory; bound to its file (Open), it is read from the file once
// and Save writes it back whole, so a value written in one run is read in the next. Tests and
// tools that never open a file keep their values to the run. Main-thread use only.
//
// The file is one JSON object in the data folder, written atomically with permissions 0600
// (the store holds the player's choices and the game's counters, nobody else's business):
//   {"player_sessions":{"string":"2"},"testButtons":{"int":1},"volume":{"float":0.5}}
// It is outside input when read: bounded in size, entries and key length, each value checked;
// a file that breaks a rule is set aside with one log line and the store starts empty.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class PlayerPrefs {
public:
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // "prefs.json" in the player's data folder.
    static std::filesystem::path DefaultFile();
    // Binds the store to the file and replaces what it holds by the file's values (none when
    // there is no file yet). A damaged file is set aside with one line; the store starts empty.
    static void Open(const std::filesystem::path& file);
    // Writes every value to the bound file; a failure is logged and the values stay in memory.
    // Without a bound file nothing is written. Answers whether the file now holds the store.
    static bool Save();
    // Save when a value has changed since the file was last written (a write that failed is
    // tried again at the next call). The game calls it at every frame's end, so a run that is
    // killed keeps what it counted up to its last frame.
    static bool SaveIfChanged();
    // Forgets the bound file, keeping the values (the end of a run, tests).
    static void Close();
};

// The file's text and its reading, apart from the store so that its rules can be checked alone.
struct PlayerPrefsFile {
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value>;

    // Bounds no real file comes near: the game keeps a few dozen short values. The JSON reading
    // bounds the entries of the one object as well.
    static constexpr size_t MaxFileBytes = 1024 * 1024;
    static constexpr size_t MaxKeyBytes = 256;
    static constexpr size_t MaxTextBytes = 64 * 1024;

    static std::string Write(const Values& values);
    // The values, or none with the reason in `error`.
    static std::optional<Values> Read(std::string_view text, std::string* error = nullptr);
};

}  // namespace platform
