/*
 * Looks up a setting by its dotted key, first in an environment variable where the key allows
 * that, then in a JSON file named after the part before the first dot. Parsed files stay in two
 * maps behind one mutex, one for the asset root and one for the default folder, until reload
 * empties them. The development switch decides whether the test panel's keys may be overridden, so
 * get calls developmentBuild, which calls get again; the switch's own branch ends that recursion.
 */
#include "platform/base/Settings.h"

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

#ifndef VELMORA_DEFAULT_ASSETS
#define VELMORA_DEFAULT_ASSETS "assets"
#endif
#ifndef VELMORA_TESTER_SWITCHES
#define VELMORA_TESTER_SWITCHES 0
#endif

namespace platform {

std::filesystem::path assetRoot() {
    // An empty variable counts as unset.
    if (const char* env = std::getenv("VELMORA_ASSETS"); env != nullptr && *env != '\0') return env;
    return VELMORA_DEFAULT_ASSETS;
}

namespace {

struct SettingsCache {
    std::mutex mutex;
    // An empty optional marks a file that was absent or unusable, so it is not opened or reported
    // again before a reload.
    std::map<std::string, std::optional<nlohmann::json>> groups;
    // The groups as the game shipped them, for the testers' switches.
    std::map<std::string, std::optional<nlohmann::json>> shipped;
};

constexpr const char* DevelopmentSwitch = "build.developmentBuild";

// Keys that unlock the test panel; outside a development build only the shipped files hold them.
bool unlocksTestPanel(const std::string& key) {
    return key == "devtools.PasswordTestHash" || key == "devtools.buttonSequence";
}

std::atomic<bool>& testerSwitches() {
    static std::atomic<bool> builtIn{VELMORA_TESTER_SWITCHES != 0};
    return builtIn;
}

SettingsCache& cache() {
    static SettingsCache c;
    return c;
}

std::string environmentName(const std::string& key) {
    std::string name = "VELMORA_";
    for (char c : key) {
        // The key audio.music-volume becomes VELMORA_AUDIO_MUSIC_VOLUME. The cast matters because
        // toupper is undefined for negative char values.
        name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

const std::optional<nlohmann::json>& group(std::map<std::string, std::optional<nlohmann::json>>& groups,
                                           const std::filesystem::path& root, const std::string& name) {
    // The caller must hold the cache mutex. Entries are found by name alone, so a changed root
    // does not affect a group already loaded.
    auto it = groups.find(name);
    if (it != groups.end()) return it->second;
    std::optional<nlohmann::json> loaded;
    const auto path = root / "settings" / (name + ".json");
    std::ifstream in(path);
    if (in) {
        try {
            auto doc = nlohmann::json::parse(in);
            if (doc.is_object()) {
                loaded = std::move(doc);
            } else {
                Log::error("Settings | " + path.string() + " is not a JSON object");
            }
        } catch (const std::exception& e) {
            // Logged while the cache mutex is held, so a log sink must not read settings.
            Log::error("Settings | " + path.string() + " cannot be read: " + e.what());
        }
    }
    return groups.emplace(name, std::move(loaded)).first->second;
}

// The key's value in a settings file (the player's asset folder or the shipped one).
std::optional<std::string> fromFile(const std::string& key, bool shippedOnly) {
    // Only the first dot splits: a.b.c looks for the member "b.c" in a.json, not for a nested
    // object.
    const auto dot = key.find('.');
    if (dot == std::string::npos) return std::nullopt;
    auto& c = cache();
    // Held to the end, because doc refers into a map that reload clears.
    std::lock_guard lock(c.mutex);
    const auto& doc = shippedOnly ? group(c.shipped, VELMORA_DEFAULT_ASSETS, key.substr(0, dot))
                                  : group(c.groups, assetRoot(), key.substr(0, dot));
    if (!doc) return std::nullopt;
    const auto it = doc->find(key.substr(dot + 1));
    if (it == doc->end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    // Other values come back as JSON text, so the boolean true reads as "true".
    return it->dump();
}

}  // namespace

std::optional<std::string> Settings::get(const std::string& key) {
    // The development switch is the shipped file's, or a tester's build's environment; never an
    // asset folder named by VELMORA_ASSETS.
    const bool fromEnvironment =
        key == DevelopmentSwitch ? testerSwitchesBuiltIn() : !(unlocksTestPanel(key) && !developmentBuild());
    // An ordinary key may come from the environment or the asset root, and so may a panel key in a
    // development build. Otherwise a panel key has the shipped file alone, and the switch uses
    // that file even when its variable is allowed but unset.
    const bool shippedOnly = key == DevelopmentSwitch || !fromEnvironment;
    if (fromEnvironment)
        if (const char* env = std::getenv(environmentName(key).c_str()); env != nullptr) return std::string(env);
    return fromFile(key, shippedOnly);
}

// Only the exact text "true" counts, from a JSON boolean or a string; 1 or "True" does not.
bool Settings::developmentBuild() { return get(DevelopmentSwitch).value_or("false") == "true"; }

bool Settings::testerSwitchesBuiltIn() { return testerSwitches().load(); }

void Settings::setTesterSwitchesForTests(bool builtIn) { testerSwitches().store(builtIn); }

std::string Settings::getOr(const std::string& key, const std::string& fallback) {
    auto value = get(key);
    return value ? *value : fallback;
}

void Settings::reload() {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    c.groups.clear();
    c.shipped.clear();
}

}  // namespace platform
