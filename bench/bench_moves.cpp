// How fast the board finds its moves, beside a plain scan of the same boards in the same run.
//
// The boards are seeded 9 x 9 grids of six colours with no line of three standing (the plain
// kernel's own boards); each is built as a real board of ordinary chips, unplayed. The plain scan
// swaps every neighbour pair of the colour grid and looks for a line of three; the board's search
// runs its full rules: readiness, the match analysis of both cells of each trial swap with
// squares and the combination table, and the rating of each move found. Each board's search is
// timed in a frame of its own, so the frame's ready dictionary is filled anew as in play.
//
// The boards stand still between their searches in `FindAllMoves` (the search keeps the grids it
// read), and are changed before each in `FindAllMovesChangedBoard` (it reads them anew).
//
// Counters: "us_per_board" for the board's search, "plain_us_per_board" for the plain scan (the
// fastest of several timed batches, measured in the same run), "x_plain_scan" their ratio, and
// the moves each finds per board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "bench/NewPlayer.h"
#include "bench/ReferenceKernel.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/Level.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "tests/support/AsciiLevel.h"

namespace {

namespace m3 = ombrix::gameplay::match3;
using namespace velmora_bench;
using Clock = std::chrono::steady_clock;

constexpr int boardSize = 9;
constexpr int colours = 6;
constexpr uint64_t firstSeed = 101;
constexpr int boardCount = 8;
// Launching the space and building a board take a few frames; the bound stops a broken build.
constexpr int setupFrames = 3000;
// The plain scan is fast enough to need batches of many scans to time it.
constexpr int plainBatches = 50;
constexpr int plainScansPerBatch = 200;

std::vector<ColourGrid> Grids() {
    std::vector<ColourGrid> grids;
    for (int i = 0; i < boardCount; ++i) {
        KernelRandom random(firstSeed + static_cast<uint64_t>(i));
        grids.push_back(ColourGrid::Seeded(boardSize, boardSize, colours, random));
    }
    return grids;
}

// The grid's colours as chip letters, its first row on top.
std::string Drawing(const ColourGrid& grid) {
    static constexpr char letters[colours] = {'r', 'g', 'b', 'y', 'p', 'o'};
    std::string drawing;
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) drawing += letters[grid.at(x, y)];
        drawing += '\n';
    }
    return drawing;
}

// The seeded grids built as real boards in one launched puzzle space.
class Boards {
public:
    bool Load(const std::vector<ColourGrid>& grids) {
        game_.reset();
        velmora_bench::StartNewPlayer();
        game_ = std::make_unique<velmora::app::GameComposition>(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets",
                                                                int64_t{1});
        if (!game_->container()) return Fail("the assets hold no readable gameplay templates");
        // The boards live in the game scene, entered from the map as a player enters it.
        if (!game_->Boot()) return Fail("the road from the map did not reach the game scene");
        std::vector<velmora_test::AsciiField> fields;
        for (const auto& grid : grids) fields.emplace_back(Drawing(grid));
        velmora_test::AsciiLevelOptions options;
        options.colorIDs = {0, 1, 2, 3, 4, 5};
        game_->carrier->Data = std::make_shared<m3::ScriptableLevel>(velmora_test::AsciiLevel(fields, {}, options));
        m3::PuzzleSpace::Start(*game_->instantiator);
        for (int frame = 0; frame < setupFrames && !space_; ++frame) {
            game_->Frame();
            for (const auto& made : m3::Space::all())
                if (auto typed = std::dynamic_pointer_cast<m3::PuzzleSpace>(made);
                    typed && typed->context()->GetArgument<m3::ProcessLocker>())
                    space_ = typed;
        }
        if (!space_) return Fail("the puzzle space did not launch");
        for (int index = 0; index < static_cast<int>(grids.size()); ++index)
            if (!Build(index)) return false;
        return true;
    }
    ~Boards() {
        for (const auto& field : fields_) velmora::app::ReleaseBoard(*field);
        fields_.clear();
        space_.reset();
        game_.reset();
    }

    const std::string& error() const { return error_; }
    std::vector<std::shared_ptr<m3::MatchThreeGameplay>> modes;

private:
    bool Fail(std::string reason) {
        error_ = std::move(reason);
        return false;
    }
    bool Build(int index) {
        auto layout = std::make_shared<m3::Level>();
        layout->LoadData(game_->carrier->Data->FieldsData[static_cast<size_t>(index)]);
        auto field = m3::Field::Create(game_->instantiator, game_->container(), game_->effects, layout, space_,
                                       &game_->controller, index);
        if (!field) return Fail("a board could not be made");
        fields_.push_back(field);
        const auto build = space_->core->Run(field->BuildStage());
        for (int frame = 0; frame < setupFrames && !build->IsComplete(); ++frame) game_->Frame();
        auto mode = std::dynamic_pointer_cast<m3::MatchThreeGameplay>(field->gameplay);
        if (!build->IsComplete() || !mode) return Fail("a board did not finish building");
        // As the turn loop asks: every live piece counts as at rest.
        mode->SetState(m3::LevelGameplay::State::LazyMatching, true);
        modes.push_back(std::move(mode));
        return true;
    }

    std::unique_ptr<velmora::app::GameComposition> game_;
    std::shared_ptr<m3::PuzzleSpace> space_;
    std::vector<std::shared_ptr<m3::Field>> fields_;
    std::string error_;
};

// Microseconds of one plain scan of one board: the fastest batch over all the boards.
double PlainMicrosPerBoard(const std::vector<ColourGrid>& grids, size_t& swaps) {
    double best = 0.0;
    for (int batch = 0; batch < plainBatches; ++batch) {
        const auto begin = Clock::now();
        for (int scan = 0; scan < plainScansPerBatch; ++scan)
            for (const auto& grid : grids) benchmark::DoNotOptimize(grid.FindSwaps());
        const double spent = std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
        if (batch == 0 || spent < best) best = spent;
    }
    swaps = 0;
    for (const auto& grid : grids) swaps += grid.FindSwaps().size();
    return best / (plainScansPerBatch * static_cast<double>(grids.size()));
}

// Each board's search in a frame of its own; with `changed`, each board's count is moved before
// its search, as any change of the board moves it, so that the search reads its grids anew.
void SearchEachBoard(benchmark::State& state, bool changed) {
    platform::Log::setConsoleEnabled(false);
    const auto grids = Grids();
    Boards boards;
    if (!boards.Load(grids)) {
        state.SkipWithError(boards.error().c_str());
        return;
    }
    // A bare loop of its own is the main loop while the searches run: stepping it starts a new
    // frame for the ready dictionary and runs nothing else.
    platform::FrameLoop frames;
    const platform::ScopedMainLoop asMain(frames);
    size_t moves = 0;
    double spent = 0.0;
    for (auto _ : state) {
        moves = 0;
        for (const auto& mode : boards.modes) {
            frames.step(0.02f);
            if (const auto owner = changed ? mode->context() : nullptr; owner && owner->version())
                owner->version()->Bump();
            const auto begin = Clock::now();
            mode->FindMoves([&moves](const m3::Move&) {
                ++moves;
                return true;
            });
            spent += std::chrono::duration<double, std::micro>(Clock::now() - begin).count();
        }
    }
    size_t plainSwaps = 0;
    const double plain = PlainMicrosPerBoard(grids, plainSwaps);
    const double perBoard = spent / (static_cast<double>(state.iterations()) * static_cast<double>(grids.size()));
    state.counters["us_per_board"] = perBoard;
    state.counters["plain_us_per_board"] = plain;
    state.counters["x_plain_scan"] = perBoard / plain;
    state.counters["moves_per_board"] = static_cast<double>(moves) / static_cast<double>(grids.size());
    state.counters["plain_swaps_per_board"] = static_cast<double>(plainSwaps) / static_cast<double>(grids.size());
}

// The boards stand still between their searches, as a board waiting for the player does while
// the hints rank its moves: each search keeps the grids the last one read.
void FindAllMoves(benchmark::State& state) { SearchEachBoard(state, false); }
BENCHMARK(FindAllMoves)->Unit(benchmark::kMicrosecond);

// Each search on a board changed since the last one, as the first search after a turn.
void FindAllMovesChangedBoard(benchmark::State& state) { SearchEachBoard(state, true); }
BENCHMARK(FindAllMovesChangedBoard)->Unit(benchmark::kMicrosecond);

// The turn loop's question: the search stops at the first move, and a board that has not changed
// since its last search is answered from it.
void AnyMoveLeft(benchmark::State& state) {
    platform::Log::setConsoleEnabled(false);
    Boards boards;
    if (!boards.Load(Grids())) {
        state.SkipWithError(boards.error().c_str());
        return;
    }
    platform::FrameLoop frames;
    const platform::ScopedMainLoop asMain(frames);
    uint64_t searchesBefore = 0;
    for (const auto& mode : boards.modes) searchesBefore += mode->anyMoveSearches();
    for (auto _ : state)
        for (const auto& mode : boards.modes) {
            frames.step(0.02f);
            benchmark::DoNotOptimize(mode->IsThereAnyPotentialTurns());
        }
    uint64_t searches = 0;
    for (const auto& mode : boards.modes) searches += mode->anyMoveSearches();
    state.counters["boards"] = static_cast<double>(boards.modes.size());
    // The boards stand still between the questions: after the first, each is answered from the
    // last search (the board's count and its ready dictionary unchanged).
    state.counters["searches_per_question"] =
        static_cast<double>(searches - searchesBefore) /
        (static_cast<double>(state.iterations()) * static_cast<double>(boards.modes.size()));
}
BENCHMARK(AnyMoveLeft)->Unit(benchmark::kMicrosecond);

}  // namespace
