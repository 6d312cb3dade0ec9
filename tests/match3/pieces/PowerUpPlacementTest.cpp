// Power-ups placed outside matching, on a real board: the choice of target cells (plain chips
// only, promised and locked cells left out, the engine's generator drawing), placing a piece in
// a cell, the level-start checks and their share of the cells between the sources, the crown's
// gifts flying in and finishing exactly once, and the pre-level power-ups' refund.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/ports/CameraConversionPort.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/ports/TutorialControllerAbstract.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/pieces/powerups/JumpingBomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/pieces/spawning/MPPowerUpsToSpawnProviderMatch3.h"
#include "match3/pieces/spawning/Match3CanSpawnPowerUps.h"
#include "match3/pieces/spawning/Match3CrownSpawn.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tests/match3/pieces/PiecesBoard.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using Cell = std::pair<int, int>;
using Cells = std::set<Cell>;
using State = m3::LevelGameplay::State;

// Letters the drawings below use beside the plain colours: B puts a Bomb in the cell, and C adds a
// Cover, stacked with a chip as in [Cr].
const AsciiTable placed{{'B', {Id("Bomb")}}, {'C', {Id("Cover")}}};

// Five colours in a slanted pattern: no two neighbours in a row or a column share a colour.
std::string Striped(int width, int height) {
    // The colour index is (x + 2y) mod 5, so a step sideways moves it by 1 and a step up by 2, and
    // neither can land on the same colour. Cell (1, 1) gives 3, a y; its right neighbour gives 4,
    // a p; the cell above gives 5 mod 5 = 0, an r.
    const std::string colours = "rgbyp";
    std::string drawing;
    // Drawings list the top row first while y counts upwards, hence the loop from height - 1 down
    // to 0. The bottom row ends in a newline too, which matters to code that cuts the string from
    // its end.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) drawing += colours[static_cast<size_t>((x + 2 * y) % 5)];
        drawing += '\n';
    }
    return drawing;
}

// Being due and being hard are separate switches, so a test can set up a hard tutorial that is not
// due as well as a due one that is not hard.
class DueTutorial final : public m3::TutorialControllerAbstract {
public:
    bool WillShowTutorial() const override { return due; }
    bool IsCurrentTutorialHard() const override { return hard; }
    bool due = false;
    bool hard = false;
};

// The stage decides how many cells the crown claims: stage + 1, so stage 0 takes one cell and
// stage 2 takes three.
class CrownAt final : public m3::NoCrown {
public:
    int32_t Stage() const override { return stage; }
    int32_t stage = 0;
};

class GiftingCrown final : public m3::NoCrown {
public:
    std::vector<std::string> GetBallsToBeSpawned() override { return gifts; }
    // Counts the calls instead of setting a flag, so a second finish would show as 2.
    void OnCrownSpawnFinished() override { ++finished; }
    std::vector<std::string> gifts;
    int finished = 0;
};

// The UI camera sees the board shifted: flights start and end in its world.
class ShiftedUI final : public m3::UIAndWorldCameraPosExchanger {
public:
    platform::Vector3 ConvertWorldToUIWorldCameraPos(platform::Vector3 world) const override {
        return platform::Vector3(world.x + 100.0f, world.y, 0.0f);
    }
};

class RecordingRefund final : public m3::NoPossibleMovesController {
public:
    // Appends in the order given, so charges from several events pile up in one list and a test
    // can tell a further refund by the size alone.
    void AddToRefundData(const m3::ChargedConsumables& consumables) override {
        refunded.insert(refunded.end(), consumables.begin(), consumables.end());
    }
    m3::ChargedConsumables refunded;
};

// Bodies for the area bomb only, each with its sound container and the pop sound under it.
class PopBodies final : public m3::LevelContentObjectPoolContainers, public m3::GenericObjectPool {
public:
    explicit PopBodies(platform::Scene& scene) : scene(scene) {}
    // The object is its own pool for the Bomb. The shared pointer has a deleter that does nothing,
    // so it owns nothing and the PopBodies object has to outlive it. Other ids get null and
    // therefore no body.
    std::shared_ptr<m3::GenericObjectPool> GetOrCreatePool(const std::string& poolId, const std::string&) override {
        return poolId == "Bomb" ? std::shared_ptr<m3::GenericObjectPool>(this, [](m3::GenericObjectPool*) {}) : nullptr;
    }
    // Builds a new body on each call instead of reusing one, and pop follows the latest. Pop stays
    // empty until a body has been asked for, which lets a test prove that the placed piece took
    // its body from here.
    platform::Ref<m3::SpaceObject> Get() override {
        auto& body = scene.createGameObject("BombBody");
        body.addComponent<m3::SlotContentSoundContainer>();
        pop = &body.createChild("PowerUpCreate").createChild("Pop");
        return &body.addComponent<m3::SpaceObject>();
    }
    void Release(m3::SpaceObject&) override {}

    platform::Scene& scene;
    platform::Ref<platform::GameObject> pop;
};

struct Placement : PiecesBoard {
    // Runs while the base fixture's space and field still exist, so the board leaves the puzzle
    // space before the base tears them down.
    ~Placement() override { ForgetBoard(); }
    // The board as the level flow registers it in the puzzle space, where placement finds it.
    void BuildBoard(const std::string& drawing, bool withGoal = false) {
        AsciiField board{drawing};
        if (withGoal) board.extensions.push_back(ColourGoal(0, 50));
        // A fatal assertion returns from the function it stands in and no further. That is why the
        // build is wrapped here and the tests wrap BuildBoard again: without it a test would go on
        // with a board that was not built.
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, placed)));
        space->context()->SetArgument<m3::Field>(field);
        spawner = instantiator->tryResolve<m3::PowerUpSpawner>();
        ASSERT_TRUE(spawner) << "the board's wiring binds the spawner";
    }
    void ForgetBoard() {
        // The checks make this harmless when the build failed early, and when a test has already
        // forgotten its board and reset the field before the destructor calls here again.
        if (space && space->context() && field) space->context()->RemoveArgument(field);
    }
    // The flags stand in another order than in the spawner's call, which takes
    // considerPossibleMoves before checkIfLocked. All of them are bools, so a mix-up would
    // compile.
    Cells Targets(int32_t count, bool checkIfMarked, bool checkIfLocked, bool considerPossibleMoves = false) {
        const auto slots =
            spawner->GetTargetSlotsForPowerUpSpawns(count, checkIfMarked, considerPossibleMoves, checkIfLocked);
        Cells cells;
        // A missing list and an empty one both end as an empty set here, so a test that cares
        // about the difference has to ask the spawner itself. The set also folds a repeated cell
        // into one, which makes its size a count of different cells.
        if (slots)
            for (const auto& slot : *slots) cells.insert({slot->coordinate.X(), slot->coordinate.Y()});
        return cells;
    }
    // The pieces placed so far; those the drawing put there were not placed.
    int PowerUpsOnBoard() const {
        // Tells placed pieces from drawn ones by their emit type, since a board such as "r B"
        // already holds a bomb before anything is placed.
        const auto pieces = Contents<m3::pieces::BombChipBase>();
        return static_cast<int>(std::count_if(pieces.begin(), pieces.end(), [](const auto& piece) {
            return piece->emitType == m3::SlotContent::EmitType::Script;
        }));
    }

    std::shared_ptr<m3::PowerUpSpawner> spawner;
};

// ---- Target cells ----

TEST_F(Placement, OnlyPlainChipsAreTargetsNeverAnObstacleAPowerUpOrAnEmptySlot) {
    // Top row first: a bomb at (2, 2), a covered chip at (0, 1), an empty slot at (1, 1) and no
    // slot at (1, 0).
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g B\n[Cr] _ b\ng . r"));
    // Five of the nine positions qualify. The count of 20 asked for is more than that, so the
    // whole pool comes back and the random order of the draw plays no part.
    const Cells plain{{0, 2}, {1, 2}, {2, 1}, {0, 0}, {2, 0}};
    EXPECT_EQ(Targets(20, true, true), plain);

    SlotAt(0, 2)->MarkForPowerUpOrItemSpawn();
    // The handle is kept in a local variable for the rest of the test, while the cases below look
    // at the cell. The mark sits on (0, 2) and the lock on (1, 2), two different cells, so each
    // flag can be seen to remove just its own.
    const auto lock = field->slots->Lock(SlotAt(1, 2));
    struct Case {
        bool checkIfMarked, checkIfLocked;
        Cells expected;
    };
    const Case cases[] = {
        {false, false, plain},
        {true, false, {{1, 2}, {2, 1}, {0, 0}, {2, 0}}},
        {false, true, {{0, 2}, {2, 1}, {0, 0}, {2, 0}}},
        {true, true, {{2, 1}, {0, 0}, {2, 0}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Targets(20, c.checkIfMarked, c.checkIfLocked), c.expected)
            << "marked checked " << c.checkIfMarked << ", locked checked " << c.checkIfLocked;
}

TEST_F(Placement, TargetsAreDrawnByTheEnginesGeneratorAtMostCountAndEachCellOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(Striped(3, 3)));
    platform::Random::InitState(11);
    const auto first = Targets(4, true, true);
    // The generator's state is global and the first draw has moved it on, so it has to be seeded
    // again before the second draw can repeat the first.
    platform::Random::InitState(11);
    EXPECT_EQ(Targets(4, true, true), first) << "the same seed draws the same cells";
    // Asking for 4 of 9 cells and getting a set of 4 shows both that the count is kept and that no
    // cell was drawn twice, since a duplicate would shrink the set to 3.
    EXPECT_EQ(first.size(), 4u) << "four different cells";
    EXPECT_TRUE(Targets(0, true, true).empty());

    // Any cell may come first: the draw is not the board's order.
    Cells drawnFirst;
    // The seeds are fixed, so the outcome is the same on each run. Over the 60 single draws each
    // of the 9 cells has to turn up at least once.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        platform::Random::InitState(seed);
        const auto one = Targets(1, true, true);
        ASSERT_EQ(one.size(), 1u);
        drawnFirst.insert(*one.begin());
    }
    EXPECT_EQ(drawnFirst.size(), 9u);
}

TEST_F(Placement, ChipsOfPossibleMovesAreTakenOnlyWhenTheOthersAreTooFewTheWeakestMovesFirst) {
    // The striped board, with a swap of the third and fourth chips of the bottom row to make.
    std::string drawing = Striped(5, 5);
    // Cuts out the bottom row: 5 letters plus the closing newline make 6 characters from the end.
    // The new row r r g r p holds no match yet, but swapping its third and fourth chips gives r r
    // r g p.
    drawing.replace(drawing.size() - 6, 5, "rrgrp");
    ASSERT_NO_FATAL_FAILURE(BuildBoard(drawing));
    const auto top = gameplay->GetTopMatchContents();
    ASSERT_FALSE(top.empty()) << "the board has a move";
    std::vector<Cell> topCells;
    // The move is given as contents, not cells, so each content is looked up by identity in the
    // slots. The size check after the loop makes sure that each was found in exactly one cell.
    for (const auto& content : top)
        for (const auto& [coordinate, slot] : field->slots->all)
            if (slot->GetCurrentContent() == content) topCells.push_back({coordinate.X(), coordinate.Y()});
    ASSERT_EQ(topCells.size(), top.size());
    Cells others = Targets(25, true, true);
    for (const auto& cell : topCells) others.erase(cell);
    // The 25 cells less those of the move must leave at least 20, so the move may hold five chips
    // at most. This guards the set arithmetic below against a board that is full of moves.
    ASSERT_GE(others.size(), 20u);

    // Asking for exactly as many cells as lie off the moves leaves one right answer whatever the
    // seed. One more than that forces a single chip of the move in, and it has to be the last of
    // the list, which runs from strongest to weakest.
    const auto count = static_cast<int32_t>(others.size());
    for (uint32_t seed = 1; seed <= 5; ++seed) {
        platform::Random::InitState(seed);
        EXPECT_EQ(Targets(count, true, true, true), others) << "enough cells off the moves, seed " << seed;
        Cells weakestOne = others;
        weakestOne.insert(topCells.back());
        EXPECT_EQ(Targets(count + 1, true, true, true), weakestOne) << "seed " << seed;
    }
    // Two chips can be taken from the end only if the move has that many; stepping back two from
    // the end of a shorter list would leave the vector.
    if (topCells.size() >= 2) {
        Cells weakestTwo = others;
        weakestTwo.insert(topCells.end() - 2, topCells.end());
        EXPECT_EQ(Targets(count + 2, true, true, true), weakestTwo);
    }
    // Without the moves in mind, their chips are drawn like any other.
    bool tookAMovesChip = false;
    // One seed that draws a chip of the move is proof enough, so the loop stops there. A single
    // draw could happen to equal the other cells by chance, hence up to 20 tries.
    for (uint32_t seed = 1; seed <= 20 && !tookAMovesChip; ++seed) {
        platform::Random::InitState(seed);
        tookAMovesChip = Targets(count, true, true) != others;
    }
    EXPECT_TRUE(tookAMovesChip);
}

TEST_F(Placement, NoBoardGivesNoTargetListAndPlacesNothing) {
    const auto alone = std::make_shared<m3::PowerUpSpawner>(creator);
    // Asks for has_value because no board gives no list at all, which is a different answer from
    // an empty list on a full board.
    EXPECT_FALSE(alone->GetTargetSlotsForPowerUpSpawns(3, true, true, true).has_value());
    EXPECT_EQ(alone->SpawnPowerUp("Bomb", nullptr, false), nullptr);
}

// ---- The key table and placing a piece ----

TEST_F(Placement, EachKeyNamesTheFirstStoredPieceOfItsKind) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g"));
    // The keys that name a kind without a direction, LinedBomb and Rocket, settle on RocketH
    // because it is the first rocket in the storage. Reordering the stored pieces would change
    // what these keys place.
    const std::pair<const char*, const char*> keys[] = {
        {"Bomb", "Bomb"},
        {"NodeBomb", "Disco"},
        {"Disco", "Disco"},
        {"LinedBomb", "RocketH"},
        {"Rocket", "RocketH"},
        {"JumpingBomb", "Propeller"},
        {"Propeller", "Propeller"},
        {"JumpingColoredBomb", "Propeller"},
        // The direction keys find the shipped rockets by their lines, whatever their ids.
        {"HorizontalBomb", "RocketH"},
        {"Rocket_H", "RocketH"},
        {"VerticalBomb", "RocketV"},
        {"Rocket_V", "RocketV"},
    };
    for (const auto& [key, id] : keys) {
        const auto prototype = spawner->PrototypeOf(key);
        ASSERT_TRUE(prototype) << key;
        EXPECT_EQ(prototype->ID(), id) << key;
    }
    EXPECT_FALSE(spawner->PrototypeOf("Lollipop")) << "a booster is no power-up to place";
}

TEST_F(Placement, AKeyThatNamesNoStoredPieceIsToldOnceAndPlacesNothing) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r"));
    platform::LogCapture log;
    EXPECT_EQ(spawner->SpawnPowerUp("Lollipop", SlotAt(0, 0), false), nullptr);
    EXPECT_EQ(spawner->SpawnPowerUp("Lollipop", SlotAt(1, 0), false), nullptr);
    // Two failed placements with the same key, at two different cells, must leave a single error
    // in the log.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "the key 'Lollipop' names no stored piece"), 1u);
    EXPECT_TRUE(spawner->SpawnPowerUp("Bomb", SlotAt(2, 0), false));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "names no stored piece"), 1u) << "a known key is not told";
}

TEST_F(Placement, TheDirectionKeysNameTheRocketsOfTheirContentIds) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g"));
    // The shipped templates with the two rockets under the content ids the keys look for.
    std::ifstream shipped(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/content/GameplayPrefabsContainer.json");
    std::stringstream text;
    text << shipped.rdbuf();
    std::string json = text.str();
    // The renaming is done on the raw text, so the pattern has to match the file's spacing
    // exactly. The assertion in the loop stops the test if the file is laid out differently,
    // rather than letting it run on unrenamed rockets.
    for (const auto& [from, to] : {std::pair{"\"ID\": \"RocketH\"", "\"ID\": \"Rocket_H\""},
                                   std::pair{"\"ID\": \"RocketV\"", "\"ID\": \"Rocket_V\""}}) {
        const auto at = json.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        json.replace(at, std::string(from).size(), to);
    }
    TempDataFolder folder;
    std::filesystem::create_directories(folder.path() / "content");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the content store below reads the file.
    std::ofstream(folder.path() / "content/GameplayPrefabsContainer.json") << json;
    const auto renamed = std::make_shared<platform::ContentStore>(std::vector{folder.path()});
    m3::GameplayPrefabsContainerLoader renamedLoader(renamed);
    const auto templates = renamedLoader.Load();
    ASSERT_TRUE(templates);
    // The storage is set through a static call and so takes the place of the one the board was
    // built with. It has to follow BuildBoard and come before the lookups. The lambda holds the
    // templates by shared pointer, which keeps them alive past this scope.
    m3::LevelContent::SetStorage(
        std::make_shared<m3::LevelContentStorage>(instantiator, [templates] { return templates; }));

    m3::PowerUpSpawner renamedSpawner(creator);
    const std::pair<const char*, const char*> keys[] = {{"HorizontalBomb", "Rocket_H"},
                                                        {"Rocket_H", "Rocket_H"},
                                                        {"VerticalBomb", "Rocket_V"},
                                                        {"Rocket_V", "Rocket_V"},
                                                        {"LinedBomb", "Rocket_H"}};
    for (const auto& [key, id] : keys) {
        const auto prototype = renamedSpawner.PrototypeOf(key);
        ASSERT_TRUE(std::dynamic_pointer_cast<m3::Rocket>(prototype)) << key;
        EXPECT_EQ(prototype->ID(), id) << key;
    }
}

TEST_F(Placement, APlacedPieceReplacesTheChipClearsTheMarkAndCountsAsMadeByScript) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r"));
    const auto target = SlotAt(1, 0);
    const auto chip = ChipAt(1, 0);
    ASSERT_TRUE(chip);
    target->MarkForPowerUpOrItemSpawn();

    const auto piece = spawner->SpawnPowerUp("Bomb", target, false);
    ASSERT_TRUE(std::dynamic_pointer_cast<m3::Bomb>(piece));
    EXPECT_EQ(ContentAt(1, 0), piece);
    EXPECT_FALSE(target->IsMarkedForPowerUpOrItemSpawn());
    EXPECT_EQ(piece->emitType, m3::SlotContent::EmitType::Script);
    EXPECT_EQ(piece->field.lock(), field);
    EXPECT_EQ(piece->localPosition(), platform::Vector2::zero());
    // Either state will do right after placing, because the chip may still be playing its end. The
    // 30 frames that follow let it finish.
    EXPECT_TRUE(chip->destroying() || chip->isKilled()) << "the chip was hit";
    Frames(30);
    EXPECT_TRUE(chip->isKilled()) << "the chip is gone, not alive in no cell";
    // Checked again once the chip is dead: its late end must not empty the cell that now belongs
    // to the piece.
    EXPECT_EQ(ContentAt(1, 0), piece);

    // An unknown key places nothing and leaves the promise on the cell.
    const auto other = SlotAt(0, 0);
    other->MarkForPowerUpOrItemSpawn();
    EXPECT_EQ(spawner->SpawnPowerUp("Lollipop", other, false), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::SimpleChip>(ContentAt(0, 0)));
    EXPECT_TRUE(other->IsMarkedForPowerUpOrItemSpawn());
}

TEST_F(Placement, ThePopSoundOfAPlacedPieceSoundsAtItsCell) {
    const auto bodies = std::make_shared<PopBodies>(*scene);
    // The pools are bound before the board is built, so that the wiring made for the board already
    // finds these bodies.
    sceneContainer.rebindInstance<m3::LevelContentObjectPoolContainers>(bodies);
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r"));
    const auto target = SlotAt(2, 1);
    ASSERT_TRUE(spawner->SpawnPowerUp("Bomb", target, false));
    ASSERT_TRUE(bodies->pop);
    // The sound lies two levels below the body, so its world position is compared with the slot's.
    // It comes out right only if the body and what hangs under it were moved to the cell.
    const platform::Vector3 sound = bodies->pop->transform().position();
    EXPECT_NEAR(sound.x, target->position().x, 1e-5f);
    EXPECT_NEAR(sound.y, target->position().y, 1e-5f);
    EXPECT_EQ(sound.z, 0.0f);
}

TEST_F(Placement, APieceWithoutATargetGoesToTheOneFreeCellOrNowhere) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng b r"));
    for (const auto& [coordinate, slot] : field->slots->all)
        if (coordinate != m3::int2(2, 1)) slot->MarkForPowerUpOrItemSpawn();
    const auto lock = field->slots->Lock(SlotAt(0, 0));
    // The cell (0, 0) loses its mark but keeps its lock, so of the six cells four are promised,
    // one is locked and (2, 1) alone is free. A search that skipped either check would have a
    // second cell to choose from.
    SlotAt(0, 0)->RemoveMarkForPowerUpOrItemSpawn();

    spawner->SpawnPowerUp("Disco", false);
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::Disco>(ContentAt(2, 1))) << "the only cell neither promised nor locked";
    EXPECT_EQ(PowerUpsOnBoard(), 1);

    // Tries both ways of giving no target, the overload without a slot and a null slot. The cell
    // (2, 1) now holds the disco and is no plain chip any more, so neither finds a place.
    spawner->SpawnPowerUp("Bomb", true);
    EXPECT_EQ(spawner->SpawnPowerUp("Bomb", nullptr, false), nullptr);
    EXPECT_EQ(PowerUpsOnBoard(), 1) << "no free cell is left";
}

TEST_F(Placement, MatchingGivesUpAMatchOverAPromisedCell) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r r r\ng b g"));
    const std::vector<std::shared_ptr<m3::Slot>> group{SlotAt(0, 1), SlotAt(1, 1), SlotAt(2, 1)};
    const std::vector<std::shared_ptr<m3::SlotContent>> contents{ContentAt(0, 1), ContentAt(1, 1), ContentAt(2, 1)};
    EXPECT_TRUE(gameplay->CheckIfSolutionIsStillValid(group, contents));
    // The slots and their contents stay as they were when the match was found; the mark alone
    // turns the answer, and removing it turns it back.
    SlotAt(1, 1)->MarkForPowerUpOrItemSpawn();
    EXPECT_FALSE(gameplay->CheckIfSolutionIsStillValid(group, contents));
    SlotAt(1, 1)->RemoveMarkForPowerUpOrItemSpawn();
    EXPECT_TRUE(gameplay->CheckIfSolutionIsStillValid(group, contents));
}

// ---- The level-start checks ----

struct SpawnChecks : Placement {
    // Unlike BuildBoard this adds a goal by default, because the checks refuse a board without
    // one. They are made by hand after the board is in play, so that the tutorial and the crown
    // can be the test's own.
    void BuildPlayed(const std::string& drawing, bool withGoal = true) {
        ASSERT_NO_FATAL_FAILURE(BuildBoard(drawing, withGoal));
        ASSERT_NO_FATAL_FAILURE(Play());
        checks = std::make_shared<m3::Match3CanSpawnPowerUps>(tutorial, spawner, crown);
    }
    std::shared_ptr<DueTutorial> tutorial = std::make_shared<DueTutorial>();
    std::shared_ptr<CrownAt> crown = std::make_shared<CrownAt>();
    std::shared_ptr<m3::Match3CanSpawnPowerUps> checks;
};

TEST_F(SpawnChecks, TheBoardsWiringBindsTheChecks) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g", true));
    const auto bound = instantiator->tryResolve<m3::ICanSpawnPowerUps>();
    ASSERT_TRUE(bound);
    // The interface and the class must resolve to one shared object. The checks keep state such as
    // willSpawnRewarded, and two instances would each reserve cells without knowing of the other.
    EXPECT_EQ(bound,
              std::static_pointer_cast<m3::ICanSpawnPowerUps>(instantiator->tryResolve<m3::Match3CanSpawnPowerUps>()));
}

TEST_F(SpawnChecks, SpawnTargetsMaxCountCountsTheFreeCellsUpToTwenty) {
    ASSERT_NO_FATAL_FAILURE(BuildPlayed(Striped(5, 5)));
    checks->SetSpawnTargetsMaxCount();
    EXPECT_EQ(checks->SpawnTargetsMaxCount, 20) << "25 plain chips";
    // Marks the lower four rows, 5 times 4 = 20 cells, which leaves the top row of 5. That is
    // below the cap of 20, so the true count shows.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y) SlotAt(x, y)->MarkForPowerUpOrItemSpawn();
    checks->SetSpawnTargetsMaxCount();
    EXPECT_EQ(checks->SpawnTargetsMaxCount, 5);
}

TEST_F(SpawnChecks, WillSpawnOnlyOnAnIdleBoardWithGoalsAndNoHardTutorialDue) {
    ASSERT_NO_FATAL_FAILURE(BuildPlayed(Striped(3, 3)));
    EXPECT_TRUE(checks->WillSpawn(m3::MPPowerUpSource::RewardedVideo));
    EXPECT_TRUE(checks->CanSpawnPowerUps(2));
    EXPECT_TRUE(checks->AnySpawnTargetFound(true, true));

    gameplay->SetState(State::BoosterActive, true);
    EXPECT_FALSE(checks->WillSpawn(m3::MPPowerUpSource::RewardedVideo)) << "a booster is in use";
    EXPECT_FALSE(checks->CanSpawnPowerUps(1));
    EXPECT_FALSE(checks->AnySpawnTargetFound(true, true));
    EXPECT_TRUE(checks->WillEverSpawn(m3::MPPowerUpSource::RewardedVideo)) << "whatever the board does now";
    gameplay->SetState(State::BoosterActive, false);

    struct Case {
        bool due, hard, willSpawn;
    };
    // Of the three combinations only a tutorial that is both due and hard blocks the spawn.
    // WillEverSpawn stays true in all of them, since a tutorial passes.
    for (const auto& c : {Case{true, true, false}, Case{true, false, true}, Case{false, true, true}}) {
        tutorial->due = c.due;
        tutorial->hard = c.hard;
        EXPECT_EQ(checks->WillSpawn(m3::MPPowerUpSource::RewardedVideo), c.willSpawn)
            << "due " << c.due << ", hard " << c.hard;
        EXPECT_EQ(checks->CanSpawnPowerUps(1), c.willSpawn);
        EXPECT_TRUE(checks->WillEverSpawn(m3::MPPowerUpSource::RewardedVideo));
    }
    tutorial->due = false;

    for (const auto& [coordinate, slot] : field->slots->all) slot->MarkForPowerUpOrItemSpawn();
    EXPECT_FALSE(checks->WillSpawn(m3::MPPowerUpSource::RewardedVideo)) << "every cell is promised";
    // Here the lasting answer turns false as well: it looks past boosters and tutorials but still
    // needs a free cell.
    EXPECT_FALSE(checks->WillEverSpawn(m3::MPPowerUpSource::RewardedVideo));
}

TEST_F(SpawnChecks, NothingSpawnsOnABoardWithoutCollectionGoals) {
    ASSERT_NO_FATAL_FAILURE(BuildPlayed(Striped(3, 3), false));
    EXPECT_FALSE(checks->WillSpawn(m3::MPPowerUpSource::RewardedVideo));
    EXPECT_FALSE(checks->CanSpawnPowerUps(1));
    EXPECT_FALSE(checks->AnySpawnTargetFound(true, true));
}

TEST_F(SpawnChecks, TheSourcesShareTheFreeCells) {
    // Two plain chips among bombs.
    ASSERT_NO_FATAL_FAILURE(BuildPlayed("r B\nB g"));
    EXPECT_TRUE(checks->WillEverSpawn(m3::MPPowerUpSource::Crown));
    // The reward claims one cell. Two plain chips less one leave one, just enough for a crown of
    // stage 0; after the mark below, one less one leaves none.
    checks->willSpawnRewarded = true;
    EXPECT_TRUE(checks->WillEverSpawn(m3::MPPowerUpSource::Crown)) << "one cell for the reward, one for the crown";
    SlotAt(0, 1)->MarkForPowerUpOrItemSpawn();
    EXPECT_FALSE(checks->WillEverSpawn(m3::MPPowerUpSource::Crown)) << "the reward takes the one cell left";

    // The pre-level power-ups come only when the promised cells leave one more.
    struct Case {
        bool rewarded, crowned;
        int32_t stage, maxCount;
        bool willSpawn;
    };
    // The cells needed are 1 for the reward, stage + 1 for the crown and 1 more for the pre-level
    // power-ups. With both sources and stage 1 that is 1 + 2 + 1 = 4, which fits 4 cells; with
    // stage 2 it is 5, which does not. A crown of stage 3 alone needs 4 + 1 = 5.
    const Case cases[] = {
        {false, false, 0, 1, true}, {true, false, 0, 1, false}, {true, false, 0, 2, true}, {true, true, 1, 4, true},
        {true, true, 2, 4, false},  {false, true, 3, 4, false}, {false, true, 3, 5, true},
    };
    for (const auto& c : cases) {
        checks->willSpawnRewarded = c.rewarded;
        checks->willSpawnCrown = c.crowned;
        crown->stage = c.stage;
        // Set by hand, past the count taken from the board, which has a single free cell left by
        // now. The MenuPlay answer rests on this stored number, so SetSpawnTargetsMaxCount matters
        // to it in play.
        checks->SpawnTargetsMaxCount = c.maxCount;
        EXPECT_EQ(checks->WillEverSpawn(m3::MPPowerUpSource::MenuPlay), c.willSpawn)
            << "rewarded " << c.rewarded << ", crown " << c.crowned << " of stage " << c.stage << ", " << c.maxCount
            << " cells";
    }
}

TEST_F(SpawnChecks, ASourceOutsideTheThreeIsAnArgumentError) {
    ASSERT_NO_FATAL_FAILURE(BuildPlayed(Striped(3, 3)));
    // Tries None and a number cast into the enum, so that both a named and an unnamed value fall
    // through to the error.
    for (const auto source : {m3::MPPowerUpSource::None, static_cast<m3::MPPowerUpSource>(3)}) {
        try {
            checks->WillSpawn(source);
            ADD_FAILURE() << "no error for " << static_cast<int>(source);
        } catch (const std::out_of_range& error) {
            EXPECT_STREQ(error.what(), "source");
        }
    }
}

// ---- Crown pieces ----

struct Crown : Placement {
    // Destroys the body while the particle, the manager and the crown data are still alive, since
    // members go after this body has run. When the crown has finished, its object is already gone
    // and the reference tests false.
    ~Crown() override {
        if (crownBody) crownBody->destroy();
    }
    // The crown's animation body with its receiver, balls and the component, as the crown step
    // makes it.
    m3::Match3CrownSpawn& MakeCrown(int32_t stage, std::vector<std::string> gifts, size_t balls) {
        // Stage, gifts, balls and prefab are all set before the Construct calls, because the crown
        // picks, marks and locks its target cells there and not on arrival.
        crownData->stage = stage;
        manager->gifts = std::move(gifts);
        auto& body = scene->createGameObject("CrownSpawn");
        crownBody = &body;
        auto& receiver = body.addComponent<m3::CrownAnimationEventReceiver>();
        receiverOf = &receiver;
        auto& crown = body.addComponent<m3::Match3CrownSpawn>();
        crown.crownAnimationEventReceiver = &receiver;
        crown.flyParticlePrefab = particle.get();
        for (size_t i = 0; i < balls; ++i) crown.ballObjects.emplace_back(&body.createChild("Ball").transform());
        // The derived Construct hides the base one of the same name, so the base version has to be
        // called by its qualified name. It goes first and hands over the manager that knows the
        // gifts.
        crown.m3::CrownSpawn::Construct(manager, instantiator);
        crown.Construct(spawner, std::make_shared<ShiftedUI>(), crownData);
        return crown;
    }
    // Lets the crown arrive, then plays until it has finished or the frames run out.
    void Arrive() {
        // The signal is static and shared by all crowns, so the connection is kept in order to be
        // cut later. The handler notes the number of pieces at the very moment of the finish,
        // which a check after the loop could not tell apart from pieces landing later.
        finishes = m3::Match3CrownSpawn::OnCrownSpawnFinished.connect([this] {
            ++finished;
            placedAtFinish = PowerUpsOnBoard();
        });
        receiverOf->OnArrivalAnimationFinished.raise();
        for (int i = 0; i < 200 && finished == 0; ++i) Frame();
        // Plays on after the finish, so that a second one would still be counted and the crown's
        // object has time to go.
        Frames(60);
    }

    std::shared_ptr<CrownAt> crownData = std::make_shared<CrownAt>();
    std::shared_ptr<GiftingCrown> manager = std::make_shared<GiftingCrown>();
    std::unique_ptr<platform::GameObject> particle = platform::GameObject::createDetached("FlyParticle");
    platform::Ref<platform::GameObject> crownBody;
    m3::CrownAnimationEventReceiver* receiverOf = nullptr;
    platform::Connection finishes;
    int finished = 0;
    // Stays at -1 until a finish is seen, which keeps "never finished" apart from a finish with no
    // piece placed.
    int placedAtFinish = -1;
};

TEST_F(Crown, AStageTwoCrownPlacesThreePiecesAndFinishesOnceAfterTheThirdLands) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(Striped(3, 3)));
    platform::LogCapture log;
    auto& crown = MakeCrown(2, {"Bomb", "Disco", "Propeller"}, 3);
    // A copy on purpose: the crown destroys itself when it finishes, and the list is still read
    // after that.
    const auto targets = crown.targetSlots();
    ASSERT_EQ(targets.size(), 3u);
    for (const auto& slot : targets) {
        EXPECT_TRUE(slot->IsMarkedForPowerUpOrItemSpawn());
        EXPECT_TRUE(slot->Locked) << "locked while the gifts are on their way";
    }

    Frames(10);
    EXPECT_EQ(PowerUpsOnBoard(), 0) << "nothing flies before the crown has arrived";
    Arrive();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(placedAtFinish, 3) << "raised after the third gift landed";
    EXPECT_EQ(manager->finished, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Spawned crown powerup on slot: "), 3u);
    EXPECT_EQ(
        log.count(platform::LogLevel::Info, "Spawned crown powerup on slot: " + targets[0]->coordinate.ToString()), 1u);
    // The gifts land in the order of the list, the first gift in the first target cell and so on.
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::Bomb>(targets[0]->GetCurrentContent()));
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::Disco>(targets[1]->GetCurrentContent()));
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::Propeller>(targets[2]->GetCurrentContent()));
    for (const auto& slot : targets) {
        EXPECT_FALSE(slot->IsMarkedForPowerUpOrItemSpawn());
        EXPECT_FALSE(slot->Locked);
    }
    EXPECT_FALSE(crownBody) << "the crown's object is gone";
}

TEST_F(Crown, AGiftWhoseCellChangedLandsOnAReplacementCell) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(Striped(3, 3)));
    auto& crown = MakeCrown(0, {"Bomb"}, 1);
    ASSERT_EQ(crown.targetSlots().size(), 1u);
    const auto first = crown.targetSlots()[0];
    // The crown has already claimed this cell, and the disco takes it before the gift sets off.
    // The gift must then leave the disco alone and find another plain chip.
    spawner->SpawnPowerUp("Disco", first, false);
    Arrive();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<m3::Disco>(first->GetCurrentContent()));
    EXPECT_EQ(Contents<m3::Bomb>().size(), 1u) << "the gift took another cell";
}

TEST_F(Crown, ACrownWithFewerCellsOrBallsThanGiftsOrFastFlightsFinishesExactlyOnce) {
    struct Case {
        const char* name;
        std::string drawing;
        int32_t stage;
        size_t balls;
        float flight, delay;
        int placed;
    };
    // The pieces placed are the least of the gifts for the stage, the plain cells and the balls.
    // In "r B / B B" stage 2 wants 3 but a single chip is plain, so 1 is placed. In the last case
    // a flight of 0.02 ends long before the next ball leaves after 0.5, so for a while nothing is
    // in the air, and the crown must not take that for the end.
    const Case cases[] = {
        {"one cell for three gifts", "r B\nB B", 2, 3, 0.25f, 0.05f, 1},
        {"no cell at all", "B B\nB _", 2, 3, 0.25f, 0.05f, 0},
        {"a ball missing", Striped(3, 3), 2, 2, 0.25f, 0.05f, 2},
        {"each flight lands before the next ball goes", Striped(3, 3), 1, 2, 0.02f, 0.5f, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(BuildBoard(c.drawing));
        auto& crown = MakeCrown(c.stage, {"Bomb", "Bomb", "Bomb"}, c.balls);
        // Changed after the crown is built but before it arrives, which is early enough because no
        // ball leaves until then.
        crown.particleFlightDuration = c.flight;
        crown.delayBetweenFlyParticles = c.delay;
        Arrive();
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(placedAtFinish, c.placed);
        EXPECT_EQ(PowerUpsOnBoard(), c.placed);
        EXPECT_EQ(manager->finished, 1);
        EXPECT_FALSE(crownBody);
        for (const auto& [coordinate, slot] : field->slots->all) EXPECT_FALSE(slot->Locked);

        // Without this the handler of the last round could still hear the static signal and count
        // the next crown's finish as well.
        finishes.disconnect();
        finished = 0;
        placedAtFinish = -1;
        manager->finished = 0;
        // Has to come before the field is reset, since the board is taken out of the space by that
        // very pointer.
        ForgetBoard();
        field->Kill();
        field.reset();
    }
}

// ---- Pre-level power-ups ----

TEST_F(Placement, PreLevelPowerUpsBecomeARocketABombAndADiscoAndTheirChargeIsRefunded) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r"));
    const std::pair<const char*, const char*> items[] = {
        {"MPPowerUp1", "RocketH"}, {"MPPowerUp2", "Bomb"}, {"MPPowerUp3", "Disco"}};
    for (const auto& [item, id] : items) {
        // The lookup has two steps: the item's name gives a key, and the spawner turns the key
        // into a stored piece. A booster such as GPBooster1 stops at the first step with an empty
        // key.
        const auto prototype = spawner->PrototypeOf(std::string(m3::PreLevelPowerUpKey(item)));
        ASSERT_TRUE(prototype) << item;
        EXPECT_EQ(prototype->ID(), id);
    }
    EXPECT_TRUE(m3::PreLevelPowerUpKey("GPBooster1").empty());

    const auto refund = std::make_shared<RecordingRefund>();
    m3::MPPowerUpsToSpawnProviderMatch3<> provider(refund);
    // Raises one event with two charges, so the test shows that the whole list is passed on and in
    // order, not just its first entry.
    provider.OnRemovePowerUpFromPlayerData.raise({{"MPPowerUp1", 1}, {"MPPowerUp3", 1}});
    ASSERT_EQ(refund->refunded.size(), 2u);
    EXPECT_EQ(refund->refunded[1].name, "MPPowerUp3");
    // Raised again after Dispose, the same event must not reach the refund: the list stays at 2
    // and does not grow to 3.
    provider.Dispose();
    provider.OnRemovePowerUpFromPlayerData.raise({{"MPPowerUp2", 1}});
    EXPECT_EQ(refund->refunded.size(), 2u) << "a disposed provider refunds nothing more";
}

}  // namespace
}  // namespace velmora_test
