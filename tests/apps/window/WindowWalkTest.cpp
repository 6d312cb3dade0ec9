// A new player's walk through the window by clicks on drawn places only, with no store and no
// ads: the map, its dialogue and decoration walk-through, a second item placed in the decoration
// view, the store page (opened with the view on) whose buy answers "no connection", the events
// page, the map's settings, the map again and level 1 through the level-play popup. A picture of
// each screen is kept in "walk" beside the test program for a reviewer.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/map/MapLevelEntry.h"
#include "apps/window/WindowGame.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/scene/DecorationHudRows.h"
#include "decoration/screens/DecorationScreenPopups.h"
#include "decoration/screens/MapSettingsScreens.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "map/dialogue/DialogueScreen.h"
#include "map/tutorials/MapTutorialPopup.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SdlSession.h"
#include "store/InAppBuyButtonListener.h"
#include "tests/apps/window/MatchingSwap.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using ombrix::decoration::DecorationHud;
using platform::Vector2;
using platform::Vector3;
namespace m3 = ombrix::gameplay::match3;

struct WindowWalk : OffScreenGameTest {
    // A new player's game, opened on the map as the window opens it.
    void SetUp() override {
        // A window of its own, as a player's: the board reads the mouse of a window.
        session = std::make_unique<platform::sdl::SdlSession>(true);
        if (!session->ok()) GTEST_SKIP() << session->error();
        std::string reason;
        auto display = platform::sdl::Display::OpenWindow("Velmora walk", velmora::window::windowWidth,
                                                          velmora::window::windowHeight, reason);
        ASSERT_TRUE(display) << reason;
        velmora::app::GameOptions options;
        options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
        game = std::make_unique<velmora::window::WindowGame>(options, std::move(display),
                                                             velmora::window::WindowGame::Player::Person);
        ASSERT_TRUE(game->LoadToMap()) << game->error();
        pictures = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "walk";
        std::filesystem::create_directories(pictures);
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        auto* container = Root().SceneContainer();
        return container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    }
    std::string Top() {
        const auto popups = Popups();
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top ? top->name() : std::string();
    }
    // An active part of the popup on top, by its name.
    platform::GameObject* TopPart(const std::string& name) {
        const auto popups = Popups();
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top && top->ObjectInScene ? FindActiveNamedObject(*top->ObjectInScene, name) : nullptr;
    }
    // An active object of the scene the game shows, by its name.
    platform::GameObject* InScene(const std::string& name) {
        auto* scene = Root().Scenes().activeScene();
        return scene ? FindActiveNamedObject(*scene, name) : nullptr;
    }
    // Waits for the dialogue and reads its lines to the end by clicks on its next-line button.
    void ReadTheDialogue(const std::string& picture) {
        ASSERT_TRUE(WaitFor([&] { return Top() == "Screen_Dialogue"; })) << "no dialogue for " << picture;
        Seconds(1.0f);
        Shot(picture);
        for (int i = 0; i < 60 && Top() == "Screen_Dialogue"; ++i) {
            if (auto* next = TopPart(ombrix::map::dialogue::DialogueScreenParts::Next)) ClickAt(CentreOf(*next));
            Seconds(0.6f);
        }
        ASSERT_NE(Top(), "Screen_Dialogue") << "the dialogue's clicks never end it";
    }
    // The map's level button, then the level-play popup's Play: the level's board comes up.
    void PlayFromTheMap(const std::string& picture) {
        auto* level = InScene(velmora::app::MapLevelEntry::PlayButtonName);
        ASSERT_NE(level, nullptr) << "no level button on the map";
        ClickAt(CentreOf(*level));
        ASSERT_TRUE(WaitFor([&] { return Top() == velmora::app::MapLevelEntry::LevelPlayPopup; }));
        Seconds(1.0f);
        Shot(picture + "_popup");
        auto* play = TopPart(ombrix::systems::levels::LevelEntryScreenParts::Button);
        ASSERT_NE(play, nullptr);
        ClickAt(CentreOf(*play));
        ASSERT_TRUE(WaitFor([&] { return game->game().board() != nullptr && Root().InGameScene() && !CoverOn(); }))
            << "the level does not start";
    }
    int64_t StarsHeld() {
        const auto player = Root().Project().resolve<ombrix::data::PlayerData>();
        const auto stars = (*player->consumableData())["MetaCurrency"];
        return stars ? stars->amount() : 0;
    }
    // The first buy button shown on the active scene's store page.
    platform::GameObject* FirstActiveBuyButton() {
        auto* scene = Root().Scenes().activeScene();
        for (size_t i = 0; scene && i < scene->rootCount(); ++i)
            for (auto* buy : scene->root(i).getComponentsInChildren<ombrix::store::InAppBuyButtonListener>())
                if (buy->gameObject().activeInHierarchy()) return &buy->gameObject();
        return nullptr;
    }
    m3::Field& Board() { return *game->game().board(); }
    int MovesLeft() { return game->game().space()->context()->Get<m3::LevelMovements>()->movesLeft; }
    // Whether the board stands still and waits for the player's swap.
    bool WaitsForTurn() {
        using State = m3::LevelGameplay::State;
        const auto* board = game->game().board();
        if (!board || !board->gameplay) return false;
        const State state = board->gameplay->state();
        return m3::HasFlag(state, State::Playing | State::WaitTurn) &&
               !m3::HasAnyFlag(state, State::Swapping | State::LevelComplete | State::LevelFailed) &&
               board->gameplay->IsSettled();
    }
    // Where a slot's centre is drawn, in renderer pixels.
    Vector2 PixelOfSlot(const m3::Slot& slot) {
        const Vector2 at = slot.position();
        return game->view().ToPixel(Board().root->TransformPoint(Vector3(at.x, at.y, 0.0f)));
    }
    // A person's mouse drag from one slot's drawn centre to the other's: a press, a few moves a
    // frame apart, a release, the window's events read every frame.
    void Drag(const m3::Slot& from, const m3::Slot& to) {
        const Vector2 start = PixelOfSlot(from);
        const Vector2 end = PixelOfSlot(to);
        const auto push = [&](Uint32 type, Vector2 pixel) {
            SDL_Event event{};
            event.type = type;
            if (type == SDL_MOUSEMOTION) {
                event.motion.x = static_cast<Sint32>(std::lround(pixel.x));
                event.motion.y = static_cast<Sint32>(std::lround(pixel.y));
                event.motion.state = SDL_BUTTON_LMASK;
            } else {
                event.button.button = SDL_BUTTON_LEFT;
                event.button.x = static_cast<Sint32>(std::lround(pixel.x));
                event.button.y = static_cast<Sint32>(std::lround(pixel.y));
            }
            SDL_PushEvent(&event);
            game->PollEvents();
            Frame();
        };
        push(SDL_MOUSEBUTTONDOWN, start);
        constexpr int moves = 4;
        for (int i = 1; i <= moves; ++i)
            push(SDL_MOUSEMOTION, start + (end - start) * (static_cast<float>(i) / static_cast<float>(moves)));
        push(SDL_MOUSEBUTTONUP, end);
    }
    // The map's opening by clicks: the dialogue, the decoration walk-through's sofa placed, the
    // dialogue it plays.
    void WalkThroughTheOpening() {
        ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("dialogue"));
        ASSERT_TRUE(WaitFor([&] { return Top() == ombrix::decoration::DecorationScreenNames::DecorationTutorial; }));
        Seconds(1.0f);
        Shot("decoration_tutorial");
        auto* select = TopPart(ombrix::decoration::DecorationScreenParts::SelectQuest);
        ASSERT_NE(select, nullptr);
        ClickAt(CentreOf(*select));
        Seconds(1.0f);
        Shot("tutorial_item_bar");
        auto* place = InScene(DecorationHud::ConfirmName);
        ASSERT_NE(place, nullptr) << "the walk-through opens no item bar";
        ClickAt(CentreOf(*place));
        // The first item placed plays the room's next dialogue.
        ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("placed_dialogue"));
    }
    // A matching swap of two chips the board lets a touch take now (a walk-through opens only
    // the cells it teaches), as a person sees it: the first, none when there is none.
    std::optional<MatchingSlots> OpenMatchingSwap() {
        for (const auto& swap : MatchingSwapsOn(Board()))
            if (Board().IsInteractable(*swap.first) && Board().IsInteractable(*swap.second)) return swap;
        return std::nullopt;
    }
    void Shot(const std::string& name) {
        Frame();
        const auto file = pictures / (std::to_string(++shots) + "_" + name + ".png");
        EXPECT_TRUE(game->display().ReadBack().SavePng(file)) << file;
    }

    // No store and no ads, as shipped: a buy answers "no connection".
    ScopedSetting noStore{"VELMORA_STORE_PURCHASES", "none"};
    ScopedSetting noAds{"VELMORA_ADS_REWARDED", "none"};
    TempDataFolder data;
    std::filesystem::path pictures;
    int shots = 0;
};

TEST_F(WindowWalk, ANewPlayerWalksTheWholeGameByClicks) {
    // The map opens on the room's dialogue, read to the end by clicks, and the decoration
    // walk-through, whose button opens the sofa's item bar and whose confirm places it.
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheOpening());
    // The view after the walk-through: the brush opens it; a click on the lamp's pin opens its
    // bar, Place pays its stars and the room shows it placed.
    auto* room = MapRoom();
    ASSERT_NE(room, nullptr);
    SetStars(8);
    Seconds(1.0f);
    Shot("map_after_tutorial");
    auto* brush = InScene(DecorationHud::ButtonName);
    ASSERT_NE(brush, nullptr);
    ClickAt(CentreOf(*brush));
    Seconds(0.5f);
    ASSERT_TRUE(room->OnInspect()) << "the brush opens no decoration view";
    Shot("decoration_view");
    auto& lamp = *room->QuestObjects()[1].second;
    const int price = lamp.GetQuest().RequiredStar;
    ClickAt(PixelOfWorld(lamp.transform().position()));
    Seconds(0.5f);
    Shot("lamp_item_bar");
    auto* variation = InScene("Variation2");
    ASSERT_NE(variation, nullptr) << "the lamp's bar shows no variations";
    ClickAt(CentreOf(*variation));
    Seconds(0.5f);
    auto* placeLamp = InScene(DecorationHud::ConfirmName);
    ASSERT_NE(placeLamp, nullptr) << "a click on the lamp's pin opens no item bar with Place";
    ClickAt(CentreOf(*placeLamp));
    Seconds(2.5f);
    EXPECT_TRUE(lamp.IsQuestCompleted()) << "Place leaves the lamp unplaced";
    EXPECT_EQ(StarsHeld(), 8 - price) << "the stars do not drop by the lamp's price";
    if (Top() == "Screen_Dialogue") ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("lamp_dialogue"));
    Shot("lamp_placed");

    // The store page with the view still open: a buy button answers (no store: "no connection").
    ASSERT_TRUE(room->OnInspect());
    ClickAt(CentreOf(*InScene("Store")));
    Seconds(1.5f);
    Shot("store_page");
    EXPECT_FALSE(room->OnInspect()) << "the view stays open over the store page";
    auto* buy = FirstActiveBuyButton();
    ASSERT_NE(buy, nullptr) << "the store page shows no buy button";
    ClickAt(CentreOf(*buy));
    ASSERT_TRUE(WaitFor([&] { return Top() == "Popup_NoConnection"; }, 120)) << "the store's buy answers nothing";
    Shot("store_no_connection");
    ClickAt(CentreOf(*TopPart(ombrix::systems::levels::LevelEntryScreenParts::Button)));
    ASSERT_TRUE(WaitFor([&] { return Top().empty(); }, 120)) << "the notice's OK leaves it open";

    // The events page, the map's settings, and the map again.
    ClickAt(CentreOf(*InScene("Events")));
    Seconds(1.5f);
    Shot("events_page");
    ClickAt(CentreOf(*InScene("Map")));
    Seconds(1.5f);
    auto* settings = InScene(ombrix::decoration::MapSettingsParts::Button);
    ASSERT_NE(settings, nullptr);
    ClickAt(CentreOf(*settings));
    ASSERT_TRUE(WaitFor([&] { return Top() == "Popup_SettingsMap"; }, 120)) << "the settings button opens nothing";
    Seconds(0.5f);
    Shot("map_settings");
    ClickAt(CentreOf(*TopPart(ombrix::decoration::MapSettingsParts::Close)));
    ASSERT_TRUE(WaitFor([&] { return Top().empty(); }, 120)) << "the settings' Close leaves them open";
    Shot("map_again");

    // Level 1 from the map's level button and the level-play popup's Play.
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMap("level1"));
    Seconds(1.0f);
    Shot("level1");
}

// Level 1 entered as a new player enters it, from the map's level button and the level-play
// popup's Play, takes a person's mouse. Its walk-through opens only the two cells whose swap it
// teaches: a matching drag elsewhere spends nothing, the taught drag swaps and spends a move, and
// then the whole board takes drags.
TEST_F(WindowWalk, ALevelEnteredFromTheMapTakesTheTaughtDragThenAnyMatchingOne) {
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheOpening());
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMap("level1"));
    const auto ready = [&] { return WaitsForTurn() && !CoverOn() && Top().empty(); };
    ASSERT_TRUE(WaitFor(ready)) << "the level never waits for a swap (" << Top() << " over it)";
    Shot("level1_taught");
    const int moves = MovesLeft();
    const auto taught = OpenMatchingSwap();
    ASSERT_TRUE(taught) << "the walk-through opens no matching swap to a touch";
    const auto swaps = MatchingSwapsOn(Board());
    const auto elsewhere = std::find_if(swaps.begin(), swaps.end(), [&](const MatchingSlots& swap) {
        return !Board().IsInteractable(*swap.first) && !Board().IsInteractable(*swap.second);
    });
    ASSERT_NE(elsewhere, swaps.end()) << "every matching swap lies on the taught cells";
    Drag(*elsewhere->first, *elsewhere->second);
    Seconds(1.0f);
    EXPECT_EQ(MovesLeft(), moves) << "a drag off the taught cells counts";
    Drag(*taught->first, *taught->second);
    ASSERT_TRUE(WaitFor([&] { return MovesLeft() == moves - 1; }, 120)) << "the taught drag swaps nothing";
    // The swap's match, fall and refill take their time: the board reads as waiting for a
    // turn in a frame or two between them.
    Seconds(3.0f);
    ASSERT_TRUE(WaitFor(ready)) << "the board never settles after the taught swap";
    Shot("level1_open");
    const auto next = OpenMatchingSwap();
    ASSERT_TRUE(next);
    for (const auto& swap : MatchingSwapsOn(Board()))
        EXPECT_TRUE(Board().IsInteractable(*swap.first) && Board().IsInteractable(*swap.second))
            << "the walk-through leaves cells closed";
    Drag(*next->first, *next->second);
    EXPECT_TRUE(WaitFor([&] { return MovesLeft() == moves - 2; }, 120)) << "after the walk-through a drag counts not";
}

// The decoration view as the walk met it after its first level: level 1 won (by the seeded
// player) and the win screen's way back to the map, the map's dialogue and decoration walk-through
// clicked through, then at 8 stars a click on an unplaced item's pin opens its bar, Place pays its
// price and the room shows it; with too few stars for the next, the bar offers the play-a-level
// button, whose click closes the view and opens the level-play popup.
struct DecorationAfterALevel : WindowWalk {
    void SetUp() override {
        session = std::make_unique<platform::sdl::SdlSession>(false);
        if (!session->ok()) GTEST_SKIP() << session->error();
        std::string reason;
        game = OffScreenGame(velmora::window::WindowGame::Player::Seeded, {}, reason);
        ASSERT_TRUE(game) << reason;
        pictures = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "walk_after_level";
        std::filesystem::create_directories(pictures);
        for (int i = 0; i < 30000 && !game->game().Won(); ++i) game->Step();
        ASSERT_TRUE(game->game().Won()) << "level 1 was not won";
        ASSERT_TRUE(game->game().PlayWinToMap(30000)) << "the win screen did not lead to the map";
    }
};

TEST_F(DecorationAfterALevel, APinOpensItsBarPlacePaysAndTooFewStarsOfferALevel) {
    // Whatever of the map's run is still to come (the win's way back may have played it).
    Seconds(2.0f);
    if (Top() == "Screen_Dialogue") ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("dialogue"));
    if (WaitFor([&] { return Top() == ombrix::decoration::DecorationScreenNames::DecorationTutorial; }, 120)) {
        Seconds(1.0f);
        ClickAt(CentreOf(*TopPart(ombrix::decoration::DecorationScreenParts::SelectQuest)));
        Seconds(1.0f);
        ClickAt(CentreOf(*InScene(DecorationHud::ConfirmName)));
        ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("placed_dialogue"));
    }
    // The map's soft walk-throughs, each ended by its continue.
    for (int i = 0; i < 10 && Top() == ombrix::map::tutorials::MapTutorialPopupParts::Popup; ++i) {
        Seconds(1.0f);
        Shot("map_tutorial");
        ClickAt(CentreOf(*TopPart(ombrix::map::tutorials::MapTutorialPopupParts::Continue)));
        Seconds(1.5f);
    }
    Seconds(1.0f);
    ASSERT_TRUE(Top().empty()) << Top() << " stands over the map";
    Shot("map");

    auto* room = MapRoom();
    ASSERT_NE(room, nullptr);
    SetStars(8);
    Seconds(0.5f);
    ClickAt(CentreOf(*InScene(DecorationHud::ButtonName)));
    Seconds(0.5f);
    ASSERT_TRUE(room->OnInspect());
    auto& lamp = *room->QuestObjects()[1].second;
    const int price = lamp.GetQuest().RequiredStar;
    ClickAt(PixelOfWorld(lamp.transform().position()));
    Seconds(0.5f);
    Shot("lamp_bar");
    ASSERT_NE(InScene(DecorationHud::ItemBarName), nullptr) << "a click on the lamp's pin opens no item bar";
    ClickAt(CentreOf(*InScene("Variation2")));
    Seconds(0.5f);
    ClickAt(CentreOf(*InScene(DecorationHud::ConfirmName)));
    Seconds(2.5f);
    EXPECT_TRUE(lamp.IsQuestCompleted());
    EXPECT_EQ(StarsHeld(), 8 - price);
    if (Top() == "Screen_Dialogue") ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("lamp_dialogue"));

    // The next unplaced item costs more than the stars left.
    SetStars(0);
    Seconds(0.5f);
    if (!room->OnInspect()) ClickAt(CentreOf(*InScene(DecorationHud::ButtonName)));
    Seconds(0.5f);
    ASSERT_TRUE(room->OnInspect());
    auto& next = *room->QuestObjects()[2].second;
    ClickAt(PixelOfWorld(next.transform().position()));
    Seconds(0.5f);
    Shot("too_few_stars");
    auto* play = InScene(DecorationHud::PlayName);
    ASSERT_NE(play, nullptr) << "too few stars offer no play-a-level button";
    EXPECT_EQ(InScene(DecorationHud::ConfirmName), nullptr);
    ClickAt(CentreOf(*play));
    EXPECT_FALSE(room->OnInspect()) << "the view stays open";
    EXPECT_TRUE(WaitFor([&] { return Top() == velmora::app::MapLevelEntry::LevelPlayPopup; }, 600));
}

}  // namespace
}  // namespace velmora_test
