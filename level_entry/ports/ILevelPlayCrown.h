#pragma once
// What level entry reads of the crown feature: the level at which the crown opens and whether
// its tutorial has been shown. The challenges feature implements it; until it is built the game
// binds a crown whose tutorial counts as shown, so the normal level-play popup always opens.
namespace ombrix::systems::levels {

class ILevelPlayCrown {
public:
    virtual ~ILevelPlayCrown() = default;
    virtual int MinOpeningLevel() const = 0;
    virtual bool IsCrownTutorialShown() const = 0;
};

class CrownTutorialShown final : public ILevelPlayCrown {
public:
    int MinOpeningLevel() const override { return 0; }
    bool IsCrownTutorialShown() const override { return true; }
};

}  // namespace ombrix::systems::levels
