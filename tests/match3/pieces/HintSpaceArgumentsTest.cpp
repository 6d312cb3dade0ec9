// What the game's wiring adds to a launched space for the hints: the settings, and a marker pool
// made from the border template of the space's level, if it has one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/pieces/BoardWiring.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/runtime/context/LiveContext.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;

class NamedPool : public GenericObjectPool {
public:
    platform::Ref<SpaceObject> Get() override { return nullptr; }
    void Release(SpaceObject&) override {}
};

class AskedPools : public LevelContentObjectPoolContainers {
public:
    std::shared_ptr<GenericObjectPool> GetOrCreatePool(const std::string& poolId,
                                                       const std::string& bodyName) override {
        asked.push_back(poolId + ":" + bodyName);
        return pool;
    }
    std::shared_ptr<GenericObjectPool> pool = std::make_shared<NamedPool>();
    std::vector<std::string> asked;
};

TEST(HintSpaceArguments, ALevelGetsTheSettingsAndAPoolOfItsBorderTemplate) {
    auto borders = std::make_shared<SlotHintBorderDataSO>();
    borders->highLightObjectDatas = {{0, 1.0f, 2.0f, "Early"}, {2, 4.0f, 5.0f, ""}};
    auto pools = std::make_shared<AskedPools>();
    HintSpaceArguments arguments(borders, pools);

    ScriptableLevel first;
    first.LevelNumber = 1;
    const auto context = LiveContext::Create("First");
    arguments.AddTo(*context, first);
    EXPECT_EQ(pools->asked, (std::vector<std::string>{"MoveHintUI:Early"}));
    EXPECT_EQ(context->GetArgument<SlotHintBorderDataSO>(), borders);
    ASSERT_TRUE(context->GetArgument<MoveHintUIPool>());
    EXPECT_EQ(context->GetArgument<MoveHintUIPool>()->pool, pools->pool);

    // A level whose entry names no template gets the settings but no pool.
    ScriptableLevel second;
    second.LevelNumber = 2;
    const auto later = LiveContext::Create("Second");
    arguments.AddTo(*later, second);
    EXPECT_EQ(later->GetArgument<SlotHintBorderDataSO>(), borders);
    EXPECT_FALSE(later->GetArgument<MoveHintUIPool>());
    EXPECT_EQ(pools->asked.size(), 1u);
}

TEST(HintSpaceArguments, TheGameDefaultTimesEveryLevelWithoutABorder) {
    const auto borders = DefaultHintBorders();
    EXPECT_EQ(borders->ChangeDelayBeforeHighlight(1), 3.0f);
    EXPECT_EQ(borders->ChangeHighlightDurationBetweenHighlights(1), 3.0f);
    EXPECT_EQ(borders->GetPrefabWithGivenLevel(1), "");
}

}  // namespace
}  // namespace velmora_test
