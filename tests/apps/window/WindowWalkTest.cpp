// A new player's walk through the window by clicks and drags on drawn places only, with no store
// and no ads: the map, its dialogue and decoration walk-through, level 1 won by drags of matching
// swaps and its win clicked through, a second item placed in the decoration view with the stars
// won, the store page (opened with the view on) whose buy answers "no connection", the events
// page, the map's settings, the map again, and level 2 lost (its free play-on taken, the paid one
// declined) and retried through the retry popup. A picture of each screen is kept in "walk"
// beside the test program for a reviewer.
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
#include "gameplay/loop/screens/WinScreens.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "level_entry/screens/LevelScreens.h"
#include "map/dialogue/DialogueScreen.h"
#include "map/tutorials/MapTutorialPopup.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/runtime/context/LiveContext.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "platform/canvas/Button.h"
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
        game = LoadedGame(platform::sdl::Display::OpenWindow("Velmora walk", velmora::window::windowWidth,
                                                             velmora::window::windowHeight, reason),
                          velmora::window::WindowGame::Player::Person, {}, true, reason);
        ASSERT_TRUE(game) << reason;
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
    int64_t CoinsHeld() {
        const auto player = Root().Project().resolve<ombrix::data::PlayerData>();
        const auto coins = (*player->consumableData())["Coin"];
        return coins ? coins->amount() : 0;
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
    // The board stands still with every cell filled and nothing over it: a person's turn.
    bool ReadyForADrag() {
        if (!WaitsForTurn() || CoverOn() || !Top().empty() || !LevelTop().empty()) return false;
        for (const auto& slot : Board().slots->GetAllVisible())
            if (!slot->GetCurrentContent()) return false;
        return true;
    }
    ombrix::ui::popups::PopupManager& LevelPopups() { return game->game().composition().levelEnd->popups(); }
    // The level's own popup on top (the win's screens, the play-on bar, the retry popup).
    std::string LevelTop() {
        const auto top = game->game().composition().levelEnd ? LevelPopups().ActivePopup() : nullptr;
        return top ? top->name() : std::string();
    }
    platform::GameObject* LevelTopPart(const std::string& name) {
        const auto top = LevelPopups().ActivePopup();
        return top && top->ObjectInScene ? FindActiveNamedObject(*top->ObjectInScene, name) : nullptr;
    }
    // Drags of matching swaps the board takes, each once it waits for the next, until the level
    // ends: whether it was won.
    bool PlayByDrags(const std::string& picture) {
        for (int drag = 0; drag < 60 && !game->game().Ended(); ++drag) {
            if (!WaitFor([&] { return game->game().Ended() || ReadyForADrag(); })) break;
            if (game->game().Ended()) break;
            if (drag == 0) Shot(picture + "_board");
            const auto swap = OpenMatchingSwap();
            if (!swap) break;
            Drag(*swap->first, *swap->second);
            Seconds(0.5f);
        }
        return game->game().Won();
    }
    // The win's screens clicked through, each button at its drawn place once it is up, to the map.
    void ClickTheWinToTheMap(const std::string& picture) {
        int shown = 0;
        for (int i = 0; i < 60 && !Root().InMapScene(); ++i) {
            Seconds(1.0f);
            const auto top = game->game().composition().levelEnd ? LevelPopups().ActivePopup() : nullptr;
            if (!top || !top->ObjectInScene || Root().InMapScene()) continue;
            platform::Button* pick = nullptr;
            for (const char* name :
                 {ombrix::gameplay::loop::WinScreenNames::Claim, ombrix::gameplay::loop::WinScreenNames::Continue})
                if (auto* button = ombrix::systems::levels::ScreenButton(*top, name);
                    button && button->isActiveAndEnabled() && button->interactable)
                    pick = button;
            for (auto* button : top->ObjectInScene->getComponentsInChildren<platform::Button>())
                if (!pick && button->isActiveAndEnabled() && button->interactable) pick = button;
            if (!pick) continue;
            Shot(picture + "_" + std::to_string(++shown) + "_" + top->name());
            ClickAt(CentreOf(pick->gameObject()));
        }
        ASSERT_TRUE(WaitFor([&] { return MapRoom() != nullptr; })) << "the win's clicks never reach the map";
    }
    // What the map's run opens after a level (its dialogue, the decoration walk-through, its soft
    // walk-throughs), each ended by its own clicks, until nothing stands over the map.
    void PassTheMapsRun() {
        // Each opens a moment after the last one closed: the run has ended once three seconds
        // pass with nothing open.
        for (int i = 0; i < 12 && WaitFor([&] { return !Top().empty(); }, 180); ++i) {
            Seconds(1.0f);
            if (Top() == "Screen_Dialogue") {
                ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("map_dialogue"));
            } else if (Top() == ombrix::map::tutorials::MapTutorialPopupParts::Popup) {
                Shot("map_tutorial");
                ClickAt(CentreOf(*TopPart(ombrix::map::tutorials::MapTutorialPopupParts::Continue)));
                Seconds(1.5f);
            } else {
                FAIL() << Top() << " stands over the map";
            }
        }
        ASSERT_TRUE(Top().empty()) << Top() << " stands over the map";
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
    // Level 1 from the map's level button and the level-play popup's Play, won by drags of
    // matching swaps the board takes (first the one its walk-through teaches), and the win's
    // screens clicked through to the map.
    Shot("map_before_level1");
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMap("level1"));
    const int64_t starsBefore = StarsHeld();
    ASSERT_TRUE(PlayByDrags("level1")) << "level 1 is not won by drags";
    Shot("level1_won");
    ASSERT_NO_FATAL_FAILURE(ClickTheWinToTheMap("level1_win"));
    ASSERT_NO_FATAL_FAILURE(PassTheMapsRun());
    Shot("map_after_level1");
    const int64_t stars = StarsHeld();
    ASSERT_GT(stars, starsBefore) << "level 1 won no stars";

    // The decoration view with the stars won: the brush opens it; a click on the pin of an
    // unplaced item the stars pay for opens its bar, Place pays its stars and the room shows it.
    auto* room = MapRoom();
    ASSERT_NE(room, nullptr);
    auto* brush = InScene(DecorationHud::ButtonName);
    ASSERT_NE(brush, nullptr);
    ClickAt(CentreOf(*brush));
    Seconds(0.5f);
    ASSERT_TRUE(room->OnInspect()) << "the brush opens no decoration view";
    Shot("decoration_view");
    ombrix::decoration::QuestVariationsController* item = nullptr;
    for (const auto& [id, quest] : room->QuestObjects())
        if (!item && !quest->IsQuestCompleted() && quest->GetQuest().RequiredStar <= stars) item = &*quest;
    ASSERT_NE(item, nullptr) << "the stars won pay for no unplaced item";
    const int price = item->GetQuest().RequiredStar;
    ClickAt(PixelOfWorld(item->transform().position()));
    Seconds(0.5f);
    Shot("second_item_bar");
    auto* variation = InScene("Variation2");
    ASSERT_NE(variation, nullptr) << "the item's bar shows no variations";
    ClickAt(CentreOf(*variation));
    Seconds(0.5f);
    auto* placeItem = InScene(DecorationHud::ConfirmName);
    ASSERT_NE(placeItem, nullptr) << "a click on the item's pin opens no item bar with Place";
    ClickAt(CentreOf(*placeItem));
    Seconds(2.5f);
    EXPECT_TRUE(item->IsQuestCompleted()) << "Place leaves the item unplaced";
    EXPECT_EQ(StarsHeld(), stars - price) << "the stars do not drop by the item's price";
    if (Top() == "Screen_Dialogue") {
        ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("second_item_dialogue"));
    }
    Shot("second_item_placed");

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

    // Level 2 lost: its last move spent on a swap that leaves the goals open; the play-on bar's
    // Close, pressed on each offer, gives up; the retry popup's Retry plays the level again.
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMap("level2"));
    ASSERT_TRUE(WaitFor([&] { return ReadyForADrag(); })) << "level 2 never waits for a swap";
    Shot("level2_board");
    const int32_t level = game->game().level();
    m3::LevelMovements::GetInstance()->SetMovesLeft(1);
    const auto last = OpenMatchingSwap();
    ASSERT_TRUE(last);
    Drag(*last->first, *last->second);
    const auto& bars = ombrix::systems::levels::LevelScreenNames::PlayOnBars();
    const auto onBar = [&] { return std::find(bars.begin(), bars.end(), LevelTop()) != bars.end(); };
    ASSERT_TRUE(WaitFor(onBar)) << "the last move opens no play-on bar (" << LevelTop() << ")";
    // A player's first play-on is free and has no close: its continue gives the moves, and the
    // last of them runs out again onto a paid offer.
    Seconds(1.0f);
    if (LevelTopPart(ombrix::playon::PlayOnBarNames::Close) == nullptr) {
        Shot("free_play_on");
        const int64_t coins = CoinsHeld();
        auto* go = LevelTopPart(ombrix::playon::PlayOnBarNames::Continue);
        ASSERT_NE(go, nullptr) << "the free play-on shows no continue";
        ClickAt(CentreOf(*go));
        ASSERT_TRUE(WaitFor([&] { return ReadyForADrag(); })) << "the free continue gives no moves";
        EXPECT_GT(MovesLeft(), 0);
        EXPECT_EQ(CoinsHeld(), coins) << "the free play-on takes coins";
        m3::LevelMovements::GetInstance()->SetMovesLeft(1);
        const auto again = OpenMatchingSwap();
        ASSERT_TRUE(again);
        Drag(*again->first, *again->second);
        ASSERT_TRUE(WaitFor(onBar)) << "the last move opens no play-on bar (" << LevelTop() << ")";
    }
    const auto& retries = ombrix::systems::levels::LevelScreenNames::RetryPopups();
    const auto onRetry = [&] { return std::find(retries.begin(), retries.end(), LevelTop()) != retries.end(); };
    int offers = 0;
    for (int offer = 1; offer <= 5 && onBar() && !onRetry(); ++offer) {
        auto* close = LevelTopPart(ombrix::playon::PlayOnBarNames::Close);
        if (!close) break;
        Shot("play_on_bar_" + std::to_string(offer));
        ClickAt(CentreOf(*close));
        ++offers;
        Seconds(1.5f);
    }
    EXPECT_GE(offers, 1) << "the paid play-on bar shows no close";
    ASSERT_TRUE(WaitFor(onRetry)) << "giving up opens no retry popup (" << LevelTop() << ")";
    Seconds(1.0f);
    Shot("retry_popup");
    auto* retry = LevelTopPart(ombrix::systems::levels::LevelScreenButtonNames::Retry);
    ASSERT_NE(retry, nullptr) << "the retry popup shows no Retry";
    ClickAt(CentreOf(*retry));
    // Retry leads through the level-play popup again, whose Play starts the level anew.
    ASSERT_TRUE(WaitFor([&] { return Top() == velmora::app::MapLevelEntry::LevelPlayPopup; }))
        << "Retry opens no level-play popup (" << Top() << ")";
    Seconds(1.0f);
    Shot("retry_level_play");
    auto* play = TopPart(ombrix::systems::levels::LevelEntryScreenParts::Button);
    ASSERT_NE(play, nullptr);
    ClickAt(CentreOf(*play));
    ASSERT_TRUE(WaitFor([&] { return game->game().board() && !game->game().Ended() && ReadyForADrag(); }))
        << "Retry does not play the level again";
    EXPECT_EQ(game->game().level(), level);
    Shot("level2_again");
}

// Level 1 entered as a new player enters it, from the map's level button and the level-play
// popup's Play, takes a person's mouse. Its walk-through opens only the two cells whose swap it
// teaches: a matching drag elsewhere spends nothing, the taught drag swaps and spends a move, and
// then the whole board takes drags.
TEST_F(WindowWalk, ALevelEnteredFromTheMapTakesTheTaughtDragThenAnyMatchingOne) {
    ASSERT_NO_FATAL_FAILURE(WalkThroughTheOpening());
    ASSERT_NO_FATAL_FAILURE(PlayFromTheMap("level1"));
    ASSERT_TRUE(WaitFor([&] { return ReadyForADrag(); }))
        << "the level never waits for a swap (" << Top() << " over it)";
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
    ASSERT_TRUE(WaitFor([&] { return ReadyForADrag(); })) << "the board never settles after the taught swap";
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
    if (Top() == "Screen_Dialogue") {
        ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("dialogue"));
    }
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
    if (Top() == "Screen_Dialogue") {
        ASSERT_NO_FATAL_FAILURE(ReadTheDialogue("lamp_dialogue"));
    }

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
