// The win streak's screens over a fixture streak, opened on a popup stack: the tower's build,
// scroll positions and opening total; the claims, which unlock when the opening animation ends
// and fly only a committed grant; the claim-all and unclaimed-rewards screen; the opening's
// replay of wins, losses and falls as named cat animations; the map button's bar, badge,
// balloons and countdown; and the level-end views.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakMapButton.h"
#include "features/live_events/win_streak/WinStreakPopupAnimation.h"
#include "features/live_events/win_streak/WinStreakScreens.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakViews.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "level_entry/screens/LevelScreens.h"
#include "platform/anim/NamedAnimationPlayer.h"
#include "tests/features/live_events/win_streak/WinStreakFixture.h"
#include "tests/support/RecordingAudio.h"
#include "tests/ui/PopupStack.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

namespace {

using namespace winstreak;
namespace flights = ombrix::economy::flights;
using WsNames = live::WinStreakPopupNames;
using WsParts = live::WinStreakScreenNames;

// A flight that notes its starts and kills.
class WinStreakNotedFlight final : public flights::InOutController {
public:
    // Notes the request and never calls the end action, so whatever a caller hangs on the end of a
    // flight does not happen in these tests.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3 from, EndAction&,
                            std::shared_ptr<flights::InOutControllerReferences>, const std::string&,
                            int layerOrder) override {
        // Only the first item's amount is noted, and 0 stands for an empty grant. That is enough
        // here because the rewards are coins alone.
        starts.push_back(data.ConsumableItems.empty() ? 0 : data.ConsumableItems.front()->amount());
        origins.push_back(from);
        layers.push_back(layerOrder);
    }
    void KillSequence(ombrix::utilities::common::CoroutineRunner*) override { ++kills; }

    std::vector<int64_t> starts;
    std::vector<platform::Vector3> origins;
    std::vector<int> layers;
    int kills = 0;
};

// Searches hidden objects too and returns the first match by name, or null. Callers that
// dereference the result rely on the part being there.
platform::GameObject* WsChild(platform::GameObject& root, const std::string& name) {
    for (auto* rect : root.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// The streak, its screens on a stack and what they asked for: sounds, clicks, flights.
struct WinStreakScreensRig {
    // The single window spans the whole week, so the schedule never changes streak while a screen
    // is under test.
    explicit WinStreakScreensRig(std::vector<Rung> ladder = {{3}, {6}, {10, true}})
        : rig(Record(std::move(ladder), {{0, 7, "A"}})) {}

    // The saved state as the player left it; the views' copy starts from it.
    void Saved(int32_t progress, int32_t life, std::vector<bool> claimed = {}) {
        // The streak must be set up before its state is overwritten; the setters below then
        // replace the fresh values.
        rig.schedule();
        rig.model()->SetIsFirstStreakDone(true);
        rig.model()->SetProgress(progress);
        rig.model()->SetLife(life);
        for (size_t i = 0; i < claimed.size(); ++i) rig.model()->SetRewardClaimed(static_cast<int32_t>(i), claimed[i]);
        // Marks the opening sweep as already seen, so Open() goes straight to the replay. A test
        // of the sweep clears the flag again after this call.
        rig.model()->SetIsPopupAnimationAnimated(true);
        // Comes last so that the views' copy matches the saved state. A test that wants something
        // to replay changes temp() afterwards.
        Services();
    }
    void Services() {
        services.winStreakSystemController = rig.sharedRules();
        // The streak's own sounds and the general audio go to two separate lists, so Has() does
        // not mistake a button click for a streak sound.
        services.winStreakAudioController =
            std::make_shared<live::WinStreakAudioController>(std::make_shared<RecordingGameAudio>(sounds));
        services.audioController = std::make_shared<RecordingGameAudio>(clicks);
        services.popupManager = stack.manager;
        // The noted flight replaces the real one, which lets the tests read which amounts were
        // sent and how often a flight was stopped.
        services.floatInOutController = flight;
        // The screens are registered only once the services above are filled in.
        live::AddWinStreakScreens(*stack.catalog, services);
    }
    live::WinStreakSystemController& rules() { return rig.rules(); }
    live::TempDataModel& temp() { return rig.rules().GetTempDataModel(); }

    // Opens the tower, lets two frames pass for it to be built and then runs the given time. A
    // short time stops inside the opening animation, a long one gets past it. Tower(),
    // Animation(), Played() and Claim() all read the window set here, so they need an Open()
    // first.
    platform::GameObject& Open(float seconds = 0.1f) {
        stack.manager->OpenPopup(std::string(WsNames::WinStreakPopup), true);
        stack.ui.Step(2);
        stack.ui.Seconds(seconds);
        // Looked up again on each opening, because a closed popup's object must not be used for
        // the next one.
        window = stack.catalog->LoadPopup(WsNames::WinStreakPopup)->ObjectInScene.get();
        EXPECT_NE(window, nullptr);
        return *window;
    }
    live::WinStreakMainPopupController& Tower() {
        return *window->getComponentInChildren<live::WinStreakMainPopupController>(true);
    }
    live::WinStreakMainPopupAnimationController& Animation() {
        return *window->getComponentInChildren<live::WinStreakMainPopupAnimationController>(true);
    }
    std::vector<std::string> Played() {
        // The whole record since the window was built, in playing order and including the start
        // pose.
        std::vector<std::string> names;
        for (const auto& played : window->getComponentInChildren<platform::NamedAnimationPlayer>(true)->Record())
            names.push_back(played.name);
        return names;
    }
    live::WinStreakStepClaimButtonListener& Claim(int step) {
        // Steps count from the bottom of the ladder, 0 being the first. The index is not checked
        // and must be below the number of bars.
        return *Tower().ProgressBarList[static_cast<size_t>(step)]->_claimButton;
    }
    bool Has(const std::string& sound) const { return std::count(sounds.begin(), sounds.end(), sound) > 0; }

    PopupStack stack;
    WinStreakRig rig;
    live::WinStreakScreenServices services;
    std::shared_ptr<WinStreakNotedFlight> flight = std::make_shared<WinStreakNotedFlight>();
    std::vector<std::string> sounds, clicks;
    // Points at the popup's object without owning it.
    platform::GameObject* window = nullptr;
};

// Inherits the rig so that tests call Saved() and Open() directly, and passes the ladder through
// so that a derived fixture can choose its own.
struct WinStreakScreens : ::testing::Test, WinStreakScreensRig {
    explicit WinStreakScreens(std::vector<Rung> ladder = {{3}, {6}, {10, true}})
        : WinStreakScreensRig(std::move(ladder)) {}
};

}  // namespace

TEST_F(WinStreakScreens, TheTowerListsEveryStepTopDownWithItsBarsMarkersAndBadges) {
    Saved(0, 3);
    Open();
    auto& tower = Tower();
    ASSERT_EQ(tower.StepList.size(), 3u);
    ASSERT_EQ(tower.ProgressBarList.size(), 3u);
    // Each bar runs from the previous step's total to its own, the first one from 0.
    const int32_t starts[] = {0, 3, 6}, finishes[] = {3, 6, 10};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(tower.StepList[i]->StepIndex(), static_cast<int32_t>(i));
        auto& bar = *tower.ProgressBarList[i];
        EXPECT_EQ(bar.StepIndex(), static_cast<int32_t>(i));
        EXPECT_EQ(bar.StepProgressStart(), starts[i]);
        EXPECT_EQ(bar.StepProgressFinished(), finishes[i]);
        EXPECT_EQ(bar._badgeStepText->text, std::to_string(finishes[i]));
        EXPECT_EQ(bar._firstStepBadge->activeSelf(), i == 0) << i;
        // One height per total below the top; the markers cut the bar into equal parts.
        EXPECT_EQ(bar.catHeights().size(), static_cast<size_t>(finishes[i] - starts[i]));
        // The third bar runs from 6 to 10, four wins, so the height for a total of 7 is a quarter
        // of the bar's maximum.
        EXPECT_FLOAT_EQ(*bar.GetCatFlyPositionInDictionary(starts[i] + 1),
                        bar.GetMaxPosition() / static_cast<float>(finishes[i] - starts[i]));
    }
    // The columns list the final step first.
    auto& temples = *WsChild(*window, WsParts::Temples);
    EXPECT_EQ(temples.child(0).name(), WsParts::FinalTemple);
    EXPECT_EQ(&temples.child(0), &tower.StepList[2]->gameObject());
    // With three bars listed from the top down, the first step's bar is the last child.
    EXPECT_EQ(&WsChild(*window, WsParts::Bars)->child(2), &tower.ProgressBarList[0]->gameObject());
    EXPECT_EQ(tower._headerText->text, ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(
                                           rules().Schedule().GetWinStreakData().NormalScreenSloganLocalizationKey));
    // A total the bar has no height for is refused, not read past.
    EXPECT_FALSE(tower.ProgressBarList[0]->GetCatFlyPositionInDictionary(7).has_value());
}

struct WinStreakShortLadder : WinStreakScreens {
    // A single win completes this ladder, so its one step is the first and the final step at once.
    WinStreakShortLadder() : WinStreakScreens({{1, true}}) {}
};

TEST_F(WinStreakShortLadder, OneStepBuildsTheFinalTempleAndABarWithoutMarkers) {
    Saved(0, 3);
    Open();
    auto& tower = Tower();
    ASSERT_EQ(tower.StepList.size(), 1u);
    EXPECT_EQ(tower.StepList[0]->gameObject().name(), WsParts::FinalTemple);
    auto& bar = *tower.ProgressBarList[0];
    // The first-step badge goes with index 0, even where that step is also the final one.
    EXPECT_TRUE(bar._firstStepBadge->activeSelf());
    // From 0 to 1 there is one height, at the top, and so no marker line in between.
    EXPECT_EQ(bar.catHeights().size(), 1u);
    EXPECT_EQ(WsChild(bar.gameObject(), WsParts::Line), nullptr);
}

struct WinStreakThreeSevenTwelve : WinStreakScreens {
    // Steps of unequal length, 3, 4 and 5 wins, so a position worked out from the raw total would
    // differ from one worked out by step.
    WinStreakThreeSevenTwelve() : WinStreakScreens({{3}, {7}, {12, true}}) {}
};

TEST_F(WinStreakThreeSevenTwelve, ScrollPositionsAndTheOpeningTotalFollowTheLowestUnclaimedStep) {
    // Nine wins reach the steps of 3 and 7. Only the second is claimed, which leaves a gap below a
    // claimed step.
    Saved(9, 3, {false, true, false});
    Open();
    auto& tower = Tower();
    // A total of 5 is halfway from 3 to 7: one full step and a half out of three gives 0.5. The
    // last total fills all three steps and gives 1.
    EXPECT_FLOAT_EQ(tower.ScrollPosition(5, 1), 0.5f);
    EXPECT_FLOAT_EQ(tower.ScrollPosition(12, 2), 1.0f);
    EXPECT_EQ(tower.GetInitTotalStreak(), 3) << "the step of 3 waits for its claim";
    rig.model()->SetRewardClaimed(0, true);
    // With the lower step claimed no reached step is waiting, so the tower opens at the real
    // progress of 9.
    EXPECT_EQ(tower.GetInitTotalStreak(), 9);
    EXPECT_GT(tower.SweepSeconds(), 0.0f);
}

TEST_F(WinStreakScreens, AClaimWaitsForTheOpeningThenPaysFliesAndHides) {
    // A win past the first checkpoint since the last look: the climb plays first.
    Saved(4, 3);
    // Set after Saved(), which had levelled the copy with the model. The gap from 3 to 4 is the
    // climb that the opening plays.
    temp().TempProgress = 3;
    // A tenth of a second stops inside the climb, where the claim is visible but must not react
    // yet.
    Open(0.1f);
    auto& claim = Claim(0);
    ASSERT_TRUE(claim.gameObject().activeSelf()) << "the full bar of an unclaimed step shows its claim";
    EXPECT_FALSE(claim.gameObject().getComponent<platform::Button>()->interactable) << "not during the climb";
    EXPECT_FALSE(Animation().finished());
    stack.ui.Seconds(1.2f);
    ASSERT_TRUE(Animation().finished());
    EXPECT_TRUE(claim.gameObject().getComponent<platform::Button>()->interactable);
    EXPECT_FALSE(Claim(1).gameObject().activeSelf());
    // Gives the button time to reach its full size before it is pressed.
    stack.ui.Seconds(0.6f);
    EXPECT_FLOAT_EQ(claim.transform().localScale().x, 1.0f);
    claim.OnClickListener();
    EXPECT_TRUE(claim.claimed());
    // The first step's 3 coins are in the inventory as soon as the click returns; they do not wait
    // for the flight, which here never reports an end.
    EXPECT_EQ(rig.Coins(), 3);
    EXPECT_TRUE(rig.model()->RewardClaimed()[0]);
    EXPECT_EQ(flight->starts, std::vector<int64_t>{3});
    EXPECT_EQ(flight->layers, std::vector<int>{20});
    EXPECT_FALSE(claim.gameObject().activeSelf());
    EXPECT_TRUE(Has("sound WinStreakSounds/WinStreakClaim"));
    // The claimed temple's popover button goes quiet.
    EXPECT_FALSE(Tower().StepList[0]->popoverButton->interactable);
    // The flight is still open at this point, since the noted one never ends by itself, so closing
    // has something to stop.
    stack.manager->ClosePopup(std::string(WsNames::WinStreakPopup));
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(flight->kills, 1) << "closing the popup stops the flight";
}

// The inventory refuses the step's coins (it holds no such item): nothing flies, nothing bursts or
// sounds, and the button stays for another try.
TEST_F(WinStreakScreens, ARefusedClaimStartsNoFlightAndKeepsTheButton) {
    // This inventory lists only a booster, so the step's coins have no item to be added to and the
    // grant fails.
    rig.player = PlayerWithItems({{"GPBooster1", 0}});
    Saved(4, 3);
    // Two seconds carry the window past its opening, so a locked button cannot be the reason for
    // the refusal.
    Open(2.0f);
    auto& claim = Claim(0);
    ASSERT_TRUE(claim.gameObject().getComponent<platform::Button>()->interactable);
    platform::LogCapture log;
    claim.OnClickListener();
    EXPECT_FALSE(claim.claimed());
    EXPECT_EQ(log.countAny("The rewards stay to be claimed."), 1u);
    EXPECT_TRUE(flight->starts.empty()) << "no coins fly for a refused grant";
    EXPECT_TRUE(claim.gameObject().activeSelf()) << "the step stays claimable";
    EXPECT_FALSE(Has("sound WinStreakSounds/WinStreakClaim"));
    // The flag must stay unset together with the missing coins; a step marked as claimed here
    // would lose its reward for good.
    EXPECT_FALSE(rig.model()->RewardClaimed()[0]);
    stack.manager->ClosePopup(std::string(WsNames::WinStreakPopup));
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(flight->kills, 0) << "nothing was started, so closing stops nothing";
}

TEST_F(WinStreakScreens, ClaimAllShowsForAnEndedStreakWithRewardsLeftAndLeadsToTheRewardsScreen) {
    // Six wins reach the steps of 3 and 6, and neither is claimed.
    Saved(6, 3);
    Open();
    EXPECT_FALSE(Tower().claimAllShown()) << "a running streak";
    // The tower is closed and opened again so that it is shown anew with the ended state.
    stack.manager->ClosePopup(std::string(WsNames::WinStreakPopup));
    stack.ui.Seconds(1.0f);
    rig.model()->SetIsFinished(true);
    Open();
    ASSERT_TRUE(Tower().claimAllShown());
    WsChild(*window, WsParts::ClaimAll)->getComponent<live::WinStreakClaimAllButtonListener>()->OnClickListener();
    // Leaves time for the tower to give way to the rewards screen, which must then be the only
    // popup on the stack.
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(stack.Names(), WsNames::WinStreakClaimPopup);
    // Two reached steps of coins: one summed line, one claim for both.
    auto* screen = stack.catalog->LoadPopup(WsNames::WinStreakClaimPopup)->ObjectInScene.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getComponentInChildren<live::WinScreenUnclaimedRewardScreenUI>(true)->lineCount(), 1u);
    // The 3 and 6 coins of the two steps are added up on one line.
    EXPECT_EQ(WsChild(*screen, WsParts::RewardLine)->getComponentInChildren<platform::UIText>(true)->text, "9");
    WsChild(*screen, WsParts::Claim)->getComponent<live::WinStreakUnclaimedRewardButtonListener>()->OnClickListener();
    EXPECT_EQ(rig.Coins(), 9);
    EXPECT_TRUE(rig.model()->IsAllAvailableRewardsClaimed());
    // One claim for both steps also means one flight, carrying the sum.
    EXPECT_EQ(flight->starts, std::vector<int64_t>{9});
    EXPECT_EQ(flight->origins.at(0).x, 0.0f);
    stack.ui.Seconds(1.0f);
    // The rewards screen closes itself after the claim and leaves nothing open behind it.
    EXPECT_EQ(stack.Names(), "");
}

TEST_F(WinStreakScreens, TheOpeningReplaysWhatChangedSinceTheLastLook) {
    // Each case sets what the player last saw against the state now. In the last one the cat was
    // at 5 with one balloon and is now at 3 with three: the balloon is lost, the cat falls back to
    // the checkpoint, the balloons are refilled and it ends in the pose on the checkpoint with all
    // three.
    const struct {
        const char* what;
        int32_t seenProgress, seenLife, progress, life;
        std::vector<std::string> played;  // after the start pose
        std::vector<std::string> sounds;
        int32_t number;
    } cases[] = {
        {"nothing", 1, 3, 1, 3, {"Char_Air_X3"}, {}, 1},
        {"a win mid-bar", 1, 3, 2, 3, {"Char_Climb_X3", "Char_Air_X3"}, {"CharacterRise"}, 2},
        {"a win onto a checkpoint",
         2,
         3,
         3,
         3,
         {"Char_Climb_X3", "Char_Reward_X3"},
         {"CharacterRise", "WinStreakCharacterLanding"},
         3},
        {"a lost balloon", 1, 3, 1, 2, {"LifeLoseOnce_L", "Char_Air_X2"}, {"WinStreakLoseLife"}, 1},
        {"a second lost balloon", 1, 2, 1, 1, {"LifeLoseOnce_R", "Char_Air_X1"}, {"WinStreakLoseLife"}, 1},
        {"the last balloon mid-bar",
         5,
         1,
         3,
         3,
         {"LifeLoseOnce_Mid", "Char_Climb_X3", "Char_Start_0to3", "Char_Reward_X3"},
         {"WinStreakLoseLife", "WinStreakCharacterLanding"},
         3},
    };
    for (const auto& c : cases) {
        // A new rig for each case, so neither sounds nor the synced copy carry over from the one
        // before.
        WinStreakScreensRig run;
        // The first step counts as claimed only in the fall from 5 to 3. Left open, it would hold
        // the opening total at 3 and hide the fall. The win onto the checkpoint keeps its claim
        // open.
        run.Saved(c.progress, c.life, {c.progress >= 3 && c.seenProgress > c.progress});
        run.temp().TempProgress = c.seenProgress;
        run.temp().TempLife = c.seenLife;
        // No time passes on opening, then five seconds run the whole replay to its end.
        run.Open(0.0f);
        run.stack.ui.Seconds(5.0f);
        auto played = run.Played();
        // An assertion that stops the test, because the lines below read and erase the first two
        // entries.
        ASSERT_GE(played.size(), 2u) << c.what;
        // The start pose shows the balloons as last seen, not as they are now; otherwise a loss
        // would be visible before it is played.
        EXPECT_EQ(played[0], "Char_Reward_X" + std::to_string(c.seenLife)) << c.what;
        EXPECT_EQ(played[1], "Char_Start_X" + std::to_string(c.seenLife)) << c.what;
        played.erase(played.begin(), played.begin() + 2);
        EXPECT_EQ(played, c.played) << c.what;
        for (const auto& sound : c.sounds) EXPECT_TRUE(run.Has("sound WinStreakSounds/" + sound)) << c.what << sound;
        EXPECT_TRUE(run.Animation().finished()) << c.what;
        EXPECT_EQ(run.Animation().progressTextValue(), c.number) << c.what;
        // Without this sync the next opening would replay the same change again.
        EXPECT_EQ(run.temp().TempProgress, c.progress) << c.what << ": the copy is synced";
        EXPECT_EQ(run.temp().TempLife, c.life) << c.what;
    }
}

TEST_F(WinStreakScreens, TheFirstOpeningOfAStreakSweepsDownFromTheTopFirst) {
    Saved(1, 3);
    // Must follow Saved(), which marks the sweep as seen.
    rig.model()->SetIsPopupAnimationAnimated(false);
    Open(0.5f);
    EXPECT_FALSE(Animation().finished()) << "it waits a second at the top";
    // A normalized position of 1 is the top of the scroll area, where the final temple is.
    EXPECT_FLOAT_EQ(Tower().ScrollRect()->normalizedPosition().y, 1.0f);
    EXPECT_FALSE(Has("sound WinStreakSounds/CameraMovesDown"));
    // The wait at the top, the sweep itself and a small margin. The half second already spent in
    // Open() adds to the slack.
    stack.ui.Seconds(1.0f + Tower().SweepSeconds() + 0.2f);
    EXPECT_TRUE(Has("sound WinStreakSounds/CameraMovesDown"));
    EXPECT_TRUE(Animation().finished());
    // The flag is saved once the sweep has played, so later openings skip it.
    EXPECT_TRUE(rig.model()->IsPopupAnimationAnimated());
}

TEST(WinStreakAnimationTimes, DurationsAndCountSteps) {
    live::WinStreakMainPopupAnimationController animation;
    // The durations are set by hand so that the expected values do not depend on the defaults.
    animation._winStreakAnimationControllerDurationHelper.PartialProgressDurationMin = 0.3f;
    animation._winStreakAnimationControllerDurationHelper.PartialProgressDurationMax = 0.8f;
    animation._winStreakAnimationControllerDurationHelper.FullProgressDuration = 1.5f;
    // With false the full duration applies and the counts play no part. With true the time starts
    // at the minimum for no difference and is capped at the maximum, which a difference of 5
    // reaches.
    EXPECT_FLOAT_EQ(animation.GetAnimationDuration(false, 0, 5), 1.5f);
    EXPECT_FLOAT_EQ(animation.GetAnimationDuration(true, 0, 0), 0.3f);
    EXPECT_FLOAT_EQ(animation.GetAnimationDuration(true, 0, 5), 0.8f);
    // A second over three steps is 333.3 ms, rounded to 333.
    EXPECT_EQ(live::WinStreakMainPopupAnimationController::CountStepMilliseconds(1.0f, 3), 333);
    // 0.0025 s a step: 2.5 ms, halves to even.
    EXPECT_EQ(live::WinStreakMainPopupAnimationController::CountStepMilliseconds(0.01f, 4), 2);
    // No steps give 0 instead of a division by zero.
    EXPECT_EQ(live::WinStreakMainPopupAnimationController::CountStepMilliseconds(1.0f, 0), 0);
}

TEST(WinStreakBalloons, TriggersForSetUpAndChange) {
    using Life = live::WinStreakMapButtonUI::LifeAnimations;
    EXPECT_EQ(Life::InitTrigger(2), std::optional<std::string>("Init_Without_L"));
    EXPECT_EQ(Life::InitTrigger(1), std::optional<std::string>("Init_Without_LR"));
    // Three balloons are the untouched look, so no trigger is needed to set it up.
    EXPECT_EQ(Life::InitTrigger(3), std::nullopt);
    // The left balloon goes first and then the right, and they come back in the reverse order. A
    // change of two has one trigger of its own, not two in a row. An unchanged count gives none,
    // and neither does a start from 0.
    const struct {
        int32_t before, after;
        const char* trigger;
    } cases[] = {{3, 2, "LoseOnce_L"}, {2, 1, "LoseOnce_R"},  {3, 1, "LoseTwice_LR"}, {2, 3, "WinOnce_L"},
                 {1, 2, "WinOnce_R"},  {1, 3, "WinTwice_LR"}, {2, 2, nullptr},        {0, 3, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(Life::ChangeTrigger(c.before, c.after),
                  c.trigger ? std::optional<std::string>(c.trigger) : std::nullopt)
            << c.before << " -> " << c.after;
}

struct WinStreakMapButtonTest : WinStreakScreens {
    WinStreakMapButtonTest() : WinStreakScreens({{5}, {12, true}}) {}

    // Needs Saved() first, since the button is built from the services filled there. The two
    // frames let it start up before a test reads it.
    live::WinStreakMapButtonUI& Make() {
        auto& canvas = stack.ui.Rect("Map");
        auto& button = live::BuildWinStreakMapButton(canvas, services, rig.results, nullptr);
        stack.ui.Step(2);
        return button;
    }
    platform::GameObject& Part(live::WinStreakMapButtonUI& button, const char* name) {
        // Dereferences the lookup, so the name must belong to a part that the button really has.
        return *WsChild(button.gameObject(), name);
    }
    std::vector<std::string> Triggers(live::WinStreakMapButtonUI& button) {
        std::vector<std::string> names;
        // Copies the names in the order they fired.
        for (const auto& trigger : button.lifeAnimator->triggerRecord()) names.push_back(trigger);
        return names;
    }
};

TEST_F(WinStreakMapButtonTest, AWinFillsTheBarFromTheCopyAndShowsTheClaimBeforeTheStepGoesOn) {
    Saved(3, 3);
    rig.Win();
    rig.Win();
    rig.Win();
    ASSERT_EQ(rig.model()->Progress(), 6);
    // Wins move the model but not the map's copy; that difference is what the button later plays.
    ASSERT_EQ(temp().TempMapProgress, 3);
    auto& button = Make();
    ASSERT_TRUE(button.gameObject().activeSelf()) << "the streak shows with a reward left";
    EXPECT_EQ(button.uiBarValues(), std::make_pair(0, 5));
    // The bar starts from the copy: 3 of the 5 wins in the first step is 0.6.
    EXPECT_FLOAT_EQ(button.progressBar->fillAmount(), 0.6f);
    bool told = false;
    // A true result means that there is something to play, and the callback is called once it has
    // ended. The checks on told show that it is neither skipped nor early.
    ASSERT_TRUE(button.CheckInOut([&] { told = true; }));
    stack.ui.Seconds(0.5f);
    EXPECT_FALSE(told);
    stack.ui.Seconds(2.0f);
    EXPECT_TRUE(told);
    // At 6 wins the bar stays full on the first step and shows its claim. It does not move on to
    // the step from 5 to 12 while the reward is waiting.
    EXPECT_FLOAT_EQ(button.progressBar->fillAmount(), 1.0f);
    EXPECT_TRUE(Part(button, WsParts::MapClaim).activeSelf());
    EXPECT_FALSE(Part(button, WsParts::MapTimer).activeSelf());
    EXPECT_TRUE(Part(button, WsParts::MapBadge).activeSelf());
    // Only the step of 5 is reached, so the badge counts one reward.
    EXPECT_EQ(button.notifCountText->text, "1");
    EXPECT_EQ(temp().TempMapProgress, 6);
}

TEST_F(WinStreakMapButtonTest, ALossChangesTheBalloonsHalfASecondLaterAndAnEndedStreakShowsNothing) {
    Saved(3, 3);
    // A loss takes one balloon from the model at once, while the map's copy keeps three until the
    // button has played it.
    rig.Lose();
    ASSERT_EQ(rig.model()->Life(), 2);
    ASSERT_EQ(temp().TempMapLife, 3);
    auto& button = Make();
    bool told = false;
    ASSERT_TRUE(button.CheckInOut([&] { told = true; }));
    // At 0.3 s nothing has fired; the next check, at 0.7 s, lies past the half second.
    stack.ui.Seconds(0.3f);
    EXPECT_TRUE(Triggers(button).empty());
    stack.ui.Seconds(0.4f);
    EXPECT_EQ(Triggers(button), std::vector<std::string>{"LoseOnce_L"});
    EXPECT_EQ(temp().TempMapLife, 2);
    stack.ui.Seconds(1.0f);
    EXPECT_TRUE(told);
    rig.model()->SetIsFinished(true);
    // The copy's reward count is levelled first, so a difference there cannot be what CheckInOut
    // answers to. Three wins are below the first total of 5, so the finished streak has no reward
    // left either.
    temp().SyncTempMapDataUnclaimedRewardCount();
    EXPECT_FALSE(button.CheckInOut([] {}));
}

TEST_F(WinStreakMapButtonTest, TheCountdownShowsTheTimeLeftFinishedOnceAndCompleted) {
    Saved(1, 3);
    auto& button = Make();
    auto* timer = Part(button, WsParts::MapTimer).getComponent<live::WinStreakWhileActiveDurationTimer>();
    auto& text = *timer->_timerText;
    // Wednesday 12:00 to the next Monday 08:00: 4 days 20 hours.
    EXPECT_EQ(text.text, "04d 20h");
    rig.model()->SetIsCompleted(true);
    // The time left and the ticks are driven by hand, so the test does not have to wait. With 100
    // seconds to go, the completed state still wins over the countdown.
    timer->RemainingTime = 100;
    timer->Tick();
    EXPECT_EQ(text.text, ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Completed"));
    rig.model()->SetIsCompleted(false);
    rig.clock->present = At(2027, 1, 11, 7, 59);
    // The first tick takes the time from 1 to 0 without reporting. The second reports the end and
    // moves it to -1, the value that marks the end as reported.
    timer->RemainingTime = 1;
    timer->Tick();
    EXPECT_FALSE(rig.model()->IsFinished());
    timer->Tick();
    EXPECT_TRUE(rig.model()->IsFinished()) << "the end reported at 0";
    EXPECT_EQ(timer->RemainingTime, -1);
    EXPECT_EQ(text.text, "00:00");
    // The flag is cleared to expose a second report: the next tick only changes the text and
    // leaves the flag unset.
    rig.model()->SetIsFinished(false);
    timer->Tick();
    EXPECT_EQ(text.text, "Finished");
    EXPECT_FALSE(rig.model()->IsFinished()) << "once";
}

TEST(WinStreakLevelEnd, CatMovesAndLanternsByBalloons) {
    const struct {
        int32_t life;
        // The fewer the balloons, the higher the cat is lifted on a win, from 0.01 to 2, and the
        // further it moves the other way on the retry screen, from 0.01 to -0.3.
        float winLift, winSeconds, retryMove;
        // Both arrays run left, middle, right. They are independent, so one lantern can be in
        // both: with two balloons all three are lit and the right one is marked as well.
        bool lit[3], marked[3];
    } cases[] = {
        {3, 0.01f, 1.0f, 0.01f, {false, true, false}, {false, true, false}},
        {2, 0.75f, 3.0f, -0.15f, {true, true, true}, {false, false, true}},
        {1, 2.0f, 3.0f, -0.3f, {true, true, false}, {true, false, false}},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(live::WinStreakGameWinCatMove(c.life).distance, c.winLift) << c.life;
        EXPECT_FLOAT_EQ(live::WinStreakGameWinCatMove(c.life).seconds, c.winSeconds) << c.life;
        EXPECT_FLOAT_EQ(live::WinStreakRetryCatMove(c.life).distance, c.retryMove) << c.life;
        // The function returns separate flags for the lit and the marked parts, so each set is
        // compared as a whole and a failure prints all three values.
        const auto l = live::WinStreakLanternsFor(c.life);
        EXPECT_EQ((std::vector<bool>{l.enableLeft, l.enableMid, l.enableRight}),
                  (std::vector<bool>{c.lit[0], c.lit[1], c.lit[2]}))
            << c.life;
        EXPECT_EQ((std::vector<bool>{l.disableLeft, l.disableMid, l.disableRight}),
                  (std::vector<bool>{c.marked[0], c.marked[1], c.marked[2]}))
            << c.life;
    }
}

TEST(WinStreakLevelEnd, TheViewsShowOnlyAfterTheFirstWinWithARewardLeft) {
    WinStreakRig rig;
    EXPECT_FALSE(live::WinStreakLevelEndViewShown(rig.rules()));
    rig.Win();
    EXPECT_TRUE(live::WinStreakLevelEndViewShown(rig.rules()));
    // With every reward claimed the view goes away, although the first win still stands.
    rig.model()->SetIsAllAvailableRewardsClaimed(true);
    EXPECT_FALSE(live::WinStreakLevelEndViewShown(rig.rules()));
}

// On the level's screens: each retry popup carries the cat, and a loss's play-on bar gets the
// streak's lanterns, lit by the balloons the player has, shown only while the streak shows.
TEST(WinStreakLevelEnd, TheRetryPopupsCarryTheCatAndThePlayOnBarGetsTheLanterns) {
    WinStreakRig rig;
    live::WinStreakPlayOnLoss loss(rig.sharedRules());
    // The template exists even while the streak is hidden; only its streak part is switched off.
    // The play-on bar therefore gets an object to show in both states.
    const auto before = loss.LoseItemTemplate();
    ASSERT_TRUE(before);
    const auto* hidden = before->getComponent<live::WinStreakPlayOnLoseItemsUI>();
    ASSERT_TRUE(hidden && hidden->winStreakPrefab);
    EXPECT_FALSE(hidden->winStreakPrefab->activeSelf()) << "before the first win nothing of the streak shows";
    rig.Win();
    ombrix::ui::popups::PopupCatalog catalog;
    // The level's screens must be in the catalog first, because the badges are added to the retry
    // popups registered there.
    ombrix::systems::levels::AddLevelScreens(catalog, rig.core);
    live::AddWinStreakRetryBadges(catalog, rig.sharedRules());
    for (const auto& name : ombrix::systems::levels::LevelScreenNames::RetryPopups()) {
        const auto popup = catalog.LoadPopup(name);
        ASSERT_TRUE(popup && popup->ContentTemplate()) << name;
        EXPECT_TRUE(popup->ContentTemplate()->getComponentInChildren<live::WinStreakRetryLevelUI>(true)) << name;
    }

    const int32_t life = rig.model()->Life();
    EXPECT_EQ(loss.Life(), life);
    // The template is asked for again after the win, because its streak part was inactive in the
    // one fetched before.
    const auto lanterns = loss.LoseItemTemplate();
    UiScene ui;
    // A copy is placed under a canvas and stepped once, so the lanterns are read as the view has
    // set them and not as the template holds them.
    auto& made = ui.scene.instantiate(*lanterns, &ui.Canvas());
    ui.Step();
    const auto* view = made.getComponent<live::WinStreakPlayOnLoseItemsUI>();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->winStreakPrefab->activeSelf());
    // The expected lanterns come from the same rule that the view should follow. Its values are
    // checked on their own in CatMovesAndLanternsByBalloons.
    const auto lit = live::WinStreakLanternsFor(life);
    EXPECT_EQ((std::vector<bool>{view->lanternEnableLeft->activeSelf(), view->lanternEnableMid->activeSelf(),
                                 view->lanternEnableRight->activeSelf()}),
              (std::vector<bool>{lit.enableLeft, lit.enableMid, lit.enableRight}));
    EXPECT_EQ((std::vector<bool>{view->lanternDisableLeft->activeSelf(), view->lanternDisableMid->activeSelf(),
                                 view->lanternDisableRight->activeSelf()}),
              (std::vector<bool>{lit.disableLeft, lit.disableMid, lit.disableRight}));
}

TEST(NamedAnimationPlayer, TracksPlayOnceOrLoopAndReportEachEnd) {
    platform::NamedAnimationPlayer player;
    player.SetLength("Jump", 0.5f);
    // A length of 0 is not accepted and falls back to the default, as a looping track without
    // length could never move on.
    player.SetLength("Bad", 0.0f);
    EXPECT_FLOAT_EQ(player.Length("Bad"), platform::NamedAnimationPlayer::DefaultLength);
    std::vector<std::string> ended;
    // The returned connection is kept in a variable for the whole test. Each entry joins track and
    // name, so "0Jump" is the end of Jump on track 0.
    auto heard = player.onComplete.connect(
        [&](int track, const std::string& name) { ended.push_back(std::to_string(track) + name); });
    player.SetAnimation(0, "Jump", false);
    player.SetAnimation(1, "Idle", true);
    // There is no track 99: the call is ignored and must neither report an end nor appear in the
    // record.
    player.SetAnimation(99, "Nowhere", false);
    // Passes the 0.5 s of Jump, which played once and leaves its track empty. Idle has no length
    // set and has not ended yet.
    player.Advance(0.6f);
    EXPECT_EQ(ended, std::vector<std::string>{"0Jump"});
    EXPECT_EQ(player.Current(0), nullptr);
    player.Advance(0.5f);
    player.Advance(1.0f);
    // By 2.1 s in all, the looping track has reported two ends, one for each round, and is still
    // current.
    EXPECT_EQ(ended, (std::vector<std::string>{"0Jump", "1Idle", "1Idle"}));
    ASSERT_NE(player.Current(1), nullptr);
    player.ClearTracks();
    EXPECT_EQ(player.Current(1), nullptr);
    // Jump and Idle remain in the record, which clearing the tracks does not empty.
    EXPECT_EQ(player.Record().size(), 2u) << "the refused track is not recorded";
}

}  // namespace velmora_test
