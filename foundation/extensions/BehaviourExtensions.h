#pragma once
// Operations on behaviours and their routines: stopping a routine when there is one, keeping a
// single routine per slot, calling back after a delay of scaled game time, and keeping one
// instance of a behaviour. Routines run on the main frame loop (see BehaviourRoutines) and end
// with their behaviour: a delayed callback whose behaviour is destroyed or deactivated first
// never runs.
#include <functional>
#include <memory>
#include <utility>

#include "foundation/common/BehaviourRoutines.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::utilities::common::extensions {

namespace detail {

// Scaled game time at the start of the current frame (0 without a main loop).
double scaledTime();
platform::Routine RunDelayedCoroutine(float delay, std::function<void()> callback);
void destroyBehaviour(platform::Component& behaviour);
void destroyObject(platform::GameObject& object);

}  // namespace detail

class BehaviourExtensions {
public:
    // An empty reference does nothing.
    static void SafeStopCoroutine(platform::Component& behaviour, const platform::Enumerator& routine);
    static void SafeStopCoroutine(platform::Component& behaviour, const std::shared_ptr<platform::Coroutine>& routine);

    // Stops the stored routine, then stores the new body before starting it.
    static std::shared_ptr<platform::Coroutine> StartSingleCoroutine(platform::Component& behaviour,
                                                                     platform::Enumerator& stored,
                                                                     platform::Enumerator routine);
    // Stops the stored routine, starts the new body and stores its handle.
    static std::shared_ptr<platform::Coroutine> StartSingleCoroutine(platform::Component& behaviour,
                                                                     std::shared_ptr<platform::Coroutine>& stored,
                                                                     platform::Enumerator routine);

    // Calls back with the arguments on the first frame whose scaled time has reached the time of
    // the call plus the delay; a delay of zero or less calls back inside this call.
    template <class Callback, class... Args>
    static std::shared_ptr<platform::Coroutine> RunDelayed(platform::Component& behaviour, float delay,
                                                           Callback callback, Args... args) {
        std::function<void()> call = [callback = std::move(callback), ... args = std::move(args)]() mutable {
            callback(args...);
        };
        auto routine = detail::RunDelayedCoroutine(delay, std::move(call));
        return BehaviourRoutines::StartCoroutine(behaviour, routine);
    }

    // Keeps the first live instance in `stored` and answers true for it (again for the same one);
    // its object is kept across scene changes. Any other is destroyed (its whole object with
    // `destroyOtherObject`) and answered false. A destroyed stored instance reads as missing, so
    // the next one takes its place.
    template <class T>
    static bool MakeSingleton(T& behaviour, platform::Ref<T>& stored, bool destroyOtherObject = false) {
        if (!stored || stored.get() == &behaviour) {
            stored = platform::Ref<T>(behaviour);
            behaviour.gameObject().dontDestroyOnLoad();
            return true;
        }
        if (destroyOtherObject) {
            detail::destroyObject(behaviour.gameObject());
        } else {
            detail::destroyBehaviour(behaviour);
        }
        return false;
    }
    template <class T>
    static bool MakeSingletonDestroyOthers(T& behaviour, platform::Ref<T>& stored) {
        return MakeSingleton(behaviour, stored, true);
    }
};

}  // namespace ombrix::utilities::common::extensions

namespace extentionsassembly {

// The twin of the common module, under its own names. Its MakeSingleton has no second chance
// for the stored instance itself, and destroys a newcomer's whole object only when that object
// does not carry the stored instance.
class BehaviourExtensions {
public:
    static void CheckStopCoroutine(platform::Component& behaviour, const platform::Enumerator& routine) {
        ombrix::utilities::common::extensions::BehaviourExtensions::SafeStopCoroutine(behaviour, routine);
    }
    static void CheckStopCoroutine(platform::Component& behaviour,
                                   const std::shared_ptr<platform::Coroutine>& routine) {
        ombrix::utilities::common::extensions::BehaviourExtensions::SafeStopCoroutine(behaviour, routine);
    }
    template <class Stored>
    static std::shared_ptr<platform::Coroutine> StopStartCoroutine(platform::Component& behaviour, Stored& stored,
                                                                   platform::Enumerator routine) {
        return ombrix::utilities::common::extensions::BehaviourExtensions::StartSingleCoroutine(behaviour, stored,
                                                                                                std::move(routine));
    }
    template <class Callback, class... Args>
    static std::shared_ptr<platform::Coroutine> RunDelayed(platform::Component& behaviour, float delay,
                                                           Callback callback, Args... args) {
        return ombrix::utilities::common::extensions::BehaviourExtensions::RunDelayed(behaviour, delay,
                                                                                      std::move(callback), args...);
    }
    template <class T>
    static bool MakeSingleton(T& behaviour, platform::Ref<T>& stored, bool destroyOtherObject = false) {
        namespace detail = ombrix::utilities::common::extensions::detail;
        if (!stored) {
            stored = platform::Ref<T>(behaviour);
            behaviour.gameObject().dontDestroyOnLoad();
            return true;
        }
        if (destroyOtherObject && &behaviour.gameObject() != &stored->gameObject()) {
            detail::destroyObject(behaviour.gameObject());
        } else {
            detail::destroyBehaviour(behaviour);
        }
        return false;
    }
};

}  // namespace extentionsassembly
