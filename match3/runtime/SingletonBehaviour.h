#pragma once
// The scene-component singleton: every component of the class that is made becomes the
// instance, so the last one made wins; the handle reads null once that one is destroyed.
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

template <class T, class Base = platform::Component>
class SingletonBehaviour : public Base {
public:
    SingletonBehaviour() { Instance = static_cast<T*>(this); }
    SingletonBehaviour(const SingletonBehaviour& other) : Base(other) { Instance = static_cast<T*>(this); }

    static inline platform::Ref<T> Instance;
};

}  // namespace ombrix::gameplay::match3
