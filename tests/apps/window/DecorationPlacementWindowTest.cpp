// Placing a decoration item in the window, off-screen, with clicks as a person makes them: the
// brush button opens the decoration view, a click on an unplaced item opens the item bar with its
// variation pictures, a variation button shows that variation on the item, the confirm pays the
// stars and 2.1 s later the item stays in its variation with the bar gone; with too few stars the
// bar offers the red play button, whose click closes the view and opens the level-play popup; the
// star counter opens the not-enough-stars popup, whose button leads to the level-play popup too.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/map/MapScene.h"
#include "apps/window/WindowGame.h"
#include "decoration/hud/DecorationBarUI.h"
#include "decoration/loader/ConceptLoader.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/scene/DecorationHudRows.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/dialogue/DialogueController.h"
#include "map/menu/MapMenu.h"
#include "map/scene/MapLoadingScreen.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/View.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using platform::Vector2;
using platform::sdl::Rgba;
namespace deco = ombrix::decoration;
using ombrix::decoration::DecorationHud;

bool PlacementPixelNear(Rgba a, int r, int g, int b) {
    return std::abs(a.r - r) <= 14 && std::abs(a.g - g) <= 14 && std::abs(a.b - b) <= 14;
}

struct DecorationPlacementWindow : OffScreenGameTest {
    platform::Scene& Map() { return *Root().Scenes().activeScene(); }
    platform::GameObject& Named(const std::string& name) {
        auto* object = FindNamedObject(*Map().find(DecorationHud::CanvasName), name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }
    void Click(Vector2 pixel) { ClickAt(pixel); }
    std::string StarCounterText() {
        auto* text = Map().find(velmora::app::MapScene::TopBarName)
                         ? Map().find("MapTopBarCanvas")->getComponentInChildren<platform::UIText>(true)
                         : nullptr;
        return text ? text->text : std::string();
    }
    // The map up with its room, its loading screen lifted and no popup over it.
    deco::ConceptController* OpenMap() {
        const auto model = Root().Project().resolve<deco::ConceptDataModel>();
        // Room 1 as it opens, the sofa the decoration tutorial placed taken back: the view's own
        // buttons place the items here.
        model->FillQuestList(5, 0);
        model->ChangeCurrentConceptVariationQuest(1, 0);
        auto* room = WaitForMap();
        WaitFor([&] { return !ombrix::map::MapLoadingScreen::IsUp(Map()); });
        CloseEveryPopup();
        return room;
    }
};

TEST_F(DecorationPlacementWindow, ABrushClickAVariationAndAConfirmPlaceTheItemAndTooFewStarsOfferALevel) {
    auto* room = OpenMap();
    ASSERT_NE(room, nullptr) << "the map shows no room";
    SetStars(2);
    Seconds(0.2f);
    EXPECT_EQ(StarCounterText(), "2");
    auto& sofa = *room->QuestObjects()[0].second;
    auto& lamp = *room->QuestObjects()[1].second;
    ASSERT_EQ(sofa.GetQuest().RequiredStar, 2);

    // The brush opens the view: the home icon, the top bar, the unplaced items' pins.
    auto& brush = Named(DecorationHud::ButtonName);
    Click(CentreOf(brush));
    ASSERT_TRUE(room->OnInspect());
    EXPECT_TRUE(Named("Home").activeSelf());
    EXPECT_TRUE(Named(DecorationHud::TopBarName).activeSelf());
    EXPECT_TRUE(FindNamedObject(sofa.gameObject(), "Pin")->activeSelf()) << "the unplaced sofa's pin";
    Frame();
    EXPECT_TRUE(PlacementPixelNear(PixelAt(CentreOf(brush)), 200, 60, 50)) << "the home icon's roof is drawn";
    EXPECT_TRUE(
        PlacementPixelNear(PixelAt(CentreOf(Named(DecorationHud::TopBarName)) + Vector2{-300.0f, 0.0f}), 89, 56, 128))
        << "the top bar is drawn";

    // The sofa opens the bar with its pictures; variation 2 shows on it.
    Click(PixelOfWorld(sofa.transform().position()));
    auto& bar = Named(DecorationHud::ItemBarName);
    ASSERT_TRUE(bar.activeSelf()) << "the item bar opens";
    auto* strip = bar.getComponentInChildren<deco::DecorationBarUI>(true);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->variationImages[1]->sprite.name, "Room1_Sofa_2");
    EXPECT_TRUE(Named(DecorationHud::ConfirmName).activeSelf());
    EXPECT_FALSE(Named(DecorationHud::PlayName).activeSelf());
    Click(CentreOf(Named("Variation2")));
    Seconds(0.5f);
    EXPECT_EQ(sofa.CurrentVariationIndex(), 2);
    const Rgba chosen = PixelAtWorld(sofa.transform().position());
    EXPECT_TRUE(PlacementPixelNear(chosen, 84, 140, 196)) << "variation 2 is drawn on the sofa";

    Click(CentreOf(Named(DecorationHud::ConfirmName)));
    EXPECT_FALSE(bar.activeSelf()) << "the bar hides at once";
    Frame();
    EXPECT_EQ(StarCounterText(), "0") << "the counter lowered by the price";
    Seconds(2.3f);
    EXPECT_EQ(Root().Project().resolve<deco::ConceptDataModel>()->Concepts()[0].List[0], 2);
    EXPECT_FALSE(bar.activeSelf());
    EXPECT_TRUE(room->OnInspect()) << "the view stays open";
    // The first placement plays the room's dialogue of one placed item, which the player skips.
    const auto stack = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    auto* dialogueWindow = stack->ActivePopupObjectInScene();
    auto* dialogue = dialogueWindow
                         ? dialogueWindow->getComponentInChildren<ombrix::map::dialogue::DialogueController>(true)
                         : nullptr;
    ASSERT_NE(dialogue, nullptr) << "no dialogue after the first placement";
    ASSERT_TRUE(dialogue->CurrentLine().has_value());
    EXPECT_EQ(dialogue->CurrentLine()->Text, "DLG_1.1.1");
    dialogue->EndDialogue();
    for (int i = 0; i < 600 && !stack->PopupStack().empty(); ++i) Frame();
    Seconds(0.5f);
    EXPECT_TRUE(PlacementPixelNear(PixelAtWorld(sofa.transform().position()), 84, 140, 196))
        << "the sofa stays in variation 2";

    // The lamp costs 3 with none left: the red play button.
    Click(PixelOfWorld(lamp.transform().position()));
    ASSERT_TRUE(bar.activeSelf());
    auto& play = Named(DecorationHud::PlayName);
    EXPECT_TRUE(play.activeSelf());
    EXPECT_FALSE(Named(DecorationHud::ConfirmName).activeSelf());
    Frame();
    EXPECT_TRUE(PlacementPixelNear(PixelAt(CentreOf(play) + Vector2{-75.0f, 0.0f}), 224, 51, 56)) << "drawn red";
    Click(CentreOf(play));
    EXPECT_FALSE(room->OnInspect()) << "the view closes";
    EXPECT_FALSE(bar.activeSelf());
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    bool levelPlay = false;
    for (int i = 0; i < 600 && !levelPlay; ++i) {
        Frame();
        const auto top = popups->ActivePopup();
        levelPlay = top && top->name() == "Popup_LevelPlay";
    }
    EXPECT_TRUE(levelPlay) << "the level-play popup opens";
    // Under the popup's dimming the button shows its brush again.
    EXPECT_TRUE(Named("Brush").activeSelf());
    EXPECT_FALSE(Named("Home").activeSelf());
}

TEST_F(DecorationPlacementWindow, TheStarCounterOpensTheNotEnoughStarsPopupWhoseContinueOpensTheLevelPlay) {
    ASSERT_NE(OpenMap(), nullptr) << "the map shows no room";
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    auto* counter =
        FindNamedObject(*Map().find(velmora::app::MapScene::TopBarName), velmora::app::MapScene::StarCounterName);
    ASSERT_NE(counter, nullptr);
    Click(CentreOf(*counter));
    Seconds(1.0f);
    auto top = popups->ActivePopup();
    ASSERT_TRUE(top && top->name() == "Popup_NotEnoughStar") << "the star counter opens the popup";
    auto* window = top->ObjectInScene.get();
    ASSERT_NE(window, nullptr);
    auto* go = FindNamedObject(*window, "Continue");
    ASSERT_NE(go, nullptr);
    EXPECT_TRUE(PlacementPixelNear(PixelAt(CentreOf(*go) + Vector2{-100.0f, 0.0f}), 224, 51, 56))
        << "its button is drawn";
    Click(CentreOf(*go));
    bool levelPlay = false;
    for (int i = 0; i < 600 && !levelPlay; ++i) {
        Frame();
        top = popups->ActivePopup();
        levelPlay = top && top->name() == "Popup_LevelPlay";
    }
    EXPECT_TRUE(levelPlay) << "the level-play popup follows the close";
    EXPECT_FALSE(popups->IsPopupInStack(popups->GetPopupWithGiveName("Popup_NotEnoughStar")));
    // The map's step run, cancelled by that popup, ends on the next frames.
    Seconds(0.5f);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// A drawn rectangle of an object (its Image), in screen pixels: x0, y0 lower-left, x1, y1 upper-right.
struct DrawnRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool found = false;
    bool Overlaps(const DrawnRect& other) const {
        return x0 < other.x1 - 0.5f && other.x0 < x1 - 0.5f && y0 < other.y1 - 0.5f && other.y0 < y1 - 0.5f;
    }
};

DrawnRect DrawnImage(const platform::CanvasDrawList& list, const std::string& name) {
    DrawnRect rect;
    for (const auto& item : list)
        if (item.kind == platform::CanvasDrawKind::Image && item.object && item.object->name() == name) {
            rect = {item.corners[0].x, item.corners[0].y, item.corners[2].x, item.corners[2].y, true};
            break;
        }
    return rect;
}

// The decoration view in the 640 x 800 window, read from the canvas draw list: the room list's
// button stands clear of the view's top bar, the item bar above the bottom menu, and the
// play-a-level button that stands in for the confirm when the stars are short shows its caption
// inside it.
TEST_F(DecorationPlacementWindow, TheViewsBarsAndButtonsStandClearOfEachOtherWithTheirCaptionsInTheWindow) {
    auto* room = OpenMap();
    ASSERT_NE(room, nullptr) << "the map shows no room";
    SetStars(0);
    Click(CentreOf(Named(DecorationHud::ButtonName)));
    ASSERT_TRUE(room->OnInspect());
    auto& lamp = *room->QuestObjects()[1].second;
    Click(PixelOfWorld(lamp.transform().position()));
    ASSERT_TRUE(Named(DecorationHud::ItemBarName).activeSelf());
    ASSERT_TRUE(Named(DecorationHud::PlayName).activeSelf());
    Frame();
    EXPECT_EQ(game->display().width(), 640);
    EXPECT_EQ(game->display().height(), 800);

    const auto list = platform::CanvasSystem::BuildDrawList(Map());
    const DrawnRect rooms = DrawnImage(list, "RoomListButton");
    const DrawnRect topBar = DrawnImage(list, DecorationHud::TopBarName);
    const DrawnRect itemBar = DrawnImage(list, DecorationHud::ItemBarName);
    const DrawnRect bottomMenu = DrawnImage(list, ombrix::map::menu::MapMenu::BottomBarName);
    const DrawnRect play = DrawnImage(list, DecorationHud::PlayName);
    ASSERT_TRUE(rooms.found && topBar.found && itemBar.found && bottomMenu.found && play.found);
    EXPECT_FALSE(rooms.Overlaps(topBar)) << "the Rooms button covers the decoration top bar";
    EXPECT_FALSE(itemBar.Overlaps(bottomMenu)) << "the item bar is drawn under the bottom menu";
    bool caption = false;
    for (const auto& item : list)
        if (item.kind == platform::CanvasDrawKind::Text && item.text == "Play" && item.fontSize > 0.0f) {
            const DrawnRect text{item.corners[0].x, item.corners[0].y, item.corners[2].x, item.corners[2].y, true};
            caption = caption || (text.x1 - text.x0 > 1.0f && text.y1 - text.y0 > 1.0f && text.x0 >= play.x0 - 0.5f &&
                                  text.x1 <= play.x1 + 0.5f && text.y0 >= play.y0 - 0.5f && text.y1 <= play.y1 + 0.5f);
        }
    EXPECT_TRUE(caption) << "the play-a-level button shows no caption";
}

}  // namespace
}  // namespace velmora_test
