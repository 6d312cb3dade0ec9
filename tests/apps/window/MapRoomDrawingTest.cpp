// The map scene as the window draws it, off-screen: the current room behind the map's interface
// with its placed item in its chosen variation, and a tap on an unplaced item drawing its faint
// hint where the wall was.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "apps/window/WindowGame.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/preview/ConceptPlayerInputListener.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "tests/apps/window/OffScreenGame.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

namespace velmora_test {
namespace {

using platform::sdl::Rgba;
namespace deco = ombrix::decoration;

bool MapRoomNear(Rgba a, int r, int g, int b) {
    return std::abs(a.r - r) <= 14 && std::abs(a.g - g) <= 14 && std::abs(a.b - b) <= 14;
}

struct MapRoomDrawing : OffScreenGameTest {
    platform::LogCapture log;
};

TEST_F(MapRoomDrawing, TheRoomShowsItsPlacedItemAndATapDrawsTheHintOfAnUnplacedOne) {
    // The sofa placed in variation 2 before the map is first shown.
    const auto model = Root().Project().resolve<deco::ConceptDataModel>();
    model->FillQuestList(5, 0);
    model->ChangeCurrentConceptVariationQuest(1, 2);
    auto* room = WaitForMap();
    ASSERT_NE(room, nullptr) << "the map shows no room";
    for (int i = 0; i < 120; ++i) Frame();
    auto& sofa = *room->QuestObjects()[0].second;
    auto& lamp = *room->QuestObjects()[1].second;
    // The variation colours of the room's art: 2 is blue; the wall behind is cream.
    EXPECT_TRUE(MapRoomNear(PixelAtWorld(sofa.transform().position()), 84, 140, 196)) << "the sofa in variation 2";
    const Rgba wall = PixelAtWorld(lamp.transform().position());
    EXPECT_TRUE(MapRoomNear(wall, 238, 222, 196)) << "the unplaced lamp leaves the wall";

    const auto listener = Root().SceneContainer()->resolve<deco::ConceptPlayerInputListener>();
    const auto camera = Root().SceneContainer()->resolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    const auto screen = camera->GetMainCamera()->WorldToScreenPoint(lamp.transform().position());
    EXPECT_EQ(listener->DecorationRaycastAt(screen, false), &lamp);
    for (int i = 0; i < 30; ++i) Frame();
    const Rgba hint = PixelAtWorld(lamp.transform().position());
    EXPECT_FALSE(MapRoomNear(hint, wall.r, wall.g, wall.b)) << "the lamp's hint is drawn over the wall";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Concept with index"), 0u);
}

}  // namespace
}  // namespace velmora_test
