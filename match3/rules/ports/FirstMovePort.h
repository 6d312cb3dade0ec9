#pragma once
// The game scene's input manager as the move limit sees it: it learns when the player's first
// move has been counted. The game integration implements it.
namespace ombrix::gameplay::match3 {

class GameInputManager {
public:
    virtual ~GameInputManager() = default;
    virtual void OnFirstInputReceived() = 0;
};

// Counts the player's first moves, which a window's input manager would act on.
class RecordingInput final : public GameInputManager {
public:
    void OnFirstInputReceived() override { ++firstInputs; }
    int firstInputs = 0;
};
}  // namespace ombrix::gameplay::match3
