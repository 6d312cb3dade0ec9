// The win's multiplier bar on a fake-timed scene: the box under the arrow, the arrow's sweep with
// its end sounds and angles, and what a watched ad pays (never less than nothing, even with an
// ad that answers at once or a record multiplier below 1).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "platform/base/Log.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/UiScene.h"
#include "ui/tweens/UiTween.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
namespace data = ombrix::data;

// Hands out a copy of `values` on each call, so a test picks its own multipliers by changing the
// vector before Build fills the boxes. With type 2 the manager reports the bar variant of the
// reward, which the first test checks.
class MultiplierRecord final : public integration::RewardedAdsRemoteConfigManager {
public:
    int32_t GameWinRewardedType() const override { return 2; }
    std::vector<float> RewardedMultiplies() const override { return values; }
    platform::Task<> InitializeTask() const override { return {}; }
    platform::Task<> LoadData(const std::string&) override { return platform::completedTask(); }
    std::vector<float> values{1.5f, 2.0f, 3.0f, 2.0f, 1.5f};
};

// Answers at once, as an ad service may: watched, refused, or none ready (no outcome).
class ScriptedRewarded final : public integration::RewardedButtonController {
public:
    // NotReady calls neither callback, so the button hears nothing back after its tap.
    enum class Answer { Watched, Refused, NotReady };
    // The tag is noted before any answer, so a request that finds no ad is recorded too. The
    // callback runs inside this call, so the payout happens before ShowRewarded returns to the
    // button.
    void ShowRewarded(std::function<void()> onSuccess, std::function<void()> onFail, const std::string& tag) override {
        tags.push_back(tag);
        if (answer == Answer::Watched) onSuccess();
        if (answer == Answer::Refused) onFail();
    }
    Answer answer = Answer::Watched;
    std::vector<std::string> tags;
};

// A plain struct rather than a fixture, so that it can serve as the base of MultiplierBar and also
// be built afresh for each case within one test.
struct BarRig {
    BarRig() {
        // The player's own 100 coins are kept apart from the win's coins that Build creates, so a
        // test can tell which of the two a payout changed.
        player->SetConsumableData(SharedInventory({{"VirtualCurrency", 100}}));
        // The order of insertion is the order of the boxes: container 0 takes the record's first
        // multiplier and container 4 its fifth.
        for (int i = 0; i < 5; ++i) {
            auto& box = ui.Rect("Box" + std::to_string(i), &barObject);
            auto& container = box.addComponent<integration::RewardedMultiplierContainer>();
            container._tmpText = platform::Ref<platform::UIText>(&box.addComponent<platform::UIText>());
            bar.RewardedMultiplierContainers.emplace_back(&container);
        }
        auto& arrow = ui.Rect("Arrow", &barObject);
        auto& from = ui.Rect("Start", &barObject);
        auto& middle = ui.Rect("Centre", &barObject);
        auto& to = ui.Rect("End", &barObject);
        // The three points give the arrow's arc in the bar's local space: it starts at x -100,
        // rises to y 80 in the middle and ends at x 100, which is what the position checks rely
        // on.
        from.transform().setLocalPosition({-100, 0, 0});
        middle.transform().setLocalPosition({0, 80, 0});
        to.transform().setLocalPosition({100, 0, 0});
        bar._rewardedArrow = platform::Ref<platform::Transform>(&arrow.transform());
        bar.startPos = platform::Ref<platform::Transform>(&from.transform());
        bar.centerPos = platform::Ref<platform::Transform>(&middle.transform());
        bar.endPos = platform::Ref<platform::Transform>(&to.transform());
        auto& text = ui.Rect("ButtonText", &barObject);
        bar.coinMultipyButtonText = platform::Ref<platform::UIText>(&text.addComponent<platform::UIText>());
        auto& button = ui.Rect("Button", &barObject);
        // The clickable and the rewarded part sit on the same object, so hiding that object after
        // a payout hides the whole button.
        clickable = &button.addComponent<platform::Button>();
        auto& rewarded = button.addComponent<integration::RewardedAdGameWinMultiplierButton>();
        rewarded.rewardedButton = platform::Ref<platform::Button>(clickable);
        rewarded._rewardedMultiplierController = platform::Ref<integration::RewardedMultiplierController>(&bar);
        buttonPart = &rewarded;
    }
    // A test calls this once its record values are set. The win's coins are made first because the
    // bar and the button must share the same inventory and the same manager; otherwise a payout
    // would not show in WonCoins.
    void Build(int64_t coins) {
        rewards = SharedInventory({{"VirtualCurrency", coins}});
        bar.Construct(record, manager, rewards, sounds);
        buttonPart->Construct(player, rewards, manager, ads);
        // The bar starts and makes its first step in the same frame.
        ui.Step();
        bar.SetContainerValues();
    }
    int64_t PlayerCoins() const { return (*player->consumableData())["VirtualCurrency"]->amount(); }
    int64_t WonCoins() const { return (*rewards)["VirtualCurrency"]->amount(); }

    // Members are initialised in this order: the scene must exist before the bar object, and the
    // bar object before the component added to it. Destruction runs the other way, so the scene
    // goes last.
    UiScene ui;
    platform::GameObject& barObject = ui.Rect("Bar");
    integration::RewardedMultiplierController& bar =
        barObject.addComponent<integration::RewardedMultiplierController>();
    std::shared_ptr<MultiplierRecord> record = std::make_shared<MultiplierRecord>();
    std::shared_ptr<integration::GameWinRewardedManager> manager =
        std::make_shared<integration::GameWinRewardedManager>(record);
    // Declared before the audio recorder because the recorder writes the sounds it is asked for
    // into this list.
    std::vector<std::string> heard;
    std::shared_ptr<RecordingGameAudio> sounds = std::make_shared<RecordingGameAudio>(heard);
    std::shared_ptr<ScriptedRewarded> ads = std::make_shared<ScriptedRewarded>();
    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    // Null until Build creates it, so WonCoins may be read only after Build.
    std::shared_ptr<data::ConsumableData> rewards;
    platform::Button* clickable = nullptr;
    integration::RewardedAdGameWinMultiplierButton* buttonPart = nullptr;
};

class MultiplierBar : public ::testing::Test, public BarRig {};

TEST_F(MultiplierBar, TheArrowsPositionPicksItsBoxAndAnUnknownPositionTheFirst) {
    // Five different values, each equal to its box's number, so the multiplier that comes back
    // names the box that was picked.
    record->values = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f};
    Build(10);
    EXPECT_TRUE(manager->IsBarMultiplierRewarded());
    // The pairs sit close to the borders: 0.1 already belongs to the second box, the third covers
    // 0.33 to 0.67, and 1.0 still falls in the fifth instead of running off the end.
    for (const auto& [p, box] : std::vector<std::pair<float, float>>{
             {0.09f, 1}, {0.1f, 2}, {0.32f, 2}, {0.33f, 3}, {0.67f, 3}, {0.68f, 4}, {0.91f, 5}, {1.0f, 5}}) {
        SCOPED_TRACE(p);
        bar.SetArrowPosValue(p);
        EXPECT_EQ(bar.GetCurrentMultiplier(), box);
    }
    platform::LogCapture log;
    // Every ordered comparison with NaN is false, so no box's range can match it. The lookup then
    // falls back to the first box and logs once for the one request.
    bar.SetArrowPosValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(bar.GetCurrentMultiplier(), 1.0f);
    EXPECT_EQ(log.countAny("Arrow position cannot calculated return first value Arrow last position value :"), 1u);
}

TEST_F(MultiplierBar, TheArrowCrossesInItsDurationAndBackWithATickAtEachEnd) {
    Build(45);
    // The label drops a needless fraction: 1.5 reads "x1.5" while 2.0 reads "x2".
    EXPECT_EQ(bar.RewardedMultiplierContainers[0]->_tmpText->text, "x1.5");
    EXPECT_EQ(bar.RewardedMultiplierContainers[1]->_tmpText->text, "x2");
    // The sweep turns from 51 to -51 degrees, 102 in all over 33 frames, or about 3.1 a frame. One
    // frame has already run, so the tolerance is one frame's turn plus a little.
    EXPECT_NEAR(ombrix::ui::tweens::EulerAngles(bar._rewardedArrow->localRotation()).z, 51.0f, 102.0f / 33 + 0.1f);
    // 0.55 s is 33 frames at 60 a second; the first was stepped.
    ui.Step(31);
    EXPECT_TRUE(heard.empty());
    // This is the 33rd frame: one in Build, 31 above and this one. The tick has to come here and
    // not a frame earlier.
    ui.Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"sound UISounds/multiplierArrowTick"}));
    // One frame moves the value by 1/33, about 0.03, so 0.04 allows for being a single frame off
    // the end.
    EXPECT_NEAR(bar.arrowPosValue(), 1.0f, 0.04f);
    // Euler angles are read back in the range 0 to 360, so the end angle of -51 degrees appears as
    // 309.
    EXPECT_NEAR(ombrix::ui::tweens::EulerAngles(bar._rewardedArrow->localRotation()).z, 360.0f - 51.0f, 2.5f);
    EXPECT_NEAR(bar._rewardedArrow->localPosition().x, 100.0f, 5.0f);
    // Another 33 frames bring the arrow back to the start, where the second tick sounds.
    ui.Step(33);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_NEAR(bar.arrowPosValue(), 0.0f, 0.04f);
}

// A long frame carries the sweep past its end before it turns: the arrow stops at the arc's end,
// never beyond the bar.
TEST_F(MultiplierBar, ALongFrameLeavesTheArrowAtTheArcsEndNotPastIt) {
    Build(45);
    // One frame (a 60th of a second) is more than the whole sweep.
    bar.duration = 0.01f;
    ui.Step();
    // The raw value is allowed to pass 1; only the drawn position is held at the end. Without this
    // overshoot the two position checks below would prove nothing, hence the ASSERT.
    ASSERT_GT(bar.arrowPosValue(), 1.0f);
    EXPECT_FLOAT_EQ(bar._rewardedArrow->localPosition().x, 100.0f);
    EXPECT_FLOAT_EQ(bar._rewardedArrow->localPosition().y, 0.0f);
}

// Each case needs untouched inventories and a button that has not been tapped, so the rig is built
// inside the loop and not taken from a fixture.
TEST(MultiplierBarPay, AWatchedAdPaysTheExtraOverTheLevelsCoinsAndNeverTakesAny) {
    struct Case {
        float multiplier;
        int64_t extra;
    };
    // With 45 coins won, 3.0 gives 135, so 90 extra; 1.5 gives 67.5, cut to 67, so 22 extra; 1.0
    // adds nothing. 0.5 gives 22, which would be 23 less than was won, and the extra is held at 0.
    for (const Case c : {Case{3.0f, 90}, Case{1.5f, 22}, Case{1.0f, 0}, Case{0.5f, 0}}) {
        SCOPED_TRACE(c.multiplier);
        BarRig rig;
        // All five boxes carry the same multiplier, so the payout does not depend on where the
        // arrow stands at the tap.
        rig.record->values = {c.multiplier, c.multiplier, c.multiplier, c.multiplier, c.multiplier};
        rig.Build(45);
        rig.bar.SetCoinMultipyButtonText();
        // The button shows the cut total, not the extra: "67" for 1.5. For 0.5 it reads "22"
        // although nothing is taken from the 45 coins.
        EXPECT_EQ(rig.bar.coinMultipyButtonText->text,
                  std::to_string(static_cast<int64_t>(std::trunc(45 * c.multiplier))));
        std::vector<std::string> told;
        auto heard = rig.manager->OnGameWinRewardedSuccess.connect(
            [&](const std::string& source, const data::ConsumableData& gain,
                const integration::RewardedEventParameters& parameters) {
                // The gain holds the extra alone, such as 22 for 1.5, not the new total of 67.
                told.push_back(source + " " + std::to_string(gain["VirtualCurrency"]->amount()));
                // A failed ASSERT here leaves only the lambda, which is enough to keep the next
                // two lines from reading an empty list.
                ASSERT_EQ(parameters.decimals.size(), 1u);
                EXPECT_EQ(parameters.decimals[0].first, "Multiplier");
                EXPECT_EQ(parameters.decimals[0].second, c.multiplier);
            });
        // The ad answers inside the tap, before the arrow's next frame.
        rig.clickable->onClick.Invoke();
        // No frame is stepped after the tap, so the payout must already be complete. Only the
        // extra reaches the player here; the level's own 45 coins do not.
        EXPECT_EQ(rig.PlayerCoins(), 100 + c.extra);
        EXPECT_EQ(rig.WonCoins(), 45 + c.extra);
        // The event is raised exactly once, and also when the extra is 0.
        EXPECT_EQ(told, (std::vector<std::string>{"LevelWin_Rewarded " + std::to_string(c.extra)}));
        EXPECT_EQ(rig.ads->tags, (std::vector<std::string>{"LevelWin"}));
        EXPECT_FALSE(rig.clickable->gameObject().activeSelf());
    }
}

TEST_F(MultiplierBar, TheThirdBoxShowsAndPaysThreeTimesAndWithoutAnAdTheArrowStaysStopped) {
    ads->answer = ScriptedRewarded::Answer::NotReady;
    Build(45);
    // 0.5 lies in the third box, which pays 3.0 in the default record: 45 * 3 = 135.
    bar.SetArrowPosValue(0.5f);
    bar.SetCoinMultipyButtonText();
    EXPECT_EQ(bar.coinMultipyButtonText->text, "135");
    clickable->onClick.Invoke();
    // 40 frames are more than a full sweep of 33, so an arrow that was still running would have
    // moved on or turned back by now.
    ui.Step(40);
    EXPECT_FALSE(clickable->interactable);
    EXPECT_FALSE(bar.canPlay);
    // The value is taken after those frames and compared ten frames later, which shows that the
    // arrow is at rest and not merely slow.
    const float stoppedAt = bar.arrowPosValue();
    ui.Step(10);
    EXPECT_EQ(bar.arrowPosValue(), stoppedAt);
    EXPECT_EQ(PlayerCoins(), 100);
}

TEST_F(MultiplierBar, BoxesTheRecordHasNoMultiplierForShowAndPayOne) {
    record->values = {2.0f, 3.0f};
    Build(45);
    // The capture starts after Build, which has already filled the boxes once. Only the second
    // filling is counted: five boxes less two multipliers leave three messages.
    platform::LogCapture log;
    bar.SetContainerValues();
    EXPECT_EQ(bar.RewardedMultiplierContainers[4]->_tmpText->text, "x1");
    // 1 is the neutral multiplier: it leaves the win's coins as they are, so such a box pays no
    // extra.
    EXPECT_EQ(bar.RewardedMultiplierContainers[4]->Mulitplier(), 1.0f);
    EXPECT_EQ(log.countAny("the record has no multiplier for box"), 3u);
}

}  // namespace

}  // namespace velmora_test
