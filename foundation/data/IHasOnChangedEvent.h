#pragma once
// The change event every data model raises, on which automatic saving rests: after each change
// the model raises OnChanged once with itself as newData and, as oldData, a copy of itself taken
// before the change. Each model says which of its operations count as a change.
#include "platform/base/Event.h"

namespace ombrix::data {

template <class T>
class IHasOnChangedEvent {
public:
    // (newData, oldData).
    using OnChangeHandler = platform::Event<T&, const T&>;

    virtual ~IHasOnChangedEvent() = default;
    // Connecting adds a handler; dropping or disconnecting the connection removes it.
    virtual OnChangeHandler& OnChanged() = 0;
};

}  // namespace ombrix::data
