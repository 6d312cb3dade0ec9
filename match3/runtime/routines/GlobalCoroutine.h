#pragma once
// The scheduler of the whole game, hooked into the main frame loop: its per-frame routines run
// in the loop's update phase, its fixed-step routines in the fixed phase and its late routines
// after the late updates.
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/base/Event.h"

namespace platform {
class FrameLoop;
}

namespace ombrix::gameplay::match3 {

class GlobalCoroutine {
public:
    bool IsInitialized = false;
    CoroutineCore core;

    // The single instance. Every read also hooks the scheduler into the main frame loop when it
    // is not hooked into it yet (there is nothing to hook into before a main loop exists, and
    // nothing is hooked from another thread than the loop's).
    static GlobalCoroutine& Instance();
    static CoroutineCore& GetCore();

    static CoroutineCore::RoutinePtr Run(platform::Enumerator routine,
                                         CoroutineOptions options = CoroutineOptions::Default,
                                         CoroutineCore::Loop loop = CoroutineCore::Loop::Update, int order = 0);
    static void Stop(const platform::Enumerator& routine);
    static CoroutineCore::RoutinePtr RunConsistently(std::vector<platform::Enumerator> routines);
    static CoroutineCore::RoutinePtr RunParallel(std::vector<platform::Enumerator> routines);

private:
    GlobalCoroutine() = default;
    void Initialize();

    uint64_t hookedLoop = 0;
    platform::ConnectionList hooks;
};

}  // namespace ombrix::gameplay::match3
