#pragma once
// A setting overridden by its environment variable while the object lives ("content.serverUrl"
// is VELMORA_CONTENT_SERVERURL); the previous value, or its absence, is put back when it dies.
#include <cctype>
#include <optional>
#include <stdlib.h>
#include <string>

namespace velmora_test {

class ScopedSetting {
public:
    ScopedSetting(const std::string& key, const std::string& value) {
        name_ = "VELMORA_";
        for (char c : key)
            name_ += (c == '.' || c == '-') ? '_' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (const char* previous = std::getenv(name_.c_str())) previous_ = previous;
        ::setenv(name_.c_str(), value.c_str(), 1);
    }
    ~ScopedSetting() {
        if (previous_)
            ::setenv(name_.c_str(), previous_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    std::string name_;
    std::optional<std::string> previous_;
};

}  // namespace velmora_test
