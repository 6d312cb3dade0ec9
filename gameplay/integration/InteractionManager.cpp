/*
 * Keeps a register of running interactions by group and id, each with a time limit, and answers
 * whether a group is still busy. An increase stores the object and its timer under the same group
 * and id and wakes the watchdog; the matching decrease removes both. The watchdog is a coroutine
 * that, while timers exist, takes the frame's time off each of them and drops expired entries that
 * may be bypassed. The two maps and TotalInteractionCount have to change together, because the
 * queries read the objects while the watchdog walks the timers.
 */
#include "gameplay/integration/InteractionManager.h"

#include "foundation/common/WaitFor.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::integration {

namespace {

// Room for this many timed-out ids in one pass before the list grows; not a limit.
constexpr size_t timedOutCapacity = 250;
// The group of the bomb explosions: a time-out there points at a known fault worth an alarm.
constexpr const char* bombExplosionGroup = "BombExplosion";

// An object's text in the log lines: its game object's name, "null" for none or a dead one.
std::string TextOf(const platform::Object* object) {
    if (!object || !object->isAlive()) return "null";
    if (const auto* gameObject = dynamic_cast<const platform::GameObject*>(object)) return gameObject->name();
    if (const auto* component = dynamic_cast<const platform::Component*>(object)) return component->gameObject().name();
    return "Object";
}

}  // namespace

// The flag goes down before the stop: the coroutine shares ownership of it and tests it on each
// turn of its loop, so it would end without touching the manager even if it were resumed later.
InteractionManager::~InteractionManager() {
    *alive_ = false;
    StopWatchDog();
}

// The key is the object's own id, so through this overload an object holds at most one entry per
// group; the overload with UniqueID lets it hold several.
bool InteractionManager::IncreaseInteractionCheck(const std::string& group, const platform::Object* object,
                                                  bool CanBeBypassed, float WaitTime) {
    return IncreaseInteractionCheckInternal(group, IdOf(object), object, CanBeBypassed, WaitTime);
}

bool InteractionManager::IncreaseInteractionCheck(const std::string& group, int32_t UniqueID,
                                                  const platform::Object* object, bool CanBeBypassed, float WaitTime) {
    return IncreaseInteractionCheckInternal(group, UniqueID, object, CanBeBypassed, WaitTime);
}

bool InteractionManager::DecreaseInteractionCheck(const std::string& group, const platform::Object* object) {
    return DecreaseInteractionCheckInternal(group, IdOf(object), object);
}

bool InteractionManager::DecreaseInteractionCheck(const std::string& group, int32_t UniqueID,
                                                  const platform::Object* object) {
    return DecreaseInteractionCheckInternal(group, UniqueID, object);
}

// Registers an entry only if the id is free in this group. A duplicate is logged and refused with
// false, and the first entry keeps its timer and bypass flag. The same id may be in use in another
// group at the same time.
bool InteractionManager::IncreaseInteractionCheckInternal(const std::string& group, int32_t id,
                                                          const platform::Object* object, bool canBeBypassed,
                                                          float waitTime) {
    // Indexing creates the group on first use. Ending an entry erases only that entry, so a known
    // group can be empty and the queries have to test for that.
    auto& objects = InteractionsByObjects[group];
    auto& timers = InteractionsTimers[group];
    if (objects.count(id) != 0) {
        platform::Log::error(std::string("InteractionsByObjects") + " already contains ID : " + std::to_string(id) +
                             ". InteractionGroup : " + group + ". Called from object : " + TextOf(object) +
                             ". Not Increasing...");
        return false;
    }
    objects.emplace(id, ObjectRef(object));
    // A zero or negative wait time selects the default: 0 gives MaxWaitTimePerInteraction, while
    // 2.5 stays 2.5.
    const float limit = waitTime > 0.0f ? waitTime : MaxWaitTimePerInteraction;
    timers.insert_or_assign(id, TimerData(limit, canBeBypassed));
    ++TotalInteractionCount;
    // A watchdog with no timers to count is held on this object; without the wake the new limit
    // would not start to run down.
    registered_->wake();
    return true;
}

// Ends an entry only when group, id and object all match its registration; otherwise it logs,
// returns false and leaves the total alone. A caller whose entry the watchdog has already dropped
// gets false here, so the total is not lowered twice for it.
bool InteractionManager::DecreaseInteractionCheckInternal(const std::string& group, int32_t id,
                                                          const platform::Object* object) {
    const auto objects = InteractionsByObjects.find(group);
    if (objects == InteractionsByObjects.end()) {
        platform::Log::error(std::string("InteractionManager") + " does not have a group named : " + group +
                             ". Called from object : " + TextOf(object) + ". Not decreasing...");
        return false;
    }
    const auto entry = objects->second.find(id);
    if (entry == objects->second.end()) {
        platform::Log::error(std::string("InteractionsByObjects") + " does not contains ID : " + std::to_string(id) +
                             ". InteractionGroup : " + group + ". Called from object : " + TextOf(object) +
                             ". Not decreasing...");
        return false;
    }
    // Engine objects compare as the engine does: a destroyed one equals null.
    if (entry->second.get() != object) {
        platform::Log::error("InteractionGroup : " + group + " with ID : " + std::to_string(id) +
                             " with object : " + TextOf(entry->second.get()) +
                             " does not match called object : " + TextOf(object) + ". Not decreasing...");
        return false;
    }
    objects->second.erase(entry);
    InteractionsTimers[group].erase(id);
    --TotalInteractionCount;
    return true;
}

bool InteractionManager::IsAnyInteractionRunning(const std::string& group) const {
    const auto found = InteractionsByObjects.find(group);
    return found != InteractionsByObjects.end() && !found->second.empty();
}

// Looks up by the object's own id, so an entry registered under a different UniqueID is not found
// this way, even if it holds the same object.
bool InteractionManager::IsAnyInteractionRunning(const std::string& group, const platform::Object* object) const {
    const auto found = InteractionsByObjects.find(group);
    return found != InteractionsByObjects.end() && found->second.count(IdOf(object)) != 0;
}

bool InteractionManager::IsAnyInteractionRunning(const std::vector<std::string>& groups) const {
    for (const auto& group : groups)
        if (IsAnyInteractionRunning(group)) return true;
    return false;
}

// Picks the entry with the least time left, which need not be the oldest: 4 left of a limit of 5
// wins over 10 left of 20. On a tie the one met first stays. With no entries it returns false and
// id is -1.
bool InteractionManager::GetLongestWaitedInteraction(const std::string& group, int32_t& id) const {
    id = -1;
    const auto objects = InteractionsByObjects.find(group);
    const auto timers = InteractionsTimers.find(group);
    if (objects == InteractionsByObjects.end() || objects->second.empty()) return false;
    if (timers == InteractionsTimers.end() || timers->second.empty()) return false;
    const TimerData* least = nullptr;
    for (const auto& [key, timer] : timers->second) {
        if (least && timer.InteractionTimer >= least->InteractionTimer) continue;
        least = &timer;
        id = key;
    }
    return true;
}

// Ids are unique only within a group, so if several groups hold this id, the first one met in the
// walk is returned.
std::pair<bool, std::string> InteractionManager::CheckInteractionByID(int32_t id) const {
    for (const auto& [group, objects] : InteractionsByObjects)
        if (objects.count(id) != 0) return {true, group};
    return {false, std::string()};
}

// Ends entries through the normal decrease, handing each stored object back so that the match
// check passes and the timers and total follow. The emptied group stays known.
void InteractionManager::ClearInteractionChecks(const std::string& group) {
    const auto objects = InteractionsByObjects.find(group);
    if (objects == InteractionsByObjects.end()) {
        platform::Log::info("InteractionManager does not have a group named : " + group + ". Not resetting...");
        return;
    }
    // Copied first: each ending erases from the map being walked.
    std::vector<std::pair<int32_t, const platform::Object*>> entries;
    for (const auto& [id, object] : objects->second) entries.emplace_back(id, object.get());
    for (const auto& [id, object] : entries) DecreaseInteractionCheckInternal(group, id, object);
}

// Stops a running watchdog first, since two of them would take each frame's time off the timers
// twice. With neither a given scheduler nor a main one, nothing starts and the result is null.
std::shared_ptr<platform::Coroutine> InteractionManager::StartWatchDog(platform::RoutineScheduler* scheduler) {
    StopWatchDog();
    watchDogScheduler_ = scheduler ? scheduler : platform::RoutineScheduler::Main();
    if (!watchDogScheduler_) return nullptr;
    WatchDogCor = watchDogScheduler_->Start(
        WatchDog(this, alive_), [alive = alive_] { return *alive; }, this);
    return WatchDogCor;
}

void InteractionManager::StopWatchDog() {
    if (WatchDogCor && watchDogScheduler_ && !WatchDogCor->done()) watchDogScheduler_->Stop(WatchDogCor);
    WatchDogCor.reset();
}

// Receives the manager as a plain pointer and the flag as a shared one, so the flag can still be
// read after the manager is gone. Each resume returns to the loop's test before the manager is
// used again.
platform::Routine InteractionManager::WatchDog(InteractionManager* self, std::shared_ptr<bool> alive) {
    self->timedOut_.reserve(timedOutCapacity);
    while (*alive) {
        // A pass over no limit does nothing: held until a registration, it goes on at the end
        // of that frame, as the frame's pass would have.
        if (!self->AnyTimer()) {
            co_yield self->registered_;
            continue;
        }
        const auto* loop = platform::FrameLoop::main();
        // Without a main frame loop the pass runs with 0 and shortens no timer.
        self->WatchDogPass(loop ? loop->time().deltaTime() : 0.0f);
        co_yield utilities::common::WaitFor::EndOfFrame();
    }
}

bool InteractionManager::AnyTimer() const {
    for (const auto& [group, timers] : InteractionsTimers)
        if (!timers.empty()) return true;
    return false;
}

// Works group by group in two steps: first shorten the timers and collect the expired ids, then
// handle those ids. Erasing during the first walk would invalidate the iterator in use.
void InteractionManager::WatchDogPass(float deltaTime) {
    for (auto& [group, timers] : InteractionsTimers) {
        timedOut_.clear();
        for (auto& [id, timer] : timers) {
            // A timer with 0.3 left and a frame of 0.5 falls to -0.2 and is collected; one that
            // lands exactly on 0 is collected too.
            timer.InteractionTimer -= deltaTime;
            if (timer.InteractionTimer <= 0.0f) timedOut_.push_back(id);
        }
        auto& objects = InteractionsByObjects[group];
        // Last pushed first, as a stack gives them back.
        for (auto it = timedOut_.rbegin(); it != timedOut_.rend(); ++it) {
            const int32_t id = *it;
            const auto object = objects.find(id);
            platform::Log::error(
                group + " has a timed out Interaction with ID : " + std::to_string(id) +
                ", comes from object : " + TextOf(object == objects.end() ? nullptr : object->second.get()) +
                "! Bypassing and removing it from timers...");
            if (group.find(bombExplosionGroup) != std::string::npos)
                platform::Log::exception(
                    "EXCEPTION! BombExplosion has a timed out interaction. We may have caught the bomb explosion bug!");
            const auto timer = timers.find(id);
            // An entry that may not be bypassed stays in both maps: its group remains busy, and it
            // is reported again on each pass until a decrease ends it.
            if (timer == timers.end() || !timer->second.CanBeBypassed) continue;
            timers.erase(timer);
            // The object goes along with its timer, so the group stops counting as busy and
            // whoever waits on it can go on.
            if (object != objects.end()) objects.erase(object);
            --TotalInteractionCount;
        }
    }
}

}  // namespace ombrix::gameplay::integration
