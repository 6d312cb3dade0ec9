// Piece colours: the matching rule and text of a colour, the colours a level plays with, and
// the bake that colours a board's layout before play.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "RulesBoard.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/rules/colors/ColorBake.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/ItemColorPalette.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/runtime/context/LiveContext.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using X = ItemColorInfoExtensions;
using brintel::utilities::QRandom;

// The ids are kept even for kinds whose comparison ignores them, so a table row can pair two
// different ids and show that they make no difference.
constexpr ItemColorInfo known(int32_t id) { return {ItemColor::Known, id}; }
constexpr ItemColorInfo randomKind(int32_t id) { return {ItemColor::KnownRandom, id}; }
constexpr ItemColorInfo universal(int32_t id) { return {ItemColor::Universal, id}; }
constexpr ItemColorInfo none(int32_t id) { return {ItemColor::None, id}; }

// The expected answers for one pair of colours. Equality and matching are kept apart because
// neither implies the other: two placeholders are equal yet never match, while a universal colour
// matches a definite one without being equal to it.
struct ColorPair {
    ItemColorInfo a;
    ItemColorInfo b;
    bool equal;
    bool match;
};

TEST(ItemColorInfoRules, EqualityAndMatchingFollowTheKindOfBothColours) {
    const std::vector<ColorPair> table{
        {known(3), known(3), true, true},
        {known(3), known(4), false, false},
        {randomKind(1), randomKind(5), true, false},
        {universal(0), universal(7), true, true},
        {none(0), none(3), true, false},
        {universal(0), known(2), false, true},
        {universal(0), randomKind(2), false, false},
        {known(2), randomKind(2), false, false},
        {none(0), known(0), false, false},
        {none(0), universal(0), false, false},
    };
    // Both orders are checked, so a mixed pair needs only one row and a rule that looks at the
    // kind of its first argument alone would fail. The operators have to agree with Equals.
    for (const auto& row : table) {
        const std::string names = X::ToString(row.a) + " / " + X::ToString(row.b);
        EXPECT_EQ(X::Equals(row.a, row.b), row.equal) << names;
        EXPECT_EQ(X::Equals(row.b, row.a), row.equal) << names;
        EXPECT_EQ(row.a == row.b, row.equal) << names << " (operator)";
        EXPECT_EQ(row.a != row.b, !row.equal) << names << " (operator)";
        EXPECT_EQ(X::IsMatchWith(row.a, row.b), row.match) << names;
        EXPECT_EQ(X::IsMatchWith(row.b, row.a), row.match) << names << " (turned round)";
    }
}

TEST(ItemColorInfoRules, AColourMatchesAnIdOnlyWhenItIsDefiniteOrUniversal) {
    EXPECT_TRUE(X::IsMatchWith(known(2), 2));
    EXPECT_FALSE(X::IsMatchWith(known(2), 3));
    EXPECT_TRUE(X::IsMatchWith(universal(0), 5));
    EXPECT_FALSE(X::IsMatchWith(randomKind(2), 2));
    EXPECT_FALSE(X::IsMatchWith(none(2), 2));
    // Placeholders are equal whatever their ids, so this pins the kind of Unknown and not its id.
    EXPECT_TRUE(X::Equals(X::Unknown(), randomKind(0)));
    // A colour nobody set is the placeholder, not "no colour".
    const ItemColorInfo unset{};
    EXPECT_EQ(unset.type, ItemColor::KnownRandom);
    EXPECT_EQ(unset.ID, 0);
    // IsKnown holds for a placeholder too, so it cannot be used to tell whether a colour is
    // already definite; the type has to be compared for that.
    EXPECT_TRUE(unset.IsKnown());
    EXPECT_EQ(X::IDs.size(), 6u);
}

TEST(ItemColorInfoRules, TextNamesTheKindAndTheIdOfPlaceholdersAndDefiniteColours) {
    EXPECT_EQ(X::ToString(known(4)), "Known_4");
    EXPECT_EQ(X::ToString(randomKind(0)), "KnownRandom_0");
    EXPECT_EQ(X::ToString(none(0)), "None");
    EXPECT_EQ(X::ToString(universal(3)), "Universal");
    const auto saved = X::SaveData(known(4));
    // The kind is saved as a bare number, 1 for Known, and LoadData must turn that same number
    // back into the same kind.
    EXPECT_EQ(saved.colorType, 1);
    EXPECT_EQ(saved.colorID, 4);
    EXPECT_TRUE(X::Equals(X::LoadData(saved), known(4)));
}

// Every entry is the same grey because the tests that use this palette depend only on how many
// colours it has.
std::shared_ptr<ItemColorPalette> PaletteOf(size_t colours) {
    auto palette = std::make_shared<ItemColorPalette>();
    palette->colors.assign(colours, platform::Color(0.5f, 0.5f, 0.5f));
    return palette;
}

TEST(LevelColours, ALevelPlaysNoMoreColoursThanItsPaletteHas) {
    PresetLevelColorSettings settings;
    PresetColorSettingsData data;
    data.colorIDs = {4, 3, 2, 1, 0};
    settings.LoadData(data);
    settings.SetColorPalette(PaletteOf(4));
    settings.Initialize();
    // The keys are indexes and the values are the level's ids. Five ids against four palette
    // colours leave indexes 0 to 3, so id 0, listed at index 4, is cut.
    EXPECT_EQ(settings.dictionary.keys(), (std::vector<int32_t>{0, 1, 2, 3}));
    EXPECT_EQ(settings.Convert(0), 4);
    EXPECT_EQ(settings.Convert(3), 1);
    // An index with no entry converts to -1, whether it was cut by the palette, as 4 is here, or
    // is negative.
    EXPECT_EQ(settings.Convert(4), -1);
    EXPECT_EQ(settings.Convert(-1), -1);
}

TEST(LevelColours, ARandomColourIsDrawnAmongTheIdsTheLevelReallyPlays) {
    PresetLevelColorSettings settings;
    settings.colorIDs = {5, 3, 1, 0};
    settings.SetColorPalette(PaletteOf(3));
    settings.Initialize();
    // Count still gives the four ids listed, not the three the palette allows, so it is not the
    // range of the draw below.
    ASSERT_EQ(settings.Count(), 4);
    const std::vector<int32_t> ids{5, 3, 1};
    std::set<int32_t> drawn;
    for (int64_t seed = 1000003; seed <= 40 * 1000003; seed += 1000003) {
        QRandom random(seed);
        // A second generator on the same seed repeats the draw. Range includes both ends, so
        // Range(0, 2) picks among three ids, and a draw of 1 gives id 3.
        QRandom replay(seed);
        const int32_t id = settings.GetRandomColorID(&random);
        EXPECT_EQ(id, ids[static_cast<size_t>(replay.Range(0, 2))]) << "one uniform draw, seed " << seed;
        drawn.insert(id);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{5, 3, 1}));
    // With no ids at all there is nothing to draw from, and the answer falls back to 0.
    PresetLevelColorSettings empty;
    empty.colorIDs.clear();
    empty.Initialize();
    QRandom random(7);
    EXPECT_EQ(empty.GetRandomColorID(&random), 0);
}

TEST(LevelColours, ThePaletteALevelNamesIsLoadedFromItsRecord) {
    const auto assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    GameplayPrefabsContainerLoader loader(std::make_shared<platform::ContentStore>(std::vector{assets}));
    PresetLevelColorSettings settings;
    // The container goes in before LoadData, because the palette named in the data is expected
    // right after that call, with no Initialize in between.
    settings.prefabsContainer = loader.Load();
    PresetColorSettingsData data;
    data.colorPaletteData = "CandyColors";
    data.colorIDs = {0, 1};
    settings.LoadData(data);
    const auto palette = std::dynamic_pointer_cast<ItemColorPalette>(settings.colorPalette());
    ASSERT_TRUE(palette);
    ASSERT_EQ(palette->colors.size(), 6u);
    EXPECT_NEAR(palette->Get(0).r, 0.91f, 1e-6f);
    // Six colours end at index 5, so 6 and -1 lie just outside either end; both read as white
    // instead of failing.
    EXPECT_EQ(palette->Get(6), platform::Color::white());
    EXPECT_EQ(palette->Get(-1), platform::Color::white());
    // An object of another type does not leave the earlier palette in place: the getter gives null
    // afterwards.
    settings.SetColorPalette(std::make_shared<TestPhysic>());
    EXPECT_FALSE(settings.colorPalette()) << "only a palette can be the board's palette";
}

// A board's layout and colour settings in a context, the way an active board holds them.
struct Bake : ::testing::Test {
    Bake() { RegisterRules(); }

    // Builds everything anew from the drawing, so a test can call it twice and the second bake
    // starts from colours the first one never touched. No palette is set, and the tests count on
    // all the listed ids being played.
    void Load(const std::string& drawing, std::vector<int32_t> colorIDs, const velmora_test::AsciiTable& table = {},
              int64_t seed = 99) {
        velmora_test::AsciiLevelOptions options;
        options.colorIDs = colorIDs;
        record = std::make_shared<ScriptableLevel>(AsciiLevel({AsciiField{drawing}}, table, options));
        layout = std::make_shared<Level>();
        layout->LoadData(record->FieldsData[0]);
        // Set after LoadData, so the seed asked for is the one the bake starts from.
        layout->randomSeed = seed;
        settings = std::make_shared<PresetLevelColorSettings>();
        // The list is moved from only here, after the options took their copy; moving it sooner
        // could leave the level record without colours.
        settings->colorIDs = std::move(colorIDs);
        settings->Initialize();
        context = LiveContext::Create("Bake");
        // Bake is handed nothing but the context, so the record, the layout and the settings must
        // all be in it beforehand.
        context->SetArgument<ScriptableLevel>(record);
        context->SetArgument<Level>(layout);
        context->SetArgument<PresetColorSettings>(settings);
    }
    ~Bake() override {
        // The context is null when a test ends before Load has created it.
        if (context) context->Destroy();
    }
    ItemColorInfo ColorAt(int x, int y) const {
        for (const auto& info : layout->slots)
            if (info->coordinate == int2(x, y)) return info->GetCurrentColor();
        // A coordinate with no cell reads as no colour, so a comparison with a definite colour
        // fails instead of passing unnoticed.
        return none(0);
    }
    // Ids in slot order, without their kinds. Two lists can be compared because the same drawing
    // gives the same order of slots.
    std::vector<int32_t> Colours() const {
        std::vector<int32_t> ids;
        for (const auto& info : layout->slots) ids.push_back(info->GetCurrentColor().ID);
        return ids;
    }

    std::shared_ptr<ScriptableLevel> record;
    std::shared_ptr<Level> layout;
    std::shared_ptr<PresetLevelColorSettings> settings;
    std::shared_ptr<LiveContext> context;
};

constexpr const char* sixBySix = R"(
    ? ? ? ? ? ?
    ? ? ? ? ? ?
    ? ? ? ? ? ?
    ? ? ? ? ? ?
    ? ? ? ? ? ?
    ? ? ? ? ? ?
)";

TEST_F(Bake, TheSameSeedBakesTheSameColoursAndAnotherSeedOthers) {
    Load(sixBySix, {3, 1, 4, 0});
    MatchThreeColorBake().Bake(*context);
    const auto first = Colours();
    for (const int32_t id : first) EXPECT_TRUE(id == 3 || id == 1 || id == 4 || id == 0) << id;

    Load(sixBySix, {3, 1, 4, 0});
    MatchThreeColorBake().Bake(*context);
    EXPECT_EQ(Colours(), first);

    Load(sixBySix, {3, 1, 4, 0}, {}, 12345);
    MatchThreeColorBake().Bake(*context);
    EXPECT_NE(Colours(), first);
}

TEST_F(Bake, OddCellsComeFirstThenEvenCellsThenTheOddCellsAvoidTheirNeighbours) {
    Load("? ?", {4, 2, 0});
    MatchThreeColorBake().Bake(*context);

    // The draws of the three passes, replayed: odd (1, 0) among all, even (0, 0) among all,
    // odd (1, 0) again among the colours its left neighbour leaves.
    QRandom replay(99);
    // The passes work on indexes, and Convert turns the result into ids at the end. If the even
    // draw gives index 1, the rest is {0, 2}; a last draw of 1 then takes index 2, so the cells
    // get ids 2 and 0.
    const std::vector<int32_t> all{0, 1, 2};
    // The odd cell's first colour is replaced by the last pass, but its draw must still be used up
    // or the later ones would be out of step.
    replay.Range(0, 2);
    const int32_t even = all[static_cast<size_t>(replay.Range(0, 2))];
    std::vector<int32_t> rest;
    for (const int32_t c : all)
        if (c != even) rest.push_back(c);
    const int32_t odd = rest[static_cast<size_t>(replay.Range(0, 1))];
    EXPECT_TRUE(X::Equals(ColorAt(0, 0), known(settings->Convert(even))));
    EXPECT_TRUE(X::Equals(ColorAt(1, 0), known(settings->Convert(odd))));
    EXPECT_FALSE(X::Equals(ColorAt(0, 0), ColorAt(1, 0)));
}

TEST_F(Bake, AUniversalNeighbourLeavesOnlyTheFallbackDrawAndStaysUniversal) {
    Load("U ?", {4, 2, 0}, {{'U', {velmora_test::Colored("Chip", X::Universal())}}});
    MatchThreeColorBake().Bake(*context);
    // (1, 0) is odd: a fallback draw in the first pass and again in the last.
    QRandom replay(99);
    // A universal neighbour matches every colour and leaves no candidate, so the draw falls back
    // to all three. The universal cell itself uses no draw, which is why only two are replayed.
    replay.Range(0, 2);
    const int32_t index = replay.Range(0, 2);
    EXPECT_TRUE(X::Equals(ColorAt(1, 0), known(settings->Convert(index))));
    EXPECT_EQ(ColorAt(0, 0).type, ItemColor::Universal);
}

TEST_F(Bake, ADesignersIndexBecomesTheLevelsIdAndAnIndexItDoesNotPlayBecomesMinusOne) {
    // 'b' is colour index 2, 'y' index 3; the level plays three colours.
    Load("b y", {5, 4, 3});
    MatchThreeColorBake().Bake(*context);
    // Index 2 of {5, 4, 3} is id 3. Index 3 is past the end and becomes -1, though the colour's
    // kind is still Known.
    EXPECT_TRUE(X::Equals(ColorAt(0, 0), known(3)));
    EXPECT_TRUE(X::Equals(ColorAt(1, 0), known(-1)));
}

TEST_F(Bake, AContentUnderAnUncolouredFirstContentIsStillGivenAColour) {
    // A cell whose first content has no colour is no candidate; its other coloured content is
    // drawn after the passes.
    Load("[?B] ?", {2, 1}, {{'B', {velmora_test::Id("Box")}}});
    std::shared_ptr<SlotInfo> stacked;
    for (const auto& info : layout->slots)
        if (info->coordinate == int2(0, 0)) stacked = info;
    ASSERT_TRUE(stacked);
    const auto contents = stacked->Content();
    std::shared_ptr<ColoredVariable> lower;
    for (const auto& content : contents)
        if (auto variable = content->GetVariable<ColoredVariable>()) lower = variable;
    ASSERT_TRUE(lower);
    // The cell's current colour comes from its first content, here a box without one, and this is
    // what keeps the cell out of the passes.
    ASSERT_EQ(stacked->GetCurrentColor().type, ItemColor::None) << "the box files first";
    MatchThreeColorBake().Bake(*context);
    EXPECT_EQ(lower->info.type, ItemColor::Known);
    // These are the level's ids, not indexes, so an index 0 left unconverted would fail here.
    EXPECT_TRUE(lower->info.ID == 2 || lower->info.ID == 1);
}

TEST(BakeGeneration, StraightNeighboursRuleTheChoiceAndDiagonalOnesNever) {
    MatchThreeColorBake bake;
    const std::vector<int32_t> possible{0, 1, 2, 3};
    const ColorBake::Nears nears{
        {Side::Right, known(1)}, {Side::TopRight, known(2)}, {Side::Left, known(1)}, {Side::Top, known(3)}};
    using G = ColorBake::GenerationType;
    // These two types return every colour left and draw nothing. Colours 1 and 3 go because a
    // straight neighbour has them; 2 stays because only a diagonal one does.
    EXPECT_EQ(bake.ColorGeneration(possible, nears, G::AllUnkonwn), (std::vector<int32_t>{0, 2}));
    EXPECT_EQ(bake.ColorGeneration(possible, nears, G::EvenFinal), (std::vector<int32_t>{0, 2}));
    EXPECT_TRUE(bake.ColorGeneration(possible, {{Side::Bottom, universal(0)}}, G::AllUnkonwn).empty());
    // Only colour 1 sits between two of its own on one line.
    std::set<int32_t> drawn;
    for (int64_t seed = 1000003; seed <= 60 * 1000003; seed += 1000003) {
        // This type draws a single colour from the bake's own generator, so each round seeds it
        // afresh.
        bake.random = QRandom(seed);
        const auto single = bake.ColorGeneration(possible, nears, G::EvenSlots);
        ASSERT_EQ(single.size(), 1u);
        drawn.insert(single.front());
    }
    // Here one straight neighbour is not enough to rule a colour out: 3 is only above and stays,
    // while 1 is on both left and right and goes.
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 2, 3}));
    // Every colour walled in: any of them.
    const ColorBake::Nears walled{{Side::Right, universal(0)}, {Side::Left, universal(0)}};
    bake.random = QRandom(5);
    QRandom replay(5);
    EXPECT_EQ(bake.ColorGeneration(possible, walled, G::OddSlots).front(),
              possible[static_cast<size_t>(replay.Range(0, 3))]);
    // A value that is none of the handled types gives an empty list, not a fallback draw.
    EXPECT_TRUE(bake.ColorGeneration(possible, nears, static_cast<G>(9)).empty());
}

}  // namespace
