// Cross-promotion as the window draws it, off-screen: inside the first level range the map shows
// the first game's button, a click opens "Popup_CrossPromo" drawn with that game's card, header
// and slogan, and "Do not show again" closes it and takes the button away at once.
#include <gtest/gtest.h>

#include <string>

#include "foundation/data/CoreDataModel.h"
#include "map/sequence/MapSequenceController.h"
#include "offers/cross_promo/CrossPromoData.h"
#include "offers/cross_promo/CrossPromoViews.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace cp = ombrix::offers::crosspromo;

struct CrossPromoDrawing : OffScreenGameTest {
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        return Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    }
    platform::GameObject* CrossPromoWindow() {
        const auto top = Popups()->ActivePopup();
        return top && top->name() == cp::CrossPromoDataController::PopupName ? top->ObjectInScene.get() : nullptr;
    }
    // A point of a canvas object's rectangle, as shares of its width and height from its lower
    // left, in renderer pixels (top-left origin).
    platform::Vector2 PointIn(platform::GameObject& object, float across, float up) {
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const float height = static_cast<float>(game->display().height());
        return {corners[0].x + (corners[2].x - corners[0].x) * across,
                height - (corners[0].y + (corners[1].y - corners[0].y) * up)};
    }
    std::string DrawnText(const platform::CanvasDrawList& list, const platform::GameObject& object) const {
        for (const auto& item : list)
            if (item.object == &object && item.kind == platform::CanvasDrawKind::Text) return item.text;
        return {};
    }
};

TEST_F(CrossPromoDrawing, TheMapButtonOpensThePopupAndDoNotShowAgainTakesBothAway) {
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(15);
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    // The map's run offers what the player meets at level 15 (the daily event among them): the
    // player closes each until the run has ended.
    const auto running = [&] {
        const auto controller = Root().SceneContainer()->tryResolve<ombrix::map::sequence::MapSequenceController>();
        return controller && controller->IsRunning();
    };
    ASSERT_TRUE(WaitFor([&] {
        CloseEveryPopup();
        return !running() && Popups()->PopupStack().empty();
    })) << "the map's run did not end";
    auto* button = Root().Scenes().activeScene()->find(cp::CrossPromoMapRow::MapButtonName);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->activeInHierarchy()) << "level 15 lies in the first range";
    auto* card = FindNamedObject(*button, "LanternbayMapButtonBg(Clone)");
    ASSERT_NE(card, nullptr) << "the first game's card";
    Frame();
    // The card's own blue (0.16, 0.32, 0.55), low on its left where no caption lies.
    const auto colour = PixelAt(PointIn(*card, 0.08f, 0.15f));
    EXPECT_NEAR(colour.r, 41, 16);
    EXPECT_NEAR(colour.g, 82, 16);
    EXPECT_NEAR(colour.b, 140, 16);

    ClickAt(CentreOf(*button));
    ASSERT_TRUE(WaitFor([&] { return CrossPromoWindow() != nullptr; })) << "the button opened no popup";
    Seconds(1.0f);
    ASSERT_NE(CrossPromoWindow(), nullptr) << "the popup did not stay";
    auto& window = *CrossPromoWindow();
    const auto list = platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene());
    EXPECT_NE(FindNamedObject(window, "LanternbayPopupBg(Clone)"), nullptr);
    EXPECT_EQ(DrawnText(list, *FindNamedObject(window, "Header")), "Lanternbay Solitaire");
    EXPECT_EQ(DrawnText(list, *FindNamedObject(window, "Slogan")), "Calm card games by the harbour lights.");
    EXPECT_EQ(DrawnText(list, *FindNamedObject(*FindNamedObject(window, "Get"), "Label")), "GET");

    auto* never = FindNamedObject(window, "DoNotShowAgain");
    ASSERT_NE(never, nullptr);
    ClickAt(CentreOf(*never));
    EXPECT_TRUE(WaitFor([&] { return CrossPromoWindow() == nullptr; })) << "the popup stayed";
    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_TRUE(Root().Project().resolve<cp::CrossPromoDataModel>()->DoNotShowAgain());
}

}  // namespace
}  // namespace velmora_test
