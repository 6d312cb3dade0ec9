#pragma once
// Counts the running interactions of the level (animations and flights the level flow waits
// for), grouped by name, each under an id: an engine object's instance id, or one the caller
// picks.
// Every entry has a time limit, the scene's default (10 s) unless it was given one, and a
// watchdog that runs once a frame takes the frame time off every limit (while no limit runs it
// is held, visited by no frame, and the next registration wakes it for that frame's end):
//   1. an entry whose limit ran out is logged as timed out, every frame until it goes;
//   2. a bypassable one is dropped then, so a lost animation blocks a waiting tick for at most
//      its limit; one that may not be bypassed stays until it is ended.
// Both maps always hold the same groups and ids; a group, once made, stays (a cleared group is
// present and empty). Mismatched or unknown endings are logged and change nothing.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::integration {

struct TimerData {
    TimerData(float interactionTimer, bool canBeBypassed)
        : InteractionTimer(interactionTimer), CanBeBypassed(canBeBypassed) {}
    // Seconds left before the interaction times out.
    float InteractionTimer;
    bool CanBeBypassed;
};

class InteractionManager {
public:
    using ObjectRef = platform::Ref<const platform::Object>;

    InteractionManager() = default;
    ~InteractionManager();
    InteractionManager(const InteractionManager&) = delete;
    InteractionManager& operator=(const InteractionManager&) = delete;

    bool IncreaseInteractionCheck(const std::string& group, const platform::Object* object, bool CanBeBypassed = true,
                                  float WaitTime = -1.0f);
    bool IncreaseInteractionCheck(const std::string& group, int32_t UniqueID, const platform::Object* object,
                                  bool CanBeBypassed = true, float WaitTime = -1.0f);
    bool DecreaseInteractionCheck(const std::string& group, const platform::Object* object);
    bool DecreaseInteractionCheck(const std::string& group, int32_t UniqueID, const platform::Object* object);

    bool IsAnyInteractionRunning() const { return TotalInteractionCount > 0; }
    bool IsAnyInteractionRunning(const std::string& group) const;
    bool IsAnyInteractionRunning(const std::string& group, const platform::Object* object) const;
    bool IsAnyInteractionRunning(const std::vector<std::string>& groups) const;

    // The entry of the group with the least time left (the first of equal ones); false with -1
    // when the group is missing or empty.
    bool GetLongestWaitedInteraction(const std::string& group, int32_t& id) const;
    // The first group (in name order) that holds the id; false and "" when none does.
    std::pair<bool, std::string> CheckInteractionByID(int32_t id) const;
    // Ends every entry of the group with its own object; the group stays.
    void ClearInteractionChecks(const std::string& group);

    // Stops the running watchdog and starts a new one on the scheduler (the main one when none
    // is given); its first pass runs at once.
    std::shared_ptr<platform::Coroutine> StartWatchDog(platform::RoutineScheduler* scheduler = nullptr);
    void StopWatchDog();
    // One pass of the watchdog over `deltaTime` seconds of frame time.
    void WatchDogPass(float deltaTime);

    // The id under which an engine object's interactions are kept: its instance id (0 for none).
    static int32_t IdOf(const platform::Object* object) { return object ? object->GetInstanceID() : 0; }

    std::map<std::string, std::map<int32_t, ObjectRef>> InteractionsByObjects;
    std::map<std::string, std::map<int32_t, TimerData>> InteractionsTimers;
    float MaxWaitTimePerInteraction = 10.0f;
    int32_t TotalInteractionCount = 0;
    std::shared_ptr<platform::Coroutine> WatchDogCor;

private:
    bool IncreaseInteractionCheckInternal(const std::string& group, int32_t id, const platform::Object* object,
                                          bool canBeBypassed, float waitTime);
    bool DecreaseInteractionCheckInternal(const std::string& group, int32_t id, const platform::Object* object);
    static platform::Routine WatchDog(InteractionManager* self, std::shared_ptr<bool> alive);
    bool AnyTimer() const;

    platform::RoutineScheduler* watchDogScheduler_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Ids whose limit ran out in the current pass; kept to spare a fresh list every frame.
    std::vector<int32_t> timedOut_;
    // Holds the watchdog while no limit runs; a registration wakes it.
    std::shared_ptr<platform::WakeSignal> registered_ = std::make_shared<platform::WakeSignal>();
};

}  // namespace ombrix::gameplay::integration
