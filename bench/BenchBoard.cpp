#include "bench/BenchBoard.h"

#include <limits>
#include <utility>

#include "bench/NewPlayer.h"
#include "devtools/players/MonkeyTouchReader.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/Level.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "platform/scene/Camera.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_bench {

namespace m3 = ombrix::gameplay::match3;
using State = m3::LevelGameplay::State;

namespace {

// Launching the space and building the board take a few frames; these bounds only stop a
// broken build from hanging the benchmark.
constexpr int launchFrames = 300;
constexpr int buildFrames = 3000;
// Far more moves and chips than any benchmark plays: the board never ends under it.
constexpr int32_t endlessMoves = 1000000;
constexpr int32_t endlessGoal = 1000000;
// A drag as the headless player makes it: a press, moves along the way, a release.
constexpr int dragSteps = 4;

// Every cell holds a chip the board colours; the top row's cells also generate new ones.
std::string Drawing(int size) {
    std::string drawing;
    for (int row = 0; row < size; ++row) {
        for (int column = 0; column < size; ++column) drawing += row == 0 ? "[G?]" : "?";
        drawing += '\n';
    }
    return drawing;
}

m3::ScriptableLevel Record(int size) {
    velmora_test::AsciiLevelOptions options;
    options.colorIDs = {0, 1, 2, 3, 4};
    options.extensions = {velmora_test::Moves(endlessMoves), velmora_test::ColourGoal(0, endlessGoal)};
    return velmora_test::AsciiLevel({velmora_test::AsciiField{Drawing(size)}},
                                    {{'G', {velmora_test::Id("DefaultChipGenerator")}}}, options);
}

}  // namespace

BenchBoard::BenchBoard(int size, int64_t seed) : size_(size), seed_(seed) {}

BenchBoard::~BenchBoard() {
    feeds_.clear();
    if (field_) velmora::app::ReleaseBoard(*field_);
    field_.reset();
    space_.reset();
    monkey_.reset();
    game_.reset();
}

bool BenchBoard::Fail(std::string reason) {
    error_ = std::move(reason);
    return false;
}

bool BenchBoard::Load() {
    game_.reset();
    StartNewPlayer();
    game_ =
        std::make_unique<velmora::app::GameComposition>(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", seed_);
    if (!game_->container()) return Fail("the assets hold no readable gameplay templates");
    // The board lives in the game scene, entered from the map as a player enters it; the level the
    // scene starts there is ended once it has started, and the bench launches a space of its own.
    if (!game_->Boot()) return Fail("the road from the map did not reach the game scene");
    using Start = velmora::app::GameSceneInstaller::LevelStart;
    for (int frame = 0; frame < launchFrames && game_->gameScene.levelStart == Start::Launching; ++frame)
        game_->Frame();
    if (game_->gameScene.levelStart != Start::Started) return Fail("the game scene did not start its level");
    game_->gameLoop->EndLevel();
    game_->carrier->Data = std::make_shared<m3::ScriptableLevel>(Record(size_));
    return Launch() && Build() && RunUntilSettled(buildFrames);
}

bool BenchBoard::Launch() {
    m3::PuzzleSpace::Start(*game_->instantiator);
    for (int frame = 0; frame < launchFrames && !space_; ++frame) {
        game_->Frame();
        for (const auto& made : m3::Space::all())
            if (auto typed = std::dynamic_pointer_cast<m3::PuzzleSpace>(made);
                typed && typed->context()->GetArgument<m3::ProcessLocker>() && typed->controls)
                space_ = typed;
    }
    if (!space_) return Fail("the puzzle space did not launch");
    monkey_ = std::make_shared<m3::MonkeyControlProvider>();
    if (!velmora::devtools::MonkeyTouchReader::Attach(*space_, monkey_))
        return Fail("the puzzle space has no touch control");
    return true;
}

bool BenchBoard::Build() {
    auto layout = std::make_shared<m3::Level>();
    layout->LoadData(game_->carrier->Data->FieldsData.front());
    layout->randomSeed = static_cast<int32_t>(seed_);
    field_ = m3::Field::Create(game_->instantiator, game_->container(), game_->effects, layout, space_,
                               &game_->controller, 0);
    if (!field_) return Fail("the board could not be made");
    const auto build = space_->core->Run(field_->BuildStage());
    for (int frame = 0; frame < buildFrames && !build->IsComplete(); ++frame) game_->Frame();
    if (!build->IsComplete()) return Fail("the board did not finish building");
    if (!field_->gameplay) return Fail("the board has no gameplay");
    field_->InitializeAsActive();
    field_->gameplay->InitializeAsActive();
    field_->Start();
    if (!field_->gameplay->IsPlaying()) return Fail("the board did not start");
    return true;
}

void BenchBoard::Frame() {
    if (!feeds_.empty()) {
        const Feed next = feeds_.front();
        feeds_.pop_front();
        monkey_->Feed(next.start, next.end, next.position);
    }
    game_->Frame();
    if (Falling()) fellSinceSwap_ = true;
}

bool BenchBoard::RunUntilSettled(int maxFrames) {
    for (int frame = 0; frame < maxFrames && !Settled(); ++frame) Frame();
    return Settled() ||
           Fail("the board did not settle within " + std::to_string(maxFrames) + " frames, in " + StateText());
}

bool BenchBoard::WaitsForTurn() const {
    const State state = field_->gameplay->state();
    return HasFlag(state, State::Playing | State::WaitTurn | State::Stable) &&
           !HasAnyFlag(state, State::Swapping | State::Matching | State::LevelComplete | State::LevelFailed |
                                  State::PowerUpSpawning);
}

bool BenchBoard::Settled() const {
    const bool swapPlayedOut = !turnsBeforeSwap_ || (turns() > *turnsBeforeSwap_ && fellSinceSwap_);
    return feeds_.empty() && swapPlayedOut && WaitsForTurn();
}

bool BenchBoard::Falling() const { return !HasFlag(field_->gameplay->state(), State::GravityStable); }

int32_t BenchBoard::turns() const { return field_->gameplay->Turns(); }

std::string BenchBoard::StateText() const { return ToString(field_->gameplay->state()); }

ColourGrid BenchBoard::Colours() const {
    ColourGrid grid(size_, size_);
    for (int y = 0; y < size_; ++y)
        for (int x = 0; x < size_; ++x) {
            const auto* slot = field_->slots->all.tryGet(m3::int2(x, y));
            const auto content = slot ? (*slot)->GetCurrentContent() : nullptr;
            // The board counts its rows from the bottom, the grid from the top. Power-ups are chips
            // too, but they match no colour: the kernel sees only the plain coloured chips.
            // Asked through the kinds the content keeps, not a type search: the harness runs
            // between the timed frames, and its processor time is counted in the CPU column.
            const bool plainChip = content && content->kinds().chip != nullptr && content->kinds().powerUp == nullptr &&
                                   content->colorInfo().IsKnown();
            if (plainChip) grid.set(x, size_ - 1 - y, static_cast<uint8_t>(content->colorInfo().ID));
        }
    return grid;
}

platform::Vector3 BenchBoard::ScreenPoint(int x, int y) const {
    const auto& slot = **field_->slots->all.tryGet(m3::int2(x, y));
    const platform::Vector3 world = field_->root->TransformPoint(platform::Vector3(slot.position()));
    const platform::Vector3 screen = game_->camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0.0f};
}

bool BenchBoard::DragValidSwap() {
    const auto swaps = Colours().FindSwaps();
    if (swaps.empty()) return false;
    const KernelSwap& swap = swaps.front();
    const int fromY = size_ - 1 - swap.y;
    const platform::Vector3 from = ScreenPoint(swap.x, fromY);
    const platform::Vector3 to = swap.horizontal ? ScreenPoint(swap.x + 1, fromY) : ScreenPoint(swap.x, fromY - 1);
    feeds_.push_back({true, false, from});
    for (int step = 1; step < dragSteps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(dragSteps);
        feeds_.push_back({false, false, from + (to - from) * share});
    }
    feeds_.push_back({false, true, to});
    // The release stays fed until fed again; a feed far off the board keeps the next frames quiet.
    constexpr float nowhere = std::numeric_limits<float>::lowest();
    feeds_.push_back({false, false, platform::Vector3(nowhere, nowhere, nowhere)});
    turnsBeforeSwap_ = turns();
    fellSinceSwap_ = false;
    return true;
}

}  // namespace velmora_bench
