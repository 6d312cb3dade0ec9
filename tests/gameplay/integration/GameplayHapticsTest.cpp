// The board's haptics on a fake-timed scene: one pattern per kind at a time, kinds alongside each
// other, pauses that only wait, patterns read by key from the content store (bounded, an unknown
// key logged once), the switch read at the start, and the bridge to the device's motor.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/SettingsDataModel.h"
#include "gameplay/integration/haptics/GameplayHapticController.h"
#include "gameplay/integration/middlemen/GameSceneMiddleMen.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/services/Haptics.h"
#include "tests/support/TempDataFolder.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

namespace {

namespace integration = ombrix::gameplay::integration;
using platform::HapticConstant;
using Kind = integration::GameplayHapticController::Kind;

// Feeds the controller patterns from a temporary folder through a real content store and records
// each event it raises. A test starts a pattern by key under a kind, steps the scene's clock, and
// reads the list and IsHeld.
class GameplayHaptics : public ::testing::Test {
protected:
    GameplayHaptics() {
        runnerObject->addComponent<ombrix::utilities::common::CoroutineRunner>();
        // The three durations add up to 0.05 + 0.1 + 0.05 = 0.2 s, which is how long this pattern
        // holds its kind.
        Write("Destroy", R"({"hapticConstants":[{"amplitude":0.5,"frequency":0.5,"duration":0.05},
                                                 {"amplitude":0.7,"frequency":0.2,"duration":0.1},
                                                 {"amplitude":0.9,"frequency":0.9,"duration":0.05}]})");
        Write("Tap", R"({"hapticConstants":[{"amplitude":0.2,"frequency":0.2,"duration":0.05}]})");
        Write("Pause", R"({"hapticConstants":[{"amplitude":0,"frequency":0,"duration":0.1}]})");
        // This and the next pattern must be refused: here the duration is out of bounds, there the
        // amplitude of 7, where the playable patterns stay within 0 to 1.
        Write("Endless", R"({"hapticConstants":[{"amplitude":1,"frequency":1,"duration":1e30}]})");
        Write("Wild", R"({"hapticConstants":[{"amplitude":7,"frequency":0.2,"duration":0.1}]})");
        store = std::make_shared<platform::ContentStore>(std::vector<std::filesystem::path>{folder.path()});
        controller = std::make_shared<integration::GameplayHapticController>(store);
        controller->Construct(settings, runnerObject->getComponent<ombrix::utilities::common::CoroutineRunner>());
        heard = controller->OnHapticPlayed.connect([this](const HapticConstant& entry) { raised.push_back(entry); });
    }
    void Write(const std::string& key, const std::string& text) {
        std::ofstream(folder.path() / (key + ".json")) << text;
    }
    // Frames until the kind is free again, from now.
    double SecondsUntilFree(Kind kind) {
        const double start = ui.Now();
        // The limit of 120 frames turns a kind that is never freed into a failed time check
        // instead of an endless loop.
        for (int frame = 0; frame < 120 && controller->IsHeld(kind); ++frame) ui.Step();
        return ui.Now() - start;
    }

    TempDataFolder folder;
    UiScene ui;
    platform::GameObject* runnerObject = &ui.scene.createGameObject("Runner");
    std::shared_ptr<ombrix::data::SettingsDataModel> settings = std::make_shared<ombrix::data::SettingsDataModel>();
    std::shared_ptr<platform::ContentStore> store;
    std::shared_ptr<integration::GameplayHapticController> controller;
    std::vector<HapticConstant> raised;
    platform::Connection heard;
};

TEST_F(GameplayHaptics, ThreeConstantsRaiseThreeEventsAndFreeTheKindAfterTheirDurations) {
    controller->StartConstant("Destroy", Kind::ItemDestroyHapticData);
    EXPECT_EQ(raised.size(), 1u) << "the first entry plays at the start";
    // The clock moves in whole frames, so the measured time may miss 0.2 s by a frame; the check
    // allows one and a half.
    EXPECT_NEAR(SecondsUntilFree(Kind::ItemDestroyHapticData), 0.2, 1.5 * kFrame);
    EXPECT_EQ(raised, (std::vector<HapticConstant>{{0.5f, 0.5f, 0.05f}, {0.7f, 0.2f, 0.1f}, {0.9f, 0.9f, 0.05f}}));
}

TEST_F(GameplayHaptics, OneKindPlaysOnceAFrameWhileAnotherKindPlaysAlongside) {
    controller->StartConstant("Destroy", Kind::ItemDestroyHapticData);
    // Dropped, because the kind is held: the result is three entries from the first start and one
    // from Tap, 4 and not 7. Tap starts before a frame has passed, so it comes second, ahead of
    // the entry due at 0.05 s.
    controller->StartConstant("Destroy", Kind::ItemDestroyHapticData);
    controller->StartConstant("Tap", Kind::IGameplayOnClickHaptic);
    ui.Seconds(0.3f);
    ASSERT_EQ(raised.size(), 4u);
    EXPECT_EQ(raised[1], (HapticConstant{0.2f, 0.2f, 0.05f}));
}

TEST_F(GameplayHaptics, EachSpecialEffectIsAKindOfItsOwn) {
    // All four use the same key and no frame passes between them, so four events show that the
    // hold goes by kind and not by pattern.
    controller->StartConstant("Tap", Kind::DiscoBase);
    controller->StartConstant("Tap", Kind::Spread);
    controller->StartConstant("Tap", Kind::RetractorSource);
    controller->StartConstant("Tap", Kind::SingleRetractorSourceBase);
    EXPECT_EQ(raised.size(), 4u);
}

TEST_F(GameplayHaptics, APauseRaisesNothingButHoldsItsKindForItsDuration) {
    controller->StartConstant("Pause", Kind::ChipMix);
    EXPECT_TRUE(raised.empty());
    EXPECT_NEAR(SecondsUntilFree(Kind::ChipMix), 0.1, 1.5 * kFrame);
    EXPECT_TRUE(raised.empty());
}

TEST_F(GameplayHaptics, VibrationIsReadOnlyAtTheStart) {
    settings->SetVibration(false);
    controller->StartConstant("Destroy", Kind::ItemDestroyHapticData);
    ui.Seconds(0.3f);
    EXPECT_TRUE(raised.empty());

    settings->SetVibration(true);
    controller->StartConstant("Destroy", Kind::ItemDestroyHapticData);
    // Comes after the first entry and before the other two, which must still play.
    settings->SetVibration(false);
    ui.Seconds(0.3f);
    EXPECT_EQ(raised.size(), 3u) << "switching off mid-pattern does not stop it";
}

TEST_F(GameplayHaptics, UnknownOrOutOfBoundsPatternsPlayNothingAndAreLoggedOnce) {
    platform::LogCapture log;
    // One kind serves all the keys, so a refused pattern must also leave it free; otherwise the
    // later keys would be dropped before their refusal was logged.
    for (const char* key : {"Missing", "Missing", "Endless", "Wild", ""})
        controller->StartConstant(key, Kind::GPBooster);
    ui.Step();
    EXPECT_TRUE(raised.empty());
    EXPECT_FALSE(controller->IsHeld(Kind::GPBooster));
    EXPECT_EQ(log.countAny("no pattern \"Missing\""), 1u);
    EXPECT_EQ(log.countAny("pattern \"Endless\" refused"), 1u);
    EXPECT_EQ(log.countAny("pattern \"Wild\" refused"), 1u);
}

TEST_F(GameplayHaptics, TheKindIsFreedWhenTheRunnerGoesMidPattern) {
    controller->StartConstant("Destroy", Kind::ItemBreakHapticData);
    ASSERT_TRUE(controller->IsHeld(Kind::ItemBreakHapticData));
    ui.scene.destroyImmediate(*runnerObject);
    // One frame is far less than the 0.2 s the pattern needs, so the kind is freed by the runner's
    // end and not by the pattern's.
    ui.Step();
    EXPECT_FALSE(controller->IsHeld(Kind::ItemBreakHapticData));
}

TEST_F(GameplayHaptics, TheMediatorPlaysEachRaisedEntryOnTheMotorUntilDisposed) {
    auto motor = std::make_shared<platform::RecordingHaptics>();
    integration::GameplayHapticMediator mediator(motor);
    mediator.Construct(controller);
    controller->StartConstant("Tap", Kind::IGameplayOnClickHaptic);
    EXPECT_EQ(motor->played(), (std::vector<HapticConstant>{{0.2f, 0.2f, 0.05f}}));
    // Outlasts the 0.05 s of Tap, so the second start is not dropped for a held kind. The
    // controller then has raised 2 events while the motor has played 1, which shows that Dispose
    // cut the link and not the playing.
    ui.Seconds(0.1f);
    mediator.Dispose();
    controller->StartConstant("Tap", Kind::IGameplayOnClickHaptic);
    EXPECT_EQ(motor->played().size(), 1u);
    EXPECT_EQ(raised.size(), 2u);
}

}  // namespace

}  // namespace velmora_test
