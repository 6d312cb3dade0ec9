// The growing and buy-one-get-two offers' popups as the window draws them, off-screen, reached the
// way a player reaches them: the active offer's badge on the map, then a tap on it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/system/ActiveOfferHolder.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

// Each test goes through OpenFromTheBadge, which sets the level and the offer kind, brings up the
// map, clicks the badge and hands back the popup's root object. The tests then look up named
// objects under that root and pass them to TextDrawnOn or Drawn, which search a newly built draw
// list, so a check covers what is drawn and not just what exists. Clicks on locked controls are
// judged by the triggers their lock's Animator has recorded.
struct OfferPopupsDrawing : OffScreenGameTest {
    // Matches by object identity and returns the first text item's string as a copy, since the
    // draw list lives only for the loop. An empty optional means no text was drawn on that object,
    // which differs from text that is drawn but empty.
    std::optional<std::string> TextDrawnOn(const platform::GameObject& object) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.object == &object && item.kind == platform::CanvasDrawKind::Text) return item.text;
        return std::nullopt;
    }
    // An item of whatever kind counts, but only on this very object: something drawn on a child
    // does not make its parent drawn.
    bool Drawn(const platform::GameObject& object) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.object == &object) return true;
        return false;
    }
    // The kind made the offer, the map up, and a tap on the offer's badge: the popup on top.
    platform::GameObject* OpenFromTheBadge(const std::string& kind, const std::string& popupName) {
        // Level and offer are both set before the map is waited for, so the map comes up with them
        // already in place.
        Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
        Root().Project().resolve<ombrix::offers::ActiveOfferHolder>()->SetOfferViaTestPopup(kind);
        if (!WaitForMap()) return nullptr;
        CloseEveryPopup();
        auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
        // Exactly one child is required, so child(0) below can only be the one badge; an empty
        // place or a second button ends in nullptr.
        if (!place || place->childCount() != 1) return nullptr;
        Frame();
        ClickAt(CentreOf(place->child(0)));
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        // The name alone is not enough: ObjectInScene must be set too, because it is what gets
        // returned below.
        if (!WaitFor([&] {
                const auto top = popups->ActivePopup();
                return top && top->name() == popupName && top->ObjectInScene;
            }))
            return nullptr;
        Seconds(1.0f);
        // The pointer is borrowed from the popup, so callers use it only while that popup stays
        // open.
        return popups->ActivePopup()->ObjectInScene.get();
    }
    platform::LogCapture log;
};

TEST_F(OfferPopupsDrawing, TheGrowingPopupDrawsItsLadderAndALockedStepShakesItsLock) {
    auto* window = OpenFromTheBadge(ombrix::offers::GrowingController::OfferType, "Popup_LiveOpsOffers_GrowingOffer");
    ASSERT_NE(window, nullptr) << "the badge did not open the growing popup";
    auto* timer = FindActiveNamedObject(*window, "Timer");
    ASSERT_NE(timer, nullptr);
    const auto time = TextDrawnOn(timer->getComponentInChildren<platform::UIText>()->gameObject());
    ASSERT_TRUE(time.has_value());
    EXPECT_NE(time->find("d "), std::string::npos) << "five days left read in days and hours: " << *time;

    auto* first = FindActiveNamedObject(*window, "Step0");
    auto* third = FindActiveNamedObject(*window, "Step2");
    ASSERT_TRUE(first && third);
    // Searched under Step0 rather than the window, because other steps have a Buy of their own.
    auto* firstBuy = FindActiveNamedObject(*first, "Buy");
    ASSERT_NE(firstBuy, nullptr);
    // The draw list ties text to the object holding the UIText, so that object is looked up, not
    // the button.
    const auto price = TextDrawnOn(firstBuy->getComponentInChildren<platform::UIText>()->gameObject());
    ASSERT_TRUE(price.has_value());
    EXPECT_NE(price->find_first_of("0123456789"), std::string::npos) << "the step's price: " << *price;
    EXPECT_TRUE(Drawn(*FindActiveNamedObject(*first, "CurrentStepParticle")));
    auto* lock = FindActiveNamedObject(*third, "Lock");
    ASSERT_NE(lock, nullptr) << "a step not reached is locked";
    EXPECT_TRUE(Drawn(*lock));
    EXPECT_EQ(FindActiveNamedObject(*first, "Lock"), nullptr);

    ClickAt(CentreOf(*FindActiveNamedObject(*third, "Buy")));
    Frame();
    // The whole record is compared, so a second shake or another trigger before it would fail as
    // well.
    EXPECT_EQ(lock->getComponent<platform::Animator>()->triggerRecord(), std::vector<std::string>{"LockShake"});
    EXPECT_EQ(Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>()->ActivePopup()->name(),
              "Popup_LiveOpsOffers_GrowingOffer")
        << "a locked step buys nothing";
}

TEST_F(OfferPopupsDrawing, TheBuyOneGetTwoPopupDrawsItsStepsAndTheFreeClaimShakesTheLockBeforeThePurchase) {
    auto* window =
        OpenFromTheBadge(ombrix::offers::BuyOneGetTwoController::OfferType, "Popup_LiveOpsOffers_BuyOneGetTwo");
    ASSERT_NE(window, nullptr) << "the badge did not open the buy-one-get-two popup";
    auto* paid = FindActiveNamedObject(*window, "PaidStep");
    ASSERT_NE(paid, nullptr);
    auto* buy = FindActiveNamedObject(*paid, "Buy");
    ASSERT_NE(buy, nullptr);
    const auto price = TextDrawnOn(buy->getComponentInChildren<platform::UIText>()->gameObject());
    ASSERT_TRUE(price.has_value());
    EXPECT_NE(price->find_first_of("0123456789"), std::string::npos) << *price;
    auto* reward = FindActiveNamedObject(*paid, "Reward0");
    ASSERT_NE(reward, nullptr) << "the paid package's first reward";
    // Count is passed directly, so the text has to be drawn on that object itself.
    const auto count = TextDrawnOn(*FindActiveNamedObject(*reward, "Count"));
    ASSERT_TRUE(count.has_value());
    EXPECT_NE(count->find_first_of("0123456789"), std::string::npos) << *count;

    auto* lock = FindActiveNamedObject(*window, "Lock");
    ASSERT_NE(lock, nullptr) << "the free steps are locked before the purchase";
    EXPECT_TRUE(Drawn(*lock));
    auto* close = FindActiveNamedObject(*window, "Close");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(Drawn(*close));
    auto* claim = FindActiveNamedObject(*window, "FreeClaim");
    ASSERT_NE(claim, nullptr);
    // Nothing has been bought at this point, so the claim meets the lock.
    ClickAt(CentreOf(*claim));
    Frame();
    EXPECT_EQ(lock->getComponent<platform::Animator>()->triggerRecord(), std::vector<std::string>{"LockShake"});
}

}  // namespace
}  // namespace velmora_test
