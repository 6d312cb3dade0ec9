#pragma once
// The game-loop manager of the match-3 scene, as the scene's controller needs it: leaving the
// level stops every routine the manager's scene object runs. The game loop implements it.
namespace ombrix::gameplay::match3 {

class GameLooperManager {
public:
    virtual ~GameLooperManager() = default;
    virtual void StopAllCoroutines() = 0;
};

}  // namespace ombrix::gameplay::match3
