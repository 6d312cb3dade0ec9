#pragma once
// What the seven-level challenge's level-flow steps ask of the challenge, which lives above the
// game loop: its state, the game scene's play flag, the two rules a level's end moves, and the
// names of the two screens the steps open and wait for. A game without the challenge answers as
// for a player who is not in a run: nothing moves and no screen opens.
#include <string>

namespace ombrix::gameplay::loop {

class C7L1DLevelFlow {
public:
    virtual ~C7L1DLevelFlow() = default;
    virtual bool IsAtPlayingState() const = 0;
    virtual bool IsAtLoseState() const = 0;
    virtual bool IsAtFinishState() const = 0;
    // The screens last showed a run being played.
    virtual bool IsUIStatePlaying() const = 0;
    virtual void SetCurrentGameplayStatePlay(bool state) = 0;
    // After a finish the map button stays until the next level's start.
    virtual void MapButtonShowControl() = 0;
    // Stage + 1; the seventh win finishes the run.
    virtual void TryIncreaseCurrentStage() = 0;
    virtual void LoseChallenge() = 0;
    virtual std::string MainScreenName() const = 0;
    virtual std::string WinScreenName() const = 0;
};

class ClosedC7L1DLevelFlow final : public C7L1DLevelFlow {
public:
    bool IsAtPlayingState() const override { return false; }
    bool IsAtLoseState() const override { return false; }
    bool IsAtFinishState() const override { return false; }
    bool IsUIStatePlaying() const override { return false; }
    void SetCurrentGameplayStatePlay(bool) override {}
    void MapButtonShowControl() override {}
    void TryIncreaseCurrentStage() override {}
    void LoseChallenge() override {}
    std::string MainScreenName() const override { return {}; }
    std::string WinScreenName() const override { return {}; }
};

}  // namespace ombrix::gameplay::loop
