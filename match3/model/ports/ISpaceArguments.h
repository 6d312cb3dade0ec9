#pragma once
// What the game scene adds to the context of a puzzle space it launches, for the level the space
// plays: the scene holds settings assets and pools of the pieces' rules that the space does not
// know, and learns the level only here.
namespace ombrix::gameplay::match3 {

class LiveContext;
class ScriptableLevel;

class ISpaceArguments {
public:
    virtual ~ISpaceArguments() = default;
    virtual void AddTo(LiveContext& context, const ScriptableLevel& level) = 0;
};

}  // namespace ombrix::gameplay::match3
