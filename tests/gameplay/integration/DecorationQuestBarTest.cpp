// A decoration room's quest bar: markers at the rewarded quests' shares of the bar, ticks on the
// quests already done, the completed share with its text, the animated step after a quest, and a
// rebuild when the next room starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/decoration/DecorationLotusProgressBarUI.h"
#include "gameplay/integration/ports/RoomProgressPort.h"
#include "gameplay/integration/rewards/MetaRewardController.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "tests/support/Inventory.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {
namespace {

using ombrix::gameplay::integration::DecorationLotusProgressBarUI;

// Stands in for the room the bar reads its progress from. Changing a field tells the bar nothing
// by itself, so a test sets the fields first and then starts the room or calls the bar.
// `completed` and `total` drive the fill and the text, while `lastCompleted` drives the ticks, so
// either can be set without the other.
struct QuestBarTestRoom final : ombrix::gameplay::integration::ConceptLoader {
    std::pair<int, int> GetConceptProgress() override { return {completed, total}; }
    int ConceptIndex() const override { return room; }
    int LastCompletedQuestIndex() const override { return lastCompleted; }
    int room = 1;
    int completed = 0;
    int total = 10;
    int lastCompleted = 0;
};

class DecorationQuestBarTest : public ::testing::Test {
protected:
    DecorationQuestBarTest() {
        bus->DeclareSignal<ombrix::signals::IConceptEvents::ConceptStarted>();
        // Each chest its own reward of 10 coins.
        const auto coins = [] { return SharedInventory({{"VirtualCurrency", 10}}); };
        // Keys are room and quest joined by a dot, so "1.10" is quest 10 of room 1 and not a
        // decimal fraction. The entries are out of order on purpose of the checks: markers are
        // expected by quest number as 3, 7, 10, whereas text order would put "1.10" first. The
        // controller already holds this same record, because member initialisers run before this
        // body.
        record->RewardDict = {
            {"1.10", coins()}, {"1.3", coins()}, {"2.5", coins()}, {"1.7", coins()}, {"3.4", coins()}};
        // The width of 500 sets the numbers in the tests: a marker's x is quest / total * 500, so
        // quest 3 of 10 stands at 150.
        platform::GameObject& barObject = ui.Rect("Bar", nullptr, {500, 40}, false);
        platform::GameObject& fill = ui.Rect("Fill", &barObject);
        auto& slider = barObject.addComponent<platform::Slider>();
        slider.fillRect = fill.getComponent<platform::RectTransform>();
        auto& text = ui.Rect("Text", &barObject).addComponent<platform::UIText>();
        platform::GameObject& chests = ui.Rect("Chests", &barObject);
        chestTemplate->addComponent<platform::RectTransform>().sizeDelta = {30, 30};
        chestTemplate->addComponent<platform::Image>();

        bar = &barObject.addComponent<DecorationLotusProgressBarUI>();
        bar->progressBarSlider = &slider;
        bar->progressBarText = &text;
        bar->progressBarFillDuration = 1.0f;
        bar->chestContainer = chests.getComponent<platform::RectTransform>();
        bar->chestPrefab = chestTemplate;
        bar->tickSprite = platform::Sprite{"Tick"};
        bar->chestSprite = platform::Sprite{"Chest"};
        bar->Construct(container, room, controller, bus);
        // Lays the rects out before a test starts a room, because the marker positions are shares
        // of the bar's width.
        platform::CanvasSystem::Layout(ui.scene);
    }
    // Keeps the order of chestObjects(), so the expectations check the order of the markers as
    // well as their places.
    std::vector<float> MarkerXs() const {
        std::vector<float> xs;
        for (const auto& marker : bar->chestObjects())
            xs.push_back(marker->getComponent<platform::RectTransform>()->anchoredPosition.x);
        return xs;
    }
    std::vector<std::string> MarkerLooks() const {
        std::vector<std::string> looks;
        for (const auto& marker : bar->chestObjects())
            looks.push_back(marker->getComponent<platform::Image>()->sprite.name);
        return looks;
    }
    void StartRoom() { bus->Fire(ombrix::signals::IConceptEvents::ConceptStarted{}); }
    size_t ContainerChildren() const { return bar->chestContainer->gameObject().childCount(); }

    UiScene ui;
    platform::DiContainer container;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<QuestBarTestRoom> room = std::make_shared<QuestBarTestRoom>();
    std::shared_ptr<ombrix::gameplay::integration::MetaRewardData> record =
        std::make_shared<ombrix::gameplay::integration::MetaRewardData>();
    std::shared_ptr<ombrix::gameplay::integration::MetaRewardController> controller =
        std::make_shared<ombrix::gameplay::integration::MetaRewardController>(
            std::make_shared<ombrix::data::PlayerData>(), record);
    std::shared_ptr<platform::GameObject> chestTemplate = platform::GameObject::createDetached("Chest");
    DecorationLotusProgressBarUI* bar = nullptr;
};

// The room's rewards are on quests 3, 7 and 10. With quest 5 done last, 3 is behind it and shows a
// tick, while 7 and 10 are still ahead. Setting the last quest to 7 then shows that the comparison
// includes the quest itself.
TEST_F(DecorationQuestBarTest, MarkersStandAtTheirQuestsShareWithTicksOnTheQuestsDone) {
    room->lastCompleted = 5;
    StartRoom();
    EXPECT_EQ(MarkerXs(), (std::vector<float>{150, 350, 500}));
    EXPECT_EQ(MarkerLooks(), (std::vector<std::string>{"Tick", "Chest", "Chest"}));
    EXPECT_EQ(bar->chestObjects()[0]->transform().localScale().z, 0.0f);
    // Completing quest 7 turns its chest into a tick; 10 stays a chest.
    room->lastCompleted = 7;
    // Refreshes the looks without starting the room again.
    bar->SetRewardUI();
    EXPECT_EQ(MarkerLooks(), (std::vector<std::string>{"Tick", "Tick", "Chest"}));
}

TEST_F(DecorationQuestBarTest, TheStepAfterAQuestFillsOverTheFillTimeThenTheTextFollows) {
    room->completed = 3;
    StartRoom();
    EXPECT_EQ(bar->progressBarText->text, "3/10");
    EXPECT_FLOAT_EQ(bar->progressBarSlider->value(), 0.3f);

    room->completed = 4;
    bar->SetProgressBar(1);
    // Half of the fill time of 1 second has passed, so the value must lie strictly between 3/10
    // and 4/10 and the text must still be the old one.
    ui.Seconds(0.5f);
    EXPECT_GT(bar->progressBarSlider->value(), 0.3f);
    EXPECT_LT(bar->progressBarSlider->value(), 0.4f);
    EXPECT_EQ(bar->progressBarText->text, "3/10");
    // Brings the total to 1.02 seconds, a little past the fill time, so that rounding in the frame
    // steps cannot leave the animation just short of its end.
    ui.Seconds(0.52f);
    EXPECT_FLOAT_EQ(bar->progressBarSlider->value(), 0.4f);
    EXPECT_EQ(bar->progressBarText->text, "4/10");
    // The progress was read again: the next step starts from 4.
    bar->SetProgressText();
    EXPECT_EQ(bar->progressBarText->text, "4/10");
}

TEST_F(DecorationQuestBarTest, ARoomWithoutRewardsHasNoMarkersAndANewRoomReplacesTheOldOnes) {
    StartRoom();
    // A frame passes before the children are counted, so the count is taken after the rebuild has
    // settled.
    ui.Step();
    ASSERT_EQ(ContainerChildren(), 3u);
    room->room = 3;
    room->total = 8;
    StartRoom();
    ui.Step();
    EXPECT_EQ(ContainerChildren(), 1u);
    // Room 3 has a single reward, on quest 4 of 8, which gives 4 / 8 * 500 = 250.
    EXPECT_EQ(MarkerXs(), (std::vector<float>{250}));
    // No key in the record begins with room 4, so the last marker has to go and none replaces it.
    room->room = 4;
    StartRoom();
    ui.Step();
    EXPECT_EQ(ContainerChildren(), 0u);
    EXPECT_TRUE(bar->chestObjects().empty());
}

// A total of 0 must not reach a division: 0 / 0 in floating point gives NaN, which equals nothing
// and would fail these checks. Room 1 still has its three rewards, so three markers exist, all at
// x 0.
TEST_F(DecorationQuestBarTest, ARoomWithoutQuestsShowsAnEmptyBar) {
    room->total = 0;
    StartRoom();
    EXPECT_FLOAT_EQ(bar->progressBarSlider->value(), 0.0f);
    EXPECT_EQ(bar->progressBarText->text, "0/0");
    EXPECT_EQ(MarkerXs(), (std::vector<float>{0, 0, 0}));
}

}  // namespace
}  // namespace velmora_test
