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
//
// The answers sit in a small table per thread and per pair of types, looked up by the table
// pointer's hash with one comparison: a search of a body's components casts each one it passes,
// so a cast is kept to a few instructions, with no hash map's call and division. Two classes whose tables land
// in the same place take turns in it, each learning its answer again from a map that keeps
// every answer, so the language is asked once per table all the same.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <unordered_map>

namespace platform {

namespace cached_cast_detail {

// A distance no cast can have: the object is not convertible.
inline constexpr std::ptrdiff_t NotConvertible = PTRDIFF_MIN;

// What a cast through one table answers: the distance from the object's pointer to the cast's.
// An empty place names no table, so its distance is never read; all zero, the quick tables of a
// new thread cost nothing to set up.
struct Answer {
    const void* table = nullptr;
    std::ptrdiff_t offset = 0;
};

// Places in the quick table of one pair of types: a search of a body meets a few dozen classes.
// Every pair keeps its table on every thread, half a kilobyte each; with sixteen places the
// classes of a body took turns often enough that the board's valid moves cost measurably more.
inline constexpr int QuickBits = 5;
using QuickTable = std::array<Answer, size_t{1} << QuickBits>;

// The table pointer an object starts with: which class it is, and which of its parts it names.
inline const void* TableOf(const void* object) { return *static_cast<const void* const*>(object); }

// Tables lie a few dozen bytes apart in the image; a multiplicative hash spreads their low bits.
inline size_t QuickPlaceOf(const void* table) {
    constexpr std::uint64_t spread = 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>((static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(table)) * spread) >>
                               (64 - QuickBits));
}

// The answer for a table the quick table does not hold: from the map of every answer, or from
// the language the first time.
template <class T, class From>
Answer Learn(From* object, const void* table) {
    thread_local std::unordered_map<const void*, std::ptrdiff_t> answers;
    if (const auto found = answers.find(table); found != answers.end()) return {table, found->second};
    T* cast = dynamic_cast<T*>(object);
    const std::ptrdiff_t offset = cast == nullptr
                                      ? NotConvertible
                                      : static_cast<std::ptrdiff_t>(reinterpret_cast<std::uintptr_t>(cast) -
                                                                    reinterpret_cast<std::uintptr_t>(object));
    answers.emplace(table, offset);
    return {table, offset};
}

}  // namespace cached_cast_detail

template <class T, class From>
T* CachedCast(From* object) {
    static_assert(std::is_polymorphic_v<From>, "only a polymorphic object holds the table the answer is kept by");
    if (object == nullptr) return nullptr;
    // Per thread and per pair of types, so boards played on several threads never share a table.
    // Set up before the program starts and holding no resource, it costs no check when used.
    thread_local constinit cached_cast_detail::QuickTable quick{};
    const void* table = cached_cast_detail::TableOf(object);
    cached_cast_detail::Answer& place = quick[cached_cast_detail::QuickPlaceOf(table)];
    if (place.table != table) place = cached_cast_detail::Learn<T>(object, table);
    if (place.offset == cached_cast_detail::NotConvertible) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<std::uintptr_t>(object) + static_cast<std::uintptr_t>(place.offset));
}

// The same for a shared pointer: the answer shares the object's ownership.
template <class T, class From>
std::shared_ptr<T> CachedPointerCast(const std::shared_ptr<From>& object) {
    T* cast = CachedCast<T>(object.get());
    return cast ? std::shared_ptr<T>(object, cast) : nullptr;
}

}  // namespace platform
