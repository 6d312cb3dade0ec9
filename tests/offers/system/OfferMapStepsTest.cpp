// The map's two offer steps over game sessions: each game session is a game start of the offer
// world, each return to the map a fresh pair of steps over the map's popup stack.
#include <gtest/gtest.h>

#include "offers/kinds/TraditionalScreens.h"
#include "offers/system/OffersMapButtonController.h"
#include "offers/system/OffersSequenceSteps.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/offers/OfferWorld.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {

namespace {

using ombrix::offers::OffersAvailabilityControlSequenceNew;
using ombrix::offers::OffersSequenceControllerNew;

// One visit to the map: its two steps and the task of the popup step, which stays open as long as
// the step waits for its popup.
struct MapReturn {
    std::shared_ptr<OffersAvailabilityControlSequenceNew> availability =
        std::make_shared<OffersAvailabilityControlSequenceNew>();
    std::shared_ptr<OffersSequenceControllerNew> popupStep = std::make_shared<OffersSequenceControllerNew>();
    platform::Task<> running;
};

class OfferMapSteps : public ::testing::Test {
protected:
    OfferMapSteps() {
        // Level 20 is the lowest at which the offer is available to a player who has bought
        // nothing, so the level gate does not decide these tests.
        world.core->SetCurrentLevel(20);
        stack.Add(kTraditionalPopup);
        stack.Add("Popup_Other");
    }

    // Back on the map after a level: the availability step, then the popup step, which is left
    // running while its popup is open.
    MapReturn& Return() {
        // Each call replaces the one visit member, and the reference it returns is to that member.
        // An earlier reference therefore shows the newest visit, so a test must finish its checks
        // on one visit before it calls Return() again.
        visit = MapReturn{};
        auto& run = *current;
        visit.availability->Construct(run.system);
        visit.popupStep->Construct(run.sequenceData, run.system, stack.manager, world.core, world.clock);
        (void)visit.availability->StartTaskAsync({});
        // Connected before the popup step starts, because that step opens the popup and the source
        // would be missed. Source and item are joined by a bar, so an opening without an item
        // reads "traditional_start|".
        opened = run.traditional->OnOfferPopupOpenAction.connect(
            [this](const std::string& source, const std::string& item) { sources.push_back(source + "|" + item); });
        visit.running = visit.popupStep->StartTaskAsync({});
        // Gives the popup time to open before a test looks at the stack.
        stack.ui.Step(30);
        return visit;
    }
    // Closes whatever popup is active and then steps the frames, so that the waiting step can
    // notice the closing. There must be an active popup when this is called.
    void CloseTop() {
        stack.manager->ClosePopup(stack.manager->ActivePopup());
        stack.ui.Step(30);
    }
    // Only the run is replaced. The world stays, so the level, the lost levels, the clock and what
    // was saved carry over as they do between two starts of the game.
    void NewSession() { current = &world.Start(); }

    OfferWorld world;
    PopupStack stack;
    // Needs world to be declared above it. The first session thus starts before the constructor
    // body sets level 20, and the steps see that level on the first Return().
    OfferWorld::Run* current = &world.Start();
    MapReturn visit;
    platform::Connection opened;
    std::vector<std::string> sources;
};

}  // namespace

// One story told in order: the start popup, silence in the same session, the reminder, silence
// again without a loss, and the lose popup once. No part can be moved, as each depends on what the
// earlier sessions have already shown.
TEST_F(OfferMapSteps, StartThenNothingInTheSameSessionThenReminderThenLoseOnce) {
    auto& first = Return();
    // The popup is open at this point, yet the step reports no action: showing it has used up this
    // session's turn.
    EXPECT_FALSE(first.popupStep->HasAction()) << "shown this session";
    EXPECT_EQ(stack.Names(), kTraditionalPopup);
    EXPECT_EQ(current->traditional->Source(), "start");
    EXPECT_EQ(sources, std::vector<std::string>{"traditional_start|"});
    EXPECT_FALSE(first.running.isCompleted());
    CloseTop();
    EXPECT_TRUE(first.running.isCompleted());

    // The session is the same and its popup was already shown, so the step completes at once and
    // the stack stays empty.
    auto& again = Return();
    EXPECT_TRUE(again.running.isCompleted());
    EXPECT_EQ(stack.Names(), "");

    // The next game session, 13 hours after the offer's start.
    world.clock->present = current->traditional->StartDate().AddHours(13);
    // The clock is moved before the session begins, so the new run already starts at the later
    // time.
    NewSession();
    EXPECT_FALSE(Return().popupStep->HasAction());
    EXPECT_EQ(current->traditional->Source(), "reminder");
    CloseTop();

    // A later session opens only after a lost level, and once.
    NewSession();
    EXPECT_TRUE(Return().running.isCompleted()) << "no loss yet: nothing";
    NewSession();
    // Set after the session has started, which shows that the loss is looked up on the visit to
    // the map and not only at the game's start.
    world.core->SetLevelFailCount(1);
    auto& lost = Return();
    EXPECT_EQ(current->traditional->Source(), "lose");
    CloseTop();
    EXPECT_TRUE(lost.running.isCompleted());
    EXPECT_EQ(sources.back(), "traditional_lose|");
    // The fail count is still 1, so it is the earlier showing in this session that keeps the lose
    // popup from coming back.
    EXPECT_TRUE(Return().running.isCompleted());
    EXPECT_EQ(stack.Names(), "");
}

// The step has to tell its own popup from others. The second one opens on top without closing the
// first, and its closing must not complete the task; only closing the offer's popup does.
TEST_F(OfferMapSteps, AnotherPopupClosingKeepsTheStepWaiting) {
    auto& visitNow = Return();
    stack.manager->OpenPopupAdditively("Popup_Other");
    stack.ui.Step(30);
    stack.manager->ClosePopup("Popup_Other");
    stack.ui.Step(30);
    EXPECT_FALSE(visitNow.running.isCompleted());
    CloseTop();
    EXPECT_TRUE(visitNow.running.isCompleted());
}

// The purchase comes before the first visit, so even the start popup, which would otherwise be
// due, is left out.
TEST_F(OfferMapSteps, BoughtOfferOpensNothing) {
    world.store->Purchase(TierProduct(1));
    auto& bought = Return();
    EXPECT_FALSE(bought.popupStep->HasAction());
    EXPECT_TRUE(bought.running.isCompleted());
    EXPECT_EQ(stack.Names(), "");
}

// The offer's period runs out under an open popup. The window stays until it is closed, and the
// step must still notice that closing although no offer is active any more.
TEST_F(OfferMapSteps, OfferEndingWhileItsPopupIsOpenEndsTheStep) {
    auto& open = Return();
    world.clock->present = OfferUtc(2027, 2, 1);
    // Called by hand in place of the running countdown; it makes the system look at the new time,
    // which is past the offer's end on 31 January.
    current->system->OnTimerFinished();
    ASSERT_EQ(world.ActiveKey(), "none");
    CloseTop();
    EXPECT_TRUE(open.running.isCompleted());
    // With no offer the availability step asks for one; nothing is in range.
    auto& after = Return();
    EXPECT_TRUE(after.availability->HasAction());
    EXPECT_TRUE(after.running.isCompleted());
}

// The bare stack has no popup in its catalog. A step that waited for a closing here would hold up
// the map for good, so the task must complete inside the call.
TEST_F(OfferMapSteps, PopupThatCannotOpenEndsTheStepAtOnce) {
    PopupStack bare;
    auto step = std::make_shared<OffersSequenceControllerNew>();
    step->Construct(current->sequenceData, current->system, bare.manager, world.core, world.clock);
    EXPECT_TRUE(step->StartTaskAsync({}).isCompleted());
    // A failed opening does not count as shown, so the first popup is still due on a later visit.
    EXPECT_FALSE(current->sequenceData->isPopupShownForAFirstTime());
}

TEST_F(OfferMapSteps, MapButtonShowsWhileTheOfferCanBeBoughtAndGoesWithThePurchase) {
    auto& parent = stack.ui.Rect("offersMapButtonParent");
    auto& button = stack.ui.scene.createGameObject("OffersMapButtonController")
                       .addComponent<ombrix::offers::OffersMapButtonController>();
    // The parent is set before Construct, which builds the button under it right away: the checks
    // below run without a frame being stepped.
    button.offersMapButtonParent = &parent;
    platform::DiContainer scene;
    button.Construct(current->system, scene.instantiator());
    ASSERT_NE(button.button(), nullptr);
    EXPECT_EQ(button.button()->transform().parent(), &parent.transform());
    EXPECT_TRUE(parent.activeSelf());

    // The purchase alone takes the button away and hides its parent, again with no frame in
    // between.
    world.store->Purchase(TierProduct(1));
    EXPECT_EQ(button.button(), nullptr);
    EXPECT_FALSE(parent.activeSelf());

    // A new period of the kind after the bought one shows its button again.
    world.shipped["TraditionalData"] = TraditionalRecordText(2, "2027-01-31 00:00:00", "2027-02-10 00:00:00");
    // On 1 February the bought period is over and the new one, 31 January to 10 February, is
    // running. The finished timer makes the system scan again, and that scan picks up the version
    // 2 text.
    world.clock->present = OfferUtc(2027, 2, 1);
    current->system->OnTimerFinished();
    EXPECT_NE(button.button(), nullptr);
    EXPECT_TRUE(parent.activeSelf());
}

TEST_F(OfferMapSteps, ShippedPopupClosesByItsCloseButton) {
    PopupStack shown;
    shown.catalog->Add(
        ombrix::offers::MakeTraditionalPopup(shown.manager, current->traditional, world.store, current->system));
    auto step = std::make_shared<OffersSequenceControllerNew>();
    step->Construct(current->sequenceData, current->system, shown.manager, world.core, world.clock);
    auto running = step->StartTaskAsync({});
    shown.ui.Step(30);
    auto* window = shown.manager->ActivePopupObjectInScene();
    ASSERT_NE(window, nullptr);
    platform::Button* close = nullptr;
    // Inactive buttons are searched as well, and the button is known only by its object name, so
    // renaming it in the popup fails the check below.
    for (auto* candidate : window->getComponentsInChildren<platform::Button>(true))
        if (candidate->gameObject().name() == "Close") close = candidate;
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    shown.ui.Step(30);
    EXPECT_TRUE(running.isCompleted());
    EXPECT_EQ(shown.Names(), "");
}

}  // namespace velmora_test
