// The pre-level rewarded bar in its popup: closed by its countdown when no ad was ready, held open
// by a click on watch until the ad's result, the slot reveal of the granted piece with its trigger
// and sound, and the bar never left open by an ad closed early or a piece without a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/task/FrameTasks.h"
#include "store/ads/PrePlayBarUI.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using ombrix::store::ads::PrePlayBarUI;

// Ads whose one rewarded ad ends as the test scripts it.
class ScriptedAds final : public ombrix::gameplay::loop::AdsController,
                          public ombrix::gameplay::integration::RewardedButtonController {
public:
    // ClosedEarly completes the ad with neither success nor fail. Held starts the ad and leaves it
    // there, so that the test can deliver the result later.
    enum class End { Reward, Fail, ClosedEarly, Held };
    void ShowInterstitialAds(std::function<void()>, std::function<void()> failed, const std::string&,
                             const std::string&) override {
        if (failed) failed();
    }
    bool IsRewardedAdReady(const std::string&) const override { return ready; }
    void ShowRewarded(std::function<void()> success, std::function<void()> fail, const std::string& tag) override {
        // The tag is noted before the readiness check, so a request made without a ready ad is
        // recorded as well.
        tags.push_back(tag);
        if (!ready) return;
        OnAdStarted.raise();
        if (end == End::Held) return;
        // The result comes before the completion event. An ad closed early is therefore a
        // completion with no result ahead of it.
        if (end == End::Reward) success();
        if (end == End::Fail) fail();
        OnAdCompleted.raise();
    }
    bool ready = true;
    End end = End::Reward;
    std::vector<std::string> tags;
};

struct PrePlayBar : ::testing::Test {
    // Can be called again in the same test once the bar has closed; each call sets the pieces to
    // be granted and looks up the new window and bar.
    void Open(std::vector<std::string> pieces = {"LinedBomb"}) {
        gifts->ObjectList = std::move(pieces);
        // The catalog entry is added on the first call only, while later calls open it again by
        // name. The ads object is passed twice because it plays both roles, the ads service and
        // the rewarded button's controller.
        if (!added_)
            popups.catalog->Add(ombrix::store::ads::PrePlayAdsBar({popups.manager, placement, sounds, ads, ads}));
        added_ = true;
        popups.manager->OpenPopup(PrePlayBarUI::PopupName);
        popups.ui.Step(2);
        ASSERT_TRUE(popups.InStack(PrePlayBarUI::PopupName));
        // Plain pointers into the open popup. They hold until the bar closes and its window is
        // destroyed, so a test must not use them after that.
        window = popups.manager->ActivePopup()->ObjectInScene.get();
        bar = window->getComponentInChildren<PrePlayBarUI>();
        ASSERT_TRUE(bar);
        // Fixes the countdown at two seconds, so the timings in the tests do not depend on the
        // bar's default.
        bar->waitDuration = 2.0f;
    }
    void ClickWatch() {
        for (auto* button : window->getComponentsInChildren<platform::Button>())
            if (button->gameObject().name() == "Watch") button->OnPointerClick({});
    }
    bool Shown() const { return popups.InStack(PrePlayBarUI::PopupName); }
    // One step counts as a sixtieth of a second: 1.5 seconds are 90 steps.
    void RunSeconds(float seconds) { popups.ui.Step(static_cast<int>(seconds * 60)); }

    platform::LogCapture log;
    PopupStack popups;
    platform::FrameTasks tasks{popups.ui.loop};
    std::shared_ptr<ScriptedAds> ads = std::make_shared<ScriptedAds>();
    std::shared_ptr<ombrix::gameplay::loop::SceneSounds> sounds =
        std::make_shared<ombrix::gameplay::loop::SceneSounds>();
    std::shared_ptr<ombrix::qa::PreGamePlayObjects> gifts = std::make_shared<ombrix::qa::PreGamePlayObjects>();
    // The initializer uses tasks and gifts, so both must be declared above. The fetch is ended
    // with nothing new before the record is built, which leaves the pieces to the gifts list that
    // Open fills.
    std::shared_ptr<ombrix::store::ads::RewardedAdPrePlay> placement = [this] {
        auto remote = std::make_shared<FakeRemoteConfig>();
        remote->finish(false);
        auto record = std::make_shared<ombrix::store::ads::RewardedAdPrePlayInitializer>(
            tasks, ombrix::config::MakePathData(ombrix::config::ConfigRecordRows::RewardedAdPrePlay), gifts, remote);
        return std::make_shared<ombrix::store::ads::RewardedAdPrePlay>(record, nullptr);
    }();
    platform::GameObject* window = nullptr;
    PrePlayBarUI* bar = nullptr;
    bool added_ = false;
};

TEST_F(PrePlayBar, WithNoAdReadyItClosesWhenTheCountdownEnds) {
    ads->ready = false;
    Open();
    // 1.5 seconds fall short of the two-second countdown; one more second makes 2.5 and goes past
    // it.
    RunSeconds(1.5f);
    EXPECT_TRUE(Shown()) << "closed before its time";
    RunSeconds(1.0f);
    EXPECT_FALSE(Shown());
}

TEST_F(PrePlayBar, AWatchedAdHoldsItOpenThenRevealsTheRocketOnce) {
    ads->end = ScriptedAds::End::Held;
    Open();
    ClickWatch();
    EXPECT_EQ(ads->tags, (std::vector<std::string>{"PrePlayBooster"}));
    // Twice the countdown, so a timer still running after the click would have closed the bar by
    // now.
    RunSeconds(4.0f);
    EXPECT_TRUE(Shown()) << "the countdown stopped at the click: the bar waits for the ad";
    // The test ends the held ad itself, in the order the scripted ads use: first the result, then
    // the completion.
    placement->OnRewardedSuccess();
    ads->OnAdCompleted.raise();
    // Read while the reveal shows the piece: the closed bar's window is gone.
    RunSeconds(0.9f);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(bar->LastTrigger(), "SlotTriggerWin_Rocket");
    RunSeconds(3.0f);
    EXPECT_FALSE(Shown());
    const auto& heard = sounds->heard();
    // Counts the sound over the whole run, so a reveal that played twice would fail here.
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "play UISounds/prePlayAdsLinedBomb"), 1);
    EXPECT_EQ(placement->GetChipsToBeSpawned(), (std::vector<std::string>{"LinedBomb"}));
}

TEST_F(PrePlayBar, AnAdClosedEarlyOrFailedOrANamelessPieceClosesIt) {
    for (const auto end : {ScriptedAds::End::ClosedEarly, ScriptedAds::End::Fail}) {
        ads->end = end;
        Open();
        ClickWatch();
        // 30 steps are half a second, well inside the two-second countdown, so the bar was closed
        // by the ad's end and not by its timer.
        popups.ui.Step(30);
        EXPECT_FALSE(Shown()) << (end == ScriptedAds::End::Fail ? "failed" : "closed early");
    }
    ads->end = ScriptedAds::End::Reward;
    // The ad pays out, but the piece has no name to reveal. The bar logs that once and closes in
    // place of running the slot.
    Open({""});
    ClickWatch();
    popups.ui.Step(30);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(log.countAny("SLOT SYSTEM - Reward is null or empty!"), 1u);
}

TEST_F(PrePlayBar, TheWatchButtonHidesAfterTheAdPaidOrFailed) {
    for (const auto end : {ScriptedAds::End::Reward, ScriptedAds::End::Fail}) {
        SCOPED_TRACE(end == ScriptedAds::End::Fail ? "failed" : "paid");
        ads->end = end;
        Open();
        platform::GameObject* watch = nullptr;
        for (auto* button : window->getComponentsInChildren<platform::Button>())
            if (button->gameObject().name() == "Watch") watch = &button->gameObject();
        ASSERT_TRUE(watch);
        // The button must be visible first, or the check after the click would pass without the
        // click having hidden it.
        ASSERT_TRUE(watch->activeSelf());
        ClickWatch();
        // Read before any frame runs, while the window still exists; the scripted ad has already
        // ended inside the click.
        EXPECT_FALSE(watch->activeSelf());
        // Gives the bar time to finish its reveal and close before the next pass opens it again.
        RunSeconds(3.0f);
    }
}

}  // namespace
}  // namespace velmora_test
