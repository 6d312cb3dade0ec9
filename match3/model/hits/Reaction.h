#pragma once
// A level content that runs a routine after a move, a match or gravity; the gameplay's
// reaction task queues its runs as reactors. A reaction has no body.
#include <cstdint>
#include <typeindex>

#include "match3/model/contents/LevelContent.h"

namespace ombrix::gameplay::match3 {

class Reaction : public LevelContent {
public:
    enum class Type : int32_t { Move = 1, Match = 2, Gravity = 4 };

    virtual int32_t GetPriority() const = 0;
    virtual platform::Routine React() = 0;
    virtual Type GetReactionType() const = 0;

    std::type_index GetContentBaseType() const override { return std::type_index(typeid(Reaction)); }
    std::string ClassName() const override { return "Reaction"; }

protected:
    // A reaction never takes a body, whatever its record names.
    void OnEmitBody(SpaceObject&) override {}
};

constexpr Reaction::Type operator|(Reaction::Type a, Reaction::Type b) {
    return static_cast<Reaction::Type>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(Reaction::Type value, Reaction::Type flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

}  // namespace ombrix::gameplay::match3
