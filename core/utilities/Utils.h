#pragma once
// Finding the game's own classes by kind instead of keeping hand-written lists: the scans walk
// the class registry (core/utilities/TypeRegistry.h) module by module. Also a few small helpers (Roman
// numerals, a sign function, the main-thread mark).
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/utilities/TypeRegistry.h"

namespace brintel::utilities {

class Utils {
public:
    // The context type's module alone; with the whole-application flag every registered module,
    // in order, that is the context module or names it among the modules it uses directly.
    static std::vector<const Assembly*> GetAllRelatedAssembies(const TypeInfo& context, bool wholeApplication);
    // Every class of every related module; modules in the order above, classes in declaration
    // order.
    static std::vector<const TypeInfo*> GetAllTypes(const TypeInfo& context, bool wholeApplication);
    // The related classes assignable to the base (abstract ones and interfaces included); with
    // `exclude` the base itself is left out.
    static std::vector<const TypeInfo*> FindInheritorTypes(const TypeInfo& base, bool exclude,
                                                           bool wholeApplication = true);
    template <class B>
    static std::vector<const TypeInfo*> FindInheritorTypes(bool exclude, bool wholeApplication = true) {
        return FindInheritorTypes(TypeRegistry::Instance().Require<B>(), exclude, wholeApplication);
    }
    static bool IsInstanceReadyType(const TypeInfo* type);

    // A new object of the class by its parameterless constructor, seen as W (null when it is not
    // a W). Constructors with arguments are not registered; a class without a factory raises
    // std::invalid_argument.
    template <class W>
    static std::shared_ptr<W> Emit(const TypeInfo& type) {
        return type.Create<W>();
    }

    template <class A>
    static std::shared_ptr<const A> GetAttribute(const TypeInfo& type) {
        for (auto& attribute : type.Attributes())
            if (auto typed = std::dynamic_pointer_cast<const A>(attribute)) return typed;
        return nullptr;
    }
    template <class A>
    static std::vector<std::shared_ptr<const A>> GetAttributes(const TypeInfo& type) {
        std::vector<std::shared_ptr<const A>> found;
        for (auto& attribute : type.Attributes())
            if (auto typed = std::dynamic_pointer_cast<const A>(attribute)) found.push_back(typed);
        return found;
    }

    // (member, attribute) for every member the lister gives for each module that declares the
    // attribute kind or uses that module directly. The members are classes (methods have their
    // own scan, GetAllMethodsWithAttribute).
    template <class A, class Lister>
    static std::vector<std::pair<const TypeInfo*, std::shared_ptr<const A>>> GetAllMembersWithAttribute(
        Lister&& lister) {
        std::vector<std::pair<const TypeInfo*, std::shared_ptr<const A>>> found;
        const TypeInfo& kind = TypeRegistry::Instance().Require<A>();
        for (const Assembly* module : GetAllRelatedAssembies(kind, true)) {
            for (const TypeInfo* member : lister(*module))
                if (auto attribute = GetAttribute<A>(*member)) found.emplace_back(member, attribute);
        }
        return found;
    }
    template <class A>
    static std::vector<std::pair<const TypeInfo*, std::shared_ptr<const A>>> GetAllTypesWithAttribute() {
        return GetAllMembersWithAttribute<A>([](const Assembly& m) { return m.GetTypes(); });
    }

    // All members of a registered enumeration in ascending order of their unsigned value; none
    // when the class is not an enumeration.
    static std::optional<std::vector<int64_t>> EnumValues(const TypeInfo& type);
    template <class E>
    static std::optional<std::vector<E>> EnumValues() {
        const TypeInfo* type = TypeRegistry::Instance().Find<E>();
        if (!type) return std::nullopt;
        auto values = EnumValues(*type);
        if (!values) return std::nullopt;
        std::vector<E> typed;
        for (int64_t v : *values) typed.push_back(static_cast<E>(v));
        return typed;
    }

    template <class T, class... Rest>
    static std::vector<T> ForEachValues(T first, Rest... rest) {
        return std::vector<T>{std::move(first), static_cast<T>(std::move(rest))...};
    }
    template <class T, class... Rest>
    static std::vector<T> ForEachCollection(const std::vector<T>& first, const Rest&... rest) {
        std::vector<T> all(first);
        (all.insert(all.end(), rest.begin(), rest.end()), ...);
        return all;
    }

    // Raises std::out_of_range below 0 or above 3999; 0 gives the empty text.
    static std::string ToRoman(int value);

    template <class T>
    static int Sign(T value, bool zero = false) {
        if (zero && value == T(0)) return 0;
        return value < T(0) ? -1 : 1;
    }

    static void SetMainThread();
    static bool IsMainThread();

    template <class F>
    static void DebugRun(F&& action) {
        action();
    }
};

}  // namespace brintel::utilities
