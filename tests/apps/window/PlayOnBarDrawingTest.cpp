// The play-on bar as the window draws it, off-screen: the offer's text from the shipped table, the
// power-up the play-on grants with its own picture beside its amount, and one entry per goal of
// the level with the goal's picture, all inside the bar's panel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "offers/playon/LevelEndServices.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {

bool PlayOnDrawnInside(const platform::CanvasDrawItem& item, const platform::CanvasDrawItem& panel) {
    for (const auto& corner : item.corners)
        if (corner.x < panel.corners[0].x - 0.5f || corner.x > panel.corners[2].x + 0.5f ||
            corner.y < panel.corners[0].y - 0.5f || corner.y > panel.corners[2].y + 0.5f)
            return false;
    return true;
}

struct PlayOnBarDrawing : OffScreenGameTest {
    void SetUp() override {
        OffScreenGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The texts are read once a process: a table an earlier test installed is let go, so the
        // game's own is read.
        ombrix::localization::LocalizationEditorClasses::Unload();
        auto& composition = game->game().composition();
        WaitFor([&] { return !CoverOn(); });
        const auto goals = composition.instantiator->resolve<ombrix::gameplay::integration::ILevelDataProvider>();
        WaitFor([&] { return goals->GetMissionsCount() > 0; }, 500);
        ASSERT_GT(goals->GetMissionsCount(), 0);
    }
};

TEST_F(PlayOnBarDrawing, TheOfferDrawsItsTextTheGrantedPowerUpAndTheLevelsGoalsOnThePanel) {
    auto& composition = game->game().composition();
    // One paid play-on behind this level: the offer brings one rocket power-up.
    composition.levelEnd->playOnMoves().TryIncreaseGameFailCountForLevel();
    composition.popups->OpenPopup("Bar_PlayOn");
    for (int i = 0; i < 10; ++i) Frame();
    const auto bar = composition.popups->ActivePopup();
    ASSERT_TRUE(bar && bar->name() == "Bar_PlayOn");
    // The bar's window holds its panel last.
    ASSERT_TRUE(bar->ObjectInScene && bar->ObjectInScene->childCount() > 0);
    const platform::GameObject* panel = &bar->ObjectInScene->child(bar->ObjectInScene->childCount() - 1);

    const auto entries =
        composition.instantiator->resolve<ombrix::gameplay::integration::ILevelDataProvider>()->GetMissionEntries();
    std::vector<std::string> goalSprites;
    for (const auto& entry : entries)
        if (const auto sprite = entry->GetSprite()) goalSprites.push_back(sprite->name);
    ASSERT_EQ(goalSprites.size(), entries.size());

    const auto list = platform::CanvasSystem::BuildDrawList(*composition.scene);
    const platform::CanvasDrawItem* panelItem = nullptr;
    for (const auto& item : list)
        if (item.kind == platform::CanvasDrawKind::Image && item.object == panel) panelItem = &item;
    ASSERT_NE(panelItem, nullptr) << "no bar panel drawn";
    bool description = false, powerUp = false, amount = false;
    size_t goalsDrawn = 0;
    for (const auto& item : list) {
        if (!PlayOnDrawnInside(item, *panelItem)) continue;
        if (item.kind == platform::CanvasDrawKind::Text && item.text == "Power-ups come with the moves!")
            description = true;
        if (item.kind == platform::CanvasDrawKind::Text && item.text == "+1" && item.object->name() == "Amount")
            amount = true;
        if (item.kind != platform::CanvasDrawKind::Image) continue;
        if (item.sprite.name == "MPPowerUp1" && item.color.a > 0.99f) powerUp = true;
        if (item.object->name().rfind("Goal", 0) == 0 && goalsDrawn < goalSprites.size() &&
            item.sprite.name == goalSprites[goalsDrawn])
            ++goalsDrawn;
    }
    EXPECT_TRUE(description) << "the offer's text is not the table's";
    EXPECT_TRUE(powerUp) << "no power-up icon on the offer";
    EXPECT_TRUE(amount) << "no amount beside the power-up";
    EXPECT_EQ(goalsDrawn, goalSprites.size()) << "the goals are not drawn in their order";
}

}  // namespace
}  // namespace velmora_test
