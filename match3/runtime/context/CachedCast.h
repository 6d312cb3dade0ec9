#pragma once
// A dynamic_cast that remembers the classes it failed for. Every content made on a board is cast
// to the same handful of types when it joins the board's context and its space (the context's
// type indexes, the space's clickables and jobs, the content's own kinds), and most of those
// casts fail. A failed cast walks the object's whole class tree, comparing type names, every
// time; yet whether an object converts to T depends only on its class. So the first failure for
// a class is remembered, and the next object of that class is turned away without the walk.
// Successful casts still run: the pointer they answer is the language's own.
//
// (Strictly the answer depends on the class and on which From inside it the pointer names; the
// classes cast here hold each of their interfaces once.)
#include <memory>
#include <typeinfo>
#include <unordered_set>

namespace ombrix::gameplay::match3 {

template <class T, class From>
T* CachedCast(From* object) {
    if (object == nullptr) return nullptr;
    // Per thread, so boards played on several threads never share a table.
    thread_local std::unordered_set<const std::type_info*> notConvertible;
    // Two type_info objects of one class (from two libraries) only cost a second entry.
    const std::type_info* cls = &typeid(*object);
    if (notConvertible.contains(cls)) return nullptr;
    T* cast = dynamic_cast<T*>(object);
    if (cast == nullptr) notConvertible.insert(cls);
    return cast;
}

// The same for a shared pointer: the answer shares the object's ownership.
template <class T, class From>
std::shared_ptr<T> CachedPointerCast(const std::shared_ptr<From>& object) {
    T* cast = CachedCast<T>(object.get());
    return cast ? std::shared_ptr<T>(object, cast) : nullptr;
}

}  // namespace ombrix::gameplay::match3
