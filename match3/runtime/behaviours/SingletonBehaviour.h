#pragma once
// The scene-component singleton: every component of the class that is made becomes the
// instance, so the last one made wins; the handle reads null once that one is destroyed.
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

template <class T, class Base = platform::Component>
class SingletonBehaviour : public Base {
public:
    SingletonBehaviour() { instance_ = this; }
    SingletonBehaviour(const SingletonBehaviour& other) : Base(other) { instance_ = this; }

    // Null once the last one made was destroyed. (Stored as the base: while the base part is
    // being built the object is not a T yet.)
    static T* Instance() { return static_cast<T*>(instance_.get()); }

private:
    static inline platform::Ref<SingletonBehaviour> instance_;
};

}  // namespace ombrix::gameplay::match3
