/*
 * Resolves a component and a chain of member names once, then copies a proxy value into the last
 * member whenever the proxy differs from the one last written. Waking tries the lookup and
 * switches the component off; enabling takes the member's present value as the baseline; updates
 * and the disable hook compare and write. Reading and writing index the resolved chain directly,
 * so Initialize must have succeeded before either.
 */
#include "match3/runtime/anim/AnimationValueSetter.h"

#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

using ValueType = AnimationValueSetter::ValueType;

std::type_index HeldType(const MemberValue& value) {
    return std::visit([](const auto& held) { return std::type_index(typeid(held)); }, value);
}

ValueType KindOf(std::type_index type) {
    if (type == typeid(float) || type == typeid(uint8_t)) return ValueType::Float;
    if (type == typeid(bool)) return ValueType::Bool;
    if (type == typeid(platform::Color) || type == typeid(platform::Color32)) return ValueType::Color;
    return ValueType::None;
}

// The value in the member's own type: bytes take the ceiling of the 0..1 value times 255 and
// give back a 255th per step; colours go through the engine's 8-bit conversion.
std::optional<MemberValue> Convert(const MemberValue& value, std::type_index to) {
    if (HeldType(value) == to) return value;
    // For example 0.5 becomes 127.5 and so byte 128, which reads back as about 0.502.
    if (const auto* f = std::get_if<float>(&value); f && to == typeid(uint8_t))
        return MemberValue(static_cast<uint8_t>(std::ceil(platform::Mathf::Clamp01(*f) * 255.0f)));
    if (const auto* b = std::get_if<uint8_t>(&value); b && to == typeid(float)) return MemberValue(*b / 255.0f);
    if (const auto* c = std::get_if<platform::Color>(&value); c && to == typeid(platform::Color32))
        return MemberValue(platform::Color32::FromColor(*c));
    if (const auto* c = std::get_if<platform::Color32>(&value); c && to == typeid(platform::Color))
        return MemberValue(c->ToColor());
    return std::nullopt;
}

}  // namespace

// Without a target set, the search runs on this component's own object. The first match wins, and
// components with no member table are passed over.
platform::Component* AnimationValueSetter::FindComponent() const {
    const platform::GameObject& target = targetGameObject ? *targetGameObject : gameObject();
    for (auto* candidate : target.getComponents<platform::Component>()) {
        const auto* listed = dynamic_cast<const IAnimatableMembers*>(candidate);
        if (listed && listed->Members().ClassName() == targetComponent) return candidate;
    }
    return nullptr;
}

bool AnimationValueSetter::Initialize() {
    if (isInitialized) return true;
    platform::Component* found = FindComponent();
    if (!found || path.empty()) return false;
    const AnimatableMembers* table = &dynamic_cast<const IAnimatableMembers&>(*found).Members();
    // Collected in a local list, so a name missing halfway leaves the fields untouched and the
    // next call starts from the beginning.
    std::vector<const MemberInfo*> walked;
    for (const std::string& name : path) {
        const MemberInfo* member = table ? table->Find(name) : nullptr;
        if (!member) return false;
        walked.push_back(member);
        // A null table is no failure after the last name; it only makes a further name fail on the
        // next turn.
        table = AnimatableMembers::OfValue(member->type);
    }
    component = platform::Ref<platform::Component>(found);
    memberInfos = std::move(walked);
    valueType = KindOf(memberInfos.back()->type);
    isInitialized = true;
    return true;
}

MemberValue AnimationValueSetter::Read() const {
    MemberValue value = memberInfos.front()->get(component.get());
    // The getter finishes before the assignment replaces the value its address points into, so one
    // variable can serve the whole walk.
    for (size_t i = 1; i < memberInfos.size(); ++i) value = memberInfos[i]->get(AddressOf(value));
    return value;
}

void AnimationValueSetter::Write(const MemberValue& value) {
    const MemberInfo& last = *memberInfos.back();
    const auto converted = Convert(value, last.type);
    if (!converted || !last.set) return;
    // The values enclosing the driven member, outermost first, and where each member lives.
    std::vector<MemberValue> enclosing;
    // Reserved in full because owners keeps addresses of these elements; growth in the loop would
    // move them and leave the addresses dangling.
    enclosing.reserve(memberInfos.size());
    std::vector<void*> owners{static_cast<platform::Component*>(component.get())};
    for (size_t i = 0; i + 1 < memberInfos.size(); ++i) {
        if (!memberInfos[i]->get) return;
        enclosing.push_back(memberInfos[i]->get(owners.back()));
        owners.push_back(AddressOf(enclosing.back()));
    }
    last.set(owners.back(), *converted);
    // Innermost first, so each copy already holds the change when it is stored in its owner. For a
    // path a, b, c: c is set in the copy of b, that copy goes into the copy of a, and that one
    // into the component.
    for (size_t i = enclosing.size(); i-- > 0;)
        if (memberInfos[i]->set) memberInfos[i]->set(owners[i], enclosing[i]);
}

std::optional<MemberValue> AnimationValueSetter::Proxy() const {
    switch (valueType) {
        case ValueType::Float: return MemberValue(valueFloat);
        case ValueType::Bool: return MemberValue(valueBool);
        case ValueType::Color: return MemberValue(valueColor);
        case ValueType::None: break;
    }
    return std::nullopt;
}

void AnimationValueSetter::Apply() {
    if (!Initialize() || !component) {
        // Nothing to drive: the clip's switch has no effect any more.
        if (enabled()) setEnabled(false);
        return;
    }
    const auto proxy = Proxy();
    // Only the proxy is compared, not the member, so a value other code puts there stays until the
    // proxy changes.
    if (!proxy || (lastValue && *lastValue == *proxy)) return;
    // Remembered before the event is raised, so a listener that calls Apply again finds no
    // difference and does not recurse.
    lastValue = proxy;
    Write(*proxy);
    onSetValue.raise();
}

void AnimationValueSetter::awake() {
    Initialize();
    setEnabled(false);
}

void AnimationValueSetter::onEnable() {
    if (Initialize() && component && memberInfos.front()->get) lastValue = Read();
}

void AnimationValueSetter::update() { Apply(); }

// Carries over a proxy change made after the last update, which would otherwise be lost when the
// component is switched off.
void AnimationValueSetter::onDisable() { Apply(); }

}  // namespace ombrix::gameplay::match3
