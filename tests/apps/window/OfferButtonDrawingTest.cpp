// The map's offer button as the window draws it, off-screen: a player past the offers' tutorial
// level sees the traditional offer's badge in its place on the map.
#include <gtest/gtest.h>

#include <cstdlib>

#include "foundation/data/CoreDataModel.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/apps/window/OffScreenGame.h"

namespace velmora_test {
namespace {

struct OfferButtonDrawing : OffScreenGameTest {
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
}

}  // namespace
}  // namespace velmora_test
