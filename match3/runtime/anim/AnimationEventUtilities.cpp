/*
 * Matches clip events to methods that components have listed by name. Invoke asks an object's
 * components in turn, and TryInvoke picks a method by name and by the parameter kind that
 * ParameterOf reads from the event. IsTimeForEvent is a separate test of whether playback has
 * passed an event's time.
 */
#include "match3/runtime/anim/AnimationEventUtilities.h"

#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

// Each overload stores its kind and wraps the method in a call that takes the whole event and
// picks out the matching field, so methods of different signatures share one list.
void AnimationEventMethods::Add(std::string name, std::function<void()> method) {
    methods_.push_back({std::move(name), AnimationEventParameter::None,
                        [m = std::move(method)](const platform::AnimationEvent&) { m(); }});
}
void AnimationEventMethods::Add(std::string name, std::function<void(float)> method) {
    methods_.push_back({std::move(name), AnimationEventParameter::Float,
                        [m = std::move(method)](const platform::AnimationEvent& e) { m(e.floatParameter); }});
}
void AnimationEventMethods::Add(std::string name, std::function<void(int)> method) {
    methods_.push_back({std::move(name), AnimationEventParameter::Int,
                        [m = std::move(method)](const platform::AnimationEvent& e) { m(e.intParameter); }});
}
void AnimationEventMethods::Add(std::string name, std::function<void(const std::string&)> method) {
    methods_.push_back({std::move(name), AnimationEventParameter::String,
                        [m = std::move(method)](const platform::AnimationEvent& e) { m(e.stringParameter); }});
}
void AnimationEventMethods::Add(std::string name, std::function<void(const std::any&)> method) {
    methods_.push_back({std::move(name), AnimationEventParameter::Object,
                        [m = std::move(method)](const platform::AnimationEvent& e) { m(e.objectReferenceParameter); }});
}

bool AnimationEventMethods::TryInvoke(const platform::AnimationEvent& event) const {
    const auto kind = AnimationEventUtilities::ParameterOf(event);
    for (const auto& method : methods_) {
        // Methods are tried in the order they were added. With f(int) listed before f(float), an
        // event f carrying 2.0 passes over the first and calls the second, while one carrying
        // nothing calls f(int) with 0.
        if (method.name != event.functionName) continue;
        // An event without a parameter reaches a method of any parameter kind (with its zero);
        // a method without a parameter takes any event.
        if (method.parameter == kind || kind == AnimationEventParameter::None ||
            method.parameter == AnimationEventParameter::None) {
            method.call(event);
            return true;
        }
    }
    return false;
}

AnimationEventParameter AnimationEventUtilities::ParameterOf(const platform::AnimationEvent& event) {
    if (event.objectReferenceParameter.has_value()) return AnimationEventParameter::Object;
    // A zero cannot be told from an unset parameter, so an event meant to carry 0 counts as having
    // none. When several are set, the first in this order decides.
    if (event.floatParameter != 0.0f) return AnimationEventParameter::Float;
    if (event.intParameter != 0) return AnimationEventParameter::Int;
    if (!event.stringParameter.empty()) return AnimationEventParameter::String;
    return AnimationEventParameter::None;
}

bool AnimationEventUtilities::IsTimeForEvent(float a, float b, float e, bool reversed) {
    if (a == b) return false;
    // The start is left out and the end counts, so an event on the border of two successive
    // stretches fires once. When b lies before a, playback has wrapped: from 0.9 to 0.1, events at
    // 0.95 and 0.1 fire and one at 0.9 does not.
    if (!reversed) return b > a ? (a < e && e <= b) : (e > a || e <= b);
    // The mirror case, again without the start: going back from 0.1 to 0.9 across the wrap, events
    // at 0.05 and 0.9 fire and one at 0.1 does not.
    return b < a ? (b <= e && e < a) : (e >= b || e < a);
}

void AnimationEventUtilities::Invoke(platform::GameObject& target, const platform::AnimationEvent& event) {
    for (size_t i = 0; i < target.componentCount(); ++i) {
        const auto* receiver = dynamic_cast<const IAnimationEventReceiver*>(&target.component(i));
        // Delivery ends with the first component that takes the event; if none does, it is dropped
        // silently.
        if (receiver && receiver->AnimationEvents().TryInvoke(event)) return;
    }
}

}  // namespace ombrix::gameplay::match3
