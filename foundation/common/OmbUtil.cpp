#include "foundation/common/OmbUtil.h"

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::utilities::common {

namespace {

constexpr const char* TestButtonsKey = "testButtons";
constexpr const char* PlatformName = "LinuxPlayer";

}  // namespace

// Read at every call, as the settings answer it: a value kept from the first call would keep a
// switch set later in the same process (a tester's run, a test) from ever being seen.
bool OmbUtil::IsEditorOrDevBuild() { return platform::Settings::developmentBuild(); }

bool OmbUtil::IsEditor() { return false; }

bool OmbUtil::IsTestUser() { return platform::PlayerPrefs::GetInt(TestButtonsKey, 0) == 1; }

const std::function<void()>& OmbUtil::DoNothing() {
    static const std::function<void()> action = [] {};
    return action;
}

void OmbUtil::LogOnce(bool& condition, const std::string& message, const void*) {
    if (condition) return;
    platform::Log::info(message);
    condition = true;
}

void OmbUtil::LogOrError(const std::string& message, bool isError) {
    if (isError) {
        platform::Log::error(message);
    } else {
        platform::Log::info(message);
    }
}

void OmbUtil::LogOrError(const std::string& message, const void*, bool isError) { LogOrError(message, isError); }

void OmbUtil::ShowHiddenObjects() {
    platform::Log::warning(
        fmt::format(fmt::runtime("ShowHiddenObjects is an editor function. It is being called on {0}."), PlatformName));
}

}  // namespace ombrix::utilities::common
