// Boards built the way the level flow builds them: a launched puzzle space, one layout per field
// record, each board's build routine run to its end, then shown.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "CellFixture.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/Gravitation.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/Controller.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelGameplayShuffle.h"
#include "match3/model/level/Level.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/IFieldArea.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/ports/chips/IChipImpulse.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "match3/model/slots/Slots.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;

class FakeGameplay : public LevelGameplay {
public:
    FakeGameplay() { slots = std::make_shared<Slots>(); }
    // The body the next gameplay's grid is drawn with; none leaves grids without a body.
    static inline SpaceObject* slotsBody = nullptr;
    void InitializeAsActive() override {}
    void Start() override { ++starts; }
    void OnAddToSpace(Space& joined) override {
        LevelGameplay::OnAddToSpace(joined);
        if (slotsBody) slots->OnEmitBody(*slotsBody);
        if (const auto board = field.lock()) board->AddContent(slots);
    }
    int starts = 0;
};

class FakePhysic : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return typeid(FakePhysic); }
};

class FakePalette : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return typeid(FakePalette); }
};

class FakeColors : public PresetColorSettings {
public:
    void LoadData(const PresetColorSettingsData& data) override { loaded = data.colorIDs; }
    void Initialize() override { ++initialized; }
    std::shared_ptr<LevelContent> colorPalette() const override { return palette; }
    void SetColorPalette(std::shared_ptr<LevelContent> value) override { palette = std::move(value); }
    std::vector<int32_t> loaded;
    int initialized = 0;
    std::shared_ptr<LevelContent> palette;
};

class FakeStrategy : public IChipColorStrategy {
public:
    ItemColorInfo GetColor(int2, ItemColorInfo current) override { return current; }
};

class FakeColorsMaker : public IBoardColorsMaker {
public:
    std::shared_ptr<PresetColorSettings> MakeColorSettings(platform::Instantiator&) override {
        made = std::make_shared<FakeColors>();
        return made;
    }
    std::shared_ptr<IChipColorStrategy> MakeRandomStrategy(const std::shared_ptr<Slots>&,
                                                           const std::shared_ptr<PresetColorSettings>&) override {
        return std::make_shared<FakeStrategy>();
    }
    std::shared_ptr<FakeColors> made;
};

class PushedChip : public velmora_test::FakeChip, public IChipImpulse {
public:
    void AddImpuls(platform::Vector2 impulse) override {
        impulses.push_back(impulse);
        if (onPush) std::exchange(onPush, nullptr)();
    }
    std::vector<platform::Vector2> impulses;
    std::function<void()> onPush;  // once, at the next push
};

// A pushed chip at the centre of each of the first `count` cells of the field's bottom row.
std::vector<std::shared_ptr<PushedChip>> PushedChipsInRow(Field& field, int count) {
    std::vector<std::shared_ptr<PushedChip>> chips;
    for (int x = 0; x < count; ++x) {
        auto chip = std::make_shared<PushedChip>();
        const auto& slot = *field.slots->all.tryGet(int2(x, 0));
        chip->SetPosition(slot->position());
        field.AddContent(chip);
        slot->AddContent(chip, false);
        chips.push_back(chip);
    }
    return chips;
}

// How many pushes each chip of the row has taken so far.
std::vector<size_t> PushCounts(const std::vector<std::shared_ptr<PushedChip>>& chips) {
    std::vector<size_t> counts;
    for (const auto& chip : chips) counts.push_back(chip->impulses.size());
    return counts;
}

// A board area whose world corners span 10 by 20 units around the origin.
class FakeArea : public IFieldArea {
public:
    bool IsActiveAndEnabled() const override { return true; }
    platform::Rect WorldRect() const override { return {-5.0f, -10.0f, 10.0f, 20.0f}; }
    std::array<platform::Vector3, 4> WorldCorners() const override {
        return {platform::Vector3(-5, -10), platform::Vector3(-5, 10), platform::Vector3(5, 10),
                platform::Vector3(5, -10)};
    }
};

class NoPools : public LevelContentObjectPoolContainers {
public:
    std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string&, const std::string&) override {
        return nullptr;
    }
};

struct LevelBoards : ::testing::Test {
    static constexpr float dt = 0.02f;

    LevelBoards() : mainLoop(loop) {
        velmora_test::RegisterCellFakes();
        LevelContentTypes::Register<FakeGameplay>("MatchThreeGameplay");
        LevelContentTypes::Register<FakePhysic>("RealisticChipPhysic");
        LevelContentTypes::Register<FakePalette>("ItemColorPalette");

        const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        loader = std::make_unique<GameplayPrefabsContainerLoader>(
            std::make_shared<platform::ContentStore>(std::vector{assets}));
        container = loader->Load();

        PuzzleSpace::Register(*instantiator);
        sceneContainer.rebindInstance(scene);
        sceneContainer.rebindInstance(instantiator);
        sceneContainer.rebindInstance(carrier);
        sceneContainer.rebindInstance(container);
        sceneContainer.rebindInstance(std::make_shared<GameplayItemCreator>(container, instantiator));
        sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(std::make_shared<NoPools>());
        sceneContainer.rebindInstance<IBoardColorsMaker>(colorsMaker);
        GlobalCoroutine::Instance();

        controller.Construct(instantiator, carrier, nullptr, nullptr);
        controller.fieldRect = area;
    }
    ~LevelBoards() override {
        for (const auto& field : fields) field->Kill();
        fields.clear();
        Space::ResetAll();
        GlobalCoroutine::GetCore().Clear();
        // The container holds itself and the item creator that holds it.
        sceneContainer.unbind<platform::Instantiator>();
        sceneContainer.unbind<GameplayItemCreator>();
    }

    void Frame() { loop.step(dt); }
    template <class Pred>
    bool RunUntil(Pred done, int maxFrames = 200) {
        for (int i = 0; i < maxFrames && !done(); ++i) Frame();
        return done();
    }

    // Launches the space for the level, then builds every board in record order.
    void Build(const ScriptableLevel& record) {
        carrier->Data = std::make_shared<ScriptableLevel>(record);
        PuzzleSpace::Start(*instantiator);
        ASSERT_TRUE(RunUntil([&] {
            for (const auto& made : Space::all())
                if (auto typed = std::dynamic_pointer_cast<PuzzleSpace>(made);
                    typed && typed->context()->GetArgument<ProcessLocker>()) {
                    space = typed;
                    return true;
                }
            return false;
        }));
        for (int i = 0; i < record.FieldCount(); ++i) {
            auto layout = std::make_shared<Level>();
            layout->LoadData(record.FieldsData[static_cast<size_t>(i)]);
            auto field = Field::Create(instantiator, container, nullptr, layout, space, &controller, i);
            const auto build = space->core->Run(field->BuildStage());
            ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); })) << "board " << i;
            fields.push_back(field);
        }
    }

    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop;
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<DataCarrier<ScriptableLevel>> carrier = std::make_shared<DataCarrier<ScriptableLevel>>();
    std::unique_ptr<GameplayPrefabsContainerLoader> loader;
    std::shared_ptr<GameplayPrefabsContainer> container;
    std::shared_ptr<FakeArea> area = std::make_shared<FakeArea>();
    std::shared_ptr<FakeColorsMaker> colorsMaker = std::make_shared<FakeColorsMaker>();
    // The settings of the last board built.
    std::shared_ptr<FakeColors>& colors = colorsMaker->made;
    Controller controller;
    std::shared_ptr<PuzzleSpace> space;
    std::vector<std::shared_ptr<Field>> fields;
};

constexpr const char* sixBySix = R"(
    r g b y p o
    g b y p o r
    b y p o r g
    y p o r g b
    p o r g b y
    o r g b y p
)";

TEST_F(LevelBoards, TwoBoardsAreBuiltSideBySideAndFittedIntoTheArea) {
    Build(AsciiLevel({AsciiField{sixBySix}, AsciiField{sixBySix}}));
    ASSERT_EQ(fields.size(), 2u);

    Field::FieldTransform fitted;
    ASSERT_TRUE(fields[0]->GetTransform(fitted));
    EXPECT_NEAR(fitted.scale, 10.0f / (0.5f + 4.2f), 1e-5f);
    EXPECT_NEAR(fitted.scale, 2.1277f, 1e-4f);
    // The middle of the slots' bounds sits in the middle of the area.
    EXPECT_NEAR(fitted.position.x, -2.1f * fitted.scale, 1e-4f);
    EXPECT_NEAR(fitted.position.y, -2.1f * fitted.scale, 1e-4f);

    for (size_t i = 0; i < fields.size(); ++i) {
        const auto& root = fields[i]->root;
        ASSERT_TRUE(root);
        EXPECT_TRUE(root->gameObject().activeSelf());
        EXPECT_EQ(root->gameObject().name(), "Field_" + std::to_string(i));
        EXPECT_NEAR(root->position().x, fitted.position.x + 10.0f * static_cast<float>(i), 1e-4f);
        EXPECT_NEAR(root->localScale().x, fitted.scale, 1e-5f);
        EXPECT_EQ(fields[i]->slots->all.size(), 36u);
    }
    const auto* corner = fields[1]->slots->all.tryGet(int2(5, 0));
    ASSERT_TRUE(corner && *corner);
    EXPECT_NEAR((*corner)->position().x, 5.5f * 0.7f, 1e-5f);
    EXPECT_NEAR((*corner)->position().y, 0.5f * 0.7f, 1e-5f);
    ASSERT_TRUE((*corner)->GetCurrentContent());
    EXPECT_EQ(fields[1]->fieldContext->GetArgument<ProcessLocker>(), space->context()->GetArgument<ProcessLocker>());
    ASSERT_TRUE(colors);
    EXPECT_EQ(colors->initialized, 1);
    EXPECT_TRUE(colors->palette) << "the shipped palette record \"CandyColors\" stands in for a missing one";
    EXPECT_TRUE(fields[1]->gameplay->ChipColorStrategy);
}

TEST_F(LevelBoards, AContainerWithoutAColoursMakerBuildsABoardWithoutColourSettings) {
    sceneContainer.unbind<IBoardColorsMaker>();
    Build(AsciiLevel({AsciiField{"r g\nb y"}}));
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_FALSE(colors);
    EXPECT_FALSE(fields[0]->fieldContext->GetArgument<PresetColorSettings>());
    EXPECT_FALSE(fields[0]->gameplay->ChipColorStrategy) << "no play strategy without colour settings";
    EXPECT_EQ(fields[0]->slots->all.size(), 4u);
    EXPECT_TRUE(fields[0]->root->gameObject().activeSelf());
}

TEST_F(LevelBoards, ChipsAreColouredColumnByColumnFromTheBottom) {
    Build(AsciiLevel({AsciiField{"r g b\ny . p\no r g"}}));
    // The drawing lists its top row first; colouring must not follow the record order.
    const std::vector<int2> expected{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}, {2, 0}, {2, 1}, {2, 2}};
    EXPECT_EQ(Field::ColoringOrder(*fields[0]->level), expected);
}

TEST_F(LevelBoards, ShowingMovesALaterBoardInFromTheRightInAThirdOfASecond) {
    Build(AsciiLevel({AsciiField{sixBySix}, AsciiField{sixBySix}}));
    Field::FieldTransform fitted;
    ASSERT_TRUE(fields[1]->GetTransform(fitted));
    const auto showing = fields[1]->core().Run(fields[1]->Showing());
    // It starts 10 units right of its fitted place (once the area was read, a frame or two in).
    ASSERT_TRUE(RunUntil([&] { return fields[1]->root->position().x > fitted.position.x + 9.0f; }, 3));
    EXPECT_TRUE(fields[1]->IsFieldChanging());
    EXPECT_LE(fields[1]->root->position().x, fitted.position.x + 10.0f + 1e-4f);

    int frames = 0;
    while (!showing->IsComplete() && frames < 30) {
        Frame();
        ++frames;
        if (frames == 13) {
            EXPECT_GT(fields[1]->root->position().x, fitted.position.x + 0.01f) << "0.26 s in, still moving";
        }
    }
    ASSERT_TRUE(showing->IsComplete());
    // 0.3 s of 20 ms frames, the last step's rounding and the frames that end the routines.
    EXPECT_GE(frames, 15);
    EXPECT_LE(frames, 18);
    EXPECT_NEAR(fields[1]->root->position().x, fitted.position.x, 1e-4f);
    EXPECT_NEAR(fields[1]->root->position().y, fitted.position.y, 1e-4f);
    EXPECT_FALSE(fields[1]->IsFieldChanging());
    EXPECT_FALSE(space->context()->GetArgument<ProcessLocker>()->IsProcessing());
}

TEST_F(LevelBoards, ABoardWaitsForItsAreaAndSaysSoOnce) {
    controller.fieldRect.reset();
    carrier->Data = std::make_shared<ScriptableLevel>(AsciiLevel({AsciiField{"r g\nb y"}}));
    PuzzleSpace::Start(*instantiator);
    ASSERT_TRUE(RunUntil([&] { return !Space::all().empty(); }));
    space = std::dynamic_pointer_cast<PuzzleSpace>(Space::all().front());
    auto layout = std::make_shared<Level>();
    layout->LoadData(carrier->Data->FieldsData[0]);
    auto field = Field::Create(instantiator, container, nullptr, layout, space, &controller, 0);
    fields.push_back(field);
    platform::LogCapture log;
    const auto build = space->core->Run(field->BuildStage());
    for (int i = 0; i < 2 * Field::TransformWaitReportFrames; ++i) Frame();
    EXPECT_FALSE(build->IsComplete());
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "still has no board area"), 1u);
    controller.fieldRect = area;
    ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); }, 3));
    EXPECT_TRUE(field->root->gameObject().activeSelf());
}

TEST_F(LevelBoards, ALayoutKeepsTheSeedItsFirstBoardChose) {
    Build(AsciiLevel({AsciiField{"r g\nb y"}}));
    const auto layout = fields[0]->level;
    EXPECT_NE(layout->randomSeed, 0);
    const int64_t chosen = layout->randomSeed;
    auto again = Field::Create(instantiator, container, nullptr, layout, space, &controller, 0);
    fields.push_back(again);
    EXPECT_EQ(layout->randomSeed, chosen);
    EXPECT_EQ(again->random().Seed(int64_t{7}), fields[0]->random().Seed(int64_t{7}));
}

TEST_F(LevelBoards, ExplosionsPushChipsInsideTheRimOnly) {
    Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
    const auto field = fields[0];
    const auto chips = PushedChipsInRow(*field, 5);
    const platform::Vector2 center = chips[0]->position();
    const ExplosionParameters blast{2.0f, 3.0f};  // reaches exactly to the chip at x = 2
    field->Explode(center, &blast);
    ASSERT_EQ(chips[0]->impulses.size(), 1u);
    EXPECT_FLOAT_EQ(chips[0]->impulses[0].magnitude(), 0.0f) << "no push at the centre";
    ASSERT_EQ(chips[1]->impulses.size(), 1u);
    // 0.7 away of a radius of 1.4: 0.7 * 3 * (0.5)^2.
    EXPECT_NEAR(chips[1]->impulses[0].x, 0.525f, 1e-5f);
    ASSERT_EQ(chips[2]->impulses.size(), 1u) << "a chip exactly on the rim counts as inside";
    EXPECT_NEAR(chips[2]->impulses[0].magnitude(), 0.0f, 1e-5f);
    EXPECT_TRUE(chips[3]->impulses.empty());

    const ExplosionParameters none{0.0f, 3.0f};
    field->Explode(center, &none);
    field->Explode(center, nullptr);
    EXPECT_EQ(chips[1]->impulses.size(), 1u);
}

// An explosion keeps which chip each cell holds while what the cells hold stays; it must see every
// change of what a cell shows, and read the chips' positions afresh every time.
TEST_F(LevelBoards, AnExplosionPushesWhatEachCellHoldsNowWhereItStandsNow) {
    Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
    const auto field = fields[0];
    const auto chips = PushedChipsInRow(*field, 5);
    const auto cell = [&](int x) { return *field->slots->all.tryGet(int2(x, 0)); };
    const auto pushes = [&] { return PushCounts(chips); };
    const platform::Vector2 center = chips[0]->position();
    const ExplosionParameters near{1.5f, 3.0f};  // the chips at x = 0 and x = 1
    const ExplosionParameters all{10.0f, 3.0f};
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{1, 1, 0, 0, 0}));

    chips[3]->SetPosition(center);
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{2, 2, 0, 1, 0})) << "a chip moved into the blast";

    auto replacement = std::make_shared<PushedChip>();
    replacement->SetPosition(cell(1)->position());
    field->AddContent(replacement);
    cell(1)->RemoveContent(chips[1], false);
    cell(1)->AddContent(replacement, false);
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{3, 2, 0, 2, 0})) << "the chip taken out of its cell";
    EXPECT_EQ(replacement->impulses.size(), 1u) << "the chip filed in its place";

    cell(2)->TurnOnTempSwap(chips[4]);
    field->Explode(center, &all);
    EXPECT_EQ(pushes(), (std::vector<size_t>{4, 2, 0, 3, 2})) << "a trial swap shows another chip in a cell";
    cell(2)->TurnOffTempSwap();
    field->Explode(center, &all);
    EXPECT_EQ(pushes(), (std::vector<size_t>{5, 2, 1, 4, 3})) << "and takes it back";
}

// Between explosions the board keeps what it read of each cell; a change of one cell while the
// others stay (the board's contents count moves for all of them alike) must be read again.
TEST_F(LevelBoards, AnExplosionReadsAgainTheCellsChangedSinceTheLastOne) {
    Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
    const auto field = fields[0];
    const auto chips = PushedChipsInRow(*field, 4);
    const auto cell = [&](int x) { return *field->slots->all.tryGet(int2(x, 0)); };
    const auto pushes = [&] { return PushCounts(chips); };
    const platform::Vector2 center = chips[0]->position();
    const ExplosionParameters near{1.5f, 3.0f};  // the cells at x = 0 and x = 1
    field->Explode(center, &near);
    ASSERT_EQ(pushes(), (std::vector<size_t>{1, 1, 0, 0}));

    cell(1)->RemoveContent(chips[1], false);
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{2, 1, 0, 0})) << "a chip gone from its cell, none in its place";

    chips[2]->SetPosition(cell(1)->position());
    cell(1)->AddContent(chips[2], false);
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{3, 1, 1, 0})) << "a chip filed into the emptied cell";

    // A new cell made at a place the table already holds takes the old cell's entry.
    const auto made = field->CreateSlot(SlotInfo(int2(1, 0)));
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(cell(1), made);
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{4, 1, 1, 0})) << "the new cell holds nothing";
    chips[3]->SetPosition(made->position());
    made->AddContent(chips[3], false);
    field->Explode(center, &near);
    EXPECT_EQ(pushes(), (std::vector<size_t>{5, 1, 1, 1})) << "and then the chip filed into it";
}

// The walk that notes every cell for the explosions after it may meet a cell showing a trial swap
// whose own chip changed meanwhile: once the swap ends, the explosions that follow (nothing else
// changed) push the chip the cell holds now.
TEST_F(LevelBoards, AnExplosionAfterATrialSwapEndsPushesTheCellsOwnChip) {
    Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
    const auto field = fields[0];
    const auto chips = PushedChipsInRow(*field, 5);
    const auto cell = [&](int x) { return *field->slots->all.tryGet(int2(x, 0)); };
    const auto pushes = [&] { return PushCounts(chips); };
    const platform::Vector2 center = chips[0]->position();
    const ExplosionParameters all{10.0f, 3.0f};
    field->Explode(center, &all);
    ASSERT_EQ(pushes(), (std::vector<size_t>{1, 1, 1, 1, 1}));

    cell(2)->TurnOnTempSwap(chips[4]);
    auto replacement = std::make_shared<PushedChip>();
    replacement->SetPosition(cell(2)->position());
    field->AddContent(replacement);
    cell(2)->RemoveContent(chips[2], false);
    cell(2)->AddContent(replacement, false);
    field->Explode(center, &all);
    ASSERT_EQ(pushes(), (std::vector<size_t>{2, 2, 1, 2, 3}));
    EXPECT_TRUE(replacement->impulses.empty()) << "the swap shows another chip";

    cell(2)->TurnOffTempSwap();
    for (size_t n = 1; n <= 2; ++n) {
        field->Explode(center, &all);
        EXPECT_EQ(pushes(), (std::vector<size_t>{2 + n, 2 + n, 1, 2 + n, 3 + n})) << n;
        EXPECT_EQ(replacement->impulses.size(), n) << "the swap ended: the chip the cell holds now";
    }
}

// A push that changes a cell on the way: the cells after it are read as they are then.
TEST_F(LevelBoards, AnExplosionReadsTheCellsAfterAPushThatChangedOne) {
    Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
    const auto field = fields[0];
    const auto chips = PushedChipsInRow(*field, 4);
    const auto cell = [&](int x) { return *field->slots->all.tryGet(int2(x, 0)); };
    const ExplosionParameters all{10.0f, 3.0f};
    const platform::Vector2 center = chips[0]->position();
    field->Explode(center, &all);
    ASSERT_EQ(PushCounts(chips), (std::vector<size_t>{1, 1, 1, 1}));
    chips[0]->onPush = [&] { cell(2)->RemoveContent(chips[2], false); };
    field->Explode(center, &all);
    EXPECT_EQ(PushCounts(chips), (std::vector<size_t>{2, 2, 1, 2})) << "the chip taken out by the first push";
}

// An explosion that follows one in which nothing on the board changed reads only the chips the
// cells were found holding, where they stand now. Each change below comes between two such
// explosions: the ones that move none of the board's counts (a chip of no board moving, the chip a
// trial swap shows moving) must be seen as well as the ones that move the counts (a trial swap
// begun or ended, a chip taken out of its cell).
struct QuietChange {
    const char* what;
    std::function<void(const std::vector<std::shared_ptr<Slot>>& cells,
                       const std::vector<std::shared_ptr<PushedChip>>& chips)>
        change;
    // The pushes each of the row's four chips, the stray and the shown chip take from the next
    // explosion.
    std::vector<size_t> pushed;
};

TEST_F(LevelBoards, AnExplosionAfterOneThatChangedNothingSeesEveryChangeBetweenThem) {
    const platform::Vector2 far{100.0f, 100.0f};
    const std::vector<QuietChange> cases{
        {"nothing", [](auto&, auto&) {}, {1, 1, 1, 0, 0, 0}},
        {"a chip of no board, filed in a cell, moves into reach",
         [](auto& cells, auto& chips) { chips[4]->SetPosition(cells[4]->position()); },
         {1, 1, 1, 0, 1, 0}},
        {"the chip a trial swap shows moves into reach",
         [](auto& cells, auto& chips) { chips[5]->SetPosition(cells[3]->position()); },
         {1, 1, 1, 0, 0, 1}},
        {"the trial swap ends", [](auto& cells, auto&) { cells[3]->TurnOffTempSwap(); }, {1, 1, 1, 1, 0, 0}},
        {"a trial swap begins",
         [](auto& cells, auto& chips) { cells[2]->TurnOnTempSwap(chips[4]); },
         {1, 1, 0, 0, 0, 0}},
        {"a chip is taken out of its cell",
         [](auto& cells, auto& chips) { cells[1]->RemoveContent(chips[1], false); },
         {1, 0, 1, 0, 0, 0}},
    };
    for (const QuietChange& quiet : cases) {
        Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
        const auto field = fields.back();
        auto chips = PushedChipsInRow(*field, 4);
        std::vector<std::shared_ptr<Slot>> cells;
        for (int x = 0; x < 5; ++x) cells.push_back(*field->slots->all.tryGet(int2(x, 0)));
        // A chip of no board's context in the last cell, and one of none shown by the fourth cell's
        // trial swap, both far off: their moves move none of the board's counts.
        for (int n = 0; n < 2; ++n) {
            chips.push_back(std::make_shared<PushedChip>());
            chips.back()->SetPosition(far);
        }
        cells[4]->AddContent(chips[4], false);
        cells[3]->TurnOnTempSwap(chips[5]);
        const ExplosionParameters all{10.0f, 3.0f};
        const platform::Vector2 center = cells[0]->position();
        for (int n = 0; n < 2; ++n) field->Explode(center, &all);
        const std::vector<size_t> before = PushCounts(chips);
        ASSERT_EQ(before, (std::vector<size_t>{2, 2, 2, 0, 0, 0})) << quiet.what;

        quiet.change(cells, chips);
        field->Explode(center, &all);
        std::vector<size_t> pushed = PushCounts(chips);
        for (size_t n = 0; n < pushed.size(); ++n) pushed[n] -= before[n];
        EXPECT_EQ(pushed, quiet.pushed) << quiet.what;
    }
}

// A push that sets off an explosion of its own in the middle of a walk: the walks after both push
// every chip once, the one a trial swap shows included.
TEST_F(LevelBoards, AnExplosionSetOffByAPushLeavesTheNextWalksWhole) {
    Build(AsciiLevel({AsciiField{"_ _ _ _ _"}}));
    const auto field = fields[0];
    auto chips = PushedChipsInRow(*field, 4);
    const auto cell = [&](int x) { return *field->slots->all.tryGet(int2(x, 0)); };
    chips.push_back(std::make_shared<PushedChip>());
    chips.back()->SetPosition(cell(3)->position());
    cell(3)->TurnOnTempSwap(chips.back());
    const ExplosionParameters all{10.0f, 3.0f};
    const platform::Vector2 center = chips[0]->position();
    chips[0]->onPush = [&] { field->Explode(center, &all); };
    field->Explode(center, &all);
    ASSERT_EQ(PushCounts(chips), (std::vector<size_t>{2, 2, 2, 0, 2}));
    for (size_t n = 1; n <= 2; ++n) {
        field->Explode(center, &all);
        EXPECT_EQ(PushCounts(chips), (std::vector<size_t>{2 + n, 2 + n, 2 + n, 0, 2 + n})) << n;
    }
}

TEST_F(LevelBoards, AContentJoinsABoardOnce) {
    Build(AsciiLevel({AsciiField{"r"}}));
    auto content = std::make_shared<FakePhysic>();
    fields[0]->AddContent(content);
    const auto seed = content->random().Seed(int64_t{3});
    fields[0]->AddContent(content);
    EXPECT_EQ(content->random().Seed(int64_t{3}), seed) << "a second add must not hand out a new generator";
    EXPECT_EQ(fields[0]->fieldContext->Count<FakePhysic>(), 2);  // the board's physics and this one
}

TEST_F(LevelBoards, StartingABoardStartsItsGameplay) {
    Build(AsciiLevel({AsciiField{"r"}}));
    fields[0]->Start();
    EXPECT_EQ(std::dynamic_pointer_cast<FakeGameplay>(fields[0]->gameplay)->starts, 1);
}

TEST_F(LevelBoards, ABuiltBoardHasItsShuffle) {
    Build(AsciiLevel({AsciiField{sixBySix}}));
    const auto& gameplay = fields[0]->gameplay;
    EXPECT_TRUE(std::dynamic_pointer_cast<LevelGameplayShuffle>(fields[0]->fieldContext->GetArgument<IBoardShuffle>()));
    // A held lock makes the board's own shuffle refuse, which only a present shuffle can say.
    int owner = 0;
    gameplay->shuffleLockers.push_back(&owner);
    std::string reason;
    EXPECT_FALSE(gameplay->TryShuffle([] {}, reason, true));
    EXPECT_EQ(reason, "'shuffleLockers' is not empty.");
    gameplay->shuffleLockers.clear();
}

// Tiles drawn nowhere; the first rebuild with cells binds a body with a gravity arrow to each.
class HintedSlotsBody : public SlotsBody {
public:
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<HintedSlotsBody>(*this); }
    void Rebuild(const std::vector<int2>& coordinates) override {
        if (!SlotReferences.empty()) return;
        for (const int2 coordinate : coordinates) {
            auto& cell = gameObject().createChild(coordinate.ToString());
            auto& body = cell.addComponent<SlotBody>();
            auto& hint = cell.createChild("GravityHint").addComponent<GravityHintUI>();
            hint.SlotCoordinates = coordinate;
            body.GravityHint = &hint;
            SlotReferences.insert_or_assign(coordinate, &body);
        }
    }
    platform::Enumerator Hide() override { return nullptr; }
};

TEST_F(LevelBoards, TheBoardTakesItsGravitationsDirectionsAndArrowsOnce) {
    auto& slotsBody = scene->createGameObject("Slots").addComponent<HintedSlotsBody>();
    FakeGameplay::slotsBody = &slotsBody;
    AsciiField drawing{"r g\nb y"};
    // (0, 0) falls nowhere; a diagonal bit is kept in the map as the level gives it.
    const std::vector<std::pair<int2, Side>> given{
        {int2(0, 1), Side::Right}, {int2(1, 1), Side::Bottom | Side::BottomLeft}, {int2(1, 0), Side::Top}};
    drawing.extensions = {velmora_test::Gravity(given)};
    Build(AsciiLevel({drawing}));
    FakeGameplay::slotsBody = nullptr;
    const auto& field = fields[0];

    const auto gravitation = field->fieldContext->GetArgument<Gravitation>();
    ASSERT_TRUE(gravitation) << "the falling rules and the portals find the board's gravitation";
    EXPECT_EQ(gravitation, field->fieldContext->Get<Gravitation>());
    std::vector<std::pair<int2, Side>> directions;
    for (const auto& [coordinate, side] : field->GravityDirections) directions.emplace_back(coordinate, side);
    EXPECT_EQ(directions, given);

    // One arrow per cell body, in the order the bodies were bound (the record's, top row first).
    std::vector<int2> arrows;
    for (const auto& hint : field->GravityHints) {
        ASSERT_TRUE(hint);
        arrows.push_back(hint->SlotCoordinates);
    }
    EXPECT_EQ(arrows, (std::vector<int2>{int2(0, 1), int2(1, 1), int2(0, 0), int2(1, 0)}));

    // Taken once: a later calculation leaves the board's copy alone.
    gravitation->Info()->directions.clear();
    gravitation->OnSlotsGravityCalculated.raise(gravitation);
    EXPECT_EQ(field->GravityDirections.size(), 3u);
    EXPECT_EQ(field->GravityHints.size(), 4u);
}

TEST_F(LevelBoards, ABoardWithoutGravitationHasNoDirectionsOrArrows) {
    Build(AsciiLevel({AsciiField{"r g\nb y"}}));
    EXPECT_FALSE(fields[0]->fieldContext->GetArgument<Gravitation>());
    EXPECT_TRUE(fields[0]->GravityDirections.empty());
    EXPECT_TRUE(fields[0]->GravityHints.empty());
}

// The cells an explicit layer holds, in the layout's order.
std::vector<int2> Cells(const SlotLayer& layer) {
    std::vector<int2> cells;
    for (const auto& info : layer.slots) cells.push_back(info->coordinate);
    return cells;
}

TEST_F(LevelBoards, AnExplicitLayerTakesTheCellsOfTheBoardInPlayByCoordinateOrBySlot) {
    // The layout lists its top row first: (0, 1) (1, 1) (2, 1) (0, 0) (2, 0).
    Build(AsciiLevel({AsciiField{"r g b\ny . p"}}));
    const auto& field = fields[0];
    const std::vector<int2> named{int2(2, 0), int2(0, 1), int2(1, 0), int2(9, 9)};

    platform::LogCapture log;
    SlotLayer early;
    early.Initialize(named);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "no board in play"), 1u) << "the board is not shown yet";
    EXPECT_TRUE(early.slots.empty());
    EXPECT_EQ(early.coordinates, named) << "kept for a later start";

    space->AddItem(field);  // as the showing step does
    SlotLayer byCoordinate;
    byCoordinate.Initialize(named);
    EXPECT_EQ(Cells(byCoordinate), (std::vector<int2>{int2(0, 1), int2(2, 0)})) << "the layout's cells, in its order";
    EXPECT_TRUE(byCoordinate.coordinates.empty());
    EXPECT_TRUE(byCoordinate.Contains(*field->level, int2(2, 0)));
    EXPECT_FALSE(byCoordinate.Contains(*field->level, int2(1, 1)));
    EXPECT_EQ(byCoordinate.slots[0], field->level->slots[0]) << "the layout's own slot layouts, not copies";

    SlotLayer bySlot;
    bySlot.Initialize(std::vector<std::shared_ptr<Slot>>{*field->slots->all.tryGet(int2(0, 0)), nullptr,
                                                         *field->slots->all.tryGet(int2(1, 1))});
    EXPECT_EQ(Cells(bySlot), (std::vector<int2>{int2(1, 1), int2(0, 0)}));
    field->interactionLayer = std::make_shared<SlotLayer>(bySlot);
    EXPECT_TRUE(field->IsInteractable(**field->slots->all.tryGet(int2(0, 0))));
    EXPECT_FALSE(field->IsInteractable(**field->slots->all.tryGet(int2(2, 0))));
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "no board in play"), 1u);
}

}  // namespace

namespace {

// Pools of one body each, made in the board's scene; the bodies are never parked here.
class CountingPools : public LevelContentObjectPoolContainers {
public:
    struct OneBodyPool final : GenericObjectPool {
        platform::Ref<SpaceObject> Get() override {
            if (body) body->OnGetFromPool();
            return platform::Ref<SpaceObject>(body);
        }
        void Release(SpaceObject& released) override {
            dynamic_cast<SlotContentBody&>(released).OnReleaseToPool();
            ++releases;
        }
        SlotContentBody* body = nullptr;
        int releases = 0;
    };
    explicit CountingPools(platform::Scene& scene) : scene_(scene) {}
    std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string& poolId, const std::string& name) override {
        asked.push_back(name);
        if (poolId != "ChipBody") return nullptr;
        if (!chipPool) {
            chipPool = std::make_shared<OneBodyPool>();
            chipPool->body = &scene_.createGameObject(poolId).addComponent<SlotContentBody>();
        }
        return chipPool;
    }
    std::vector<std::string> asked;
    std::shared_ptr<OneBodyPool> chipPool;

private:
    platform::Scene& scene_;
};

TEST_F(LevelBoards, StartingAgainLeavesOnePuzzleSpace) {
    Build(AsciiLevel({AsciiField{"r"}}, {}, [] {
        velmora_test::AsciiLevelOptions options;
        options.extensions = {velmora_test::Moves(12)};
        return options;
    }()));
    EXPECT_EQ(controller.GetCurrentPageName(), "Loading");
    PuzzleSpace::Start(*instantiator);
    RunUntil([] { return Space::all().size() == 1 && !Space::all().front()->IsBusy(); }, 5);
    int puzzleSpaces = 0;
    for (const auto& made : Space::all()) puzzleSpaces += std::dynamic_pointer_cast<PuzzleSpace>(made) ? 1 : 0;
    EXPECT_EQ(puzzleSpaces, 1);
    EXPECT_TRUE(space->IsDestroyed());
}

TEST_F(LevelBoards, OnlyItemsWithARealBodyNameAskThePools) {
    auto pools = std::make_shared<CountingPools>(*scene);
    sceneContainer.rebindInstance<LevelContentObjectPoolContainers>(pools);
    Build(AsciiLevel({AsciiField{"r"}}));
    auto none = std::make_shared<FakePhysic>();
    none->bodyName = "NULL";
    space->AddItem(none);
    auto unnamed = std::make_shared<FakePhysic>();
    space->AddItem(unnamed);
    auto shown = std::make_shared<FakePhysic>();
    shown->bodyName = "PhysicBody";
    space->AddItem(shown);
    ASSERT_FALSE(pools->asked.empty());
    EXPECT_EQ(pools->asked.back(), "PhysicBody");
    EXPECT_EQ(std::count(pools->asked.begin(), pools->asked.end(), "NULL"), 0);
    EXPECT_EQ(std::count(pools->asked.begin(), pools->asked.end(), ""), 0);

    // A body taken from a pool learns it, so the content's end brings the body back.
    auto chip = std::make_shared<velmora_test::FakeChip>();
    chip->bodyName = "ChipBody";
    space->AddItem(chip);
    ASSERT_NE(pools->chipPool, nullptr);
    SlotContentBody* body = pools->chipPool->body;
    EXPECT_EQ(chip->body(), body);
    EXPECT_EQ(body->ParentPool(), pools->chipPool);
    EXPECT_EQ(body->slotContent(), chip);
    chip->Kill();
    EXPECT_EQ(pools->chipPool->releases, 1);
    EXPECT_TRUE(body->IsInPool());
}

TEST_F(LevelBoards, LeavingWithoutASceneNameGoesToTheMap) {
    Build(AsciiLevel({AsciiField{"r"}}));
    space->AddItem(fields[0]);  // as the showing step does
    std::vector<std::string> loaded;
    auto listening = controller.OnLoadSceneFromGame.connect([&](const std::string& name) { loaded.push_back(name); });
    controller.ReturnToScene("");
    controller.ReturnToMap_Inner("Home");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Map", "Home"}));
    EXPECT_TRUE(Space::all().empty());
    EXPECT_FALSE(fields[0]->IsAlive()) << "the board in play is killed on the way out";
}

}  // namespace

}  // namespace velmora_test
