#pragma once
// Delivery of clip events to the components of an object. A component takes events by listing
// the methods it offers under their names (AnimationEventMethods); the first component that
// has a method of the event's name and parameter kind receives it.
#include <any>
#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationEvent.h"

namespace platform {
class GameObject;
}

namespace ombrix::gameplay::match3 {

enum class AnimationEventParameter { None, Object, Float, Int, String };

class AnimationEventMethods {
public:
    void Add(std::string name, std::function<void()> method);
    void Add(std::string name, std::function<void(float)> method);
    void Add(std::string name, std::function<void(int)> method);
    void Add(std::string name, std::function<void(const std::string&)> method);
    void Add(std::string name, std::function<void(const std::any&)> method);

    // Invokes the method that takes the event; false when none does.
    bool TryInvoke(const platform::AnimationEvent& event) const;

private:
    struct Method {
        std::string name;
        AnimationEventParameter parameter;
        std::function<void(const platform::AnimationEvent&)> call;
    };
    std::vector<Method> methods_;
};

// A component that offers methods to clip events.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual const AnimationEventMethods& AnimationEvents() const = 0;
};

struct AnimationEventUtilities {
    // The kind the event carries: an object when set, else a non-zero float, a non-zero
    // integer, a non-empty text, else none.
    static AnimationEventParameter ParameterOf(const platform::AnimationEvent& event);
    // Whether an event at `eventTime` lies in the stretch travelled from a to b.
    static bool IsTimeForEvent(float a, float b, float eventTime, bool reversed);
    static void Invoke(platform::GameObject& target, const platform::AnimationEvent& event);
};

}  // namespace ombrix::gameplay::match3
