#pragma once
// One timed motion. A tween owns its clock (delay, loops, direction) and maps its elapsed
// time onto an eased 0..1 progress that the concrete kind applies to its target. Tweens are
// stepped by a TweenManager (or by the Sequence that holds them), never by themselves.
#include <functional>
#include <limits>
#include <memory>

#include "platform/tween/Ease.h"

namespace platform {

enum class LoopType { Restart, Yoyo };

class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    explicit Tween(float duration);
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& setEase(Ease ease);
    Tween& setDelay(float seconds);
    // loops < 0 repeats for ever.
    Tween& setLoops(int loops, LoopType type = LoopType::Restart);
    // A tween that is not auto-killed stays with its manager after completing, so it can be
    // played backwards or restarted.
    Tween& setAutoKill(bool autoKill);
    // Steps by the unscaled frame time, so the tween runs while the game is paused.
    Tween& setIgnoreTimeScale(bool ignore);
    Tween& setId(const void* id);
    Tween& onStart(Callback callback);
    Tween& onUpdate(Callback callback);
    Tween& onComplete(Callback callback);
    Tween& onRewind(Callback callback);
    Tween& onKill(Callback callback);

    void play();
    void pause();
    void playForward();
    void playBackwards();
    void restart();
    // Jumps to the end (every loop done) and completes.
    void complete();
    void kill(bool completeFirst = false);
    // Places the tween at an elapsed time (delay not counted) and applies it.
    void goTo(float elapsed);

    // Advances by dt seconds in the current direction; the manager and sequences call it.
    void advance(float dt);

    float duration() const { return duration_; }
    float delay() const { return delay_; }
    // Duration of all loops (infinity for endless loops).
    float fullDuration() const;
    float elapsed() const { return elapsed_; }
    Ease ease() const { return ease_; }
    const void* id() const { return id_; }
    bool ignoreTimeScale() const { return ignoreTimeScale_; }
    bool isPlaying() const { return playing_ && !killed_; }
    bool isBackwards() const { return backwards_; }
    bool isComplete() const { return complete_; }
    bool isKilled() const { return killed_; }
    bool autoKill() const { return autoKill_; }
    int completedLoops() const { return completedLoops_; }

protected:
    // Called once before the first application: a value tween reads its start value here.
    virtual void startup() {}
    // Applies the eased progress of the current loop.
    virtual void apply(float easedProgress) = 0;
    // Sequences override this to drive their children by time instead of by progress.
    virtual void applyTime(float loopTime);
    // A sequence grows as children are added.
    void setDuration(float duration) { duration_ = duration; }

private:
    void ensureStarted();
    void place(float elapsed);
    void finish();

    float duration_;
    float delay_ = 0.0f;
    float delayElapsed_ = 0.0f;
    float elapsed_ = 0.0f;
    int loops_ = 1;
    int completedLoops_ = 0;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_ = kDefaultEase;
    const void* id_ = nullptr;
    bool autoKill_ = true;
    bool ignoreTimeScale_ = false;
    bool playing_ = true;
    bool backwards_ = false;
    bool started_ = false;
    bool complete_ = false;
    bool killed_ = false;
    Callback onStart_, onUpdate_, onComplete_, onRewind_, onKill_;
};

}  // namespace platform
