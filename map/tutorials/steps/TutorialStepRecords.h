#pragma once
// How a step kind is read from its record: a kind registered under its class name makes a fresh
// step and reads the members the record names; a member of the wrong kind keeps its default and
// is named in the account when one is given.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "map/tutorials/TutorialAssets.h"
#include "platform/json/Json.h"

namespace ombrix::map::tutorials::records {

// True when the record names the member and its value was taken.
template <class T>
bool Member(const platform::Json& record, const char* name, T& member, platform::JsonReadIssues* issues) {
    const auto found = record.find(name);
    if (found == record.end()) return false;
    const auto step = platform::JsonReadIssues::member(issues, name);
    if (platform::readJsonValue(*found, member, issues)) return true;
    if (issues) issues->refuse(*found, "a value of the member's kind");
    return false;
}

template <class Step, class Reader = std::nullptr_t>
void Register(TutorialStepKinds& kinds, const char* name, Reader read = nullptr) {
    kinds.Register(name, [read](const platform::Json& record, platform::JsonReadIssues* issues) {
        auto step = std::make_shared<Step>();
        if constexpr (!std::is_null_pointer_v<Reader>)
            read(*step, record, issues);
        else
            (void)read;  // a step without a reader has nothing to read of its record
        return std::static_pointer_cast<TutorialStepAbstract>(step);
    });
}

}  // namespace ombrix::map::tutorials::records
