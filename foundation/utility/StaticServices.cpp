/*
 * Answers questions about the running platform and a file's age, and runs callbacks for profiling
 * or timing. File times pass from the file clock through system time to whole microseconds before
 * they become a DateTime. Both timers read a clock on either side of the action and turn the
 * difference into ticks of 100 nanoseconds.
 */
#include "foundation/utility/StaticServices.h"

#include <stdexcept>
#include <system_error>

#include "foundation/time/Common.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/scene/Application.h"

namespace ombrix::utility {

namespace {

constexpr int64_t TicksPerMicrosecond = 10;

const char* platformName(platform::RuntimePlatform runtime) {
    switch (runtime) {
        case platform::RuntimePlatform::Android: return "Android";
        case platform::RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
        default: return "LinuxPlayer";
    }
}

}  // namespace

std::string AppVariables::MarketUri() {
    const auto runtime = platform::Application::platform();
    if (runtime == platform::RuntimePlatform::Android)
        return "market://details?id=" + platform::Settings::getOr("build.applicationIdentifier", "");
    if (runtime == platform::RuntimePlatform::IPhonePlayer) return platform::Settings::getOr("build.iosStoreUrl", "");
    platform::Log::info(std::string("Market URI not set for platform: ") + platformName(runtime));
    return {};
}

std::string AppVariables::PlatformName() { return platformName(platform::Application::platform()); }

bool FileLastModifiedDateFinder::TryGetFileLastModifiedTimeUtc(const std::filesystem::path& path,
                                                               platform::DateTime& result) {
    // Set before the checks, so a false return leaves the epoch here and not the caller's old
    // value.
    result = utilities::common::Common::UnixEpoch();
    std::error_code error;
    // With the error_code overload a missing file or a directory ends in false, not an exception.
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto written = std::filesystem::last_write_time(path, error);
    if (error) return false;
    const auto system = std::chrono::file_clock::to_sys(written);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(system.time_since_epoch()).count();
    result = platform::DateTime::FromUnixMicrosUtc(micros);
    return true;
}

PerformanceUtility::MethodData::MethodData(std::function<void()> target, std::string name)
    : Name(std::move(name)), Target(std::move(target)) {
    // Tests the member, since the parameter has already been moved from.
    if (!Target) throw std::invalid_argument("Value cannot be null. (Parameter 'target')");
}

void PerformanceUtility::Profile(const std::string&, int iterations, const std::vector<MethodData>& methods) {
    for (const auto& method : methods) {
        // This run is outside the count: 3 iterations make four calls, and zero or fewer still
        // make one.
        method.Target();
        for (int i = 0; i < iterations; ++i) method.Target();
    }
}

Timed Timed::Create(const std::function<void()>& action) {
    const auto& clock = platform::ambientClock();
    const int64_t before = clock.wallMicros();
    action();
    // A difference of 250 microseconds becomes 2,500 ticks; if the action throws, no result is
    // made.
    return {platform::TimeSpan(TicksPerMicrosecond * (clock.wallMicros() - before))};
}

Timed Timed::CreateAccurate(const std::function<void()>& action) {
    const auto before = std::chrono::steady_clock::now();
    action();
    const auto elapsed = std::chrono::steady_clock::now() - before;
    // The steady clock never runs backwards, so this is not negative; integer division drops part
    // ticks, so 1,250 nanoseconds give 12.
    return {platform::TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100)};
}

}  // namespace ombrix::utility
