// The joined look of overlays on a real board: overlays that matches can break join only each
// other, and one that leaves makes its former neighbours redraw without it at once.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/slot_layers/Overlay.h"
#include "match3/presentation/seams/OverlaySeams.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// The controller is declared before the seams because members are initialised in that order and
// the seams are built from it.
struct JoinedOverlays : ObstacleBoard {
    // Puts an overlay without a body on the board. It does not join it to the seams, so the test
    // calls Join itself.
    std::shared_ptr<Overlay> PlaceOverlay(int x, int y, int32_t mask) {
        auto overlay = Make<Overlay>("Overlay");
        overlay->SetHitMask(mask);
        field->AddContent(overlay);
        SlotAt(x, y)->AddContent(overlay, false);
        return overlay;
    }
    std::shared_ptr<SeamlessController> controller = std::make_shared<SeamlessController>();
    OverlaySeams seams{controller};
};

TEST_F(JoinedOverlays, OnlyOverlaysOfOneBreakableKindJoinAndALeaverIsDroppedByItsNeighbours) {
    AddRecord<dataholders::OverlayData>();
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        _ _ _
        _ _ _
    )"));
    // (0,0) and (1,0) go by matches, the masks apart from that bit differing; (2,0) and (1,1)
    // do not.
    const auto left = PlaceOverlay(0, 0, 1);
    // Bit 1 decides the kind: it is set in 1 and 7 and clear in 6.
    const auto middle = PlaceOverlay(1, 0, 7);
    const auto right = PlaceOverlay(2, 0, 6);
    const auto above = PlaceOverlay(1, 1, 6);
    for (const auto& overlay : {left, middle, right, above}) seams.Join(*overlay);
    // One refresh after all four have joined, so each overlay's flags take every neighbour into
    // account.
    controller->SetSeamlessLooking();

    ASSERT_TRUE(seams.SidesOf(*left) && seams.SidesOf(*middle) && seams.SidesOf(*right));
    // The third flag is the right side and the fourth the left. The middle overlay touches three
    // others but joins only the left one, as those to its right and above have bit 1 clear.
    EXPECT_EQ(*seams.SidesOf(*left), (SeamlessSideBools{false, false, true, false}));
    EXPECT_EQ(*seams.SidesOf(*middle), (SeamlessSideBools{false, false, false, true}));
    EXPECT_EQ(*seams.SidesOf(*right), (SeamlessSideBools{false, false, false, false}));
    // (1, 1) lies up and to the left of (2, 0), and both have the mask 6.
    EXPECT_TRUE(seams.CrossesOf(*right)->UpLeft) << "the unbreakable pair meet at a corner";

    seams.Leave(*middle);
    // Leaving a second time must change nothing.
    seams.Leave(*middle);
    // An overlay that is not joined has no flags, and the lookup answers null.
    EXPECT_EQ(seams.SidesOf(*middle), nullptr);
    // Nobody has called the controller since the leave, so Leave itself must refresh the
    // neighbours.
    EXPECT_EQ(*seams.SidesOf(*left), SeamlessSideBools{}) << "redrawn at once, without the leaver";
    EXPECT_TRUE(seams.CrossesOf(*right)->UpLeft);
}

// Here the test never calls Join or Leave: the overlays reach the seams through the field's
// context.
TEST_F(JoinedOverlays, PlacedOverlaysJoinOnTheirOwnAndAGoingOneIsDroppedByItsNeighbourAsItLeaves) {
    AddRecord<dataholders::OverlayData>();
    ASSERT_NO_FATAL_FAILURE(Build("_ _"));
    auto shared = std::make_shared<OverlaySeams>(controller);
    // Set before any overlay is placed, so that it is there when they come to join.
    field->fieldContext->SetArgument<IOverlaySeams>(shared);
    std::vector<std::shared_ptr<Overlay>> overlays;
    for (int x = 0; x < 2; ++x) {
        auto overlay = Make<Overlay>("Overlay");
        overlay->SetHitMask(1);
        auto& object = scene->createGameObject("Overlay");
        overlay->SetBody(&object.addComponent<SpaceObject>());
        field->AddContent(overlay);
        SlotAt(x, 0)->AddContent(overlay, false);
        overlays.push_back(overlay);
    }
    ASSERT_NO_FATAL_FAILURE(Frame());
    controller->SetSeamlessLooking();
    ASSERT_TRUE(shared->SidesOf(*overlays[0]) && shared->SidesOf(*overlays[1])) << "both joined once placed";
    EXPECT_TRUE(shared->SidesOf(*overlays[0])->Right);

    SlotAt(1, 0)->Hit(HitOf(1, 0, HitReason::Matching));
    ASSERT_TRUE(overlays[1]->destroying());
    // A hit overlay marked as destroying still occupies its cell, and the seam lasts as long as it
    // does.
    EXPECT_TRUE(shared->SidesOf(*overlays[0])->Right) << "still joined while its neighbour waits to go";
    // Stops on the very frame the cell becomes empty, so the two checks below prove that the seam
    // goes in that frame and not later.
    ASSERT_TRUE(RunUntil([&] { return !SlotAt(1, 0)->GetCurrentContent(); }, 50));
    EXPECT_EQ(shared->SidesOf(*overlays[1]), nullptr);
    EXPECT_FALSE(shared->SidesOf(*overlays[0])->Right) << "the frame its neighbour leaves its cell";
}

}  // namespace
}  // namespace velmora_test
