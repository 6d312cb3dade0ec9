/*
 * Holds typed parameters that game code sets, and one layer of states whose progress is only
 * counted, not shown. The two meet the sibling Animation in two places: enabling plays the entry
 * clip, and update plays the clips bound to set triggers. Parameter access goes through find(),
 * which matches id and type together and logs a warning on a miss, so setters then do nothing and
 * getters answer false or zero.
 */
#include "platform/anim/Animator.h"

#include <string>

#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
        case AnimatorControllerParameterType::Float: return "float";
        case AnimatorControllerParameterType::Int: return "int";
        case AnimatorControllerParameterType::Bool: return "bool";
        case AnimatorControllerParameterType::Trigger: return "trigger";
    }
    // Reached just for a value outside the four listed types.
    return "parameter";
}

}  // namespace

// Duplicates are judged by id alone, so declaring a known name with another type keeps the first
// type.
void Animator::addParameter(std::string name, AnimatorControllerParameterType type) {
    const int32_t id = StringToHash(name);
    for (const Parameter& known : parameters_)
        if (known.nameHash == id) return;
    Parameter added;
    added.name = std::move(name);
    added.nameHash = id;
    added.type = type;
    parameters_.push_back(std::move(added));
}

void Animator::addTrigger(std::string name, std::string clip) {
    // The id is taken before the name is moved away. For a trigger already declared, the clip is
    // replaced, and an empty one unbinds it. If the name belongs to another type, the clip is
    // dropped.
    const int32_t id = StringToHash(name);
    addParameter(std::move(name), AnimatorControllerParameterType::Trigger);
    for (Parameter& known : parameters_)
        if (known.nameHash == id && known.type == AnimatorControllerParameterType::Trigger)
            known.clip = std::move(clip);
}

// A parameter declared as a bool but asked for as a trigger counts as missing and is reported too.
const Animator::Parameter* Animator::find(int32_t id, AnimatorControllerParameterType type,
                                          const char* operation) const {
    for (const Parameter& known : parameters_)
        if (known.nameHash == id && known.type == type) return &known;
    // The engine's rule: a parameter the controller lacks is a warning and nothing else.
    Log::warning(std::string("Animator.") + operation + ": no " + TypeName(type) + " parameter with id " +
                 std::to_string(id));
    return nullptr;
}

Animator::Parameter* Animator::find(int32_t id, AnimatorControllerParameterType type, const char* operation) {
    // The cast is sound because this overload runs on a non-const animator.
    return const_cast<Parameter*>(static_cast<const Animator&>(*this).find(id, type, operation));
}

void Animator::SetTrigger(int32_t id) {
    Parameter* trigger = find(id, AnimatorControllerParameterType::Trigger, "SetTrigger");
    if (!trigger) return;
    trigger->boolValue = true;
    // Recorded even if the trigger was already set: two calls before an update give two records
    // but one play.
    triggerRecord_.push_back(trigger->name);
}

void Animator::ResetTrigger(int32_t id) {
    if (Parameter* trigger = find(id, AnimatorControllerParameterType::Trigger, "ResetTrigger"))
        trigger->boolValue = false;
}

bool Animator::IsTriggerSet(int32_t id) const {
    const Parameter* trigger = find(id, AnimatorControllerParameterType::Trigger, "IsTriggerSet");
    return trigger && trigger->boolValue;
}

bool Animator::ConsumeTrigger(int32_t id) {
    Parameter* trigger = find(id, AnimatorControllerParameterType::Trigger, "ConsumeTrigger");
    if (!trigger || !trigger->boolValue) return false;
    trigger->boolValue = false;
    return true;
}

void Animator::SetBool(int32_t id, bool value) {
    if (Parameter* flag = find(id, AnimatorControllerParameterType::Bool, "SetBool")) flag->boolValue = value;
}

bool Animator::GetBool(int32_t id) const {
    const Parameter* flag = find(id, AnimatorControllerParameterType::Bool, "GetBool");
    return flag && flag->boolValue;
}

void Animator::SetInteger(int32_t id, int32_t value) {
    if (Parameter* number = find(id, AnimatorControllerParameterType::Int, "SetInteger")) number->intValue = value;
}

int32_t Animator::GetInteger(int32_t id) const {
    const Parameter* number = find(id, AnimatorControllerParameterType::Int, "GetInteger");
    return number ? number->intValue : 0;
}

void Animator::SetFloat(int32_t id, float value) {
    if (Parameter* number = find(id, AnimatorControllerParameterType::Float, "SetFloat")) number->floatValue = value;
}

float Animator::GetFloat(int32_t id) const {
    const Parameter* number = find(id, AnimatorControllerParameterType::Float, "GetFloat");
    return number ? number->floatValue : 0.0f;
}

void Animator::onEnable() {
    if (entryClip.empty()) return;
    if (Animation* sibling = player()) sibling->play(entryClip);
}

// The known flag separates "looked up and found none" from "not looked up yet", so a missing
// sibling is cached as well. Any change in the object's component counter forces a new lookup,
// which keeps the pointer from outliving a removed component.
Animation* Animator::player() {
    const uint32_t changes = gameObject().componentChanges();
    if (!foundPlayer_.known || foundPlayer_.changes != changes) {
        foundPlayer_.animation = gameObject().getComponent<Animation>();
        foundPlayer_.changes = changes;
        foundPlayer_.known = true;
    }
    return foundPlayer_.animation;
}

void Animator::addState(std::string name, float length) {
    for (const StateInfo& state : states_)
        if (state.name == name) return;
    // A negative length becomes 0, and update does not advance a state of length 0.
    states_.push_back(StateInfo{std::move(name), length < 0.0f ? 0.0f : length, 0.0f});
}

// The current state changes only after a match, so a failed request leaves the layer as it was.
// Playing the current state again moves it to the given time.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer != 0) {
        Log::warning("Animator.Play: layer " + std::to_string(layer) + " does not exist");
        return;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].name != stateName) continue;
        current_ = i;
        states_[i].normalizedTime = normalizedTime;
        return;
    }
    Log::warning("Animator.Play: state could not be found: " + std::string(stateName));
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    // The empty check protects the index below, since current_ is 0 even when there are no states.
    if (layer != 0 || states_.empty()) return {};
    return states_[current_];
}

void Animator::update() {
    if (!states_.empty()) {
        StateInfo& playing = states_[current_];
        if (playing.length > 0.0f) {
            const auto* loop = FrameLoop::main();
            // Seconds become a share of the length: 0.5 s in a 2 s state adds 0.25.
            playing.normalizedTime += (loop ? loop->time().deltaTime() : 0.0f) / playing.length;
        }
    }
    // Bound triggers fire in order of declaration, not of setting. Each play stops the one before,
    // so when several are set, the last declared whose clip can play is the one left running. A
    // trigger without a clip stays set for ConsumeTrigger or ResetTrigger.
    for (Parameter& trigger : parameters_) {
        if (trigger.type != AnimatorControllerParameterType::Trigger || !trigger.boolValue || trigger.clip.empty())
            continue;
        // Cleared before playing, so it is consumed even when there is no sibling or no such clip.
        trigger.boolValue = false;
        if (Animation* sibling = player()) sibling->play(trigger.clip);
    }
}

}  // namespace platform
