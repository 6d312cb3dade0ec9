#pragma once
// Animated fields handed on to their properties. A clip writes a plain field; the property of
// the same value (whose setter marks a shape dirty, repaints, relays out) only sees it when the
// field is copied over. A component marks such members in its member table with
// AnimateProperty, naming the partner; Update copies every marked field into its property.
#include <unordered_map>
#include <vector>

#include "match3/runtime/anim/AnimatableMembers.h"

namespace ombrix::gameplay::match3 {

struct AnimateProperty {
    struct Pair {
        const MemberInfo* field;
        const MemberInfo* property;
    };

    // The field-to-property pairs of a class, built once per table: a marked member and its
    // partner (found through the class and its bases) pair up when one is a field and the other
    // a property that can be read and written, of the same value type.
    static const std::vector<Pair>& Map(const AnimatableMembers& table);

    // Copies each field of the target's pairs into its property when they differ; once one was
    // copied, the rest are copied without comparing. Answers whether anything was copied.
    static bool Update(platform::Component& target);

private:
    static std::unordered_map<const AnimatableMembers*, std::vector<Pair>>& maps();
};

}  // namespace ombrix::gameplay::match3
