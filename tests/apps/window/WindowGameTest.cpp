// The game in a window, under a real (or virtual) display: level 1 drawn and read back from the
// renderer, pixel regions checked where the camera puts the slots, the chips and the status line;
// mouse drags pushed as SDL events swap chips (or, short of a third of a slot, do not); and a
// window closed in the middle of a cascade ends the game cleanly.
#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "app/composition/GameRoot.h"
#include "app/map/MapLevelEntry.h"
#include "apps/window/DeveloperPopup.h"
#include "apps/window/MapButtonPreview.h"
#include "apps/window/RewardFlightPreview.h"
#include "apps/window/TestPanelOverlay.h"
#include "apps/window/WindowGame.h"
#include "devtools/players/BoardSketch.h"
#include "devtools/players/StatusLine.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "economy/boosters/BoosterBar.h"
#include "economy/topbar/GameTopBar.h"
#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownViews.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "level_entry/loading/LevelEntryInstaller.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "level_entry/power_up_buttons/BoosterButtonUI.h"
#include "level_entry/screens/LevelScreens.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "level_entry/settings/SettingsScreens.h"
#include "map/sequence/MapSequenceController.h"
#include "map/tutorials/MapTutorialPopup.h"
#include "map/tutorials/TutorialDataModel.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/runtime/context/LiveContext.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "offers/playon/PlayOnBarUI.h"
#include "platform/base/Log.h"
#include "platform/base/QuitRequest.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/InputField.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "platform/sdl/SdlSession.h"
#include "platform/services/RewardedAds.h"
#include "store/InAppBuyButtonListener.h"
#include "store/ads/PrePlayBarUI.h"
#include "tests/apps/window/MatchingSwap.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/Inventory.h"
#include "tests/support/MapVisits.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/support/SupportScreens.h"

namespace velmora_test {

namespace {

namespace m3 = ombrix::gameplay::match3;
namespace fs = std::filesystem;
using platform::Rect;
using platform::Vector2;
using platform::Vector3;
using platform::sdl::Rgba;
using velmora::window::WindowGame;
using State = m3::LevelGameplay::State;

// The colours the shipped art gives the six chips' centres, and those of the board's sheet under
// the cells' tiles and of the rim along its outer edge.
constexpr Rgba sheetColour{41, 56, 102, 255};
constexpr Rgba rimColour{237, 204, 115, 255};
constexpr Rgba backdrop{24, 28, 40, 255};
const std::map<std::string, Rgba> chipCentres = {
    {"ChipRed", {232, 56, 64, 255}},     {"ChipBlue", {51, 120, 237, 255}},   {"ChipGreen", {69, 199, 84, 255}},
    {"ChipYellow", {250, 204, 41, 255}}, {"ChipPurple", {153, 84, 217, 255}}, {"ChipOrange", {247, 140, 38, 255}},
};
// Scaling the tiles to the slots blends neighbouring texels a little.
constexpr int tolerance = 12;

bool NearColour(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Frames enough for the board to fall into place and settle; the bound only stops a hang.
constexpr int settleFrames = 1500;
constexpr int readerWakeFrames = 11;

class WindowGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = std::make_unique<platform::sdl::SdlSession>(true);
        std::string reason = session_->error();
        SDL_Window* probe = session_->ok() ? SDL_CreateWindow("probe", 0, 0, 8, 8, SDL_WINDOW_HIDDEN) : nullptr;
        if (probe == nullptr) {
            if (reason.empty()) reason = SDL_GetError();
            GTEST_SKIP() << "no display and no xvfb-run to make one (" << reason
                         << "); install xvfb, or run under a display";
        }
        SDL_DestroyWindow(probe);
        Start(1);
    }

    // Loads the level, seed 1, in a fresh window, for the player given.
    void Open(int level, WindowGame::Player player) {
        game_.reset();
        // The window's player has been taught level 1's swipe: its board is open from the start,
        // not masked to the taught cells.
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("Level1");
        velmora::app::GameOptions options;
        options.level = level;
        options.seed = 1;
        std::string reason;
        game_ = LoadedGame(TestWindow(reason), player, options, false, reason);
        ASSERT_TRUE(game_) << reason;
    }
    // The window a test's game opens in, on the display there is.
    static std::unique_ptr<platform::sdl::Display> TestWindow(std::string& reason) {
        return platform::sdl::Display::OpenWindow("Velmora test", 480, 640, reason);
    }

    // Plays the level, seed 1, in a fresh window, up to the first turn.
    void Start(int level) {
        Open(level, WindowGame::Player::Person);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
        // The level cover of the start fades out over the board's first moments.
        ASSERT_TRUE(RunUntil([&] { return !CoverOn(); }, settleFrames));
        // The space's pointer reader, stood down while the seeded player held the board, looks
        // again every 0.2 s: a press before it does would go unread.
        for (int i = 0; i < readerWakeFrames; ++i) Frame();
    }

    void TearDown() override {
        game_.reset();
        session_.reset();
    }

    m3::Field& board() { return *game_->game().board(); }
    bool CoverOn() {
        const auto cover =
            game_->game().composition().root->Project().tryResolve<ombrix::systems::levels::LoadingToGameManager>();
        return cover && cover->CurrentScreen();
    }

    bool WaitsForTurn() {
        const State state = board().gameplay->state();
        return HasFlag(state, State::Playing | State::WaitTurn) &&
               !HasAnyFlag(state, State::Swapping | State::LevelComplete | State::LevelFailed) &&
               board().gameplay->IsSettled();
    }

    template <class Pred>
    bool RunUntil(Pred done, int frames) {
        for (int i = 0; i < frames && !done(); ++i) Frame();
        return done();
    }

    // One display frame: the events waiting, one game step, a drawing.
    void Frame() {
        game_->PollEvents();
        game_->Step();
        game_->Render();
    }

    int MovesLeft() { return game_->game().space()->context()->Get<m3::LevelMovements>()->movesLeft; }

    Vector2 PixelOf(Vector2 boardPoint) {
        return game_->view().ToPixel(board().root->TransformPoint(Vector3(boardPoint.x, boardPoint.y, 0.0f)));
    }

    // The slot's side in renderer pixels.
    float SlotPixels() {
        const Vector2 a = PixelOf({0.0f, 0.0f});
        const Vector2 b = PixelOf({m3::Slot::Offset, 0.0f});
        return b.x - a.x;
    }

    // A swap of two neighbouring chips that lines up three of a colour.
    std::optional<velmora_test::MatchingSlots> MatchingSwap() { return velmora_test::MatchingSwapOn(board()); }

    static void PushMouse(Uint32 type, Vector2 pixel) {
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
    }

    // A drag from the centre of `from` towards the centre of `to`, `share` of the way, as a
    // person makes it: a press, a few moves a frame apart, a release.
    void Drag(const m3::Slot& from, const m3::Slot& to, float share) {
        const Vector2 start = PixelOf(from.position());
        const Vector2 end = start + (PixelOf(to.position()) - start) * share;
        PushMouse(SDL_MOUSEBUTTONDOWN, start);
        Frame();
        constexpr int moves = 4;
        for (int i = 1; i <= moves; ++i) {
            PushMouse(SDL_MOUSEMOTION, start + (end - start) * (static_cast<float>(i) / moves));
            Frame();
        }
        PushMouse(SDL_MOUSEBUTTONUP, end);
        Frame();
    }

    platform::LogCapture log_;
    std::unique_ptr<platform::sdl::SdlSession> session_;
    std::unique_ptr<WindowGame> game_;
};

// Level 1 plays with four colours of chips, level 10 with all six.
TEST_F(WindowGameTest, TheFrameShowsTheSlotsEveryChipColourAndTheStatusLineWhereTheCameraPutsThem) {
    for (const auto& [level, colours] : {std::pair{1, 4u}, std::pair{10, 6u}}) {
        SCOPED_TRACE("level " + std::to_string(level));
        Start(level);
        ASSERT_FALSE(HasFatalFailure());
        const auto frame = game_->display().ReadBack();
        ASSERT_FALSE(frame.empty());
        const float slot = SlotPixels();
        ASSERT_GT(slot, 10.0f) << "the board is fitted far too small";

        const velmora::devtools::BoardSketch sketch(game_->game().composition().container().get());
        std::set<std::string> coloursSeen;
        int chipsChecked = 0;
        for (const auto& cell : board().slots->GetAllVisible()) {
            if (!velmora_test::ChipColourOf(*cell)) continue;
            const Vector2 centre = PixelOf(cell->position());
            ASSERT_TRUE(centre.x >= 0.0f && centre.x < static_cast<float>(frame.width) && centre.y >= 0.0f &&
                        centre.y < static_cast<float>(frame.height));
            const std::string where =
                " at (" + std::to_string(cell->coordinate.X()) + ", " + std::to_string(cell->coordinate.Y()) + ")";
            // The board's sheet (at the outer edge, its rim) shows between the cell's tile and its
            // edge; the piece's colour at its middle.
            const Rgba rim = frame.at(static_cast<int>(centre.x + slot * 0.46f), static_cast<int>(centre.y));
            EXPECT_TRUE(NearColour(rim, sheetColour) || NearColour(rim, rimColour)) << "slot" << where;
            const std::string sprite = sketch.SpriteOf(*cell->GetCurrentContent());
            ASSERT_TRUE(chipCentres.count(sprite) != 0) << sprite;
            const Rgba middle = frame.at(static_cast<int>(centre.x), static_cast<int>(centre.y));
            EXPECT_TRUE(NearColour(middle, chipCentres.at(sprite))) << sprite << where;
            coloursSeen.insert(sprite);
            ++chipsChecked;
        }
        EXPECT_GT(chipsChecked, 30);
        EXPECT_EQ(coloursSeen.size(), colours);

        // The status line's text lies above the board's top edge; outside both is the backdrop.
        const platform::sdl::PixelRect status = game_->statusArea();
        const Rect bounds = velmora::devtools::BoardSketch::Bounds(board());
        const float boardTop = game_->view().ToPixel(Vector3(bounds.x, bounds.y + bounds.height, 0.0f)).y;
        EXPECT_LE(status.y + status.height, static_cast<int>(boardTop) + 1);
        EXPECT_GE(status.y, 0);
        int textPixels = 0;
        for (int y = std::max(status.y, 0); y < std::min(status.y + status.height, frame.height); ++y)
            for (int x = std::max(status.x, 0); x < std::min(status.x + status.width, frame.width); ++x)
                if (frame.at(x, y).r > 200 && frame.at(x, y).g > 200 && frame.at(x, y).b > 200) ++textPixels;
        EXPECT_GT(textPixels, 100) << "no status text above the board";
        EXPECT_EQ(frame.at(1, 1), backdrop);
    }
}

// A retry of level 1 covers the board with the house background, fading in over 0.35 s; the
// fade-out leaves the board as it was.
TEST_F(WindowGameTest, TheLevelCoverFadesInOverTheBoardAndOutAgain) {
    Start(1);
    ASSERT_FALSE(HasFatalFailure());
    const auto centre = [&] {
        const auto frame = game_->display().ReadBack();
        // Below the cover's caption, over the board.
        return frame.at(frame.width / 2, frame.height * 2 / 3);
    };
    const auto house = ombrix::systems::levels::LevelEntryInstaller::HouseCoverColor;
    const Rgba houseColour{static_cast<uint8_t>(house.r * 255.0f + 0.5f), static_cast<uint8_t>(house.g * 255.0f + 0.5f),
                           static_cast<uint8_t>(house.b * 255.0f + 0.5f), 255};
    const Rgba before = centre();
    ASSERT_FALSE(NearColour(before, houseColour));
    auto& bus = game_->game().composition().root->Bus();
    bus.Fire(ombrix::signals::ILoadingEffectEvent::OnRetryGame{});
    Frame();
    EXPECT_FALSE(NearColour(centre(), houseColour)) << "the cover starts transparent";
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_TRUE(NearColour(centre(), houseColour));
    bus.Fire(ombrix::signals::ILoadingEffectEvent::OnFadeOut{});
    ASSERT_TRUE(RunUntil([&] { return !CoverOn(); }, settleFrames));
    Frame();
    EXPECT_FALSE(NearColour(centre(), houseColour));
}

TEST_F(WindowGameTest, AMouseDragSwapsTwoChipsAndUsesAMoveButOneShortOfAThirdOfASlotDoesNot) {
    const auto swap = MatchingSwap();
    ASSERT_TRUE(swap) << "level 1 with seed 1 offers no swap that matches";
    const auto& [from, to] = *swap;
    const int before = MovesLeft();

    const auto coloursBefore = std::pair{velmora_test::ChipColourOf(*from), velmora_test::ChipColourOf(*to)};

    // A quarter of a slot stays below the third a swap needs: nothing moves.
    Drag(*from, *to, 0.25f);
    ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
    EXPECT_EQ(MovesLeft(), before);
    EXPECT_EQ(std::pair(velmora_test::ChipColourOf(*from), velmora_test::ChipColourOf(*to)), coloursBefore);

    Drag(*from, *to, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return MovesLeft() != before; }, settleFrames));
    EXPECT_EQ(MovesLeft(), before - 1);
}

TEST_F(WindowGameTest, ClosingTheWindowDuringACascadeEndsTheGameCleanly) {
    const auto swap = MatchingSwap();
    ASSERT_TRUE(swap);
    const int before = MovesLeft();
    Drag(*swap->first, *swap->second, 1.0f);
    // The move counts once the swap has made its match: the chips are clearing and falling then.
    ASSERT_TRUE(RunUntil([&] { return MovesLeft() != before; }, settleFrames));
    ASSERT_FALSE(WaitsForTurn());

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(game_->display().window());
    SDL_PushEvent(&close);
    game_->PollEvents();
    EXPECT_TRUE(game_->closed());
    EXPECT_FALSE(WaitsForTurn()) << "the cascade was over before the window closed";
    // Tearing the game down mid-cascade must free the board (the sanitizer build checks).
    game_.reset();
}

TEST_F(WindowGameTest, MinimizingTheWindowPausesTheGameAndRestoringItResumesIt) {
    const auto window = [&](Uint8 kind) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = kind;
        event.window.windowID = SDL_GetWindowID(game_->display().window());
        SDL_PushEvent(&event);
        game_->PollEvents();
    };
    const auto core = game_->game().composition().root->Project().resolve<ombrix::data::CoreDataModel>();
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(log_.countAny("Application paused"), 1u);
    EXPECT_GT(core->lastAppQuitDate(), 0) << "the quit date is written on the way out";
    window(SDL_WINDOWEVENT_RESTORED);
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(log_.countAny("Application resumed"), 1u) << "a second restore (from a maximized window) is no resume";
    EXPECT_FALSE(game_->closed());
}

TEST_F(WindowGameTest, EscapeLeavesTheLevelAsItIsAndAResizeKeepsTheBoardWholeInTheWindow) {
    SDL_SetWindowSize(game_->display().window(), 900, 400);
    game_->PollEvents();
    for (int i = 0; i < 3; ++i) Frame();
    const Rect bounds = velmora::devtools::BoardSketch::Bounds(board());
    const Vector2 low = game_->view().ToPixel(Vector3(bounds.x, bounds.y, 0.0f));
    const Vector2 high = game_->view().ToPixel(Vector3(bounds.x + bounds.width, bounds.y + bounds.height, 0.0f));
    const int width = game_->display().width();
    const int height = game_->display().height();
    EXPECT_EQ(width, 900);
    EXPECT_GE(low.x, 0.0f);
    EXPECT_LE(high.x, static_cast<float>(width));
    EXPECT_GE(high.y, 0.0f);
    EXPECT_LE(low.y, static_cast<float>(height));
    // The board is as tall as the window lets it be between the top bar and the booster bar, not
    // left at its old size.
    EXPECT_GT(low.y - high.y, static_cast<float>(height) * (0.7f - ombrix::economy::boosters::BoosterBar::barShare));

    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&escape);
    game_->PollEvents();
    Frame();
    EXPECT_FALSE(game_->closed()) << "Escape, the device's back, quits no level under way";
    EXPECT_NE(game_->game().board(), nullptr) << "the level plays on";
    SDL_Event close{};
    close.type = SDL_QUIT;
    SDL_PushEvent(&close);
    game_->PollEvents();
    EXPECT_TRUE(game_->closed()) << "the close box quits";
}

// The game's own quit (a cheat that wiped the device asks for it) closes the window as its close
// button does; the next window starts without it.
TEST_F(WindowGameTest, TheGamesQuitRequestClosesTheWindow) {
    game_->PollEvents();
    ASSERT_FALSE(game_->closed());
    platform::QuitRequest::Request();
    game_->PollEvents();
    EXPECT_TRUE(game_->closed());
    game_.reset();
    platform::QuitRequest::Clear();
}

// A UI element of no kind of its own: the canvas hands over its mesh, a quad in its colour.
class Patch final : public platform::Cloneable<Patch, platform::Graphic> {};

// A level won in the window and left through its win screen for the map, whose play button is
// then pressed: the window plays the next level in a fresh game scene, drawn and played as the
// first was (the map's frames go on meanwhile).
TEST_F(WindowGameTest, AfterAWonLevelTheMapsPlayButtonPlaysTheNextLevelInTheWindow) {
    platform::LogCapture log;
    Open(1, WindowGame::Player::Seeded);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return game_->game().Won(); }, 30000)) << "level 1 not won";
    ASSERT_TRUE(game_->game().PlayWinToMap(30000)) << "the win screen did not lead to the map";
    auto& composition = game_->game().composition();
    ASSERT_TRUE(composition.mapPlayer.EnterLevel([&] { Frame(); }, settleFrames))
        << "the map's play button did not lead to the game scene";
    ASSERT_TRUE(RunUntil([&] { return game_->game().board() != nullptr; }, settleFrames)) << game_->error();
    ASSERT_TRUE(game_->game().record());
    EXPECT_EQ(game_->game().record()->LevelNumber, 2);
    EXPECT_EQ(composition.gameScenesBuilt, 2);
    ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
    // The level's cover lifts over the board that already plays; then the board shows.
    const auto sheetShown = [&] {
        const auto frame = game_->display().ReadBack();
        int sheet = 0;
        for (int y = 0; y < frame.height; y += 2)
            for (int x = 0; x < frame.width; x += 2)
                if (NearColour(frame.at(x, y), sheetColour)) ++sheet;
        return sheet > 100;
    };
    EXPECT_TRUE(RunUntil(sheetShown, settleFrames)) << "the second level's board is not drawn";
    const int movesLeft = MovesLeft();
    EXPECT_TRUE(RunUntil([&] { return MovesLeft() < movesLeft; }, settleFrames)) << "nobody plays the second level";
    // The win's coins still being pre-warmed when Play leaves the map are taken back once.
    EXPECT_EQ(log.countAny("already been released"), 0u);
}

TEST_F(WindowGameTest, AMaskClipsWhatItHoldsAndAMeshIsDrawnWhereItsTrianglesLie) {
    constexpr Rgba cyan{20, 200, 210, 255};
    constexpr Rgba magenta{230, 40, 200, 255};
    const auto colorOf = [](Rgba c) { return platform::Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1.0f}; };
    platform::Scene& scene = *game_->game().composition().scene;
    platform::GameObject& canvas = scene.createGameObject("Canvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>();
    // Offsets from the centre of the 480x640 screen, y upwards: the mask spans x 140..240 and,
    // from the top, rows 120..220; the image under it is three times as large.
    const auto place = [&](platform::GameObject& object, Vector2 position, Vector2 size) {
        auto& rect = object.addComponent<platform::RectTransform>();
        rect.anchoredPosition = position;
        rect.sizeDelta = size;
    };
    platform::GameObject& mask = scene.createGameObject("Mask", &canvas);
    place(mask, {-50, 150}, {100, 100});
    mask.addComponent<platform::RectMask>();
    platform::GameObject& inside = scene.createGameObject("Inside", &mask);
    place(inside, {0, 0}, {300, 300});
    inside.addComponent<platform::Image>().setColor(colorOf(cyan));
    platform::GameObject& patch = scene.createGameObject("Patch", &canvas);
    place(patch, {100, -200}, {80, 80});
    patch.addComponent<Patch>().setColor(colorOf(magenta));
    Frame();

    const auto frame = game_->display().ReadBack();
    EXPECT_TRUE(NearColour(frame.at(190, 170), cyan)) << "nothing drawn inside the mask";
    for (const auto& [x, y] : {std::pair{190, 300}, std::pair{190, 60}, std::pair{60, 170}, std::pair{320, 170}})
        EXPECT_FALSE(NearColour(frame.at(x, y), cyan)) << "drawn outside the mask at " << x << ", " << y;
    EXPECT_TRUE(NearColour(frame.at(340, 520), magenta)) << "the mesh is not drawn";
    EXPECT_FALSE(NearColour(frame.at(340, 120), magenta)) << "the mesh is drawn upside down";
}

// A popup on the game's UI canvas: a light panel with a dark title and a green button, over a
// background that dims the board.
class WindowPopupTest : public WindowGameTest {
protected:
    static constexpr Rgba panelColour{230, 230, 230, 255};
    static constexpr Rgba buttonColour{40, 170, 90, 255};
    static constexpr float dimming = 0.6f;

    static void PressKey(int sym) {
        SDL_Event key{};
        key.type = SDL_KEYDOWN;
        key.key.keysym.sym = sym;
        SDL_PushEvent(&key);
    }

    static platform::Color ColorOf(Rgba c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

    // The drawing of an object's text on the level's canvas, as the window last drew it.
    const platform::CanvasDrawItem* DrawnText(const platform::GameObject& object) {
        drawn_ = platform::CanvasSystem::BuildDrawList(*game_->game().composition().scene);
        for (const auto& item : drawn_)
            if (item.kind == platform::CanvasDrawKind::Text && item.object == &object) return &item;
        return nullptr;
    }
    platform::CanvasDrawList drawn_;

    // The game as it opens for a person, on the map once its run of steps has ended.
    void OpenForAPerson(velmora::app::GameOptions options) {
        game_.reset();
        std::string reason;
        game_ = LoadedGame(TestWindow(reason), WindowGame::Player::Person, options, true, reason);
        ASSERT_TRUE(game_) << reason;
        auto& root = *game_->game().composition().root;
        const auto running = [&] {
            auto* container = root.InMapScene() ? root.SceneContainer() : nullptr;
            const auto controller =
                container ? container->tryResolve<ombrix::map::sequence::MapSequenceController>() : nullptr;
            return controller && controller->IsRunning();
        };
        ASSERT_TRUE(RunUntil([&] { return running(); }, settleFrames)) << "the map's run never started";
        ASSERT_TRUE(RunUntil([&] { return !running(); }, 30000)) << "the map's run did not end";
    }

    // The map's level-play popup while it is on top.
    std::shared_ptr<ombrix::ui::popups::Popup> LevelPlay() {
        auto& root = *game_->game().composition().root;
        auto* container = root.InMapScene() ? root.SceneContainer() : nullptr;
        const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top && top->name() == velmora::app::MapLevelEntry::LevelPlayPopup && top->ObjectInScene ? top : nullptr;
    }

    // A click on the map's level button, then, once the level-play popup has waited `waitFrames`,
    // on its Play.
    void ClickLevelThenPlay(int waitFrames, const std::function<void()>& whileWaiting = {}) {
        auto& root = *game_->game().composition().root;
        platform::GameObject* levelButton =
            root.Scenes().activeScene()->find(velmora::app::MapLevelEntry::PlayButtonName);
        ASSERT_NE(levelButton, nullptr);
        Click(CentreOf(PixelsOf(*levelButton)));
        ASSERT_TRUE(RunUntil([&] { return LevelPlay() != nullptr; }, settleFrames)) << "no level-play popup";
        for (int i = 0; i < waitFrames; ++i) Frame();
        if (whileWaiting) whileWaiting();
        platform::GameObject* play = nullptr;
        for (auto* button :
             LevelPlay()->ObjectInScene->getComponentsInChildren<ombrix::systems::levels::LevelPlayButtonListener>())
            play = &button->gameObject();
        ASSERT_NE(play, nullptr);
        Click(CentreOf(PixelsOf(*play)));
    }

    // The canvas, its popup layer with the dimming background, the stack, and "Popup_Pause".
    void BuildUi() {
        platform::Scene& scene = *game_->game().composition().scene;
        platform::GameObject& canvas = scene.createGameObject("Canvas");
        canvas.addComponent<platform::RectTransform>();
        canvas.addComponent<platform::UICanvas>();
        platform::GameObject& layer = scene.createGameObject("Popups", &canvas);
        auto& layerRect = layer.addComponent<platform::RectTransform>();
        layerRect.anchorMin = {0, 0};
        layerRect.anchorMax = {1, 1};
        platform::GameObject& background = scene.createGameObject("Background", &layer);
        auto& backgroundRect = background.addComponent<platform::RectTransform>();
        backgroundRect.anchorMin = {0, 0};
        backgroundRect.anchorMax = {1, 1};
        background.addComponent<platform::Image>().setColor({0.0f, 0.0f, 0.0f, dimming});
        background.setActive(false);
        platform::GameObject& runner = scene.createGameObject("Runner");
        auto& routines = runner.addComponent<ombrix::utilities::common::CoroutineRunner>();
        manager_ = std::make_unique<ombrix::ui::popups::PopupManager>(layer.transform(), &background.transform(),
                                                                      routines, container_, catalog_);

        ombrix::ui::popups::TitledPopupSpec spec;
        spec.name = "Popup_Pause";
        spec.contentName = "Content_Pause";
        spec.title = "Paused";
        spec.panelSize = {360, 260};
        spec.panelColour = ColorOf(panelColour);
        spec.titleAt = {0, 80};
        spec.titleSize = {300, 60};
        spec.titleFont = 40;
        spec.titleColour = platform::Color::black();
        spec.buttonAt = {0, -60};
        spec.buttonSize = {160, 70};
        spec.buttonColour = ColorOf(buttonColour);
        pause_ = ombrix::ui::popups::MakeTitledPopup(spec);
        catalog_->Add(pause_);
    }

    // The instantiated content: the window's last child.
    platform::GameObject& Panel() {
        platform::GameObject& window = *pause_->ObjectInScene.get();
        return window.child(window.childCount() - 1);
    }
    platform::GameObject& Child(const std::string& name) {
        platform::GameObject& panel = Panel();
        for (size_t i = 0; i < panel.childCount(); ++i)
            if (panel.child(i).name() == name) return panel.child(i);
        throw std::logic_error("no " + name + " in the popup");
    }

    // The element's rectangle in renderer pixels (top-left origin).
    platform::sdl::PixelRect PixelsOf(platform::GameObject& object) {
        platform::CanvasSystem::RefreshPlacement(object);
        const auto corners = object.getComponent<platform::RectTransform>()->GetWorldCorners();
        const int height = game_->display().height();
        const int left = static_cast<int>(std::lround(corners[0].x));
        const int top = height - static_cast<int>(std::lround(corners[1].y));
        return {left, top, static_cast<int>(std::lround(corners[2].x)) - left,
                height - static_cast<int>(std::lround(corners[0].y)) - top};
    }
    static Vector2 CentreOf(const platform::sdl::PixelRect& r) {
        return {static_cast<float>(r.x) + static_cast<float>(r.width) * 0.5f,
                static_cast<float>(r.y) + static_cast<float>(r.height) * 0.5f};
    }
    // Moves the button so that its centre lies on the pixel, and shrinks it to part of a slot
    // so that the slot's neighbours lie off it.
    void PutButtonAt(Vector2 pixel) {
        auto* rect = Child("Ok").getComponent<platform::RectTransform>();
        rect->sizeDelta = Vector2(SlotPixels(), SlotPixels()) * 0.6f;
        const Vector2 centre = CentreOf(PixelsOf(Child("Ok")));
        rect->anchoredPosition = rect->anchoredPosition + Vector2(pixel.x - centre.x, centre.y - pixel.y);
    }

    void Click(Vector2 pixel) {
        PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, pixel);
        Frame();
    }

    platform::DiContainer container_;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog_ = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::unique_ptr<ombrix::ui::popups::PopupManager> manager_;
    std::shared_ptr<ombrix::ui::popups::Popup> pause_;
};

TEST_F(WindowPopupTest, APopupIsDrawnOverTheBoardAndAClickOnItsButtonClosesIt) {
    BuildUi();
    const auto swap = MatchingSwap();
    ASSERT_TRUE(swap);
    const Vector2 chip = PixelOf(swap->first->position());
    const auto chipSprite = velmora::devtools::BoardSketch(game_->game().composition().container().get())
                                .SpriteOf(*swap->first->GetCurrentContent());
    manager_->OpenPopup("Popup_Pause");
    ASSERT_TRUE(RunUntil([&] { return manager_->IsPopupActive(pause_) && pause_->ObjectInScene; }, 50));
    Frame();
    bool closedByClick = false;
    Child("Ok").getComponent<platform::Button>()->onClick.AddListener([&] {
        closedByClick = true;
        manager_->ClosePopup("Popup_Pause");
    });
    // The button lies over a chip of the board, so that a press on it would swap that chip.
    PutButtonAt(chip);
    Frame();

    auto frame = game_->display().ReadBack();
    const platform::sdl::PixelRect title = PixelsOf(Child("Title"));
    const platform::sdl::PixelRect panel = PixelsOf(Panel());
    const auto darkIn = [&](const platform::sdl::PixelRect& r) {
        int dark = 0;
        for (int y = std::max(r.y, 0); y < std::min(r.y + r.height, frame.height); ++y)
            for (int x = std::max(r.x, 0); x < std::min(r.x + r.width, frame.width); ++x)
                if (frame.at(x, y).r < 80 && frame.at(x, y).g < 80 && frame.at(x, y).b < 80) ++dark;
        return dark;
    };
    EXPECT_GT(darkIn(title), 150) << "no title text on the panel";
    // Beside the title, inside the panel, the panel's own colour shows.
    const Rgba corner = frame.at(panel.x + 4, panel.y + 4);
    EXPECT_TRUE(NearColour(corner, panelColour))
        << panel.x << "," << panel.y << " " << panel.width << "x" << panel.height << ": " << int(corner.r) << " "
        << int(corner.g) << " " << int(corner.b);
    EXPECT_TRUE(NearColour(frame.at(static_cast<int>(chip.x), static_cast<int>(chip.y)), buttonColour))
        << "the button is not drawn over the board";
    // Outside the panel the board's backdrop shows through the dimming background.
    const auto dimmed = [](uint8_t channel) { return static_cast<uint8_t>(std::lround(channel * (1.0f - dimming))); };
    EXPECT_TRUE(NearColour(frame.at(1, 1), {dimmed(backdrop.r), dimmed(backdrop.g), dimmed(backdrop.b), 255}))
        << int(frame.at(1, 1).r) << " " << int(frame.at(1, 1).g) << " " << int(frame.at(1, 1).b);

    // A press on the button dragged onto the chip's neighbour is the UI's: the board sees no
    // swap, and the release off the button is no click.
    const int before = MovesLeft();
    Drag(*swap->first, *swap->second, 1.0f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(MovesLeft(), before);
    EXPECT_FALSE(closedByClick);
    EXPECT_TRUE(manager_->IsPopupInStack(pause_));

    Click(chip);
    ASSERT_TRUE(RunUntil([&] { return !manager_->IsPopupInStack(pause_); }, 50));
    EXPECT_TRUE(closedByClick);
    Frame();
    frame = game_->display().ReadBack();
    EXPECT_TRUE(NearColour(frame.at(static_cast<int>(chip.x), static_cast<int>(chip.y)), chipCentres.at(chipSprite)))
        << "the chip does not show again where the button was";
    EXPECT_EQ(frame.at(1, 1), backdrop);

    // With the popup gone the same drag reaches the board again.
    ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
    for (int i = 0; i < readerWakeFrames; ++i) Frame();
    Drag(*swap->first, *swap->second, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return MovesLeft() != before; }, settleFrames));
    EXPECT_EQ(MovesLeft(), before - 1);
}

// The developer key opens the window's own popup through its popup stack, drawn with its title
// and button over the dimmed board; a second press while it shows opens nothing more, and a
// click on the button closes it.
// The game as it opens for a person: the window boots to the map and stays there, its run of
// steps played to its end, until a click on its level button opens the level-play popup and a
// click on that popup's Play starts the player's current level.
TEST_F(WindowPopupTest, TheWindowOpensOnTheMapAndWaitsForItsLevelButtonThenPlay) {
    velmora::app::GameOptions options;
    options.atCurrentLevel = true;
    OpenForAPerson(options);
    if (HasFatalFailure()) return;
    auto& root = *game_->game().composition().root;
    // Long after the run nothing has left the map: it waits for the player.
    for (int i = 0; i < 500; ++i) Frame();
    EXPECT_TRUE(root.InMapScene());
    EXPECT_EQ(game_->game().composition().gameScenesBuilt, 0);
    EXPECT_EQ(game_->game().board(), nullptr);
    ClickLevelThenPlay(60, [&] { EXPECT_TRUE(root.InMapScene()) << "the popup waits for its Play"; });
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunUntil([&] { return game_->game().board() != nullptr && root.InGameScene(); }, settleFrames))
        << game_->error();
    EXPECT_EQ(game_->game().record()->LevelNumber, 1);
}

// The level-play popup lets a player who only came to look go back: Escape over it changes
// nothing, a click on its close takes it off the stack, and the map's level button answers again.
TEST_F(WindowPopupTest, TheLevelPlayPopupClosesByItsCrossAndTheMapAnswersAgain) {
    velmora::app::GameOptions options;
    options.atCurrentLevel = true;
    OpenForAPerson(options);
    if (HasFatalFailure()) return;
    auto& root = *game_->game().composition().root;
    platform::GameObject* levelButton = root.Scenes().activeScene()->find(velmora::app::MapLevelEntry::PlayButtonName);
    ASSERT_NE(levelButton, nullptr);
    for (int round = 0; round < 2; ++round) {
        Click(CentreOf(PixelsOf(*levelButton)));
        ASSERT_TRUE(RunUntil([&] { return LevelPlay() != nullptr; }, settleFrames)) << "no level-play popup " << round;
        for (int i = 0; i < 60; ++i) Frame();
        const auto popup = LevelPlay();
        PressKey(SDLK_ESCAPE);
        game_->PollEvents();
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_FALSE(game_->closed()) << "Escape over the popup quits the game";
        ASSERT_EQ(LevelPlay(), popup) << "Escape closes the popup";
        auto* close =
            FindActiveNamedObject(*popup->ObjectInScene, ombrix::systems::levels::LevelEntryScreenParts::Close);
        ASSERT_NE(close, nullptr) << "the level-play popup has no close";
        Click(CentreOf(PixelsOf(*close)));
        const auto popups = root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        ASSERT_TRUE(RunUntil([&] { return !popups->IsPopupInStack(popup); }, settleFrames))
            << "its close answers nothing";
        EXPECT_TRUE(root.InMapScene());
        EXPECT_EQ(game_->game().board(), nullptr) << "closing the popup plays no level";
    }
}

// Above the pre-level bar's opening level, with a rewarded video to offer: after the level-play
// popup's Play the window draws the level's first steps frame by frame, and the bar opens drawn on
// the level's canvas before the board plays; its Watch plays the video, and the level then starts.
TEST_F(WindowPopupTest, ThePreLevelBarIsDrawnAfterPlayAboveTheOpeningLevelAndItsWatchPlaysTheVideo) {
    velmora::app::GameOptions options;
    options.level = 4;
    OpenForAPerson(options);
    if (HasFatalFailure()) return;
    auto& root = *game_->game().composition().root;
    root.Devices().rewardedAds->SetMode(platform::LocalRewardedAds::Mode::Watch);
    const auto ads = root.Project().resolve<ombrix::gameplay::loop::AdsController>();
    ASSERT_TRUE(RunUntil([&] { return ads->IsRewardedAdReady(); }, 6000)) << "no video loaded";
    ClickLevelThenPlay(60);
    if (HasFatalFailure()) return;

    // The bar as the window draws it: an item of the game scene's canvas inside the bar.
    ombrix::store::ads::PrePlayBarUI* bar = nullptr;
    const auto barDrawn = [&] {
        if (!root.InGameScene() || !game_->game().composition().scene) return false;
        platform::Scene& scene = *game_->game().composition().scene;
        const auto top = game_->game().composition().popups->ActivePopup();
        if (!top || top->name() != ombrix::store::ads::PrePlayBarUI::PopupName || !top->ObjectInScene) return false;
        bar = top->ObjectInScene->getComponentInChildren<ombrix::store::ads::PrePlayBarUI>();
        if (!bar) return false;
        for (const auto& item : platform::CanvasSystem::BuildDrawList(scene))
            for (const platform::Transform* at = item.object ? &item.object->transform() : nullptr; at;
                 at = at->parent())
                if (at == &bar->transform()) return true;
        return false;
    };
    ASSERT_TRUE(RunUntil(barDrawn, settleFrames)) << "the pre-level bar is not drawn";
    EXPECT_EQ(game_->game().board(), nullptr) << "the board plays before the bar is answered";
    EXPECT_EQ(root.Project().resolve<ombrix::data::CoreDataModel>()->currentLevel(), 4);

    platform::GameObject* watch = nullptr;
    for (auto* button : bar->gameObject().getComponentsInChildren<ombrix::store::ads::RewardedAdPrePlayButton>())
        watch = &button->gameObject();
    ASSERT_NE(watch, nullptr);
    Frame();
    Click(CentreOf(PixelsOf(*watch)));
    ASSERT_TRUE(RunUntil([&] { return game_->game().board() != nullptr; }, settleFrames)) << game_->error();
    EXPECT_EQ(root.Devices().rewardedAds->LastPlacement(), "PrePlayBooster");
    EXPECT_EQ(game_->game().record()->LevelNumber, 4);
}

// A player past the crown's opening level who has just won at a stage set aside: the map's
// level-play popup draws the crown bar, whose gold fill grows from nothing to two thirds of its
// track, and the crown then counts the change as shown.
TEST_F(WindowPopupTest, TheLevelPlayPopupDrawsTheCrownBarFillingTheLastStageChange) {
    game_.reset();
    const fs::path models = fs::path(std::getenv("VELMORA_DATA")) / "PD";
    WriteModelFileJson(models / "cwd.json", platform::Json{{"Stage", 2}, {"Change", 2}, {"_tutorialShown", true}});
    velmora::app::GameOptions options;
    options.level = 20;
    std::string reason;
    game_ = LoadedGame(TestWindow(reason), WindowGame::Player::Person, options, true, reason);
    ASSERT_TRUE(game_) << reason;
    auto& root = *game_->game().composition().root;
    ASSERT_EQ(root.Project().resolve<ombrix::data::CoreDataModel>()->currentLevel(), 20);
    const auto running = [&] {
        auto* container = root.InMapScene() ? root.SceneContainer() : nullptr;
        const auto controller =
            container ? container->tryResolve<ombrix::map::sequence::MapSequenceController>() : nullptr;
        return controller && controller->IsRunning();
    };
    ASSERT_TRUE(RunUntil([&] { return running(); }, settleFrames)) << "the map's run never started";
    // At level 20 the map's run also offers what a returning player meets (the daily reward, the
    // daily event, a sale of the day); the player closes each.
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* container = root.InMapScene() ? root.SceneContainer() : nullptr;
            const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
            const auto top = popups ? popups->ActivePopup() : nullptr;
            if (top && popups->IsPopupActive(top)) popups->ClosePopup(top);
            return !running();
        },
        30000))
        << "the map's run did not end";
    platform::GameObject* levelButton = root.Scenes().activeScene()->find(velmora::app::MapLevelEntry::PlayButtonName);
    ASSERT_NE(levelButton, nullptr);
    Click(CentreOf(PixelsOf(*levelButton)));
    platform::Slider* slider = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto* container = root.InMapScene() ? root.SceneContainer() : nullptr;
            const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
            const auto top = popups ? popups->ActivePopup() : nullptr;
            auto* bar = top && top->ObjectInScene
                            ? top->ObjectInScene->getComponentInChildren<ombrix::features::challenges::CrownBarUI>()
                            : nullptr;
            slider = bar ? bar->stageSlider.get() : nullptr;
            return slider != nullptr;
        },
        settleFrames))
        << "no crown bar on the level-play popup";
    const auto model = root.Project().resolve<ombrix::features::challenges::CrownDataModel>();
    Frame();
    EXPECT_LT(slider->value(), 0.5f);
    ASSERT_TRUE(RunUntil([&] { return model->Change == 0; }, 120)) << "the bar never marked the change shown";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_NEAR(slider->value(), 2.0f / 3.0f, 1e-3f);
    const auto track = PixelsOf(slider->gameObject());
    const auto frame = game_->display().ReadBack();
    const int middle = track.y + track.height / 2;
    const Rgba gold{255, 204, 38, 255};
    EXPECT_TRUE(NearColour(frame.at(track.x + track.width / 3, middle), gold)) << "the filled part is not drawn";
    EXPECT_FALSE(NearColour(frame.at(track.x + track.width * 9 / 10, middle), gold)) << "the rest is drawn filled";
}

// The boot is drawn in the window while it runs, the content download's bar along its bottom,
// before the map.
TEST_F(WindowPopupTest, TheBootAndItsDownloadBarAreDrawnBeforeTheMap) {
    game_.reset();
    velmora::app::GameOptions options;
    options.atCurrentLevel = true;
    std::string reason;
    game_ = LoadedGame(TestWindow(reason), WindowGame::Player::Person, options, true, reason);
    ASSERT_TRUE(game_) << reason;
    // The boot waits its minimum second, fifty frames, with the bar on screen.
    EXPECT_GE(game_->bootFramesDrawn(), 40);
    EXPECT_GE(game_->bootBarsDrawn(), game_->bootFramesDrawn() - 2);
    EXPECT_TRUE(game_->game().composition().root->InMapScene());
}

TEST_F(WindowPopupTest, TheDeveloperKeyOpensTheDeveloperPopupAndAClickOnItsButtonClosesIt) {
    velmora::window::DeveloperPopup* developer = game_->developerPopup();
    ASSERT_TRUE(developer);
    const auto pressKey = [] { PressKey(WindowGame::developerKey); };
    pressKey();
    ASSERT_TRUE(
        RunUntil([&] { return developer->manager() && developer->manager()->IsPopupActive(developer->popup()); }, 50));
    Frame();
    platform::GameObject& window = *developer->popup()->ObjectInScene.get();
    platform::GameObject& panel = window.child(window.childCount() - 1);
    platform::GameObject* title = nullptr;
    platform::GameObject* close = nullptr;
    for (size_t i = 0; i < panel.childCount(); ++i) {
        if (panel.child(i).name() == "Title") title = &panel.child(i);
        if (panel.child(i).name() == "Close") close = &panel.child(i);
    }
    ASSERT_TRUE(title && close);
    EXPECT_EQ(title->getComponent<platform::UIText>()->text, "Developer");
    // Under the title, where the interstitial pacing stands: level 1 is below the opening level.
    platform::GameObject* adTimer = nullptr;
    for (size_t i = 0; i < panel.childCount(); ++i)
        if (panel.child(i).name() == "AdTimer") adTimer = &panel.child(i);
    ASSERT_TRUE(adTimer);
    EXPECT_TRUE(RunUntil(
        [&] {
            const auto* drawn = DrawnText(*adTimer);
            return drawn && drawn->text == "Complete Opening Level";
        },
        120))
        << "the pacing line is not drawn";

    auto frame = game_->display().ReadBack();
    const platform::sdl::PixelRect titleArea = PixelsOf(*title);
    const platform::sdl::PixelRect panelArea = PixelsOf(panel);
    const platform::sdl::PixelRect button = PixelsOf(*close);
    int dark = 0;
    for (int y = titleArea.y; y < titleArea.y + titleArea.height; ++y)
        for (int x = titleArea.x; x < titleArea.x + titleArea.width; ++x)
            if (frame.at(x, y).r < 80 && frame.at(x, y).g < 80 && frame.at(x, y).b < 80) ++dark;
    EXPECT_GT(dark, 150) << "no title text on the panel";
    constexpr Rgba developerPanel{230, 230, 230, 255};
    EXPECT_TRUE(NearColour(frame.at(panelArea.x + 4, panelArea.y + 4), developerPanel)) << "no panel";
    // Close is the cross: a red disc with a white cross on it, in the button's middle.
    const auto crossRed = [&button](const auto& picture) {
        int red = 0;
        for (int y = button.y; y < button.y + button.height; ++y)
            for (int x = button.x; x < button.x + button.width; ++x)
                if (picture.at(x, y).r > 180 && picture.at(x, y).g < 110 && picture.at(x, y).b < 110) ++red;
        return red;
    };
    const int shownRed = crossRed(frame);
    EXPECT_GT(shownRed, button.height * button.height / 4) << "no close cross";
    EXPECT_FALSE(NearColour(frame.at(1, 1), backdrop)) << "the board is not dimmed";

    pressKey();
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(developer->manager()->PopupStack().size(), 1u);
    EXPECT_EQ(log_.countAny("PopupManager | Exception"), 0u) << "the key opened it twice";

    Click(CentreOf(button));
    ASSERT_TRUE(RunUntil([&] { return !developer->IsOpen(); }, 50)) << "the click did not close it";
    Frame();
    frame = game_->display().ReadBack();
    EXPECT_EQ(frame.at(1, 1), backdrop);
    // The board's own red pieces may lie there; the disc's red is gone.
    EXPECT_LT(crossRed(frame), shownRed / 2) << "the button is still drawn";
}

// A level lost in the window: the last move runs out and the play-on bar shows over the dimmed
// board with its title and offer; Close brings the retry popup, whose Map loads the map; Continue
// instead closes the bar, the status line shows the granted moves and the next drag counts.
class LevelEndWindowTest : public WindowPopupTest {
protected:
    ombrix::ui::popups::PopupManager& Popups() { return game_->game().composition().levelEnd->popups(); }
    // Plays until the named popup has opened; none when it does not.
    std::shared_ptr<ombrix::ui::popups::Popup> WaitShown(const std::string& name) {
        std::shared_ptr<ombrix::ui::popups::Popup> opened;
        auto watch = Popups().PopupOpened.connect([&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
            if (popup && popup->name() == name) opened = popup;
        });
        RunUntil([&] { return opened != nullptr; }, settleFrames);
        Frame();
        return opened;
    }
    // The last move: one left, spent on a matching swap that leaves the goals open.
    void LoseByTheLastMove() {
        m3::LevelMovements::GetInstance()->SetMovesLeft(1);
        const auto swap = MatchingSwap();
        ASSERT_TRUE(swap);
        Drag(*swap->first, *swap->second, 1.0f);
    }
    platform::GameObject& PartOf(const ombrix::ui::popups::Popup& popup, const std::string& name) {
        platform::GameObject& window = *popup.ObjectInScene.get();
        platform::GameObject& panel = window.child(window.childCount() - 1);
        if (name.empty()) return panel;
        for (size_t i = 0; i < panel.childCount(); ++i)
            if (panel.child(i).name() == name) return panel.child(i);
        throw std::logic_error("no " + name + " in " + popup.name());
    }
    std::string Status() { return velmora::devtools::StatusLine::Text(1, board(), game_->game().space()); }
    // A player who has had the free play-on: the bar asks the price and offers Close.
    void HadTheFreePlayOn() {
        game_->game()
            .composition()
            .root->Project()
            .resolve<ombrix::gameplay::integration::PlayOnCommonDataModel>()
            ->SetHasPlayerGetFreePlayOn(true);
    }
    // Close walks the bar's two items: the second press on the last one gives the play-on up.
    void CloseThroughTheBar(const ombrix::ui::popups::Popup& bar) {
        auto* steps = bar.ObjectInScene->getComponentInChildren<ombrix::playon::PlayOnBarBase>();
        ASSERT_TRUE(steps);
        for (int press = 0; press < 2; ++press) {
            ASSERT_TRUE(RunUntil([&] { return !steps->StepRunning(); }, settleFrames));
            Click(CentreOf(PixelsOf(PartOf(bar, "Close"))));
            Frame();
        }
    }
    // Loses the level by its last move and declines the paid play-on: the retry popup, or none.
    std::shared_ptr<ombrix::ui::popups::Popup> LoseAndDeclineThePlayOn() {
        HadTheFreePlayOn();
        LoseByTheLastMove();
        const auto bar = WaitShown("Bar_PlayOn");
        if (!bar) return nullptr;
        CloseThroughTheBar(*bar);
        return WaitShown("Popup_RetryLevel");
    }
};

TEST_F(LevelEndWindowTest, ALostLevelShowsThePlayOnBarAndCloseLeadsThroughTheRetryPopupToTheMap) {
    HadTheFreePlayOn();
    // No video to watch: the bar's continue asks its coin price (with one, it offers the video).
    game_->game().composition().root->Devices().rewardedAds->SetMode(platform::LocalRewardedAds::Mode::None);
    ASSERT_NO_FATAL_FAILURE(LoseByTheLastMove());
    const auto bar = WaitShown("Bar_PlayOn");
    ASSERT_TRUE(bar) << "no play-on bar after the last move";
    EXPECT_EQ(ombrix::systems::levels::ScreenText(*bar, "Title"), "Out of moves!");
    EXPECT_EQ(ombrix::systems::levels::ScreenText(*bar, "Offer"), "+5");
    const auto frame = game_->display().ReadBack();
    const platform::sdl::PixelRect panel = PixelsOf(PartOf(*bar, ""));
    constexpr Rgba barPanel{237, 230, 214, 255};
    EXPECT_TRUE(NearColour(frame.at(panel.x + 4, panel.y + 4), barPanel)) << "no bar panel";
    const platform::sdl::PixelRect title = PixelsOf(PartOf(*bar, "Title"));
    int dark = 0;
    for (int y = std::max(title.y, 0); y < std::min(title.y + title.height, frame.height); ++y)
        for (int x = std::max(title.x, 0); x < std::min(title.x + title.width, frame.width); ++x)
            if (frame.at(x, y).r < 80 && frame.at(x, y).g < 80 && frame.at(x, y).b < 80) ++dark;
    EXPECT_GT(dark, 100) << "no title text on the bar";
    EXPECT_TRUE(NearColour(frame.at(1, 1), backdrop)) << "the bar leaves the board undimmed, to be looked at";
    // The price on continue and the popover above the bar are drawn.
    bool price = false, popover = false;
    const platform::GameObject& popoverPart = PartOf(*bar, "Popover");
    for (const auto& item : platform::CanvasSystem::BuildDrawList(*game_->game().composition().scene)) {
        if (item.kind == platform::CanvasDrawKind::Text && item.text == "900" &&
            item.object->name() == ombrix::playon::PlayOnBarNames::Price)
            price = true;
        if (item.kind == platform::CanvasDrawKind::Image && item.object == &popoverPart) popover = true;
    }
    EXPECT_TRUE(price) << "no price on continue";
    EXPECT_TRUE(popover) << "no popover";

    const auto player = game_->game().composition().root->Project().resolve<ombrix::data::PlayerData>();
    ASSERT_NO_FATAL_FAILURE(CloseThroughTheBar(*bar));
    const auto retry = WaitShown("Popup_RetryLevel");
    ASSERT_TRUE(retry) << "no retry popup after the declined play-on";
    EXPECT_FALSE(Popups().IsPopupInStack(bar));
    EXPECT_EQ((*player->consumableData())["Energy"]->amount(), 4)
        << "a new player's five lives less the one the given-up level spent";
    Click(CentreOf(PixelsOf(PartOf(*retry, "Map"))));
    EXPECT_TRUE(RunUntil([&] { return game_->game().composition().root->InMapScene(); }, settleFrames));
    // The boot's map, then the return's, whose run starts once the load has ended.
    EXPECT_TRUE(RunUntil([&] { return log_.countAny(MapSceneLoadedLine) == 2u; }, settleFrames));
}

TEST_F(LevelEndWindowTest, ContinueClosesTheBarTheStatusShowsTheGrantedMovesAndTheNextDragCounts) {
    ASSERT_NO_FATAL_FAILURE(LoseByTheLastMove());
    const auto bar = WaitShown("Bar_PlayOn");
    ASSERT_TRUE(bar);
    // A new player's first play-on: free, Close hidden, continue the only way on. The player has
    // fewer coins than the price continue still reads; "Next" greys the panel and points at it.
    auto& project = game_->game().composition().root->Project();
    const auto player = project.resolve<ombrix::data::PlayerData>();
    player->consumableData()->Set(Inventory({{"VirtualCurrency", 443}}));
    EXPECT_FALSE(PartOf(*bar, "Close").activeSelf());
    auto* steps = bar->ObjectInScene->getComponentInChildren<ombrix::playon::PlayOnBarBase>();
    ASSERT_TRUE(steps);
    ASSERT_TRUE(RunUntil([&] { return !steps->StepRunning(); }, settleFrames));
    auto* section1 = FindActiveNamedObject(*bar->ObjectInScene, "Section1");
    ASSERT_TRUE(section1) << "no first section of the free play-on";
    Click(CentreOf(PixelsOf(*FindActiveNamedObject(*section1, "Next"))));
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_FALSE(section1->activeSelf()) << "Next leaves the first section up";
    ASSERT_TRUE(FindActiveNamedObject(*bar->ObjectInScene, "Hand")) << "Next shows no second section";
    auto& go = ombrix::playon::PlayOnContinueButton(*bar)->gameObject();
    EXPECT_EQ(ombrix::systems::levels::ScreenText(*bar, ombrix::playon::PlayOnBarNames::Price), "900")
        << "continue reads the normal price";
    Click(CentreOf(PixelsOf(go)));
    ASSERT_TRUE(RunUntil([&] { return Popups().PopupStack().empty(); }, settleFrames)) << "continue does not answer";
    EXPECT_NE(Status().find("Moves 5"), std::string::npos) << Status();
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 443) << "the free play-on took coins";
    EXPECT_TRUE(project.resolve<ombrix::gameplay::integration::PlayOnCommonDataModel>()->HasPlayerGetFreePlayOn());
    ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
    for (int i = 0; i < readerWakeFrames; ++i) Frame();
    const auto swap = MatchingSwap();
    ASSERT_TRUE(swap);
    Drag(*swap->first, *swap->second, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return MovesLeft() != 5; }, settleFrames));
    EXPECT_EQ(MovesLeft(), 4);
}

// Retry on the retry popup loads "LevelCommon", which draws the level's level-play popup; a click
// on its Play enters a fresh game scene for the same level.
TEST_F(LevelEndWindowTest, RetryDrawsTheLevelPlayPopupInLevelCommonAndItsPlayStartsTheLevelAgain) {
    const auto retry = LoseAndDeclineThePlayOn();
    ASSERT_TRUE(retry) << "no retry popup after the declined play-on";
    for (int i = 0; i < 30; ++i) Frame();
    Click(CentreOf(PixelsOf(PartOf(*retry, ombrix::systems::levels::LevelScreenButtonNames::Retry))));
    auto& root = *game_->game().composition().root;
    const auto levelPlay = [&]() -> std::shared_ptr<ombrix::ui::popups::Popup> {
        auto* container = root.Scenes().activeSceneName() == "LevelCommon" ? root.SceneContainer() : nullptr;
        const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
        const auto top = popups ? popups->ActivePopup() : nullptr;
        return top && top->name() == "Popup_LevelPlay" ? top : nullptr;
    };
    ASSERT_TRUE(RunUntil([&] { return levelPlay() != nullptr; }, settleFrames)) << "no level-play popup";
    for (int i = 0; i < 60; ++i) Frame();
    platform::GameObject* play = nullptr;
    for (auto* button :
         levelPlay()->ObjectInScene->getComponentsInChildren<ombrix::systems::levels::LevelPlayButtonListener>())
        play = &button->gameObject();
    ASSERT_TRUE(play);
    const auto frame = game_->display().ReadBack();
    const platform::sdl::PixelRect panel = PixelsOf(play->parent() ? *play->parent() : *play);
    EXPECT_TRUE(NearColour(frame.at(panel.x + 4, panel.y + 4), {237, 230, 214, 255})) << "no level-play panel";
    Click(CentreOf(PixelsOf(*play)));
    ASSERT_TRUE(RunUntil([&] { return game_->game().board() != nullptr && root.InGameScene(); }, settleFrames))
        << game_->error() << " in " << root.Scenes().activeSceneName() << " " << (levelPlay() ? "popup" : "none");
    EXPECT_EQ(game_->game().composition().gameScenesBuilt, 2);
    EXPECT_EQ(game_->game().record()->LevelNumber, 1);
}

// On the map the bottom bar is drawn with its highlight under the page shown; a click on the
// store's button slides the menu there and the highlight follows.
TEST_F(LevelEndWindowTest, TheMapsBottomBarIsDrawnAndItsHighlightFollowsAClickedPage) {
    const auto retry = LoseAndDeclineThePlayOn();
    ASSERT_TRUE(retry) << "no retry popup after the declined play-on";
    Click(CentreOf(PixelsOf(PartOf(*retry, "Map"))));
    auto& root = *game_->game().composition().root;
    ASSERT_TRUE(RunUntil([&] { return root.InMapScene(); }, settleFrames));
    for (int i = 0; i < 60; ++i) Frame();
    const auto find = [&](const std::string& name) -> platform::GameObject* {
        auto* scene = root.Scenes().activeScene();
        for (size_t i = 0; i < scene->rootCount(); ++i)
            for (auto* rect : scene->root(i).getComponentsInChildren<platform::RectTransform>())
                if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    };
    auto* store = find("Store");
    auto* home = find("Map");
    ASSERT_TRUE(store && home);
    constexpr Rgba highlight{242, 168, 46, 255};
    const auto lit = [&](platform::GameObject& button) {
        const platform::sdl::PixelRect rect = PixelsOf(button);
        return NearColour(game_->display().ReadBack().at(rect.x + 4, rect.y + 4), highlight);
    };
    EXPECT_TRUE(lit(*home)) << "the highlight is not drawn under the map's page";
    EXPECT_FALSE(lit(*store));
    Click(CentreOf(PixelsOf(*store)));
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>()->CurrentPage(), 0);
    EXPECT_TRUE(lit(*store)) << "the highlight did not follow the store's page";
    EXPECT_FALSE(lit(*home));
}

// The developer popup is one of the game scene's popups: a level paused before it opened
// resumes when it closes, and the continue signal follows the change.
TEST_F(WindowPopupTest, ALevelPausedBeforeTheDeveloperPopupResumesWhenItCloses) {
    auto& game = game_->game().composition();
    std::vector<std::string> heard;
    auto changes = game.gameState->OnGameStateChange.connect([&](ombrix::gameplay::match3::GameState state) {
        heard.push_back("state " + std::to_string(static_cast<int>(state)));
    });
    auto resumed =
        game.root->Bus().Subscribe<ombrix::signals::SignalContinueGameplay>([&] { heard.emplace_back("continue"); });
    game.root->Bus().Fire(ombrix::signals::SignalPauseGameplay{});
    ASSERT_EQ(game.gameState->GetGameState(), ombrix::gameplay::match3::GameState::Pause);

    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = WindowGame::developerKey;
    SDL_PushEvent(&key);
    velmora::window::DeveloperPopup* developer = game_->developerPopup();
    ASSERT_TRUE(RunUntil([&] { return developer->manager()->IsPopupActive(developer->popup()); }, 50));
    EXPECT_EQ(developer->manager(), game.popups.get());
    developer->manager()->ClosePopup(developer->popup());
    ASSERT_TRUE(RunUntil([&] { return !developer->IsOpen(); }, 50));
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(game.gameState->GetGameState(), ombrix::gameplay::match3::GameState::Resume);
    EXPECT_EQ(heard, (std::vector<std::string>{"state 4", "state 3", "continue"}));
}

// The map-button key plays the reward pop-in over the board: the gold icon shows in the middle
// and fades in, jumps into the blue button in the corner and bursts there in gold; a second
// press while it plays starts nothing more.
TEST_F(WindowPopupTest, TheMapButtonKeyPlaysThePopInIntoTheButtonWithItsBurst) {
    velmora::window::MapButtonPreview* preview = game_->mapButtonPreview();
    ASSERT_TRUE(preview);
    const auto pressKey = [] { PressKey(WindowGame::mapButtonPreviewKey); };
    constexpr Rgba gold{255, 204, 38, 255};
    constexpr Rgba blue{51, 115, 217, 255};
    const auto goldIn = [&](const platform::sdl::PixelRect& area) {
        const auto frame = game_->display().ReadBack();
        int found = 0;
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, frame.height); ++y)
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, frame.width); ++x)
                if (NearColour(frame.at(x, y), gold)) ++found;
        return found;
    };
    pressKey();
    ASSERT_TRUE(RunUntil([&] { return preview->IsPlaying(); }, 5));
    // A quarter of a second in, the icon stands faded in over the middle of the screen.
    for (int i = 0; i < 13; ++i) Frame();
    const platform::sdl::PixelRect icon = PixelsOf(*preview->icon());
    EXPECT_GT(goldIn(icon), 0) << "no icon in the middle";
    const platform::sdl::PixelRect button = PixelsOf(*preview->button());
    EXPECT_TRUE(NearColour(game_->display().ReadBack().at(button.x + 4, button.y + 4), blue)) << "no button";

    pressKey();
    ASSERT_TRUE(RunUntil([&] { return preview->burst()->playCount() > 0; }, 60));
    EXPECT_FALSE(preview->icon()->activeSelf());
    Frame();
    EXPECT_GT(goldIn(button), 0) << "no burst on the button";
    ASSERT_TRUE(RunUntil([&] { return preview->finished() == 1; }, 30));
    EXPECT_EQ(preview->burst()->playCount(), 1) << "the second press played it again";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(goldIn(button), 0) << "the burst did not fade";
}

// The reward-flight key flies 40 coins and a star from the middle of the screen into the top
// bar: the coin icons are drawn over the middle, then arrive at the coin counter in the upper
// right, the star at the counter in the upper left, and both counters end on the copy's totals.
TEST_F(WindowPopupTest, TheRewardFlightKeyFliesCoinsAndAStarIntoTheirCounters) {
    velmora::window::RewardFlightPreview* preview = game_->rewardFlightPreview();
    ASSERT_TRUE(preview);
    platform::Scene& scene = *game_->game().composition().scene;
    // Where the drawn icons of one sprite stand, in screen pixels (origin lower left).
    const auto iconsOf = [&](const std::string& prefix) {
        std::vector<Vector2> at;
        for (const auto& item : platform::CanvasSystem::BuildDrawList(scene)) {
            if (item.kind != platform::CanvasDrawKind::Image || item.sprite.name.rfind(prefix, 0) != 0) continue;
            // The counters' own icons are not flying.
            if (item.object == &preview->coinCounter()->icon->gameObject() ||
                item.object == &preview->starCounter()->icon->gameObject())
                continue;
            at.push_back((item.corners[0] + item.corners[2]) * 0.5f);
        }
        return at;
    };
    PressKey(WindowGame::rewardFlightPreviewKey);
    ASSERT_TRUE(RunUntil([&] { return preview->IsFlying(); }, 5));
    const int64_t coinsBefore = (*preview->uiCopy()->playerData->consumableData())["VirtualCurrency"]->amount();
    const float width = static_cast<float>(game_->display().width());
    const float height = static_cast<float>(game_->display().height());
    const Vector2 middle{width * 0.5f, height * 0.5f};

    Frame();
    const auto leaving = iconsOf("FlightCoin");
    ASSERT_EQ(leaving.size(), 5u) << "no coin icons drawn";
    for (const auto& at : leaving) EXPECT_LT(Vector2::Distance(at, middle), 60.0f) << "a coin icon off the middle";

    const platform::sdl::PixelRect coinCounter = PixelsOf(preview->coinCounter()->gameObject());
    bool reachedCounter = false;
    for (int i = 0; i < 60 && !reachedCounter; ++i) {
        Frame();
        for (const auto& at : iconsOf("FlightCoin")) {
            const int x = static_cast<int>(at.x);
            const int y = static_cast<int>(height - at.y);
            reachedCounter = reachedCounter || (x >= coinCounter.x && x < coinCounter.x + coinCounter.width &&
                                                y >= coinCounter.y && y < coinCounter.y + coinCounter.height);
        }
    }
    EXPECT_TRUE(reachedCounter) << "no coin icon drawn over the coin counter";
    bool starShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            starShown = starShown || !iconsOf("FlightStar").empty();
            return preview->finished() == 1;
        },
        400));
    EXPECT_TRUE(starShown) << "no star drawn in flight";
    for (int i = 0; i < 80; ++i) Frame();
    const auto& copy = *preview->uiCopy()->playerData->consumableData();
    EXPECT_EQ(copy["VirtualCurrency"]->amount(), coinsBefore + velmora::window::RewardFlightPreview::coins);
    EXPECT_EQ(preview->coinCounter()->countText->text, std::to_string(copy["VirtualCurrency"]->amount()));
    EXPECT_EQ(preview->starCounter()->countText->text, std::to_string(copy["MetaCurrency"]->amount()));
    EXPECT_TRUE(iconsOf("Flight").empty()) << "flying icons left on the screen";
    // The coin counter's text is drawn in the window: some light pixels stand on its panel.
    const auto frame = game_->display().ReadBack();
    int light = 0;
    for (int y = coinCounter.y; y < coinCounter.y + coinCounter.height; ++y)
        for (int x = coinCounter.x + coinCounter.width / 2; x < coinCounter.x + coinCounter.width; ++x)
            if (frame.at(x, y).r > 200 && frame.at(x, y).g > 200) ++light;
    EXPECT_GT(light, 0) << "the coin counter's text is not drawn";
}
// The reward-flight key with Shift shows the claim screen over the window: the dimming reaches
// 0.7, the coins, the star and the boosters stand on the first three places of its grid with
// their "+N" above the dimming, then they fly into their counters and the screen goes.
TEST_F(WindowPopupTest, TheClaimScreenDimsTheWindowShowsItsGridThenFliesTheItems) {
    velmora::window::RewardFlightPreview* preview = game_->rewardFlightPreview();
    ASSERT_TRUE(preview);
    platform::Scene& scene = *game_->game().composition().scene;
    const int width = game_->display().width();
    const int height = game_->display().height();
    const int probeX = width / 10;
    const int probeY = height / 2;
    Frame();
    const Rgba before = game_->display().ReadBack().at(probeX, probeY);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = WindowGame::rewardFlightPreviewKey;
    key.key.keysym.mod = KMOD_LSHIFT;
    SDL_PushEvent(&key);
    ASSERT_TRUE(RunUntil([&] { return preview->IsFlying(); }, 5));
    const int64_t coinsBefore = (*preview->uiCopy()->playerData->consumableData())["VirtualCurrency"]->amount();
    const auto& claim = *preview->screens()->Claim();
    const platform::Ref<ombrix::economy::flights::MultipleInOutScreenReferenceHolder> screen =
        claim._multipleInOutScreenReferenceHolder;
    ASSERT_TRUE(screen);
    platform::Image& dim = *screen->_inOutBackgroundController->backgroundImage;
    ASSERT_TRUE(RunUntil([&] { return claim.ConsumableItemInOuts.size() == 3u; }, 90));
    ASSERT_TRUE(RunUntil([&] { return dim.color().a >= 0.699f; }, 30));
    // Fully grown before the fade-out begins.
    for (int i = 0; i < 6; ++i) Frame();
    ASSERT_GE(dim.color().a, 0.699f);
    const Rgba dimmed = game_->display().ReadBack().at(probeX, probeY);
    for (const auto& [was, now] : {std::pair{before.r, dimmed.r}, {before.g, dimmed.g}, {before.b, dimmed.b}})
        EXPECT_NEAR(now, was * 0.3, 10.0) << "the window is not dimmed to 0.7";
    ASSERT_EQ(claim.ConsumableItemInOuts.size(), 3u);
    std::vector<std::string> texts;
    for (const auto& item : platform::CanvasSystem::BuildDrawList(scene))
        if (item.kind == platform::CanvasDrawKind::Text && item.sortingOrder > preview->sortingOrder &&
            !item.text.empty() && item.text[0] == '+')
            texts.push_back(item.text);
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<std::string>{"+1", "+2", "+40"}));
    // Each item's icons are drawn on its place (draw-list corners have a lower-left origin).
    const auto drawn = platform::CanvasSystem::BuildDrawList(scene);
    for (size_t i = 0; i < 3; ++i) {
        const platform::GameObject& item = claim.ConsumableItemInOuts[i]->gameObject();
        const platform::sdl::PixelRect place = PixelsOf(*screen->gridInoutPlaces[i]);
        int icons = 0;
        for (const auto& entry : drawn) {
            if (entry.kind != platform::CanvasDrawKind::Image || entry.sprite.name.rfind("Flight", 0) != 0) continue;
            bool inItem = false;
            for (const platform::Transform* at = &entry.object->transform(); at && !inItem; at = at->parent())
                inItem = &at->gameObject() == &item;
            if (!inItem) continue;
            ++icons;
            const Vector2 centre = (entry.corners[0] + entry.corners[2]) * 0.5f;
            const float x = centre.x;
            const float y = static_cast<float>(height) - centre.y;
            EXPECT_TRUE(x >= place.x && x <= place.x + place.width && y >= place.y && y <= place.y + place.height)
                << "an icon of item " << i << " is drawn off its place";
        }
        EXPECT_GT(icons, 0) << "item " << i << " is not drawn";
    }
    ASSERT_TRUE(RunUntil([&] { return preview->finished() == 1; }, 900));
    Frame();
    EXPECT_FALSE(screen);
    const auto& copy = *preview->uiCopy()->playerData->consumableData();
    EXPECT_EQ(copy["VirtualCurrency"]->amount(), coinsBefore + velmora::window::RewardFlightPreview::coins);
    EXPECT_EQ(copy["GPBooster1"]->amount(), velmora::window::RewardFlightPreview::boosters);
    const Rgba after = game_->display().ReadBack().at(probeX, probeY);
    EXPECT_TRUE(NearColour(after, before)) << "the dimming stayed";
}

// With Ctrl a chest falls onto the dimmed window and shows "Tap to Open"; a mouse click opens
// it, its three items come out onto the grid, and once the chest has left they fly into their
// counters.
TEST_F(WindowPopupTest, TheChestShowsTapToOpenAndOpensOnAMouseClick) {
    velmora::window::RewardFlightPreview* preview = game_->rewardFlightPreview();
    ASSERT_TRUE(preview);
    platform::Scene& scene = *game_->game().composition().scene;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = WindowGame::rewardFlightPreviewKey;
    key.key.keysym.mod = KMOD_LCTRL;
    SDL_PushEvent(&key);
    ASSERT_TRUE(RunUntil([&] { return preview->IsFlying(); }, 5));
    const auto& chests = *preview->screens()->ChestFlight();
    const auto invitation = [&] {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(scene))
            if (item.kind == platform::CanvasDrawKind::Text && item.text == "Tap to Open") return true;
        return false;
    };
    EXPECT_FALSE(invitation());
    ASSERT_TRUE(RunUntil(invitation, 90)) << "no \"Tap to Open\" drawn";
    ASSERT_TRUE(chests._chestClone);
    // The chest stands drawn in wood where it landed.
    platform::GameObject& body = chests._chestClone->child(0);
    const Vector2 chestAt = CentreOf(PixelsOf(body));
    const Rgba wood = game_->display().ReadBack().at(static_cast<int>(chestAt.x), static_cast<int>(chestAt.y) + 10);
    EXPECT_TRUE(wood.r > wood.g && wood.g > wood.b && wood.r > 80) << "no chest drawn";
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(chests.ConsumableItemInOuts.empty()) << "the chest opened without a click";
    Click({static_cast<float>(game_->display().width()) * 0.5f, static_cast<float>(game_->display().height()) * 0.8f});
    EXPECT_FALSE(invitation());
    ASSERT_TRUE(RunUntil([&] { return chests.ConsumableItemInOuts.size() == 3u; }, 90));
    const int64_t coinsBefore = (*preview->uiCopy()->playerData->consumableData())["VirtualCurrency"]->amount();
    ASSERT_TRUE(RunUntil([&] { return preview->finished() == 1; }, 900));
    const auto& copy = *preview->uiCopy()->playerData->consumableData();
    EXPECT_EQ(copy["VirtualCurrency"]->amount(), coinsBefore + velmora::window::RewardFlightPreview::coins);
    Frame();
    EXPECT_FALSE(chests._chestScreenReferenceHolder);
}

// The level's top bar above the board: each goal's icon with the count still to collect, the
// moves left, and at a win the coin counter at the win's 20 base coins, drawn in the window.
class WindowTopBarTest : public WindowPopupTest {
protected:
    int LitPixels(const platform::sdl::PixelRect& area) {
        const auto frame = game_->display().ReadBack();
        int lit = 0;
        for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, frame.height); ++y)
            for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, frame.width); ++x)
                if (!NearColour(frame.at(x, y), backdrop)) ++lit;
        return lit;
    }
    // "<icon> <count>" for every goal widget, as the board's own status reads "ChipRed 12".
    void ExpectWidgetsAgreeWithTheBoard() {
        const std::string status = velmora::devtools::StatusLine::Text(1, board(), game_->game().space());
        for (const auto& goal : Goals()) {
            const auto* widget = game_->game().topBar()->missions()->GetMissionObjectWidget(goal->GetMainType());
            ASSERT_TRUE(widget);
            const std::string shown = widget->missionTargetText->text;
            EXPECT_NE(status.find(widget->missionIcon->sprite.name + " " + shown), std::string::npos)
                << status << " / " << shown;
            const auto* text = DrawnText(widget->missionTargetText->gameObject());
            ASSERT_TRUE(text) << "the count is drawn";
            EXPECT_EQ(text->text, shown);
        }
    }
    // Level 1 played by the seeded player, with rewarded ads of that mode, to its win screen: the
    // screen, none when it did not open.
    std::shared_ptr<ombrix::ui::popups::Popup> WinScreenWithAds(platform::LocalRewardedAds::Mode ads) {
        Open(1, WindowGame::Player::Seeded);
        if (HasFatalFailure()) return nullptr;
        game_->game().composition().root->Devices().rewardedAds->SetMode(ads);
        std::shared_ptr<ombrix::ui::popups::Popup> win;
        auto watch = game_->game().composition().levelEnd->popups().PopupOpened.connect(
            [&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
                if (popup && popup->name() == ombrix::gameplay::loop::WinScreenNames::GameWin) win = popup;
            });
        RunUntil([&] { return win != nullptr; }, 30000);
        return win;
    }
    std::vector<std::shared_ptr<m3::IMissionEntry>> Goals() {
        return game_->game()
            .composition()
            .instantiator->resolve<ombrix::gameplay::integration::ILevelDataProvider>()
            ->GetMissionEntries();
    }
};

TEST_F(WindowTopBarTest, TheGoalsAndTheMovesStandAboveTheBoardAndACollectedItemLowersItsCount) {
    const auto* bar = game_->game().topBar();
    ASSERT_TRUE(bar);
    Frame();
    const Rect bounds = velmora::devtools::BoardSketch::Bounds(board());
    const float boardTop = game_->view().ToPixel(Vector3(bounds.x, bounds.y + bounds.height, 0.0f)).y;
    const auto* moves = DrawnText(bar->moves()->gameObject());
    ASSERT_TRUE(moves);
    EXPECT_EQ(moves->text, std::to_string(MovesLeft()));
    const platform::sdl::PixelRect movesArea = PixelsOf(bar->moves()->gameObject());
    EXPECT_LE(movesArea.y + movesArea.height, static_cast<int>(boardTop) + 1) << "the moves stand above the board";
    EXPECT_GT(LitPixels(movesArea), 30) << "no moves drawn";
    ASSERT_FALSE(Goals().empty());
    for (const auto& goal : Goals()) {
        auto* widget = bar->missions()->GetMissionObjectWidget(goal->GetMainType());
        ASSERT_TRUE(widget);
        const platform::sdl::PixelRect icon = PixelsOf(widget->missionIcon->gameObject());
        EXPECT_LE(icon.y + icon.height, static_cast<int>(boardTop) + 1);
        EXPECT_GT(LitPixels(icon), icon.width * icon.height / 4) << "no icon drawn for " << goal->GetMainType();
    }
    ExpectWidgetsAgreeWithTheBoard();

    // Matching swaps until one collects an item of a goal: its widget counts it.
    const auto total = [&] {
        int32_t sum = 0;
        for (const auto& goal : Goals())
            sum += bar->missions()->GetMissionObjectWidget(goal->GetMainType())->currentCount();
        return sum;
    };
    const int32_t before = total();
    for (int turn = 0; turn < 6 && total() == before; ++turn) {
        const auto swap = MatchingSwap();
        ASSERT_TRUE(swap);
        Drag(*swap->first, *swap->second, 1.0f);
        ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
    }
    EXPECT_LT(total(), before);
    ExpectWidgetsAgreeWithTheBoard();
    const auto* after = DrawnText(bar->moves()->gameObject());
    ASSERT_TRUE(after);
    EXPECT_EQ(after->text, std::to_string(MovesLeft()));
}

TEST_F(WindowTopBarTest, AWonLevelTurnsTheBarToTheCoinCounterAtTwenty) {
    Open(1, WindowGame::Player::Seeded);
    if (HasFatalFailure()) return;
    const auto* bar = game_->game().topBar();
    ASSERT_TRUE(bar);
    auto& reward = bar->reward()->gameObject();
    ASSERT_TRUE(RunUntil([&] { return reward.activeInHierarchy(); }, 30000));
    EXPECT_TRUE(game_->game().Won());
    Frame();
    const auto* coins = DrawnText(bar->reward()->countText->gameObject());
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->text, "20");
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_GT(LitPixels(PixelsOf(bar->reward()->countText->gameObject())), 30) << "no coin count drawn";
    EXPECT_GT(LitPixels(PixelsOf(bar->reward()->CoinTransform->gameObject())), 100) << "no coin drawn";
    for (const auto& goal : Goals())
        EXPECT_FALSE(bar->missions()->GetMissionObjectWidget(goal->GetMainType())->gameObject().activeInHierarchy());
}

// The lives key shows the lives widget on a test map: "3" drawn in the widget, its plus button
// and a refill countdown that steps down once a second; the next press grants a rewarded life,
// whose icon is drawn flying into the widget's icon, and the widget then shows "4".
TEST_F(WindowPopupTest, TheLivesKeyShowsTheWidgetWithItsCountdownAndARewardedLifeFliesIntoIt) {
    velmora::window::LivesPreview* preview = game_->livesPreview();
    ASSERT_TRUE(preview);
    platform::Scene& scene = *game_->game().composition().scene;
    PressKey(WindowGame::livesPreviewKey);
    ASSERT_TRUE(RunUntil([&] { return preview->widget() != nullptr; }, 5));
    Frame();
    auto* widget = preview->widget();
    const auto drawnText = [&](const platform::GameObject& object) -> std::string {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(scene))
            if (item.kind == platform::CanvasDrawKind::Text && item.object == &object) return item.text;
        return "(not drawn)";
    };
    EXPECT_EQ(drawnText(widget->lifeCountText->gameObject()), "3");
    EXPECT_TRUE(widget->plusButton->activeInHierarchy());
    const auto& countdown = preview->timer()->_timerText->gameObject();
    const std::string first = drawnText(countdown);
    EXPECT_GT(preview->timer()->RemainingTime, 0);
    // "mm:ss" in seconds.
    const auto secondsOf = [](const std::string& text) {
        const auto colon = text.find(':');
        return colon == std::string::npos ? -1
                                          : std::stoi(text.substr(0, colon)) * 60 + std::stoi(text.substr(colon + 1));
    };
    ASSERT_GT(secondsOf(first), 0) << first;
    EXPECT_TRUE(RunUntil([&] { return drawnText(countdown) != first; }, 200)) << "the countdown did not step down";
    const int later = secondsOf(drawnText(countdown));
    EXPECT_LT(later, secondsOf(first));
    EXPECT_GE(later, secondsOf(first) - 3) << "one step a second";

    const platform::sdl::PixelRect icon = PixelsOf(widget->lifeImage->gameObject());
    PressKey(WindowGame::livesPreviewKey);
    ASSERT_TRUE(RunUntil([&] { return preview->IsFlying(); }, 5));
    const float height = static_cast<float>(game_->display().height());
    bool overIcon = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& item : platform::CanvasSystem::BuildDrawList(scene)) {
                if (item.kind != platform::CanvasDrawKind::Image || item.sprite.name != "FlightLife" ||
                    item.object == &widget->lifeImage->gameObject())
                    continue;
                const Vector2 at = (item.corners[0] + item.corners[2]) * 0.5f;
                const int x = static_cast<int>(at.x);
                const int y = static_cast<int>(height - at.y);
                overIcon =
                    overIcon || (x >= icon.x && x < icon.x + icon.width && y >= icon.y && y < icon.y + icon.height);
            }
            return !preview->IsFlying();
        },
        400));
    EXPECT_TRUE(overIcon) << "no flying life drawn over the widget's icon";
    Frame();
    EXPECT_EQ(drawnText(widget->lifeCountText->gameObject()), "4");
}

// A level won in the window: the pre-win banner shows, then the win screen over the dimmed
// scene with its title and the coins the application's carrier holds; Continue loads the map.
// A part of a win screen's panel: the panel's own, or one of its ordinary content.
platform::GameObject* WinScreenPart(platform::GameObject& panel, const std::string& name) {
    for (size_t i = 0; i < panel.childCount(); ++i)
        if (panel.child(i).name() == name) return &panel.child(i);
    for (size_t i = 0; i < panel.childCount(); ++i)
        if (panel.child(i).name() == ombrix::gameplay::loop::WinScreenNames::DefaultContent)
            return WinScreenPart(panel.child(i), name);
    return nullptr;
}

TEST_F(WindowTopBarTest, AWonLevelShowsThePreWinBannerThenTheWinScreenWhoseContinueLoadsTheMap) {
    Open(1, WindowGame::Player::Seeded);
    if (HasFatalFailure()) return;
    using Names = ombrix::gameplay::loop::WinScreenNames;
    auto& popups = game_->game().composition().levelEnd->popups();
    std::map<std::string, std::shared_ptr<ombrix::ui::popups::Popup>> opened;
    auto watch = popups.PopupOpened.connect([&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
        if (popup) opened[popup->name()] = popup;
    });
    const auto panelOf = [](const ombrix::ui::popups::Popup& popup) -> platform::GameObject& {
        platform::GameObject& window = *popup.ObjectInScene.get();
        return window.child(window.childCount() - 1);
    };
    const auto partOf = [&](const ombrix::ui::popups::Popup& popup, const std::string& name) -> platform::GameObject& {
        if (auto* part = WinScreenPart(panelOf(popup), name)) return *part;
        throw std::logic_error("no " + name + " in " + popup.name());
    };
    constexpr Rgba winGold{250, 217, 115, 255};

    ASSERT_TRUE(RunUntil([&] { return opened.count(Names::PreGameWin) != 0; }, 30000)) << "no pre-win banner";
    Frame();
    const auto preWin = opened[Names::PreGameWin];
    const platform::sdl::PixelRect banner = PixelsOf(panelOf(*preWin));
    EXPECT_TRUE(NearColour(game_->display().ReadBack().at(banner.x + 4, banner.y + 4), winGold)) << "no banner drawn";

    ASSERT_TRUE(RunUntil([&] { return opened.count(Names::GameWin) != 0; }, settleFrames)) << "no win screen";
    const auto win = opened[Names::GameWin];
    // Its parts come up one after another: the title, the coins, then Continue.
    EXPECT_FALSE(partOf(*win, Names::Continue).activeInHierarchy());
    ASSERT_TRUE(RunUntil([&] { return partOf(*win, Names::Continue).activeInHierarchy(); }, settleFrames));
    EXPECT_TRUE(partOf(*win, Names::Coins).activeInHierarchy());
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(popups.IsPopupInStack(preWin));
    const auto frame = game_->display().ReadBack();
    const platform::sdl::PixelRect panel = PixelsOf(panelOf(*win));
    EXPECT_TRUE(NearColour(frame.at(panel.x + 4, panel.y + 4), winGold)) << "no win panel drawn";
    const auto dimmed = [](uint8_t channel) { return static_cast<uint8_t>(std::lround(channel * (1.0f - dimming))); };
    EXPECT_TRUE(
        NearColour(frame.at(1, frame.height - 2), {dimmed(backdrop.r), dimmed(backdrop.g), dimmed(backdrop.b), 255}))
        << "the scene is not dimmed under the win screen";
    const platform::sdl::PixelRect title = PixelsOf(partOf(*win, Names::Title));
    int dark = 0;
    for (int y = std::max(title.y, 0); y < std::min(title.y + title.height, frame.height); ++y)
        for (int x = std::max(title.x, 0); x < std::min(title.x + title.width, frame.width); ++x)
            if (frame.at(x, y).r < 100 && frame.at(x, y).g < 100) ++dark;
    EXPECT_GT(dark, 100) << "no title text on the win screen";
    const auto carrier =
        game_->game().composition().root->Project().resolve<ombrix::gameplay::loop::GameWinRewardsCarrier>(
            ombrix::signals::DataCarrierIds::GameWinRewardsId);
    ASSERT_TRUE(carrier->Data);
    const auto coins = (*carrier->Data)["VirtualCurrency"];
    const auto* coinText = DrawnText(partOf(*win, Names::Coins));
    ASSERT_TRUE(coinText) << "the coin count is not drawn";
    EXPECT_EQ(coinText->text, std::to_string(coins ? coins->amount() : 0));

    // Continue loads the map once (the fixture's own road has passed the map before).
    const size_t mapsBefore = log_.countAny(MapSceneLoadedLine);
    Click(CentreOf(PixelsOf(partOf(*win, Names::Continue))));
    EXPECT_TRUE(RunUntil([&] { return game_->game().composition().root->InMapScene(); }, settleFrames));
    EXPECT_TRUE(RunUntil([&] { return log_.countAny(MapSceneLoadedLine) == mapsBefore + 1; }, settleFrames));

    // The map draws the won star flying into its counter while the coins count up, and the
    // counters end at the persistent inventory; the star counter's icon is drawn in its colour.
    auto& root = *game_->game().composition().root;
    platform::Scene& map = *root.Scenes().activeScene();
    const auto mapPart = [&](const std::string& name) -> platform::GameObject* {
        for (size_t i = 0; i < map.rootCount(); ++i)
            for (auto* rect : map.root(i).getComponentsInChildren<platform::RectTransform>(true))
                if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    };
    auto* starText = mapPart("StarCounterText");
    auto* coinCount = mapPart("CoinCounterText");
    ASSERT_TRUE(starText && coinCount);
    bool starDrawnFlying = false, tutorialClicked = false;
    std::set<std::string> coinTexts;
    ASSERT_TRUE(RunUntil(
        [&] {
            // Level 2's map tutorial ends the run; its continue button is clicked as a player would.
            const auto manager = root.SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
            platform::GameObject* tutorial = manager ? manager->ActivePopupObjectInScene() : nullptr;
            if (!tutorialClicked && tutorial &&
                manager->ActivePopup()->name() == ombrix::map::tutorials::MapTutorialPopupParts::Popup) {
                for (auto* rect : tutorial->getComponentsInChildren<platform::RectTransform>(true))
                    if (rect->gameObject().name() == ombrix::map::tutorials::MapTutorialPopupParts::Continue) {
                        tutorialClicked = true;
                        Click(CentreOf(PixelsOf(rect->gameObject())));
                        break;
                    }
            }
            for (const auto& item : platform::CanvasSystem::BuildDrawList(map))
                starDrawnFlying = starDrawnFlying || (item.kind == platform::CanvasDrawKind::Image &&
                                                      item.sprite.name.rfind("FlightStar", 0) == 0);
            coinTexts.insert(coinCount->getComponent<platform::UIText>()->text);
            const auto run = root.SceneContainer()->tryResolve<ombrix::map::sequence::MapSequenceController>();
            return run && !run->IsRunning();
        },
        settleFrames));
    for (int i = 0; i < 80; ++i) Frame();
    EXPECT_TRUE(starDrawnFlying) << "no star drawn in flight on the map";
    EXPECT_TRUE(tutorialClicked) << "the map tutorial of level 2 was not shown";
    EXPECT_GT(coinTexts.size(), 2u) << "the coin counter did not count up";
    const auto& inventory = *root.Project().resolve<ombrix::data::PlayerData>()->consumableData();
    EXPECT_EQ(starText->getComponent<platform::UIText>()->text, std::to_string(inventory["MetaCurrency"]->amount()));
    EXPECT_EQ(coinCount->getComponent<platform::UIText>()->text,
              std::to_string(inventory["VirtualCurrency"]->amount()));
    auto* starIcon = mapPart("StarCounterIcon");
    ASSERT_TRUE(starIcon);
    const platform::sdl::PixelRect icon = PixelsOf(*starIcon);
    EXPECT_TRUE(NearColour(game_->display().ReadBack().at(icon.x + icon.width / 2, icon.y + icon.height / 2),
                           {250, 209, 51, 255}))
        << "the star counter is not drawn in the top bar";
}

// The win screen's multiplier bar in the window, with a rewarded ad ready: its arrow is drawn and
// swings over the boxes, and a click on its button plays the ad and raises the drawn coin count by
// the coins at the arrow's box.
TEST_F(WindowTopBarTest, TheWinScreensArrowSwingsAndAWatchedAdRaisesTheDrawnCoins) {
    using Names = ombrix::gameplay::loop::WinScreenNames;
    const auto win = WinScreenWithAds(platform::LocalRewardedAds::Mode::Watch);
    ASSERT_TRUE(win) << "no win screen";
    platform::GameObject& window = *win->ObjectInScene.get();
    platform::GameObject& panel = window.child(window.childCount() - 1);
    const auto partOf = [&](const std::string& name) -> platform::GameObject& {
        if (auto* part = WinScreenPart(panel, name)) return *part;
        throw std::logic_error("no " + name + " on the win screen");
    };
    // The title opens: it grows to its size while the first step waits.
    Frame();
    EXPECT_LT(partOf(Names::Title).transform().localScale().x, 0.9f) << "the title appears at once";
    auto* offer = window.getComponentInChildren<ombrix::gameplay::integration::RewardedAdGameWinMultiplierButton>(true);
    ASSERT_TRUE(offer);
    auto& bar = offer->_rewardedMultiplierController->gameObject();
    ASSERT_TRUE(RunUntil([&] { return bar.activeInHierarchy(); }, settleFrames)) << "no multiplier bar";
    platform::GameObject* arrow = nullptr;
    for (size_t i = 0; i < bar.childCount(); ++i)
        if (bar.child(i).name() == Names::MultiplierArrow) arrow = &bar.child(i);
    ASSERT_TRUE(arrow);
    const auto arrowDrawn = [&]() -> std::optional<Vector2> {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*game_->game().composition().scene))
            if (item.kind == platform::CanvasDrawKind::Image && item.object == arrow)
                return (item.corners[0] + item.corners[2]) * 0.5f;
        return std::nullopt;
    };
    EXPECT_NEAR(partOf(Names::Title).transform().localScale().x, 1.0f, 1e-3f) << "the title has not opened";
    Frame();
    const auto first = arrowDrawn();
    ASSERT_TRUE(first) << "the arrow is not drawn";
    for (int i = 0; i < 6; ++i) Frame();
    const auto later = arrowDrawn();
    ASSERT_TRUE(later);
    EXPECT_GT(std::abs(later->x - first->x), 1.0f) << "the arrow does not swing";

    platform::GameObject& coins = partOf(Names::Coins);
    ASSERT_TRUE(RunUntil([&] { return coins.activeInHierarchy(); }, settleFrames));
    const auto* before = DrawnText(coins);
    ASSERT_TRUE(before) << "the coin count is not drawn";
    const int64_t won = std::stoll(before->text);
    Click(CentreOf(PixelsOf(offer->rewardedButton->gameObject())));
    for (int i = 0; i < 3; ++i) Frame();
    const auto* after = DrawnText(coins);
    ASSERT_TRUE(after);
    EXPECT_GT(std::stoll(after->text), won) << "the watched ad paid nothing";
    EXPECT_EQ(game_->game().composition().root->Devices().rewardedAds->ShownCount(), 1);
}

// With no ad ready, the win screen's rewarded button answers with the floating notice drawn over
// the screen, and pays nothing.
TEST_F(WindowTopBarTest, WithNoAdReadyTheWinScreensRewardedButtonShowsTheFloatingNotice) {
    const auto win = WinScreenWithAds(platform::LocalRewardedAds::Mode::None);
    ASSERT_TRUE(win) << "no win screen";
    platform::GameObject& window = *win->ObjectInScene.get();
    auto* offer = window.getComponentInChildren<ombrix::gameplay::integration::RewardedAdGameWinMultiplierButton>(true);
    ASSERT_TRUE(offer);
    ASSERT_TRUE(RunUntil([&] { return offer->rewardedButton->gameObject().activeInHierarchy(); }, settleFrames));
    for (int i = 0; i < 30; ++i) Frame();
    Click(CentreOf(PixelsOf(offer->rewardedButton->gameObject())));
    bool notice = false;
    for (int i = 0; i < 30 && !notice; ++i) {
        Frame();
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*game_->game().composition().scene))
            notice = notice || (item.kind == platform::CanvasDrawKind::Text && item.object &&
                                item.object->name().find("RewardedNotice") != std::string::npos && !item.text.empty());
    }
    EXPECT_TRUE(notice) << "the click answers nothing";
    EXPECT_EQ(game_->game().composition().root->Devices().rewardedAds->ShownCount(), 0);
}

// The booster bar along the bottom edge of the level: four buttons drawn in the window, each with
// its picture and badge. A click on a hammer the player owns selects it (the tick replaces the
// count, the other buttons darken) and a click on a chip then uses it: one hammer fewer in both
// inventory copies. Without one, the click opens the hammer's buy popup, whose buy button sends a
// player short of coins to the in-app store over it.
// The coins are drawn on the bar, apart from the settings button and the moves, and a click on
// them opens the store screen over the level.
// Without a store (as shipped), a coin pack's buy in the level's store answers with "no
// connection", whose OK leads back to the store: no null popup reaches the stack.
TEST_F(WindowTopBarTest, WithoutAStoreACoinPacksBuyInTheLevelsStoreAnswersNoConnection) {
    const velmora_test::ScopedSetting noStore{"VELMORA_STORE_PURCHASES", "none"};
    Start(1);
    if (HasFatalFailure()) return;
    auto& composition = game_->game().composition();
    platform::GameObject* coins = nullptr;
    for (size_t i = 0; i < composition.topBar->root()->childCount(); ++i)
        if (composition.topBar->root()->child(i).name() == ombrix::economy::topbar::GameTopBar::coinCounterName)
            coins = &composition.topBar->root()->child(i);
    ASSERT_TRUE(coins);
    Click(CentreOf(PixelsOf(*coins)));
    const auto top = [&] {
        const auto popup = composition.popups->ActivePopup();
        return popup ? popup->name() : std::string();
    };
    ASSERT_TRUE(RunUntil([&] { return top() == "Screen_InApp"; }, settleFrames));
    for (int i = 0; i < 60; ++i) Frame();
    platform::GameObject* buy = nullptr;
    for (auto* listener : composition.popups->ActivePopup()
                              ->ObjectInScene->getComponentsInChildren<ombrix::store::InAppBuyButtonListener>())
        if (!buy && listener->gameObject().activeInHierarchy()) buy = &listener->gameObject();
    ASSERT_TRUE(buy) << "the level's store shows no buy button";
    Click(CentreOf(PixelsOf(*buy)));
    ASSERT_TRUE(RunUntil([&] { return top() == "Popup_NoConnection"; }, settleFrames)) << "the buy answers nothing";
    EXPECT_EQ(log_.countAny("null popup object"), 0u);
    for (int i = 0; i < 30; ++i) Frame();
    auto* ok = FindActiveNamedObject(*composition.popups->ActivePopup()->ObjectInScene,
                                     ombrix::systems::levels::LevelEntryScreenParts::Button);
    ASSERT_TRUE(ok);
    Click(CentreOf(PixelsOf(*ok)));
    EXPECT_TRUE(RunUntil([&] { return top() == "Screen_InApp"; }, settleFrames)) << "the notice's OK leaves it open";
}

TEST_F(WindowTopBarTest, TheCoinCounterIsDrawnAndAClickOnItOpensTheStoreScreen) {
    auto& composition = game_->game().composition();
    platform::GameObject* coins = nullptr;
    for (size_t i = 0; i < composition.topBar->root()->childCount(); ++i)
        if (composition.topBar->root()->child(i).name() == ombrix::economy::topbar::GameTopBar::coinCounterName)
            coins = &composition.topBar->root()->child(i);
    ASSERT_TRUE(coins);
    Frame();
    const platform::sdl::PixelRect area = PixelsOf(*coins);
    EXPECT_GT(LitPixels(area), area.width * area.height / 4) << "no coin counter drawn";
    const Rect bounds = velmora::devtools::BoardSketch::Bounds(board());
    const float boardTop = game_->view().ToPixel(Vector3(bounds.x, bounds.y + bounds.height, 0.0f)).y;
    EXPECT_LE(area.y + area.height, static_cast<int>(boardTop) + 1) << "the coins stand above the board";
    for (platform::GameObject* other :
         {&composition.settingsScreens->button()->gameObject(), &composition.topBar->moves()->gameObject()}) {
        const platform::sdl::PixelRect r = PixelsOf(*other);
        EXPECT_TRUE(r.x >= area.x + area.width || r.x + r.width <= area.x || r.y >= area.y + area.height ||
                    r.y + r.height <= area.y)
            << other->name() << " (" << r.x << ", " << r.y << ", " << r.width << " x " << r.height
            << ") overlaps the coins (" << area.x << ", " << area.y << ", " << area.width << " x " << area.height
            << ")";
    }
    Click(CentreOf(area));
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto top = composition.popups->ActivePopup();
            return top && top->name() == "Screen_InApp";
        },
        settleFrames));
}

class WindowBoosterBarTest : public WindowPopupTest {
protected:
    const platform::CanvasDrawItem* DrawnItem(const platform::GameObject& object, platform::CanvasDrawKind kind) {
        drawn_ = platform::CanvasSystem::BuildDrawList(*game_->game().composition().scene);
        for (const auto& item : drawn_)
            if (item.object == &object && item.kind == kind) return &item;
        return nullptr;
    }
    bool Drawn(const platform::GameObject& object) { return DrawnItem(object, platform::CanvasDrawKind::Image); }
    static platform::GameObject& PartOf(platform::GameObject& root, const std::string& name) {
        for (size_t i = 0; i < root.childCount(); ++i)
            if (root.child(i).name() == name) return root.child(i);
        throw std::logic_error("no " + name + " in " + root.name());
    }
    void Give(const std::string& item, int64_t amount) {
        auto& project = game_->game().composition().root->Project();
        for (const char* id : {"", "UIPlayerData"}) {
            auto change = Inventory({{item, amount}});
            project.resolve<ombrix::data::PlayerData>(id)->consumableData()->Set(change);
        }
    }
    int64_t Owned(const std::string& item, const char* id) {
        auto& project = game_->game().composition().root->Project();
        return (*project.resolve<ombrix::data::PlayerData>(id)->consumableData())[item]->amount();
    }
    std::vector<ombrix::powerupuistatemachine::BoosterButtonUIBase*> Buttons() {
        const auto* bar = game_->game().boosterBar();
        return bar ? bar->Buttons() : std::vector<ombrix::powerupuistatemachine::BoosterButtonUIBase*>{};
    }

    platform::CanvasDrawList drawn_;
};

TEST_F(WindowBoosterBarTest, AClickOnAnOwnedHammerSelectsItAndAClickOnAChipUsesIt) {
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    Frame();
    const auto frame = game_->display().ReadBack();
    size_t index = 0;
    for (auto* button : buttons) {
        auto& root = button->gameObject();
        SCOPED_TRACE(root.name());
        // Each booster its own picture, drawn from its image (not the grey of a missing one).
        const auto* shown = DrawnItem(PartOf(root, "Picture"), platform::CanvasDrawKind::Image);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->sprite.name, "GPBooster" + std::to_string(++index));
        EXPECT_TRUE(Drawn(root));
        EXPECT_TRUE(Drawn(PartOf(root, "PlusBadge"))) << "none owned";
        EXPECT_FALSE(Drawn(PartOf(root, "CountBadge")));
        const platform::sdl::PixelRect picture = PixelsOf(PartOf(root, "Picture"));
        EXPECT_GE(CentreOf(picture).y, static_cast<float>(frame.height) * 0.85f)
            << "the bar stands along the bottom edge";
        const auto centre = CentreOf(picture);
        EXPECT_FALSE(NearColour(frame.at(static_cast<int>(centre.x), static_cast<int>(centre.y)), {128, 128, 128, 255}))
            << "the picture is the placeholder's grey";
    }
    auto& hammer = buttons[0]->gameObject();
    Give("GPBooster1", 2);
    Frame();
    ASSERT_TRUE(Drawn(PartOf(hammer, "CountBadge")));
    const auto* count = DrawnItem(PartOf(PartOf(hammer, "CountBadge"), "Count"), platform::CanvasDrawKind::Text);
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, "2");

    Click(CentreOf(PixelsOf(hammer)));
    ASSERT_TRUE(RunUntil([&] { return buttons[0]->IsActive(); }, 20)) << "the click did not select the hammer";
    Frame();
    EXPECT_TRUE(Drawn(PartOf(hammer, "TickBadge")));
    EXPECT_FALSE(Drawn(PartOf(hammer, "CountBadge")));
    const auto* rake = DrawnItem(PartOf(buttons[1]->gameObject(), "Picture"), platform::CanvasDrawKind::Image);
    ASSERT_TRUE(rake);
    EXPECT_EQ(rake->color, (platform::Color{0.5f, 0.5f, 0.5f, 1.0f})) << "the other buttons darken";
    EXPECT_EQ(log_.countAny("Hammer usage screen opened."), 1u);

    for (int i = 0; i < readerWakeFrames; ++i) Frame();
    std::shared_ptr<m3::Slot> target;
    for (const auto& slot : board().slots->GetAllVisible())
        if (velmora_test::ChipColourOf(*slot)) target = slot;
    ASSERT_TRUE(target);
    Click(PixelOf(target->position()));
    ASSERT_TRUE(RunUntil([&] { return !buttons[0]->IsActive() && Owned("GPBooster1", "") == 1; }, settleFrames))
        << "the click on a chip did not use the hammer";
    EXPECT_EQ(Owned("GPBooster1", "UIPlayerData"), 1);
    Frame();
    EXPECT_TRUE(Drawn(PartOf(hammer, "CountBadge")));
    const auto* after = DrawnItem(PartOf(buttons[1]->gameObject(), "Picture"), platform::CanvasDrawKind::Image);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->color, platform::Color::white());
    EXPECT_EQ(log_.countAny("drawn as a placeholder"), 0u) << "the bar and the hammer's strike";
}

TEST_F(WindowBoosterBarTest, WithoutAHammerTheClickOpensItsBuyPopupAndTooFewCoinsOpenTheStoreOverIt) {
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 4u);
    auto& popups = *game_->game().composition().popups;
    Frame();
    Click(CentreOf(PixelsOf(buttons[0]->gameObject())));
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto active = popups.ActivePopup();
            return active && active->name() == "Popup_BuyHammer" && active->ObjectInScene;
        },
        50));
    for (int i = 0; i < 30; ++i) Frame();
    platform::GameObject& window = *popups.ActivePopup()->ObjectInScene.get();
    platform::GameObject& panel = window.child(window.childCount() - 1);
    auto& buy = PartOf(panel, "Buy");
    EXPECT_TRUE(Drawn(buy));
    const auto* price = DrawnItem(PartOf(buy, "Caption"), platform::CanvasDrawKind::Text);
    ASSERT_TRUE(price);
    EXPECT_EQ(price->text, "900");
    Click(CentreOf(PixelsOf(buy)));
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto active = popups.ActivePopup();
            return active && active->name() == "Screen_InApp";
        },
        50));
    ASSERT_EQ(popups.PopupStack().size(), 2u);
    EXPECT_EQ(popups.PopupStack()[0]->name(), "Popup_BuyHammer");
    EXPECT_EQ(Owned("VirtualCurrency", ""), 100);
    EXPECT_EQ(Owned("GPBooster1", ""), 0);
}

// The top bar's settings button opens the settings over the dimmed board: the level, the version
// and the switches slid in; a drag meanwhile spends no move, a click on the music switch draws its
// line, and a second click on the button closes the screen and lets the next drag swap.
TEST_F(WindowTopBarTest, TheSettingsButtonPausesTheLevelUnderItsScreenAndASecondClickLetsItGoOn) {
    using Parts = ombrix::systems::levels::SettingsScreenParts;
    auto& composition = game_->game().composition();
    auto& popups = composition.levelEnd->popups();
    ASSERT_TRUE(composition.settingsScreens);
    platform::Button* button = composition.settingsScreens->button();
    ASSERT_TRUE(button);
    const auto screen = popups.GetPopupWithGiveName("Screen_SettingsGame");
    ASSERT_TRUE(screen);
    const auto settings = composition.root->Project().resolve<ombrix::data::SettingsDataModel>();
    settings->SetMusic(100.0f);
    const auto swap = MatchingSwap();
    ASSERT_TRUE(swap);
    const int before = MovesLeft();

    Click(CentreOf(PixelsOf(button->gameObject())));
    ASSERT_TRUE(RunUntil([&] { return popups.IsPopupActive(screen) && screen->ObjectInScene; }, settleFrames));
    for (int i = 0; i < 40; ++i) Frame();
    platform::GameObject& window = *screen->ObjectInScene.get();
    platform::GameObject& panel = window.child(window.childCount() - 1);
    auto frame = game_->display().ReadBack();
    const platform::sdl::PixelRect panelPixels = PixelsOf(panel);
    EXPECT_TRUE(NearColour(frame.at(panelPixels.x + 4, panelPixels.y + 4), {56, 89, 158, 255})) << "no settings panel";
    const auto dimmed = [](uint8_t channel) { return static_cast<uint8_t>(std::lround(channel * (1.0f - dimming))); };
    EXPECT_TRUE(
        NearColour(frame.at(1, frame.height - 2), {dimmed(backdrop.r), dimmed(backdrop.g), dimmed(backdrop.b), 255}))
        << "the board is not dimmed under the settings";
    const auto* level = DrawnText(FindNamedObject(panel, Parts::Level)->child(0));
    ASSERT_TRUE(level);
    EXPECT_EQ(level->text, "Level 1");
    const auto* version = DrawnText(FindNamedObject(panel, Parts::Version)->child(0));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->text.rfind("Version ", 0), 0u);
    platform::GameObject* music = FindNamedObject(panel, Parts::Music);
    ASSERT_TRUE(music);
    EXPECT_NEAR(CentreOf(PixelsOf(*FindNamedObject(panel, "Buttons"))).y, CentreOf(panelPixels).y, 2.0f)
        << "the switches have slid in";

    // The board under the screen takes no drag.
    Drag(*swap->first, *swap->second, 1.0f);
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(MovesLeft(), before);

    platform::GameObject* line = FindNamedObject(*music, Parts::Line);
    ASSERT_TRUE(line);
    EXPECT_FALSE(line->activeSelf());
    Click(CentreOf(PixelsOf(*music)));
    EXPECT_TRUE(line->activeSelf());
    EXPECT_EQ(settings->music(), 0.0f);

    Click(CentreOf(PixelsOf(button->gameObject())));
    ASSERT_TRUE(RunUntil([&] { return !popups.IsPopupInStack(screen); }, settleFrames));
    ASSERT_TRUE(RunUntil([&] { return WaitsForTurn(); }, settleFrames));
    for (int i = 0; i < readerWakeFrames; ++i) Frame();
    Drag(*swap->first, *swap->second, 1.0f);
    ASSERT_TRUE(RunUntil([&] { return MovesLeft() != before; }, settleFrames));
    EXPECT_EQ(MovesLeft(), before - 1);
    settings->SetMusic(100.0f);
}

// The level whose first board falls sideways: its slots' arrows are drawn, and a wave moves them,
// so the pixels where an arrow stands change from one moment of the wave to the next.
TEST_F(WindowGameTest, TheSidewaysBoardsArrowsAreDrawnInTheirSlotsAndMoveInWaves) {
    ASSERT_NO_FATAL_FAILURE(Start(34));
    std::vector<m3::GravityHintUI*> arrows;
    // The waves begin after their start delay.
    const auto moving = [&] {
        arrows.clear();
        auto& scene = *game_->game().composition().scene;
        for (size_t i = 0; i < scene.rootCount(); ++i)
            for (auto* arrow : scene.root(i).getComponentsInChildren<m3::GravityHintUI>())
                if (arrow->animSequence && arrow->sprite) arrows.push_back(arrow);
        return arrows.size() == 36u;
    };
    RunUntil(moving, settleFrames);
    ASSERT_EQ(arrows.size(), 36u) << "every slot of the sideways board shows a moving arrow";
    const Vector2 at = game_->view().ToPixel(arrows.front()->sprite->transform().position());
    const int half = std::max(2, static_cast<int>(SlotPixels() * 0.5f));
    const auto region = [&](const platform::sdl::Frame& frame) {
        std::vector<uint8_t> pixels;
        for (int y = static_cast<int>(at.y) - half; y < static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x < static_cast<int>(at.x) + half; ++x) {
                const auto c = frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
                pixels.insert(pixels.end(), {c.r, c.g, c.b});
            }
        return pixels;
    };
    const auto first = region(game_->display().ReadBack());
    bool moved = false;
    // The bound holds a whole wave of the shipped settings and the pause after it.
    for (int i = 0; i < settleFrames && !moved; ++i) {
        Frame();
        moved = region(game_->display().ReadBack()) != first;
    }
    EXPECT_TRUE(moved) << "the arrow's slot looks the same all through its waves";

    // A board that falls down shows no arrow: the same pixels of a settled board stay as they are.
    ASSERT_NO_FATAL_FAILURE(Start(1));
    const auto still = region(game_->display().ReadBack());
    bool changed = false;
    for (int i = 0; i < 300 && !changed; ++i) {
        Frame();
        changed = region(game_->display().ReadBack()) != still;
    }
    EXPECT_FALSE(changed) << "a settled board without arrows changes where an arrow would stand";
}

// The support form reached from the settings takes the keyboard: a click selects the address
// field, the typed text is drawn over its caption, a backspace takes a character back, and a
// valid address lets the form be sent.
TEST_F(WindowTopBarTest, TheContactFormsAddressFieldTakesTheKeyboardAndDrawsTheTypedText) {
    using Parts = ombrix::systems::levels::SettingsScreenParts;
    using SupportParts = ombrix::ui::support::SupportScreenParts;
    auto& composition = game_->game().composition();
    auto& popups = composition.levelEnd->popups();
    const auto top = [&] {
        const auto active = popups.ActivePopup();
        return active ? active->name() : std::string();
    };
    Click(CentreOf(PixelsOf(composition.settingsScreens->button()->gameObject())));
    ASSERT_TRUE(
        RunUntil([&] { return top() == "Screen_SettingsGame" && popups.ActivePopupObjectInScene(); }, settleFrames));
    for (int i = 0; i < 40; ++i) Frame();
    Click(CentreOf(PixelsOf(*FindNamedObject(*popups.ActivePopupObjectInScene(), Parts::Contact))));
    ASSERT_TRUE(
        RunUntil([&] { return top() == "Popup_ContactUs" && popups.ActivePopupObjectInScene(); }, settleFrames));
    for (int i = 0; i < 40; ++i) Frame();
    platform::GameObject& form = *popups.ActivePopupObjectInScene();
    platform::GameObject* email = FindNamedObject(form, SupportParts::Email);
    ASSERT_TRUE(email);
    auto* field = email->getComponent<platform::InputField>();
    auto* submit = FindNamedObject(form, SupportParts::Submit)->getComponent<platform::Button>();
    EXPECT_FALSE(submit->interactable);

    Click(CentreOf(PixelsOf(*email)));
    SDL_Event typed{};
    typed.type = SDL_TEXTINPUT;
    std::snprintf(typed.text.text, sizeof(typed.text.text), "%s", "me@example.comm");
    SDL_PushEvent(&typed);
    SDL_Event back{};
    back.type = SDL_KEYDOWN;
    back.key.keysym.sym = SDLK_BACKSPACE;
    SDL_PushEvent(&back);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(field->text(), "me@example.com");
    const auto* drawn = DrawnText(*FindNamedObject(*email, SupportParts::Typed));
    ASSERT_TRUE(drawn) << "the typed text is not drawn";
    EXPECT_EQ(drawn->text, "me@example.com");
    EXPECT_EQ(DrawnText(*FindNamedObject(*email, "Caption")), nullptr) << "the caption hides under the typed text";
    EXPECT_TRUE(submit->interactable);
}

// A tester's bomb from the panel in the level: the panel closes and the board waits for the
// pointer; a release far from every slot places nothing and the panel comes back half a second
// later with the level going on; a release on a slot puts the bomb there.
TEST_F(WindowGameTest, TheTestPanelsBombGoesOnTheSlotThePointerIsReleasedOn) {
    // The digest is a tester's setting: only a development build takes it from the environment.
    const velmora_test::ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    const velmora_test::ScopedSetting digest{"VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                                             ombrix::utilities::encryption::EncryptionTool().CreateMD5("pw")};
    Start(1);
    ASSERT_FALSE(HasFatalFailure());
    auto* panel = ombrix::devtools::TestPopupManager::Instance();
    ASSERT_TRUE(panel);
    panel->OpenPopup();
    panel->passwordInput = "pw";
    panel->ActiveTest();
    ASSERT_TRUE(panel->testPanelShown);
    const auto click = [&](Vector2 pixel) {
        PushMouse(SDL_MOUSEBUTTONDOWN, pixel);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, pixel);
        Frame();
    };
    // The panel's own controls are clicked in the off-screen panel tests (the window's GUI reads
    // the system's pointer, which pushed events do not move): here its Board button is used as
    // the button uses it, and the board takes the pointer.
    panel->OpenGivenFeatureActionsArea(9);
    ASSERT_EQ(panel->featureAreas[9], "Board");
    const auto pressBomb = [&] {
        panel->AddBombToBoard();
        for (int i = 0; i < 3; ++i) Frame();
    };
    // The board stops taking the player's moves while the piece waits, and takes them again after.
    std::vector<std::string> heard;
    auto& bus = game_->game().composition().root->Bus();
    auto paused = bus.Subscribe<ombrix::signals::SignalPauseGameplay>([&] { heard.emplace_back("pause"); });
    auto resumed = bus.Subscribe<ombrix::signals::SignalContinueGameplay>([&] { heard.emplace_back("continue"); });
    pressBomb();
    ASSERT_TRUE(panel->IsPlacingPiece());
    EXPECT_FALSE(panel->mainPanelShown);
    EXPECT_TRUE(panel->addPowerupTextShown);

    // The top left corner lies far above the board.
    click({4.0f, 4.0f});
    ASSERT_TRUE(RunUntil([&] { return !panel->IsPlacingPiece(); }, 120));
    EXPECT_EQ(log_.countAny("no slot within reach of the release: nothing placed"), 1u);
    EXPECT_TRUE(panel->mainPanelShown);
    EXPECT_FALSE(panel->addPowerupTextShown);
    EXPECT_EQ(heard, (std::vector<std::string>{"pause", "continue"}));

    std::shared_ptr<m3::Slot> target;
    for (const auto& slot : board().slots->GetAllVisible())
        if (velmora_test::ChipColourOf(*slot)) target = slot;
    ASSERT_TRUE(target);
    pressBomb();
    click(PixelOf(target->position()));
    ASSERT_TRUE(RunUntil([&] { return !panel->IsPlacingPiece(); }, 120));
    const std::string cell =
        "(" + std::to_string(target->coordinate.X()) + ", " + std::to_string(target->coordinate.Y()) + ")";
    EXPECT_EQ(log_.countAny("TestPopupManager | placed Bomb on " + cell), 1u);
    const auto piece = target->GetCurrentContent();
    ASSERT_TRUE(piece);
    EXPECT_NE(piece->ID(), "Chip");
    EXPECT_EQ(piece->emitType, m3::SlotContent::EmitType::Script);
}

}  // namespace

}  // namespace velmora_test
