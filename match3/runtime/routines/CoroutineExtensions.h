#pragma once
// Helpers for starting, chaining and combining routines, and for handing work to the main
// thread from another thread.
#include <functional>
#include <vector>

#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

struct CoroutineExtensions {
    // On the given scheduler, or on the global one when none is given.
    static CoroutineCore::RoutinePtr Run(platform::Enumerator routine, CoroutineCore* core = nullptr,
                                         CoroutineOptions options = CoroutineOptions::Default,
                                         CoroutineCore::Loop loop = CoroutineCore::Loop::Update, int order = 0);
    static void Stop(const platform::Enumerator& routine, CoroutineCore* core = nullptr);

    // The first routine to its end, then the second.
    static platform::Routine ContinueWith(platform::Enumerator routine, platform::Enumerator next);
    // The routine to its end, then the callback (when one is given).
    static platform::Routine ContinueWith(platform::Enumerator routine, std::function<void()> callback);
    static std::vector<platform::Enumerator> With(platform::Enumerator routine,
                                                  std::vector<platform::Enumerator> others);
    // Each routine to its end before the next starts.
    static platform::Routine CoroutineConsistently(std::vector<platform::Enumerator> routines);
    // All side by side; ends one step after the last one completed, and takes at least one step.
    static platform::Routine Parallel(std::vector<platform::Enumerator> routines);

    // On the main thread the callback runs at once. From another thread it is handed to the
    // main thread's queue and run at the start of the scheduler's next update; with `wait` the
    // calling thread blocks until it ran (or was dropped because the scheduler is gone).
    static void RunInMainThread(std::function<void()> callback, CoroutineCore* core = nullptr, bool wait = false);
    // Runs the routine to its end in one step (fast-forwarding its nested routines in 50 ms
    // slices with `skipFrames`). From another thread the routine is started through the main
    // thread's queue and the calling thread blocks until it ended.
    static void RunInMainThread(platform::Enumerator routine, CoroutineCore* core = nullptr, bool skipFrames = false);
};

}  // namespace ombrix::gameplay::match3
