#pragma once
// Colours the board's coloured contents from the level's preset colours before play; the match
// rules supply it.
namespace ombrix::gameplay::match3 {

class LiveContext;

class IColorBake {
public:
    virtual ~IColorBake() = default;
    virtual void Bake(LiveContext& context) = 0;
};

}  // namespace ombrix::gameplay::match3
