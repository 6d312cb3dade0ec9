#include "platform/prefs/PlayerPrefs.h"

#include <map>
#include <variant>

namespace platform {

namespace {

using Value = std::variant<int, float, std::string>;

std::map<std::string, Value>& store() {
    static std::map<std::string, Value> values;
    return values;
}

template <class T>
T read(const std::string& key, const T& defaultValue) {
    const auto found = store().find(key);
    if (found == store().end()) return defaultValue;
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : defaultValue;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return read(key, defaultValue); }
void PlayerPrefs::SetInt(const std::string& key, int value) { store()[key] = value; }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return read(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { store()[key] = value; }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return read(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { store()[key] = value; }
bool PlayerPrefs::HasKey(const std::string& key) { return store().count(key) != 0; }
void PlayerPrefs::DeleteKey(const std::string& key) { store().erase(key); }
void PlayerPrefs::DeleteAll() { store().clear(); }

}  // namespace platform
