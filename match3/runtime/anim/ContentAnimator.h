#pragma once
// The clip player of every board object: one named clip at a time, sampled by hand each frame
// with its own wrap mode, time scale, reverse playback and events, on the object's own time
// source. Handlers on the object and its children are told after every sampled frame.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match3/runtime/anim/IClipComponent.h"
#include "match3/runtime/anim/ITimeSensitiveComponent.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/anim/AnimationClip.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class SpaceTime;

class ContentAnimator : public platform::Cloneable<ContentAnimator, BaseBehaviour>,
                        public IClipComponent,
                        public ITimeSensitiveComponent {
public:
    struct Clip {
        std::string name;
        bool reverse = false;
        std::shared_ptr<const platform::AnimationClip> clip;
    };

    class State {
    public:
        State(Clip clip, platform::WrapMode mode);

        Clip clip;
        float time = 0.0f;
        float timeScale = 1.0f;
        platform::WrapMode mode;
        float length;
        bool complete = false;
        bool hasEvents;

        // Normalised position, counted from the clip's end for a reversed clip.
        float Time() const;
        void SetTime(float v);

        // Advances by delta seconds and shows the result; false once the state has ended.
        bool Next(float delta, platform::GameObject* target);
        void Sample(float t, platform::GameObject* target);
    };

    bool ignoreTimeScale = false;
    std::optional<State> state;
    std::vector<Clip> clips;
    float TimeScale = 1.0f;
    std::shared_ptr<SpaceTime> time;

    void Play(const std::string& name) override;
    void Play(const std::string& name, platform::WrapMode mode);
    void Play(const std::string& name, platform::WrapMode mode, float timeScale, float timeOffset);
    bool HasClip(const std::string& name) const;
    bool IsPlaying() const { return state.has_value(); }
    bool IsPlaying(const std::string& name) const;
    void Stop();
    void Stop(const std::string& name);
    void Complete();
    void Complete(const std::string& name);
    void Rewind(const std::string& name);
    void RewindEnd(const std::string& name);
    void OnChangeTime(std::shared_ptr<SpaceTime> source) override { time = std::move(source); }

    // Frame by frame while the animator lives, has a clip and its object is active in the scene.
    platform::Routine WaitPlaying();
    // Plays the clip and waits for it; an empty routine when there is no such clip.
    platform::Routine PlayAndWait(const std::string& name);
    // Lets the playing clip run to its end and waits for that.
    platform::Routine CompleteAndWait(const std::string& name);
    // Lets the playing clip end and plays it again after, from a routine on the global
    // scheduler; plays it at once when it is not playing.
    void CompleteAndPlay(const std::string& name);

    // One frame step by delta seconds (the per-frame hook calls it with the frame's delta).
    void Step(float delta);

protected:
    void update() override;
    void lateUpdate() override;

private:
    const Clip* Find(const std::string& name) const;
    // A single sampled frame at a normalised position; the state ends with the next step.
    void ShowStill(const std::string& name, float position);
    void NotifyHandlers();
    float FrameDelta() const;

    // Handles beside the handlers, so one destroyed while the clip plays is skipped.
    using Handler = std::pair<platform::Ref<platform::Component>, IOnAnimateHandler*>;
    std::vector<Handler> onAnimateHandlersCache;
    // The count of its tree's changes (GameObject::treeChanges) when the tree was last searched
    // and held no handler: most bodies have none, and searching it every frame a clip plays was a
    // type test for each of its components. Which handlers the tree holds changes only with that
    // count, which unlike the scene's hierarchy version stands still while other bodies move. A
    // copy searches afresh (it lives in another tree).
    struct NoHandlersSeen {
        std::optional<uint32_t> atChanges;
        NoHandlersSeen() = default;
        NoHandlersSeen(const NoHandlersSeen&) {}
        NoHandlersSeen& operator=(const NoHandlersSeen&) {
            atChanges.reset();
            return *this;
        }
    };
    NoHandlersSeen noHandlersSeen;
    // Collects the handlers into `out` unless the tree is known to hold none.
    void CollectHandlersUnlessNone(std::vector<Handler>& out);
};

}  // namespace ombrix::gameplay::match3
