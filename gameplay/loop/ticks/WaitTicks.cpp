/*
 * Starts the board's play and holds a tick list until the board reaches a wanted condition.
 * Starting the field and the stable wait find the board through the injected field record, while
 * the goals wait and the state wait ask the puzzle space for its current field. Each routine looks
 * its board up once, in its first step, and keeps that one to the end. Without a board, the start
 * and goals ticks end at once, and the other two pass a single frame.
 */
#include "gameplay/loop/ticks/WaitTicks.h"

#include <ctime>
#include <string>

#include <fmt/format.h>

#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/runtime/space/SpaceTime.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::loop {

namespace m3 = ombrix::gameplay::match3;

namespace {

// Game time in seconds, or 0 when no main frame loop exists; the waits subtract two readings for
// the total duration they log.
double GameTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().time() : 0.0;
}

// The wall clock's date and time, for the wait logs (UTC: the game keeps no local zone here).
std::string DateTime() {
    // Whole-number division drops the fraction: 1,999,999 microseconds give 1 second.
    const std::time_t seconds = static_cast<std::time_t>(platform::ambientClock().wallMicros() / 1'000'000);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    // The tm month counts from 0, so January's 0 is printed as 01; the year counts from 1900.
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday,
                       parts.tm_hour, parts.tm_min, parts.tm_sec);
}

// The board's frame time: the space's, capped and scaled as its own waits count it.
float BoardFrameTime(const m3::Field& field) {
    // With no gameplay or no clock the frame counts as 0, so a timer fed from here doesn't
    // advance.
    const auto* clock = field.gameplay ? field.gameplay->time() : nullptr;
    return clock ? clock->Delta : 0.0f;
}

std::shared_ptr<m3::Field> SpaceField() { return m3::PuzzleSpace::CurrentField(); }

// Callers pass the setting's present value as the fallback, so a missing or non-numeric entry
// changes nothing.
float ReadFloat(const platform::Json& entry, const char* key, float fallback) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_number() ? found->get<float>() : fallback;
}

}  // namespace

void TickStartFieldGameplay::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                       std::shared_ptr<platform::SignalBus> signalBus,
                                       std::shared_ptr<integration::GravityHintsManager> gravityHintsManager) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _signalBus = std::move(signalBus);
    _gravityHintsManager = std::move(gravityHintsManager);
}

platform::Routine TickStartFieldGameplay::Tick() {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    const auto field = data ? data->CurrentField : nullptr;
    // Without a field nothing below happens: no start signal is sent and no gravity hints begin.
    if (!field) co_return;
    platform::Log::info(fmt::format("Starting field gameplay for field index: {0}", field->Index()));
    // The field starts first, so the UI refresh, the signal's listeners and the hints all run
    // after its Start call.
    field->Start();
    m3::UIRefresh::Invoke();
    if (_signalBus) _signalBus->TryFire(signals::OmbSignalOnFieldGameplayStart{});
    if (_gravityHintsManager) _gravityHintsManager->TryStartGravityHintsAnimation();
    co_return;
}

platform::Routine TickWaitGoalsReached::Tick() {
    const auto field = SpaceField();
    if (!field || !field->gameplay) co_return;
    const auto gameplay = field->gameplay;
    // Taken before the wait, so the event and the task go to the same board whose goals were
    // watched.
    const auto events = field->events;
    while (!gameplay->AreGoalsComplete()) co_yield nullptr;
    platform::Log::info("Completed all goals for the current field.");
    // The goals event is raised before the level-complete task is requested, so its handlers are
    // called ahead of that request.
    if (events) events->onAllGoalsAreReached();
    gameplay->NextTask<m3::LevelCompleteTask>();
}

void TickWaitUntilBoardStableForDuration::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
}

void TickWaitUntilBoardStableForDuration::ReadSettings(const platform::Json& entry) {
    duration = ReadFloat(entry, "duration", duration);
}

platform::Routine TickWaitUntilBoardStableForDuration::Tick() {
    const double started = GameTime();
    const std::string name = "TickWaitUntilBoardStableForDuration";
    platform::Log::info(fmt::format("Starting to wait {0} for duration '{1}'   |   ({2})", name, duration, DateTime()));
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    const auto field = data ? data->CurrentField : nullptr;
    if (field && field->gameplay) {
        // The timer is tested before it grows, so even a wait of 0 lasts a frame. (The board's own
        // timed stable wait grows first and would end a wait of 0 in the frame it began.)
        const auto gameplay = field->gameplay;
        float timer = 0.0f;
        // The timer must pass the duration, not just reach it. With a duration of 0.5 and stable
        // frames of 0.2 it reads 0, 0.2 and 0.4 at the test, then ends at 0.6 after three frames.
        // A negative duration skips the loop entirely.
        while (timer <= duration) {
            // One unstable frame throws away all the time gathered, so only an unbroken stable
            // stretch counts.
            if (gameplay->IsStable())
                timer += BoardFrameTime(*field);
            else
                timer = 0.0f;
            co_yield nullptr;
        }
    } else {
        co_yield nullptr;
    }
    platform::Log::info(fmt::format("Finished waiting {0} for duration '{1}'   |   ({2})   |   (Total Duration: {3})",
                                    name, duration, DateTime(), GameTime() - started));
}

void TickWaitUntilStateForDuration::ReadSettings(const platform::Json& entry) {
    // Only a whole number is taken as the state; 2.0 or a text leaves the current value.
    if (const auto found = entry.find("state"); found != entry.end() && found->is_number_integer())
        state = static_cast<m3::LevelGameplayState>(found->get<int32_t>());
    if (const auto found = entry.find("stateFlag"); found != entry.end() && found->is_boolean())
        stateFlag = found->get<bool>();
    duration = ReadFloat(entry, "duration", duration);
}

platform::Routine TickWaitUntilStateForDuration::Tick() {
    const auto field = SpaceField();
    const double started = GameTime();
    const std::string name = "TickWaitUntilStateForDuration";
    const auto flags = static_cast<int32_t>(state);
    platform::Log::info(fmt::format("Starting to wait {0} with state '{1}' to be '{2}' for duration '{3}'   |   ({4})",
                                    name, flags, stateFlag, duration, DateTime()));
    if (field && field->gameplay) {
        // The flag goes in inverted: to wait for the state to be true, WhileState is given false,
        // the value to wait out. The settings and both log lines keep the uninverted flag.
        auto held = field->gameplay->WhileState(state, !stateFlag, duration);
        co_yield held;
    } else {
        co_yield nullptr;
    }
    platform::Log::info(
        fmt::format("Finished waiting {0} with state '{1}' to be '{2}' for duration '{3}'   |   ({4})   |   (Total "
                    "Duration: {5})",
                    name, flags, stateFlag, duration, DateTime(), GameTime() - started));
}

// Each key is a plain string apart from the type, so renaming a class leaves its key unchanged.
void RegisterWaitTicks(TickRegistry& registry) {
    registry.Register<TickStartFieldGameplay>("TickStartFieldGameplay");
    registry.Register<TickWaitGoalsReached>("TickWaitGoalsReached");
    registry.Register<TickWaitUntilBoardStableForDuration>("TickWaitUntilBoardStableForDuration");
    registry.Register<TickWaitUntilStateForDuration>("TickWaitUntilStateForDuration");
}

}  // namespace ombrix::gameplay::loop
