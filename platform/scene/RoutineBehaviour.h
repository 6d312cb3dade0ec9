#pragma once
// Routines owned by a scene behaviour, as the engine's scripts run them: on the main frame loop's
// RoutineScheduler (see there for when each wait resumes), the first step inside the start. A
// start on a behaviour that does not take part in the frame (inactive object, disabled
// behaviour) is refused with an error line and answers none, as is a start without a main loop.
// A routine is dropped for good, where it waits, once its behaviour or its object is being
// destroyed or its object is deactivated (disabling the behaviour alone does not stop it), so
// its locals' destructors run. A routine that fails is logged and ends.
//
// `ComponentRoutines` does this for any component; `RoutineBehaviour` is the behaviour base that
// offers it as members and stops its routines when it is destroyed.
#include <memory>

#include "platform/routine/IEnumerator.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

namespace platform {

class ComponentRoutines {
public:
    static std::shared_ptr<Coroutine> StartCoroutine(Component& behaviour, Enumerator routine);
    static void StopCoroutine(Component& behaviour, const std::shared_ptr<Coroutine>& routine);
    // Stops the behaviour's routines started with this body.
    static void StopCoroutine(Component& behaviour, const Enumerator& body);
    static void StopAllCoroutines(Component& behaviour);
    static size_t runningCoroutines(const Component& behaviour);
};

class RoutineBehaviour : public Component {
public:
    std::shared_ptr<Coroutine> StartCoroutine(Enumerator routine) {
        return ComponentRoutines::StartCoroutine(*this, std::move(routine));
    }
    void StopCoroutine(const std::shared_ptr<Coroutine>& routine) { ComponentRoutines::StopCoroutine(*this, routine); }
    void StopCoroutine(const Enumerator& body) { ComponentRoutines::StopCoroutine(*this, body); }
    void StopAllCoroutines() { ComponentRoutines::StopAllCoroutines(*this); }
    size_t runningCoroutines() const { return ComponentRoutines::runningCoroutines(*this); }

protected:
    // Subclasses that override these call the base first. Deactivating the object stops the
    // routines at once (their waits end now, not at the next step); disabling only the
    // behaviour leaves them running.
    void onDisable() override {
        if (!gameObject().activeInHierarchy()) StopAllCoroutines();
    }
    void onDestroy() override { StopAllCoroutines(); }
};

}  // namespace platform
