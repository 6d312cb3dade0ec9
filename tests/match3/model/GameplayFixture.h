#pragma once
// A board in play for gameplay tests: a main loop with the global scheduler hooked in, a plain
// space stepped by it, one field, and on it a stand-in for the match-3 kind whose rules
// answers the test sets (potential turns, solutions), with fakes of goals and move limits.
#include <memory>
#include <string>
#include <vector>

#include "CellFixture.h"
#include "match3/model/gameplay/ExternalTask.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/ILevelGoal.h"
#include "match3/model/ports/ILevelLimitation.h"
#include "match3/runtime/context/LiveContext.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

class FakeMatchThreeGameplay : public m3::LevelGameplay {
public:
    std::shared_ptr<m3::IColorBake> GetColorBake() override { return nullptr; }
    platform::Routine Matching() override { co_return; }
    bool IsThereAnyPotentialTurns() override {
        ++potentialTurnQueries;
        return potentialTurns;
    }
    bool IsThereAnySolutions() override { return false; }
    std::pair<std::vector<std::shared_ptr<m3::Slot>>, std::shared_ptr<m3::Slot>>
    GetSlotsForPredeterminedShuffleSolution(const std::shared_ptr<m3::Slot>&, int32_t) override {
        return {};
    }
    void ShowHints() override { ++hintsShown; }
    void HideHintAndStopCoroutine() override { ++hintsHidden; }
    std::string ClassName() const override { return "FakeMatchThreeGameplay"; }

    std::vector<std::pair<State, State>> changes;
    bool potentialTurns = true;
    int potentialTurnQueries = 0;
    int hintsShown = 0;
    int hintsHidden = 0;

protected:
    void SetupControl(m3::TouchControl&) override {}
    void ClearControl(m3::TouchControl&) override {}
    void OnStateChanged(State previous, State current) override { changes.emplace_back(previous, current); }
};

class FakeGoal : public m3::LevelContent, public m3::ILevelGoal {
public:
    bool IsComplete() override { return complete; }
    // A real goal's answer changes with its counters or the board, which move the board's
    // version; the test's word moves it here.
    void SetComplete(bool value) {
        complete = value;
        BoardChanged();
    }
    bool IsFailed() override { return failed; }
    std::string GetFailReason() override { return reason; }
    std::type_index GetContentBaseType() const override { return typeid(FakeGoal); }

    bool complete = false;
    bool failed = false;
    std::string reason;
};

class FakeMoveLimit : public m3::LevelContent, public m3::ILevelLimitation {
public:
    bool AllowToMove() override { return movesLeft > 0; }
    void OnBonusCreated() override {
        if (movesLeft > 0) --movesLeft;
    }
    std::type_index GetContentBaseType() const override { return typeid(FakeMoveLimit); }

    int movesLeft = 5;
};

struct GameplayBoard : CellBoard {
    GameplayBoard() {
        // The gameplay brings its own grid.
        field->RemoveContent(*grid);
        field->fieldContext->RemoveArgument(grid);
        gameplay = std::make_shared<FakeMatchThreeGameplay>();
        field->AddContent(gameplay);
        grid = gameplay->slots;
        onLevelStart = field->events->onLevelStart.Add([this] { log.push_back("start"); });
        onComplete = field->events->onLevelComplete.Add([this] { log.push_back("complete"); });
        onFailed = field->events->onLevelFailed.Add([this] { log.push_back("failed"); });
        onNoMoves = field->events->onNoPossibleMoves.Add([this] { log.push_back("no moves"); });
        onEnd = field->events->onLevelEnd.Add([this] { log.push_back("end"); });
    }

    ~GameplayBoard() {
        // Kills every part of the board, which lets the parts that hold each other go.
        field->fieldContext->Destroy();
    }

    // A move limit in the space's context.
    std::shared_ptr<FakeMoveLimit> AddMoveLimit(int moves) {
        auto limit = std::make_shared<FakeMoveLimit>();
        limit->movesLeft = moves;
        space->context()->Add(limit);
        return limit;
    }
    std::shared_ptr<FakeGoal> AddGoal() {
        auto goal = std::make_shared<FakeGoal>();
        field->fieldContext->Add(goal);
        return goal;
    }
    bool Has(m3::LevelGameplay::State flags) const { return HasFlag(gameplay->state(), flags); }

    std::shared_ptr<FakeMatchThreeGameplay> gameplay;
    std::vector<std::string> log;
    platform::Connection onLevelStart, onComplete, onFailed, onNoMoves, onEnd;
};

}  // namespace velmora_test
