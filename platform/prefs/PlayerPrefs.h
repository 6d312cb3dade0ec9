#pragma once
// The engine's key-value preferences: integers, floats and texts by key, one store for the
// process. A key holds one kind; reading it as another kind, or a missing key, gives the
// default. This store keeps its values in memory for the run; writing them to the device
// belongs to the preferences file of the data layer. Main-thread use only.
#include <string>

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
};

}  // namespace platform
