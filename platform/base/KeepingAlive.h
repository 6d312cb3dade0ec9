#pragma once
// An object that works on another by reference, handed out so that the other stays alive until
// the object has gone, whatever order their owners let go in: the pointer returned is the
// object's, and its end lets go of the object first, then of what it works on.
#include <memory>
#include <utility>

namespace platform {

template <class T, class Held>
std::shared_ptr<T> KeepingAlive(std::shared_ptr<T> made, std::shared_ptr<Held> held) {
    T* raw = made.get();
    return std::shared_ptr<T>(raw, [made = std::move(made), held = std::move(held)](T*) mutable {
        made.reset();
        held.reset();
    });
}

}  // namespace platform
