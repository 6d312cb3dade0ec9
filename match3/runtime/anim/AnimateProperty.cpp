/*
 * Copies animated fields into the properties paired with them. Map works out a table's pairs once
 * and caches them, and Update runs through the pairs for one component, reading and writing
 * through the table's accessors.
 */
#include "match3/runtime/anim/AnimateProperty.h"

#include <algorithm>

namespace ombrix::gameplay::match3 {

std::unordered_map<const AnimatableMembers*, std::vector<AnimateProperty::Pair>>& AnimateProperty::maps() {
    static std::unordered_map<const AnimatableMembers*, std::vector<Pair>> cache;
    return cache;
}

const std::vector<AnimateProperty::Pair>& AnimateProperty::Map(const AnimatableMembers& table) {
    auto& cache = maps();
    // The key is the table's address and the pairs point into its member list, so a table must be
    // complete before its first use here and must stay alive.
    if (const auto found = cache.find(&table); found != cache.end()) return found->second;
    std::vector<Pair> pairs;
    for (const AnimatableMembers* level = &table; level; level = level->Base()) {
        for (const MemberInfo& marked : level->OwnMembers()) {
            if (marked.animateReference.empty()) continue;
            // The search starts at the full table, not at the current level, so a mark in a base
            // class can find a partner in a derived one.
            const MemberInfo* partner = table.Find(marked.animateReference);
            if (!partner || partner->isProperty == marked.isProperty || partner->type != marked.type) continue;
            const MemberInfo* field = marked.isProperty ? partner : &marked;
            const MemberInfo* property = marked.isProperty ? &marked : partner;
            if (!property->get || !property->set || !field->get) continue;
            // A pair marked from both ends is one pair.
            if (std::any_of(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.field == field; })) continue;
            pairs.push_back({field, property});
        }
    }
    return cache.emplace(&table, std::move(pairs)).first->second;
}

bool AnimateProperty::Update(platform::Component& target) {
    const auto* listed = dynamic_cast<const IAnimatableMembers*>(&target);
    if (!listed) return false;
    // The accessors cast this pointer back to a platform::Component, so it must be taken from the
    // Component itself and not from the interface.
    void* owner = &target;
    bool copied = false;
    for (const Pair& pair : Map(listed->Members())) {
        const MemberValue value = pair.field->get(owner);
        // If the second of three pairs is the first to differ, the second and third are set and
        // the first is left alone.
        if (!copied && pair.property->get(owner) == value) continue;
        pair.property->set(owner, value);
        copied = true;
    }
    return copied;
}

}  // namespace ombrix::gameplay::match3
