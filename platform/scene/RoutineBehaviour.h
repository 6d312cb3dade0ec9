#pragma once
// A behaviour that runs routines, as the engine's scripts do: StartCoroutine takes the first
// step at once, and each later step runs in the behaviour's update. A routine that yields a
// nested routine runs it (its first step at once) and goes on when it ended; one that yields an
// engine operation waits until the operation is done; anything else waits for the next frame.
// Routines stop when the behaviour stops taking part (its object deactivated, the behaviour
// disabled or destroyed): a stopped routine is dropped where it waits, so its locals' destructors
// run. A routine that fails is logged and ends.
#include <memory>
#include <string>
#include <vector>

#include "platform/routine/IEnumerator.h"
#include "platform/scene/Component.h"

namespace platform {

class RoutineBehaviour;

// The handle of a started routine; yielding it waits until the routine ended.
class Coroutine final : public IEnumerator {
public:
    bool MoveNext() override { return !done_; }
    bool done() const { return done_; }

private:
    friend class RoutineBehaviour;
    std::vector<Enumerator> stack_;
    std::shared_ptr<AsyncOperation> waitingOn_;
    bool done_ = false;
};

class RoutineBehaviour : public Component {
public:
    // Null, with an error logged, when the behaviour does not take part in the frame.
    std::shared_ptr<Coroutine> StartCoroutine(Enumerator routine);
    void StopCoroutine(const std::shared_ptr<Coroutine>& routine);
    void StopAllCoroutines();
    size_t runningCoroutines() const { return running_.size(); }

protected:
    // Subclasses that override these call the base first.
    void update() override;
    void onDisable() override { StopAllCoroutines(); }
    void onDestroy() override { StopAllCoroutines(); }

private:
    void advance(Coroutine& routine);
    void end(Coroutine& routine);

    std::vector<std::shared_ptr<Coroutine>> running_;
};

}  // namespace platform
