#pragma once
// The clip player of one level content: it plays named clips and their sounds on the content's
// body, one layer at a time, from a queue kept in priority order (smaller first). A one-shot
// layer plays one clip; an open-loop-close layer opens, loops until it is stopped or
// interrupted, then closes. A layer that comes before a looping one interrupts it: the looping
// layer closes, stays queued and plays again from its opening once it is first again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/ContentSound.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/anim/WrapMode.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class LevelContent;
class PuzzleSimulation;

class LevelContentAnimator : public std::enable_shared_from_this<LevelContentAnimator> {
public:
    using IsBroken = std::function<bool()>;

    class IAnimationLayer {
    public:
        virtual ~IAnimationLayer() = default;
        virtual int priority() const = 0;
        virtual bool isComplete() const = 0;
        virtual platform::Routine Play(std::shared_ptr<LevelContentAnimator> animator, IsBroken isBroken) = 0;
        // Asks the layer to finish.
        virtual void Stop() = 0;
    };

    class OneShotLayer final : public IAnimationLayer, public std::enable_shared_from_this<OneShotLayer> {
    public:
        explicit OneShotLayer(std::string clip) : clip(std::move(clip)) {}
        int priority() const override { return 999; }
        bool isComplete() const override { return complete; }
        // Always plays to its end: a one-shot clip is never broken off.
        platform::Routine Play(std::shared_ptr<LevelContentAnimator> animator, IsBroken isBroken) override;
        void Stop() override {}

        const std::string clip;
        bool complete = false;
    };

    class OpenLoopCloseLayer final : public IAnimationLayer, public std::enable_shared_from_this<OpenLoopCloseLayer> {
    public:
        OpenLoopCloseLayer(std::string open, std::string loop, std::string close, int priority)
            : open(std::move(open)), loop(std::move(loop)), close(std::move(close)), priority_(priority) {}
        int priority() const override { return priority_; }
        void SetPriority(int value) { priority_ = value; }
        bool isComplete() const override { return complete; }
        platform::Routine Play(std::shared_ptr<LevelContentAnimator> animator, IsBroken isBroken) override;
        void Stop() override { toComplete = true; }

        const std::string open;
        const std::string loop;
        const std::string close;
        bool complete = false;
        bool toComplete = false;

    private:
        int priority_;
    };

    explicit LevelContentAnimator(LevelContent& owner);

    bool HasClip(const std::string& clip) const;
    void PlaySound(const std::string& clip);
    // The clip's sound plays even when no clip may play.
    std::shared_ptr<OneShotLayer> PlayClip(const std::string& clip);
    platform::Routine PlayClipAndWait(std::string clip);
    std::shared_ptr<OpenLoopCloseLayer> PlayOpenLoopClose(const std::string& open, const std::string& loop,
                                                          const std::string& close, int priority);
    void Stop(const std::shared_ptr<IAnimationLayer>& layer);
    platform::Routine StopAndWait(std::shared_ptr<IAnimationLayer> layer);
    platform::Routine StopAllAndWait();
    void StopAllImmediate();
    // While the current layer has not completed.
    platform::Routine Wait();
    bool IsPlaying() const { return !layers.empty(); }

    LevelContent& levelContent;
    platform::Ref<ContentAnimator> animator;
    platform::Ref<ContentSound> sound;
    std::shared_ptr<PuzzleSimulation> simulation;
    std::vector<std::shared_ptr<IAnimationLayer>> layers;
    bool isDirty = false;
    CoroutineCore::RoutinePtr logic;
    std::shared_ptr<IAnimationLayer> currentlayer;

private:
    bool AllowAnimations() const;
    bool Queued(const std::shared_ptr<IAnimationLayer>& layer) const;
    void Insert(std::shared_ptr<IAnimationLayer> layer);
    void Animate();
    CoroutineCore& Scheduler() const;

    void PlayClipInternal(const std::string& clip, platform::WrapMode mode);
    platform::Routine PlayClipAndWaitInternal(std::string clip);

    static platform::Routine QueueRoutine(std::weak_ptr<LevelContentAnimator> self);
};

}  // namespace ombrix::gameplay::match3
