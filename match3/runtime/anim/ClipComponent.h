#pragma once
// Hands a clip name to every clip-aware component of one object (its animator and its sound),
// not to those of its children.
#include <string>

namespace platform {
class Component;
class GameObject;
}  // namespace platform

namespace ombrix::gameplay::match3 {

struct ClipComponent {
    static void PlayClip(platform::GameObject* object, const std::string& name);
    static void PlayClip(platform::Component* component, const std::string& name);
};

}  // namespace ombrix::gameplay::match3
