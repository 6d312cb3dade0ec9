#pragma once
// Pairs every object of a cloned tree with its copy, so copied components can turn handles to
// parts of the original tree into handles to the matching parts of the copy.
#include <unordered_map>

#include "platform/scene/Ref.h"

namespace platform {

class CloneMap {
public:
    void add(const Object* original, Object* copy) { copies_[original] = copy; }

    // The copy of an object inside the cloned tree; any other object maps to itself.
    template <class T>
    Ref<T> map(const Ref<T>& original) const {
        if (!original) return original;
        const auto found = copies_.find(original.get());
        if (found == copies_.end()) return original;
        return Ref<T>(dynamic_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace platform
