// "Screen_Dialogue" as the window draws it, off-screen, halfway through typing a line: the black
// areas in place, the speaking left portrait and the mirrored, dimmed right one, the speaker's
// name in the left header, and the line laid out whole with its typed start drawn in ink and its
// untyped rest invisible until a tap shows it.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/CoreDataModel.h"
#include "map/dialogue/DialogueController.h"
#include "map/dialogue/DialogueInstaller.h"
#include "map/dialogue/DialogueScreen.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Ref.h"
#include "platform/sdl/CanvasDrawer.h"
#include "platform/sdl/Display.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/sdl/SdlSession.h"
#include "platform/sdl/SpriteAtlas.h"
#include "platform/sdl/TextPainter.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace dlg = ombrix::map::dialogue;
using platform::sdl::Rgba;
using Parts = dlg::DialogueScreenParts;

constexpr int kDialogueWidth = 800;
// Canvas corners count up from the lower left and frame rows count down from the top, so this
// height also turns one into the other in the checks below.
constexpr int kDialogueHeight = 600;
// Neither black nor dark in all channels: a black area left undrawn shows up as this colour, and
// bare backdrop is not counted as ink.
constexpr Rgba kDialogueBackdrop{200, 0, 200, 255};
const std::string kDialogueLine = "Hello there, this whole line is laid out at once";

// Gives the dialogue's container bindings a room with fixed answers, so that no map has to be
// built.
class DialogueDrawingRoom final : public dlg::IDialogueRoom {
public:
    int ConceptIndex() const override { return 1; }
    int LastCompletedQuestIndex() const override { return 0; }
};

// All three channels must be dark: the backdrop fails on its red of 200 and a dimmed portrait on
// its grey of about 128. The paler edge pixels of a letter may fail too, so a count is compared
// with zero and not with an exact number.
bool DialogueInk(Rgba c) { return c.r < 110 && c.g < 110 && c.b < 110; }

// The first match in drawing order, or null when there is none. The pointer leads into the list
// given, so it holds only while that list is neither rebuilt nor destroyed.
const platform::CanvasDrawItem* DialogueItem(const platform::CanvasDrawList& list, const char* name,
                                             platform::CanvasDrawKind kind) {
    for (const auto& item : list)
        if (item.object && item.object->name() == name && item.kind == kind) return &item;
    return nullptr;
}

TEST(DialogueDrawing, TheScreenShowsItsPartsInPlaceAndTheUntypedRestKeepsItsPlaceUnseen) {
    // Declared before the display and the painters, so it is destroyed after them.
    platform::sdl::SdlSession session{false};
    if (!session.ok()) GTEST_SKIP() << session.error();
    std::string reason;
    auto display = platform::sdl::Display::OffScreen(kDialogueWidth, kDialogueHeight, reason);
    ASSERT_TRUE(display) << reason;
    platform::sdl::SpriteAtlas atlas(display->renderer(),
                                     std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sprites");
    platform::sdl::TextPainter labels(display->renderer(), 10);
    platform::sdl::SceneDrawer quads(display->renderer(), atlas, labels);
    platform::sdl::CanvasDrawer drawer(display->renderer(), quads, kDialogueHeight);
    platform::LogCapture quiet;
    platform::Log::setConsoleEnabled(false);

    UiScene ui;
    auto& runner = ui.scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
    auto catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    catalog->Add(dlg::MakeDialogueScreen());
    platform::DiContainer container;
    auto popups = std::make_shared<ombrix::ui::popups::PopupManager>(ui.Rect("Popups").transform(), nullptr, runner,
                                                                     container, catalog);
    auto database = std::make_shared<dlg::DialogueDatabase>();
    auto lines = std::make_shared<dlg::DialogueLineList>();
    dlg::DialogueLine first;
    first.Speaker = dlg::Speaker::Ilsa;
    first.Text = kDialogueLine;
    // A copy, so the two lines differ in their speaker alone. The checks below all run on the
    // first line, with Ilsa speaking.
    dlg::DialogueLine second = first;
    second.Speaker = dlg::Speaker::Tove;
    lines->Lines = {first, second};
    // The two numbers in this name are the ones DialogueDrawingRoom returns, 1 and 0.
    database->Dialogues.push_back({"1.0", lines});
    container.bindInstance(popups);
    container.bindInstance<dlg::IDialogueRoom>(std::make_shared<DialogueDrawingRoom>());
    container.bindInstance(std::make_shared<ombrix::data::CoreDataModel>());
    dlg::DialogueInstaller(database).InstallBindings(container);
    popups->OpenPopup(dlg::DialogueController::PopupName, false);
    const platform::Ref<platform::GameObject> window =
        popups->GetPopupWithGiveName(dlg::DialogueController::PopupName)->ObjectInScene;
    ASSERT_TRUE(window);

    // Until twelve characters are typed; the bound only stops a hang.
    const std::string typed = kDialogueLine.substr(0, 12);
    // The label holds the whole line from the start, with the tag marking where the unseen part
    // begins: here "Hello there," then the tag, then " this whole line is laid out at once".
    const std::string midway = typed + dlg::DialogueController::HiddenRestTag + kDialogueLine.substr(12);
    const auto textItem = [&](const platform::CanvasDrawList& list) {
        return DialogueItem(list, Parts::Text, platform::CanvasDrawKind::Text);
    };
    platform::CanvasDrawList list;
    for (int frame = 0; frame < 400; ++frame) {
        // The midway text must match exactly and lasts only until the next character, so the list
        // is rebuilt and compared after each small step.
        ui.loop.step(0.0101f);
        list = platform::CanvasSystem::BuildDrawList(ui.scene);
        if (const auto* item = textItem(list); item && item->text == midway) break;
    }
    // Looked up again outside the loop: if the bound ran out, this is the last frame's label, and
    // the check of its text prints how far the typing got.
    const auto* text = textItem(list);
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->text, midway);
    const auto* header = DialogueItem(list, "Name", platform::CanvasDrawKind::Text);
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->text, "Ilsa");
    const auto* left = DialogueItem(list, Parts::LeftPortrait, platform::CanvasDrawKind::Image);
    const auto* right = DialogueItem(list, Parts::RightPortrait, platform::CanvasDrawKind::Image);
    ASSERT_TRUE(left && right);
    // Corners run lower left, upper left, upper right, lower right. Mirroring swaps left and
    // right, which puts corner 0 to the right of corner 3.
    EXPECT_LT(left->corners[0].x, left->corners[3].x);
    EXPECT_GT(right->corners[0].x, right->corners[3].x) << "the right portrait is mirrored";
    EXPECT_EQ(right->color, (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));

    // Clears to the backdrop first, so nothing of an earlier drawing remains, and builds its own
    // list, so it shows the label as it is at the call while the items found above stay valid.
    const auto draw = [&] {
        SDL_SetRenderDrawColor(display->renderer(), kDialogueBackdrop.r, kDialogueBackdrop.g, kDialogueBackdrop.b, 255);
        SDL_RenderClear(display->renderer());
        drawer.Draw(platform::CanvasSystem::BuildDrawList(ui.scene));
        return display->ReadBack();
    };
    const platform::sdl::Frame frame = draw();
    // Renderer rows run down from the top.
    EXPECT_EQ(frame.at(400, 5), (Rgba{0, 0, 0, 255})) << "the top black area";
    EXPECT_EQ(frame.at(400, kDialogueHeight - 5), (Rgba{0, 0, 0, 255})) << "the bottom black area";
    // Opposite corners are averaged, which gives the same centre for a mirrored item. The height
    // is then flipped: a canvas y of 150 is read at row 450.
    const auto centre = [&](const platform::CanvasDrawItem& item) {
        const float x = (item.corners[0].x + item.corners[2].x) * 0.5f;
        const float y = (item.corners[0].y + item.corners[2].y) * 0.5f;
        return frame.at(static_cast<int>(x), kDialogueHeight - static_cast<int>(y));
    };
    EXPECT_EQ(centre(*left), (Rgba{255, 255, 255, 255}));
    const Rgba dimmed = centre(*right);
    // Half of 255 is 127.5, and the tolerance takes up the rounding.
    EXPECT_NEAR(dimmed.r, 128, 2);
    EXPECT_NEAR(dimmed.g, 128, 2);

    // The line starts at its rectangle's left edge; its typed start and its rest in the font's
    // own widths.
    platform::sdl::TextPainter font(display->renderer(), static_cast<int>(std::lround(text->fontSize)));
    const int start = static_cast<int>(std::lround(text->corners[0].x));
    // Measured without the tag, which must take up no width in the drawn line.
    const int typedEnd = start + font.Width(typed);
    const int wholeEnd = start + font.Width(kDialogueLine);
    // Corners 0 and 1 are the ends of the left edge, so this is the middle row of the label's
    // rectangle.
    const int row = kDialogueHeight - static_cast<int>((text->corners[0].y + text->corners[1].y) * 0.5f);
    // Counts ink in a band of 25 rows around the middle one, from the first column up to but not
    // including the last.
    const auto inkBetween = [&](const platform::sdl::Frame& shown, int from, int to) {
        int ink = 0;
        for (int y = row - 12; y <= row + 12; ++y)
            for (int x = from; x < to; ++x) ink += DialogueInk(shown.at(x, y));
        return ink;
    };
    // Without a wide enough untyped stretch, finding no ink in it would prove nothing.
    ASSERT_GT(wholeEnd, typedEnd + 40);
    EXPECT_GT(inkBetween(frame, start, typedEnd), 0);
    // Starts two pixels on, so that the edge of the last typed letter is not taken for the untyped
    // rest.
    EXPECT_EQ(inkBetween(frame, typedEnd + 2, wholeEnd + 4), 0) << "the untyped rest is not seen";

    // The listener is called directly and no frame is stepped before the next drawing, so the tap
    // itself must change the label.
    window->getComponentInChildren<dlg::DialogueNextLineButtonListener>(true)->OnClickListener();
    const platform::sdl::Frame whole = draw();
    // The columns were measured before the tap, so ink here means the rest appears in the place
    // already kept for it.
    EXPECT_GT(inkBetween(whole, typedEnd + 2, wholeEnd), 0) << "a tap shows the rest where it was laid out";
    // No ink past the measured end: the line has not shifted or widened.
    EXPECT_EQ(inkBetween(whole, wholeEnd + 4, wholeEnd + 60), 0);
    platform::Log::setConsoleEnabled(true);
}

}  // namespace
}  // namespace velmora_test
