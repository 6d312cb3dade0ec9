#pragma once
// Lets a clip drive a member of another component by name. The clip animates one of three proxy
// values and switches this component on while it drives; each frame the proxy of the member's
// kind, when it changed, is written into the member path (outermost member first), converted to
// the member's own type, and every enclosing value is written back.
#include <optional>
#include <string>
#include <vector>

#include "match3/runtime/anim/AnimatableMembers.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class AnimationValueSetter : public platform::Cloneable<AnimationValueSetter, BaseBehaviour> {
public:
    enum class ValueType { None = -1, Float = 0, Bool = 1, Color = 2 };

    AnimationValueSetter() = default;
    // A copy resolves its own target.
    AnimationValueSetter(const AnimationValueSetter& other)
        : platform::Cloneable<AnimationValueSetter, BaseBehaviour>(other),
          targetGameObject(other.targetGameObject),
          targetComponent(other.targetComponent),
          path(other.path),
          valueFloat(other.valueFloat),
          valueBool(other.valueBool),
          valueColor(other.valueColor) {}

    platform::Ref<platform::GameObject> targetGameObject;
    std::string targetComponent;
    std::vector<std::string> path;
    float valueFloat = 0.0f;
    bool valueBool = false;
    platform::Color valueColor;
    platform::Event<> onSetValue;

    platform::Ref<platform::Component> component;
    std::vector<const MemberInfo*> memberInfos;
    ValueType valueType = ValueType::None;
    bool isInitialized = false;
    std::optional<MemberValue> lastValue;

    // Finds the component and walks the path; tried again on every call until it once succeeds.
    bool Initialize();
    // Writes the proxy into the member when it changed since the last write.
    void Apply();

protected:
    void awake() override;
    void onEnable() override;
    void update() override;
    void onDisable() override;

private:
    // The component on the target object whose member table bears the target's class name.
    platform::Component* FindComponent() const;
    MemberValue Read() const;
    void Write(const MemberValue& value);
    std::optional<MemberValue> Proxy() const;
};

}  // namespace ombrix::gameplay::match3
