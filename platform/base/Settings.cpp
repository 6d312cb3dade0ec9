#include "platform/base/Settings.h"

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

namespace platform {

std::filesystem::path assetRoot() {
    if (const char* env = std::getenv("VELMORA_ASSETS"); env != nullptr && *env != '\0') return env;
    return VELMORA_DEFAULT_ASSETS;
}

namespace {

struct SettingsCache {
    std::mutex mutex;
    std::map<std::string, std::optional<nlohmann::json>> groups;
};

SettingsCache& cache() {
    static SettingsCache c;
    return c;
}

std::string environmentName(const std::string& key) {
    std::string name = "VELMORA_";
    for (char c : key) {
        name += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return name;
}

const std::optional<nlohmann::json>& group(SettingsCache& c, const std::string& name) {
    auto it = c.groups.find(name);
    if (it != c.groups.end()) return it->second;
    std::optional<nlohmann::json> loaded;
    const auto path = assetRoot() / "settings" / (name + ".json");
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
            Log::error("Settings | " + path.string() + " cannot be read: " + e.what());
        }
    }
    return c.groups.emplace(name, std::move(loaded)).first->second;
}

}  // namespace

std::optional<std::string> Settings::get(const std::string& key) {
    if (const char* env = std::getenv(environmentName(key).c_str()); env != nullptr) return std::string(env);
    const auto dot = key.find('.');
    if (dot == std::string::npos) return std::nullopt;
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    const auto& doc = group(c, key.substr(0, dot));
    if (!doc) return std::nullopt;
    const auto it = doc->find(key.substr(dot + 1));
    if (it == doc->end() || it->is_null()) return std::nullopt;
    if (it->is_string()) return it->get<std::string>();
    return it->dump();
}

std::string Settings::getOr(const std::string& key, const std::string& fallback) {
    auto value = get(key);
    return value ? *value : fallback;
}

void Settings::reload() {
    auto& c = cache();
    std::lock_guard lock(c.mutex);
    c.groups.clear();
}

}  // namespace platform
