#pragma once
// The state-machine clip player as the game drives it: a component holding named parameters
// (triggers, bools, integers, floats) that game code sets and the machine reads. A trigger stays
// set until something consumes it. Our machine is small: a trigger may be bound to a clip of the
// sibling Animation, and the animator's next update plays that clip and consumes the trigger.
// Every trigger set is kept in order in a record, so headless checks can read what a body was
// asked to show.
//
// Parameters are named by their id (StringToHash of the name, the same for every animator); a
// parameter the animator does not declare is reported and ignored, as the engine does.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {

class Animation;

enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

class Animator final : public Cloneable<Animator> {
public:
    struct Parameter {
        std::string name;
        int32_t nameHash = 0;
        AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
        float floatValue = 0.0f;
        int32_t intValue = 0;
        // A bool's value, or whether a trigger is set.
        bool boolValue = false;
        // The clip a trigger plays on the sibling Animation; empty for none.
        std::string clip;
    };

    // The id of a parameter name: CRC-32 of its UTF-8 bytes, read as a signed number.
    static constexpr int32_t StringToHash(std::string_view name) {
        uint32_t crc = 0xFFFFFFFFu;
        for (const char c : name) {
            crc ^= static_cast<uint8_t>(c);
            for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
        return static_cast<int32_t>(~crc);
    }

    // Declares a parameter (a second declaration of a name changes nothing).
    void addParameter(std::string name, AnimatorControllerParameterType type);
    // Declares a trigger that plays `clip` on the sibling Animation when it is set.
    void addTrigger(std::string name, std::string clip = {});
    const std::vector<Parameter>& parameters() const { return parameters_; }
    // The clip of the machine's entry state, played on the sibling Animation each time the
    // animator is enabled; empty for none.
    std::string entryClip;

    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t id);
    // Whether the trigger is set; false for one the animator does not declare.
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }
    bool IsTriggerSet(int32_t id) const;
    // Clears a set trigger, answering whether it was set: what a transition does when it fires.
    bool ConsumeTrigger(int32_t id);

    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }
    bool GetBool(int32_t id) const;
    void SetInteger(std::string_view name, int32_t value) { SetInteger(StringToHash(name), value); }
    void SetInteger(int32_t id, int32_t value);
    int32_t GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    int32_t GetInteger(int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    float GetFloat(int32_t id) const;

    // A state of layer 0 and its length in seconds. The first state added is the one the layer
    // plays from the start; the others play when asked by name.
    struct StateInfo {
        std::string name;
        float length = 0.0f;
        // Time into the state over its length (1 at its end; it runs on past 1 as a looped state).
        float normalizedTime = 0.0f;
    };
    void addState(std::string name, float length);
    // Plays the named state of `layer` from `normalizedTime` (0 its start, 1 its end). An unknown
    // state or a layer other than 0 is reported and changes nothing.
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    // The state `layer` plays now; an empty state for an animator without states or another layer.
    StateInfo GetCurrentAnimatorStateInfo(int layer) const;

    // The names of the triggers set so far, in order (a trigger set twice is there twice).
    const std::vector<std::string>& triggerRecord() const { return triggerRecord_; }
    void clearTriggerRecord() { triggerRecord_.clear(); }

protected:
    void onEnable() override;
    void update() override;

private:
    Parameter* find(int32_t id, AnimatorControllerParameterType type, const char* operation);
    // The sibling Animation, looked up again only when the object's components changed.
    Animation* player();
    const Parameter* find(int32_t id, AnimatorControllerParameterType type, const char* operation) const;

    std::vector<Parameter> parameters_;
    std::vector<StateInfo> states_;
    size_t current_ = 0;
    std::vector<std::string> triggerRecord_;

    // The sibling Animation found last and the object's component count of changes then. A copy
    // (a clone of the body) starts without one: its sibling is another object's.
    struct FoundPlayer {
        Animation* animation = nullptr;
        uint32_t changes = 0;
        bool known = false;
        FoundPlayer() = default;
        FoundPlayer(const FoundPlayer&) {}
        FoundPlayer& operator=(const FoundPlayer&) {
            known = false;
            return *this;
        }
    };
    FoundPlayer foundPlayer_;
};

}  // namespace platform
