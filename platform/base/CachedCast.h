#pragma once
// A dynamic_cast that remembers its answer per class. Every content made on a board is cast to
// the same handful of types when it joins the board's context and its space (the context's type
// indexes, the space's clickables and jobs, the content's own kinds), the frame's code asks a
// few more (is this piece a target, does it move, is it hit from here), and every search of an
// object's components (a body's animators, its time-sensitive parts, its handlers) casts each
// component it passes. Each cast walks the object's class tree, comparing type names, every
// time; yet its answer depends only on the object's class and on where in it the pointer cast
// points.
//
// Both of those are named by the virtual table pointer the object holds at that address: the
// table is the class's own (or, while a base is being built or torn down, the table of that
// stage), one per place the cast-from type holds inside the class. So the first cast through a
// table is done by the language and its answer kept as a distance between the two pointers (or
// as "not convertible"); every later object with the same table is answered by adding it.
// This reads the table pointer where the Itanium C++ ABI puts it, at the start of every
// polymorphic object, as gcc and clang lay objects out on every platform the game builds for.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace platform {

namespace cached_cast_detail {

// What a cast through one table answers: the distance from the object's pointer to the cast's.
struct Answer {
    bool convertible = false;
    std::ptrdiff_t offset = 0;
};

// The table pointer an object starts with: which class it is, and which of its parts it names.
inline const void* TableOf(const void* object) { return *static_cast<const void* const*>(object); }

}  // namespace cached_cast_detail

template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>, "only a polymorphic object holds the table the answer is kept by");
    if (object == nullptr) return nullptr;
    // Per thread and per pair of types, so boards played on several threads never share a table.
    thread_local std::unordered_map<const void*, cached_cast_detail::Answer> answers;
    const void* table = cached_cast_detail::TableOf(object);
    const auto address = reinterpret_cast<std::uintptr_t>(object);
    if (const auto found = answers.find(table); found != answers.end()) {
        if (!found->second.convertible) return nullptr;
        return reinterpret_cast<T*>(address + static_cast<std::uintptr_t>(found->second.offset));
    }
    T* cast = dynamic_cast<T*>(object);
    cached_cast_detail::Answer answer;
    if (cast != nullptr) {
        answer.convertible = true;
        answer.offset = static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast) - address);
    }
    answers.emplace(table, answer);
    return cast;
}

// The same for a shared pointer: the answer shares the object's ownership.
template <class T, class From>
std::shared_ptr<T> CachedPointerCast(const std::shared_ptr<From>& object) {
    T* cast = CachedCast<T>(object.get());
    return cast ? std::shared_ptr<T>(object, cast) : nullptr;
}

}  // namespace platform
