// The map's offer button as the window draws it, off-screen: a player past the offers' tutorial
// level sees the traditional offer's badge in its place on the map, its countdown under it, and a tap on it brings up
// the offer's popup with the tier's price on its buy button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "foundation/data/CoreDataModel.h"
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

struct OfferButtonDrawing : OffScreenGameTest {
    OfferButtonDrawing() { options.utcNowUnixSeconds = TraditionalOfferMonthDay; }
    // The text drawn for that object this frame, or none.
    std::optional<std::string> TextDrawnOn(const platform::GameObject& object) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*Root().Scenes().activeScene()))
            if (item.object == &object && item.kind == platform::CanvasDrawKind::Text) return item.text;
        return std::nullopt;
    }
    platform::LogCapture log;
};

TEST_F(OfferButtonDrawing, TheMapDrawsTheOfferBadgeInItsPlace) {
    Root().Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(13);
    ASSERT_NE(WaitForMap(), nullptr) << "the map did not come up";
    CloseEveryPopup();
    auto* place = Root().Scenes().activeScene()->find("offersMapButtonParent");
    ASSERT_NE(place, nullptr);
    ASSERT_TRUE(place->activeInHierarchy());
    ASSERT_EQ(place->childCount(), 1u);
    auto& badge = place->child(0);
    Frame();
    const auto colour = PixelAt(CentreOf(badge));
    // The badge's own colour (0.85, 0.3, 0.45).
    EXPECT_NEAR(colour.r, 217, 14);
    EXPECT_NEAR(colour.g, 77, 14);
    EXPECT_NEAR(colour.b, 115, 14);

    // Its countdown under it, ticking, and a tap on it opens the offer's popup.
    platform::GameObject* timer = nullptr;
    for (size_t i = 0; i < badge.childCount(); ++i)
        if (badge.child(i).name() == "Timer") timer = &badge.child(i);
    ASSERT_NE(timer, nullptr);
    const auto shown = TextDrawnOn(*timer);
    ASSERT_TRUE(shown.has_value());
    // A month-long offer reads in days and hours ("30d 23h").
    EXPECT_NE(shown->find_first_of("0123456789"), std::string::npos) << *shown;
    ClickAt(CentreOf(badge));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto top = popups->ActivePopup();
        return top && top->name() == "Popup_LiveOpsOffers_Traditional" && top->ObjectInScene;
    }));
    Seconds(1.0f);
    auto* buy = FindActiveNamedObject(*popups->ActivePopup()->ObjectInScene, "Buy");
    ASSERT_NE(buy, nullptr);
    const auto price = TextDrawnOn(buy->getComponentInChildren<platform::UIText>()->gameObject());
    ASSERT_TRUE(price.has_value());
    EXPECT_NE(*price, "Buy") << "the buy button shows the tier's price";
    EXPECT_NE(price->find_first_of("0123456789"), std::string::npos) << *price;
}

}  // namespace
}  // namespace velmora_test
