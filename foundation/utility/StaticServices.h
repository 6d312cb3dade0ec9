#pragma once
// Small static services: the store link of the app, a file's last write time, repeated runs of
// actions for profiling, and the run time of an action or function.
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::utility {

class AppVariables {
public:
    // "market://details?id=" and the setting "build.applicationIdentifier" on Android, the
    // setting "build.iosStoreUrl" on iOS, and empty (logged) anywhere else.
    static std::string MarketUri();
    // The engine's name of the running platform ("LinuxPlayer" here).
    static std::string PlatformName();
};

class FileLastModifiedDateFinder {
public:
    // The file's last write time in UTC, or the Unix epoch when there is no such file.
    static bool TryGetFileLastModifiedTimeUtc(const std::filesystem::path& path, platform::DateTime& result);
};

class PerformanceUtility {
public:
    class MethodData final {
    public:
        // A missing target is an argument error naming "target".
        explicit MethodData(std::function<void()> target, std::string name = {});
        std::string Name;
        std::function<void()> Target;
    };
    // Runs each target once, then `iterations` times more; the prefix and names are kept for
    // reports, which this build does not make.
    static void Profile(const std::string& prefix, int iterations, const std::vector<MethodData>& methods);
    static void Profile(const std::string& prefix, const std::vector<MethodData>& methods) {
        Profile(prefix, 1, methods);
    }
};

// How long a run took: Create by the wall clock, CreateAccurate by a high-resolution stopwatch.
class Timed final {
public:
    platform::TimeSpan ElapsedTime;

    static Timed Create(const std::function<void()>& action);
    static Timed CreateAccurate(const std::function<void()>& action);
};

template <class T>
class TimedValue final {
public:
    T Value;
    platform::TimeSpan ElapsedTime;

    template <class F>
    static TimedValue Create(F&& function) {
        const auto& clock = platform::ambientClock();
        const int64_t before = clock.wallMicros();
        T value = function();
        return {std::move(value), platform::TimeSpan(10 * (clock.wallMicros() - before))};
    }
    template <class F>
    static TimedValue CreateAccurate(F&& function) {
        const auto before = std::chrono::steady_clock::now();
        T value = function();
        const auto elapsed = std::chrono::steady_clock::now() - before;
        return {std::move(value),
                platform::TimeSpan(std::chrono::duration_cast<std::chrono::nanoseconds>(elapsed).count() / 100)};
    }
};

}  // namespace ombrix::utility
