/*
 * Keeps one process-wide scheduler and lets the main frame loop drive it. The static calls reach
 * the core through Instance, which checks the hooks on each access, so the first use from the
 * loop's thread connects the scheduler. From then on the three loop phases step the matching
 * routines of the same core.
 */
#include "match3/runtime/routines/GlobalCoroutine.h"

#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

GlobalCoroutine& GlobalCoroutine::Instance() {
    static GlobalCoroutine instance;
    instance.Initialize();
    return instance;
}

void GlobalCoroutine::Initialize() {
    auto* loop = platform::FrameLoop::main();
    // A new main loop (a test's, a restarted game's) takes the hooks over from the last one.
    if (!loop || loop->id() == hookedLoop || !loop->queue().isMainThread()) return;
    // Dropping the previous connections first keeps the core from being stepped by two loops at
    // once.
    hooks.clear();
    using platform::LoopPhase;
    hooks += loop->insertStep(LoopPhase::Update, [this] { core.Update(CoroutineCore::Loop::Update); });
    hooks += loop->insertStep(
        LoopPhase::LateUpdate, [this] { core.Update(CoroutineCore::Loop::LateUpdate); }, 1'000'000);
    hooks += loop->insertStep(LoopPhase::FixedUpdate, [this] { core.Update(CoroutineCore::Loop::FixedUpdate); });
    // Remembering the id makes later calls stop at the guard above; hooking again on each access
    // would step the core several times per frame.
    hookedLoop = loop->id();
    IsInitialized = true;
}

CoroutineCore& GlobalCoroutine::GetCore() { return Instance().core; }

CoroutineCore::RoutinePtr GlobalCoroutine::Run(platform::Enumerator routine, CoroutineOptions options,
                                               CoroutineCore::Loop loop, int order) {
    return GetCore().Run(std::move(routine), options, loop, order);
}

void GlobalCoroutine::Stop(const platform::Enumerator& routine) { GetCore().Stop(routine); }

CoroutineCore::RoutinePtr GlobalCoroutine::RunConsistently(std::vector<platform::Enumerator> routines) {
    return GetCore().RunConsistently(std::move(routines));
}

CoroutineCore::RoutinePtr GlobalCoroutine::RunParallel(std::vector<platform::Enumerator> routines) {
    return GetCore().RunParallel(std::move(routines));
}

}  // namespace ombrix::gameplay::match3
