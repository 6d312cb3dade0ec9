#pragma once
// The legacy clip player: a component holding named clips and one state per clip. Playing a clip
// shows its start pose at once; while the component takes part, each frame advances the enabled
// states by the main loop's frame time and shows them. A clip that does not loop stops at its
// end, holding its last pose. The events a state's time passes while it advances go to the
// object's AnimationEventReceiver components, in time order.
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/scene/Component.h"

namespace platform {

class Animation final : public Cloneable<Animation> {
public:
    struct State {
        std::string name;
        std::shared_ptr<const AnimationClip> clip;
        bool enabled = false;
        float time = 0.0f;
        float speed = 1.0f;

        float length() const { return clip ? clip->length : 0.0f; }
    };

    // The clip played by play() with no name; added to the clips when set.
    std::shared_ptr<const AnimationClip> clip() const { return clip_; }
    void setClip(std::shared_ptr<const AnimationClip> clip);
    // Adds a clip under a name (replacing a clip of that name).
    void addClip(std::shared_ptr<const AnimationClip> clip, const std::string& name);

    // The state of the named clip, or null.
    State* state(const std::string& name);
    const std::vector<State>& states() const { return states_; }

    // Stops every other state and plays the named one (the default clip without a name) from
    // its start; false when there is no such clip.
    bool play();
    bool play(const std::string& name);
    void stop();
    bool isPlaying() const;
    // Shows every enabled state at its time on the object, whether or not the component runs.
    void sample();

protected:
    void update() override;

private:
    void show(const State& state);
    // Delivers the events of the clip in (from, to]; stops when an event ends or replaces the state.
    void deliverEvents(State& state, float from, float to);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<State> states_;
};

}  // namespace platform
