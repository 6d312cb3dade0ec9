#pragma once
// Sets an environment override of a setting for a test's life ("content.serverUrl" is the
// variable VELMORA_CONTENT_SERVERURL).
#include <stdlib.h>
#include <string>

#include "platform/base/Settings.h"

namespace velmora_test {

class ScopedSetting {
public:
    ScopedSetting(const char* variable, const std::string& value) : variable_(variable) {
        ::setenv(variable, value.c_str(), 1);
        platform::Settings::reload();
    }
    ~ScopedSetting() {
        ::unsetenv(variable_);
        platform::Settings::reload();
    }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;

private:
    const char* variable_;
};

}  // namespace velmora_test
