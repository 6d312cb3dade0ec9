#pragma once
// A step of the older report-driven lists that can be told to stop at once: the list runner's
// stop asks every step of every list, and a reward flight that runs as such a step ends its
// flight here. The shared routine runner is handed over so the step can stop the routines it
// started there; it may be none when the runner was made without one.
namespace ombrix::utilities::common {
class CoroutineRunner;
}

namespace ombrix::economy::flights {

class ISequenceKiller {
public:
    virtual ~ISequenceKiller() = default;
    virtual void KillSequence(ombrix::utilities::common::CoroutineRunner* coroutineRunner) = 0;
};

}  // namespace ombrix::economy::flights
