/*
 * Builds the tournament's windows in code, adds them to the popup catalog and connects them to the
 * services when they open. AddTE1DScreens starts it: builder functions make detached panels with
 * named parts, and TE1DScreenWiring listens for opened popups, picks a wiring method by the
 * popup's name and finds the parts again with BoardChild. The part names are the contract between
 * the two halves; a name changed on one side leaves a null pointer or an unwired button on the
 * other. A window's wiring first looks for a component it adds itself, so a reopened window is not
 * wired twice. MakeTE1DRow makes the player rows of both boards.
 */
#include "features/tournaments/one_day/TE1DScreenRow.h"

#include <string>
#include <utility>

#include "economy/flights/InOutAssets.h"
#include "economy/flights/InOutController.h"
#include "economy/flights/InOutScreenAssets.h"
#include "economy/flights/InOutTargets.h"
#include "economy/flights/PopoverItemVisuals.h"
#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDarts.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "features/tournaments/one_day/TE1DListAnimations.h"
#include "features/tournaments/one_day/TE1DPlayerList.h"
#include "features/tournaments/one_day/TE1DProgressBar.h"
#include "features/tournaments/one_day/TE1DScreens.h"
#include "features/tournaments/one_day/TE1DStepsList.h"
#include "features/tournaments/one_day/TE1DTooltips.h"
#include "features/tournaments/one_day/TE1DWinStreak.h"
#include "foundation/audio/AudioController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

namespace palette = ui::palette;
using platform::GameObject;

constexpr platform::Color BoardFace{0.08f, 0.42f, 0.48f, 1.0f};
constexpr platform::Color BoardDeep{0.04f, 0.25f, 0.3f, 1.0f};
// Also backs the reward entries and the locked steps, so a change of this colour shows there too.
constexpr platform::Color RowOther{0.85f, 0.9f, 0.92f, 1.0f};
constexpr platform::Color RowOwn{1.0f, 0.8f, 0.35f, 1.0f};
constexpr platform::Color RowOwnEdge{0.95f, 0.45f, 0.15f, 1.0f};
constexpr platform::Color BarFill{0.98f, 0.72f, 0.2f, 1.0f};
constexpr platform::Color StepDone{0.55f, 0.85f, 0.55f, 1.0f};
// Shared by the player's holder, the places where the row rides and docks, the rows themselves and
// the sticky sample row, which have to line up when a row moves from one to another. The list's
// content is 20 wider, which leaves 10 free on either side.
constexpr float RowWidth = 520.0f;
// A row fills its pitch, so a row stepping down by its own height lands in the next slot; its
// backgrounds leave a gap between rows.
constexpr float RowHeight = 180.0f;

GameObject& BoardPart(GameObject& parent, const char* name, platform::Vector2 min, platform::Vector2 max,
                      platform::Color colour) {
    // Min and max are anchors, fractions of the parent counted from its lower left corner, so the
    // part follows the size of the panel.
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

platform::Image& BoardPicture(GameObject& parent, const char* name, platform::Vector2 min, platform::Vector2 max,
                              const std::string& sprite) {
    // The sprite is given by its name and not as a loaded picture; the components wired later may
    // put another one on the same image.
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    auto& image = part.addComponent<platform::Image>();
    image.sprite.name = sprite;
    return image;
}

platform::UIText& BoardText(GameObject& parent, const char* name, platform::Vector2 min, platform::Vector2 max,
                            float size, platform::Color colour) {
    return ui::ScreenLabel(ui::AnchoredScreenPart(parent, name, min, max), "", size, colour);
}

GameObject* BoardChild(GameObject& window, const std::string& name) {
    // Walks the whole tree, inactive objects included, because row templates, popovers and the
    // sparks are hidden when they are looked up. The first match wins, so a name used more than
    // once, such as On in the streak meter, has to be searched from a nearer parent.
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

template <class T>
T* BoardComponent(GameObject& window, const std::string& name) {
    // A missing object and a missing component both come back as null, so callers can store the
    // result straight into a pointer field.
    auto* object = BoardChild(window, name);
    return object ? object->getComponent<T>() : nullptr;
}

GameObject& BoardButton(GameObject& panel, const char* name, const char* label, platform::Vector2 min,
                        platform::Vector2 max, platform::Color colour) {
    // The button sits on the coloured part and its text on a child stretched over it, so the label
    // covers the button at whatever size the anchors give.
    auto& button = BoardPart(panel, name, min, max, colour);
    button.addComponent<platform::Button>();
    ui::ScreenLabel(ui::AnchoredScreenPart(button, "Label", {0, 0}, {1, 1}), label, 24.0f, palette::Label);
    return button;
}

// The margin is 3 percent and the title lies between 0.91 and 0.99 of the height. The builders
// keep their main contents below that, with small buttons and the dartboard beside the title. The
// panel belongs to the returned pointer until PopupFrom takes it.
std::shared_ptr<GameObject> BoardPanel(const char* name, const char* title) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached(std::string("Content_") + name);
    ui::AnchorScreenPart(*panel, {0.03f, 0.03f}, {0.97f, 0.97f});
    panel->addComponent<platform::Image>().setColor(BoardFace);
    ui::ScreenLabel(ui::AnchoredScreenPart(*panel, "Title", {0.05f, 0.91f}, {0.95f, 0.99f}), title, 30.0f,
                    palette::Label);
    return panel;
}

// The scrolled board: a masked view, its content anchored at the top centre and the holder of the
// player's row inside the content.
void BoardList(GameObject& panel, platform::Vector2 min, platform::Vector2 max, bool docking = false) {
    auto& view = BoardPart(panel, TE1DScreenNames::List, min, max, BoardDeep);
    // Rows that scroll outside the view's rectangle are cut off here; the middle and the dock made
    // below are children of the same view and are cut in the same way.
    view.addComponent<platform::RectMask>();
    auto& content = view.createChild(TE1DScreenNames::Content);
    // Centred on its place: sized for a long board, its top stays at the view's top.
    auto& rect = ui::PlaceScreenPart(content, {0.0f, -400.0f}, {RowWidth + 20.0f, 800.0f});
    // Measured from the top centre, a centre 400 down and a height of 800 put the upper edge at 0,
    // flush with the view.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    // The player's row sits 75 below the holder's top: the holder's centre is the row's.
    auto& holder = content.createChild(TE1DScreenNames::Holder);
    // With its centre 100 down and a half height of 75, the holder reaches from 25 to 175 below
    // the content's top.
    auto& holderRect = ui::PlaceScreenPart(holder, {0.0f, -100.0f}, {RowWidth, 150.0f});
    holderRect.anchorMin = holderRect.anchorMax = {0.5f, 1.0f};
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = &rect;
    scroll.viewport = view.getComponent<platform::RectTransform>();
    // The finished screen leaves docking off and so has neither Middle nor Dock; the animations
    // that use them are wired for the main board alone.
    if (!docking) return;
    // Where the player's row rides while it climbs, and where it docks when its place is out of
    // view below; a tap on the docked row scrolls back to it.
    auto& middle = view.createChild(TE1DScreenNames::Middle);
    ui::PlaceScreenPart(middle, {0.0f, 75.0f}, {RowWidth, 150.0f});
    auto& dock = view.createChild(TE1DScreenNames::Dock);
    // The anchor is on the view's lower edge, so a centre at 90 and a height of 180 set the docked
    // row exactly on that edge.
    auto& dockRect = ui::PlaceScreenPart(dock, {0.0f, RowHeight * 0.5f}, {RowWidth, RowHeight});
    dockRect.anchorMin = dockRect.anchorMax = {0.5f, 0.0f};
    auto& tap = dock.addComponent<platform::Image>();
    tap.setColor({1.0f, 1.0f, 1.0f, 0.0f});
    // Taps are off at first, so the empty dock does not catch taps and drags meant for the list
    // under it. WireBoard hands this image and the button to the list animations.
    tap.raycastTarget = false;
    dock.addComponent<platform::Button>();
}

// The one popover of a window, kept hidden inside it: a text line, or up to six rewards.
ui::popovers::PopoverUI& BoardPopover(GameObject& panel, const char* name) {
    auto& bubble =
        ui::PlaceScreenPart(ui::AnchoredScreenPart(panel, name, {0, 0}, {0, 0}), {0, 0}, {420.0f, 110.0f}).gameObject();
    // Switched off before its parts are added, so it is not seen until something shows it.
    bubble.setActive(false);
    bubble.addComponent<platform::Image>().setColor(palette::Panel);
    auto& fade = bubble.addComponent<platform::CanvasGroup>();
    auto& textGroup = ui::AnchoredScreenPart(bubble, "Text", {0.05f, 0.05f}, {0.95f, 0.95f});
    auto& popover = bubble.addComponent<ui::popovers::PopoverUI>();
    popover._canvasGroup = &fade;
    popover._textGroup = &textGroup;
    popover._popoverText = &ui::ScreenLabel(textGroup, "", 20.0f, palette::Ink);
    auto& rewards = ui::AnchoredScreenPart(bubble, "Rewards", {0, 0}, {1, 1});
    popover._rewardGroup = &rewards;
    for (int slot = 0; slot < 6; ++slot) {
        // Slots are 0.15 wide and start 0.163 apart, so slot 5 runs from 0.835 to 0.985 and six
        // fit inside the bubble; a seventh would end past its edge.
        const float left = 0.02f + 0.163f * static_cast<float>(slot);
        auto& place =
            ui::AnchoredScreenPart(rewards, "Reward" + std::to_string(slot), {left, 0.1f}, {left + 0.15f, 0.9f});
        // The three lists are parallel: one index has to mean the same reward in objects, images
        // and texts, so a slot is added to them together.
        popover._rewardObjects.emplace_back(&place);
        popover._rewardImages.emplace_back(&BoardPicture(place, "Icon", {0.1f, 0.3f}, {0.9f, 1.0f}, ""));
        popover._rewardTexts.emplace_back(&BoardText(place, "Amount", {0.0f, 0.0f}, {1.0f, 0.3f}, 16.0f, palette::Ink));
    }
    // The arrows stick out by 0.12 of the bubble's height, 13.2 units at 110, one above and one
    // below. Both start hidden, as the side to point to is not known before the bubble has a
    // place.
    popover._topArrow = &BoardPart(bubble, "TopArrow", {0.45f, 1.0f}, {0.55f, 1.12f}, palette::Panel);
    popover._bottomArrow = &BoardPart(bubble, "BottomArrow", {0.45f, -0.12f}, {0.55f, 0.0f}, palette::Panel);
    popover._topArrow->setActive(false);
    popover._bottomArrow->setActive(false);
    return popover;
}

// The bar of reward steps: the points in the step shown, and what the step pays.
GameObject& ProgressBar(GameObject& panel, platform::Vector2 min = {0.04f, 0.8f},
                        platform::Vector2 max = {0.96f, 0.9f}) {
    auto& bar = ui::AnchoredScreenPart(panel, TE1DScreenNames::Bar, min, max);
    auto& track = BoardPart(bar, "TE1DBarTrack", {0.02f, 0.25f}, {0.78f, 0.75f}, BoardDeep);
    // Both x anchors are 0, so the fill starts without width and the slider widens it through
    // fillRect. The text is added to the track afterwards and is therefore drawn over the fill.
    auto& fill = BoardPart(track, "TE1DBarFill", {0.0f, 0.0f}, {0.0f, 1.0f}, BarFill);
    // The bar has no face of its own, so a fully transparent picture gives its button an area that
    // can be tapped.
    bar.addComponent<platform::Image>().setColor({1.0f, 1.0f, 1.0f, 0.0f});
    // A tap on the bar lists every step.
    bar.addComponent<platform::Button>();
    auto& slider = bar.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    BoardText(track, TE1DScreenNames::BarText, {0.0f, 0.0f}, {1.0f, 1.0f}, 24.0f, palette::Label);
    auto& reward = ui::AnchoredScreenPart(bar, TE1DScreenNames::BarReward, {0.8f, 0.0f}, {0.98f, 1.0f});
    // Chest and item share the reward's place. The chest shows at first, with item and amount
    // hidden, until the component added by WireBar takes them over.
    BoardPicture(reward, "TE1DBarChest", {0.1f, 0.05f}, {0.9f, 0.95f}, "TE1DChest_1");
    BoardPicture(reward, "TE1DBarItem", {0.1f, 0.3f}, {0.9f, 1.0f}, "").gameObject().setActive(false);
    BoardText(reward, "TE1DBarItemAmount", {0.0f, 0.0f}, {1.0f, 0.35f}, 18.0f, palette::Label)
        .gameObject()
        .setActive(false);
    return bar;
}

// The streak meter: five steps side by side on a 1000-wide strip scaled to the panel, a glow
// behind a window over the current step, the sparks of the last step, and the steps' labels.
void StreakMeter(GameObject& panel) {
    auto& place = ui::AnchoredScreenPart(panel, TE1DScreenNames::Streak, {0.04f, 0.7f}, {0.96f, 0.79f});
    auto& strip = place.createChild("TE1DStreakStrip");
    ui::PlaceScreenPart(strip, {0.0f, 0.0f}, {1000.0f, 100.0f});
    // 1000 by 100 units at a scale of 0.48 come out as 480 by 48, while positions inside the strip
    // can still be counted in steps of 200.
    strip.transform().setLocalScale({0.48f, 0.48f, 1.0f});
    strip.addComponent<platform::Image>().setColor(BoardDeep);
    auto& window = ui::AnchoredScreenPart(strip, TE1DScreenNames::StreakWindow, {0, 0}, {1, 1});
    window.addComponent<platform::RectMask>();
    auto& glow = window.createChild(TE1DScreenNames::StreakGlow);
    // A step is 200 wide, so the glow reaches 30 past it on either side, and the window's mask
    // cuts what would leave the strip.
    ui::PlaceScreenPart(glow, {0.0f, 0.0f}, {260.0f, 100.0f});
    glow.addComponent<platform::Image>().sprite.name = "TE1DStreakGlow";
    // Covers the fifth step, from 0.8 to 1, and waits inactive until the meter's animation needs
    // it.
    auto& sparks = ui::AnchoredScreenPart(strip, TE1DScreenNames::StreakSparks, {0.8f, 0.0f}, {1.0f, 1.0f});
    sparks.addComponent<platform::UIParticle>();
    sparks.setActive(false);
    for (int step = 0; step < 5; ++step) {
        // Step 3 runs from 0.6 to 0.8. The steps are created after the glow, so their labels are
        // drawn over it.
        const float left = 0.2f * static_cast<float>(step);
        auto& label =
            ui::AnchoredScreenPart(strip, "TE1DStreakStep" + std::to_string(step), {left, 0.0f}, {left + 0.2f, 1.0f});
        // Two labels lie on the same spot, the larger for a step that is active and the smaller
        // for one that is not. WireBoard stores the pair in a MultiplierContainer.
        auto& on = ui::AnchoredScreenPart(label, "On", {0, 0}, {1, 1});
        ui::ScreenLabel(on, "", 56.0f, palette::Ink);
        auto& off = ui::AnchoredScreenPart(label, "Off", {0, 0}, {1, 1});
        ui::ScreenLabel(off, "", 44.0f, palette::Label);
    }
}

// The dartboard by the title: three targets on it and three darts waiting off to its right.
void Darts(GameObject& panel) {
    // Equal anchors make a point without size; its children are placed in units and keep their
    // distances whatever the size of the panel.
    auto& place = ui::AnchoredScreenPart(panel, TE1DScreenNames::DartBoard, {0.04f, 0.905f}, {0.04f, 0.905f});
    auto& board = place.createChild("TE1DDartBoardFace");
    ui::PlaceScreenPart(board, {45.0f, 0.0f}, {80.0f, 80.0f});
    board.addComponent<platform::Image>().sprite.name = "TE1DDartBoard";
    for (int dart = 0; dart < 3; ++dart) {
        // The heights are 14, 0 and -14. A dart and the target with the same index share one, so
        // the dart's way to it is level.
        const float y = 14.0f - 14.0f * static_cast<float>(dart);
        auto& marker = place.createChild("TE1DDartTarget" + std::to_string(dart));
        // A dart 60 wide and centred at 115 spans 85 to 145, so its left end meets the right edge
        // of the face, which is centred at 45 and 80 wide.
        ui::PlaceScreenPart(marker, {115.0f, y}, {10.0f, 10.0f});
        auto& arrow = place.createChild("TE1DDart" + std::to_string(dart));
        // The darts wait at 420, 450 and 480, which is 305, 335 and 365 away from their targets.
        ui::PlaceScreenPart(arrow, {420.0f + 30.0f * static_cast<float>(dart), y}, {60.0f, 20.0f});
        arrow.addComponent<platform::Image>().sprite.name = "TE1DDart";
    }
}

std::shared_ptr<ui::popups::Popup> MainScreen() {
    // From the bottom up, the height is shared out as the button bar to 0.11, the list from 0.12
    // to 0.69, the streak from 0.7 to 0.79 and the reward steps from 0.8 to 0.9. Moving one border
    // means moving its neighbour as well.
    auto panel = BoardPanel(TE1DController::MainScreen, "One-Day Tournament");
    ProgressBar(*panel);
    StreakMeter(*panel);
    Darts(*panel);
    BoardList(*panel, {0.04f, 0.12f}, {0.96f, 0.69f}, true);
    // The bar that slides in under the list, with the close button.
    auto& bottom = ui::AnchoredScreenPart(*panel, TE1DScreenNames::BottomBar, {0.0f, 0.0f}, {1.0f, 0.11f});
    BoardButton(bottom, TE1DScreenNames::Close, "Close", {0.3f, 0.1f}, {0.7f, 0.95f}, palette::Muted);
    BoardButton(*panel, TE1DScreenNames::Info, "?", {0.86f, 0.915f}, {0.95f, 0.985f}, palette::Muted);
    BoardButton(*panel, TE1DScreenNames::StreakInfo, "i", {0.9f, 0.71f}, {0.96f, 0.78f}, palette::Muted);
    // A point without size under the middle of the info button, (0.9 + 0.96) / 2 = 0.93, which
    // WireBoard gives to the streak popover as its position.
    ui::AnchoredScreenPart(*panel, TE1DScreenNames::StreakInfoAnchor, {0.93f, 0.7f}, {0.93f, 0.7f});
    // The tutorial's tooltip hangs under the bar's reward.
    ui::AnchoredScreenPart(*panel, TE1DScreenNames::TutorialAnchor, {0.89f, 0.79f}, {0.89f, 0.79f});
    // Added last, so it is drawn over the board and the buttons. The tutorial, the streak info and
    // the chests of the rows share this one.
    BoardPopover(*panel, TE1DScreenNames::Popover);
    // The name given here is the one Wire compares with. The panel is moved into the popup, so it
    // must not be used after this line.
    return ui::popups::PopupFrom(TE1DController::MainScreen, std::move(panel));
}

// "Popup_TE1D_Info": how the tournament is played, over the board.
std::shared_ptr<ui::popups::Popup> InfoPopup() {
    auto panel = BoardPanel(TE1DInfoPopup, "How It Works");
    const char* lines[] = {"Win levels to score points: 1, 3 or 5 by the level's difficulty.",
                           "Every win in a row raises your streak multiplier, up to the fifth step.",
                           "A lost or quit level sends the streak back to the first step.",
                           "Points fill the reward steps; the best places win chests at the end."};
    for (int line = 0; line < 4; ++line) {
        // Tops at 0.86, 0.69, 0.52 and 0.35 with a height of 0.15 leave 0.02 between the lines,
        // and the last ends at 0.2, above the button's 0.13. The loop's 4 has to match the length
        // of lines.
        const float top = 0.86f - 0.17f * static_cast<float>(line);
        BoardText(*panel, "TE1DInfoLine", {0.06f, top - 0.15f}, {0.94f, top}, 24.0f, palette::Label).text = lines[line];
    }
    BoardButton(*panel, TE1DScreenNames::Close, "Close", {0.3f, 0.03f}, {0.7f, 0.13f}, palette::Muted);
    return ui::popups::PopupFrom(TE1DInfoPopup, std::move(panel));
}

std::shared_ptr<ui::popups::Popup> FinishedScreen() {
    auto panel = BoardPanel(TE1DController::FinishedScreen, "Tournament Finished");
    // The result lives in this one part so that it can be hidden as a whole while the loading
    // sign, its sibling and not its child, is on show. The close button is outside it for the same
    // reason.
    auto& scroller = ui::AnchoredScreenPart(*panel, "TE1DScroller", {0.0f, 0.0f}, {1.0f, 0.9f});
    BoardText(scroller, TE1DScreenNames::FinishedRank, {0.05f, 0.84f}, {0.35f, 0.98f}, 40.0f, palette::Label);
    BoardPicture(scroller, TE1DScreenNames::FinishedReward, {0.4f, 0.82f}, {0.6f, 0.99f}, "TE1DChest_1");
    BoardText(scroller, TE1DScreenNames::FinishedRewardText, {0.6f, 0.84f}, {0.75f, 0.96f}, 26.0f, palette::Label);
    // Lies on the same spot as the reward picture and starts hidden; TE1DFinishedUI gets both.
    BoardPicture(scroller, TE1DScreenNames::NoReward, {0.4f, 0.82f}, {0.6f, 0.99f}, "TE1DNoReward")
        .gameObject()
        .setActive(false);
    // The strip under the rank stays free for the bar of steps still to claim.
    ProgressBar(scroller, {0.04f, 0.71f}, {0.96f, 0.8f}).setActive(false);
    BoardList(scroller, {0.04f, 0.13f}, {0.96f, 0.7f});
    // Claim and Continue share one place and both start hidden, as the result decides which one
    // applies.
    BoardButton(scroller, TE1DScreenNames::Claim, "Claim", {0.3f, 0.015f}, {0.7f, 0.11f}, palette::Go).setActive(false);
    BoardButton(scroller, TE1DScreenNames::Continue, "Continue", {0.3f, 0.015f}, {0.7f, 0.11f}, palette::Muted)
        .setActive(false);
    auto& waiting = ui::AnchoredScreenPart(*panel, TE1DScreenNames::Waiting, {0.2f, 0.4f}, {0.8f, 0.6f});
    ui::ScreenLabel(waiting, "Loading...", 30.0f, palette::Label);
    waiting.setActive(false);
    // A way out while the result is still on its way.
    BoardButton(*panel, TE1DScreenNames::Close, "Close", {0.78f, 0.91f}, {0.97f, 0.99f}, palette::Muted);
    return ui::popups::PopupFrom(TE1DController::FinishedScreen, std::move(panel));
}

std::shared_ptr<ui::popups::Popup> ClaimScreen() {
    auto panel = BoardPanel(TE1DClaimRewardsScreen, "Rewards");
    auto& list = BoardPart(*panel, "TE1DRewards", {0.08f, 0.3f}, {0.92f, 0.85f}, BoardDeep);
    // Left empty here. WireClaim passes it on as the parent for MakeRewardEntry, which counts its
    // children to find the next place, so other children would shift the grid.
    ui::AnchoredScreenPart(list, "TE1DRewardSlots", {0.0f, 0.0f}, {1.0f, 1.0f});
    BoardButton(*panel, TE1DScreenNames::Claim, "Claim", {0.3f, 0.05f}, {0.7f, 0.15f}, palette::Go);
    return ui::popups::PopupFrom(TE1DClaimRewardsScreen, std::move(panel));
}

// A row of the testers' sample board: the rank, the name and the score, the player's in its own
// colour.
GameObject& SampleRow(GameObject& parent, const char* name) {
    // Equal y anchors at the top stretch the row over the parent's width but give it no height;
    // SampleListPopup sets that through sizeDelta.
    auto& row = ui::AnchoredScreenPart(parent, name, {0, 1}, {1, 1});
    BoardPart(row, "TE1DSampleFace", {0.01f, 0.04f}, {0.99f, 0.96f}, RowOther);
    // Covers the ordinary face when active, so switching this one part is enough to mark the
    // player.
    BoardPart(row, "TE1DSampleOwn", {0.01f, 0.04f}, {0.99f, 0.96f}, RowOwn).setActive(false);
    BoardText(row, TE1DScreenNames::RankText, {0.03f, 0.1f}, {0.18f, 0.9f}, 34.0f, palette::Ink);
    BoardText(row, TE1DScreenNames::NameText, {0.2f, 0.1f}, {0.65f, 0.9f}, 28.0f, palette::Ink);
    BoardText(row, TE1DScreenNames::ScoreText, {0.67f, 0.1f}, {0.97f, 0.9f}, 28.0f, palette::Ink);
    return row;
}

// The testers' sample board on the recycling list, with the player's sticky row over its edges.
std::shared_ptr<ui::popups::Popup> SampleListPopup() {
    auto panel = BoardPanel(TE1DPlayerListPopup, "Sample Board");
    auto& list = BoardPart(*panel, "TE1DSampleList", {0.06f, 0.14f}, {0.94f, 0.88f}, BoardDeep);
    auto& viewport = ui::AnchoredScreenPart(list, "TE1DSampleViewport", {0, 0}, {1, 1});
    viewport.addComponent<platform::RectMask>();
    auto& content = viewport.createChild("TE1DSampleContent");
    auto& contentRect = ui::PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    // With the anchors along the top and the pivot in the upper left corner, a growing content
    // extends downwards and the first row stays where it is.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = list.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    list.addComponent<platform::RecyclingScroller>().scrollRect = &scroll;
    auto& row = SampleRow(list, "TE1DSampleRow");
    row.getComponent<platform::RectTransform>()->sizeDelta = {0.0f, TE1DPlayerListUI::CellSize};
    // WireSampleList looks this view up and passes it to the list as the template for its rows,
    // which is why the object is kept, inactive, beside the viewport.
    row.addComponent<TE1DSampleRowView>().cellIdentifier = "TE1DSampleRow";
    row.setActive(false);
    // Where the player's copy sticks: just inside the list's top and bottom edges.
    auto& top = ui::AnchoredScreenPart(list, "TE1DSampleTop", {0.5f, 1.0f}, {0.5f, 1.0f});
    // Half a cell inside the edge, so a row centred on this point is shown in full; the lower
    // point mirrors it.
    top.getComponent<platform::RectTransform>()->anchoredPosition = {0.0f, -TE1DPlayerListUI::CellSize * 0.5f};
    auto& bottom = ui::AnchoredScreenPart(list, "TE1DSampleBottom", {0.5f, 0.0f}, {0.5f, 0.0f});
    bottom.getComponent<platform::RectTransform>()->anchoredPosition = {0.0f, TE1DPlayerListUI::CellSize * 0.5f};
    // A child of the panel and not of the viewport, so the mask does not cut it and it is drawn
    // over the list. It therefore needs centre anchors and a width of its own in place of the
    // stretched ones from SampleRow.
    auto& sticky = SampleRow(*panel, "TE1DSampleSticky");
    auto& stickyRect = *sticky.getComponent<platform::RectTransform>();
    stickyRect.anchorMin = stickyRect.anchorMax = {0.5f, 0.5f};
    stickyRect.sizeDelta = {RowWidth, TE1DPlayerListUI::CellSize};
    // The faces are children of the row, so the row itself gets a transparent picture for its
    // button to be tapped on.
    sticky.addComponent<platform::Image>().setColor({1.0f, 1.0f, 1.0f, 0.0f});
    sticky.addComponent<platform::Button>();
    sticky.setActive(false);
    BoardButton(*panel, TE1DScreenNames::Close, "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, palette::Muted);
    return ui::popups::PopupFrom(TE1DPlayerListPopup, std::move(panel));
}

// Shows a sample entry on a sample row.
void ShowSampleEntry(GameObject& row, const TE1DScrollerData& entry) {
    if (auto* rank = BoardComponent<platform::UIText>(row, TE1DScreenNames::RankText))
        rank->text = std::to_string(entry.PlayerRank);
    if (auto* name = BoardComponent<platform::UIText>(row, TE1DScreenNames::NameText)) name->text = entry.PlayerName;
    if (auto* score = BoardComponent<platform::UIText>(row, TE1DScreenNames::ScoreText))
        score->text = std::to_string(entry.PlayerScore);
    // Set in both directions, because a recycled row may have shown the player before; without the
    // false case the highlight would stay on someone else's entry.
    if (auto* own = BoardChild(row, "TE1DSampleOwn")) own->setActive(entry.IsPlayer);
}

// "Popup_TE1D_Bar": every reward step, the highest at the top, in a recycling list whose row
// template waits inactive beside it; and the popover a locked step explains itself in.
std::shared_ptr<ui::popups::Popup> StepsPopup() {
    auto panel = BoardPanel(TE1DBarPopup, "Reward Steps");
    auto& list = BoardPart(*panel, TE1DScreenNames::StepsList, {0.06f, 0.14f}, {0.94f, 0.88f}, BoardDeep);
    auto& viewport = ui::AnchoredScreenPart(list, "TE1DStepsViewport", {0, 0}, {1, 1});
    viewport.addComponent<platform::RectMask>();
    auto& content = viewport.createChild("TE1DStepsContent");
    auto& contentRect = ui::PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = list.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    list.addComponent<platform::RecyclingScroller>().scrollRect = &scroll;

    auto& row = ui::AnchoredScreenPart(list, TE1DScreenNames::StepRow, {0, 1}, {1, 1});
    // The view gets pointers to the row's parts here and its services later, in WireSteps, which
    // then passes it to the list as the template.
    auto& view = row.addComponent<TE1DProgressBarRewardsView>();
    view.cellIdentifier = TE1DScreenNames::StepRow;
    // The locked and claimed backgrounds fill the same area, and the one added later covers the
    // other until the view chooses between them.
    view._unClaimedStepBackground = &BoardPart(row, "TE1DStepLockedBack", {0.02f, 0.05f}, {0.98f, 0.95f}, RowOther);
    view._claimedStepBackground = &BoardPart(row, "TE1DStepClaimedBack", {0.02f, 0.05f}, {0.98f, 0.95f}, StepDone);
    auto& badge = BoardPart(row, "TE1DStepBadge", {0.04f, 0.15f}, {0.2f, 0.85f}, BoardFace);
    view._badgeBackground = &badge;
    view._stepText = &BoardText(row, "TE1DStepNumber", {0.04f, 0.15f}, {0.2f, 0.85f}, 30.0f, palette::Label);
    view._claimedMaterialText = palette::Label;
    view._unClaimedMaterialText = palette::Ink;
    // A strip along the row's lower edge, 0.06 of its height, that marks the current step.
    view._currentStepParticle = &BoardPart(row, "TE1DStepCurrent", {0.0f, 0.0f}, {1.0f, 0.06f}, BarFill);
    auto& reward = ui::AnchoredScreenPart(row, "TE1DStepReward", {0.45f, 0.05f}, {0.8f, 0.95f});
    view._rewardParent = &reward;
    view._claimedRewardBackground = &BoardPart(reward, "TE1DStepRewardBack", {0, 0}, {1, 1}, RowOwn);
    view._rewardsGroup = &ui::AnchoredScreenPart(reward, "TE1DStepRewards", {0, 0}, {1, 1});
    view._rewardImage = &BoardPicture(*view._rewardsGroup, "TE1DStepItem", {0.25f, 0.3f}, {0.75f, 1.0f}, "");
    view._rewardText =
        &BoardText(*view._rewardsGroup, "TE1DStepAmount", {0.0f, 0.0f}, {1.0f, 0.3f}, 20.0f, palette::Ink);
    view._chestImage = &BoardPicture(*view._rewardsGroup, "TE1DStepChest", {0.2f, 0.05f}, {0.8f, 0.95f}, "TE1DChest_4");
    // Tick and lock share the right end of the row, as a step is meant to show one or the other.
    view._tickGroup = &BoardPicture(row, "TE1DStepTick", {0.84f, 0.2f}, {0.96f, 0.8f}, "TE1DStepTick").gameObject();
    view._lockedImage = &BoardPicture(row, "TE1DStepLock", {0.84f, 0.2f}, {0.96f, 0.8f}, "TE1DStepLock").gameObject();
    row.addComponent<platform::Button>();
    view._popoverButton = row.getComponent<platform::Button>();
    // In spite of the name, the point lies in the middle of the row's upper edge.
    view.bottomPopoverPosition = &ui::AnchoredScreenPart(row, "TE1DStepPopoverAt", {0.5f, 1.0f}, {0.5f, 1.0f});
    row.setActive(false);

    // One popover serves the steps. It is a child of the panel, so the list's mask does not cut
    // it.
    auto& popover = BoardPopover(*panel, "TE1DStepPopover");
    view._popoverPrefab = &popover;

    BoardButton(*panel, TE1DScreenNames::Close, "Close", {0.3f, 0.02f}, {0.7f, 0.11f}, palette::Muted);
    return ui::popups::PopupFrom(TE1DBarPopup, std::move(panel));
}

// Closes the popup it sits on.
class TE1DPopupCloseListener final : public platform::Cloneable<TE1DPopupCloseListener, ui::AbstractButtonListener> {
public:
    // Hides the Construct of the base class, which takes the audio controller; Listen calls that
    // one by its qualified name before this one is called.
    void Construct(std::shared_ptr<ui::popups::PopupManager> popups, std::string name) {
        popups_ = std::move(popups);
        name_ = std::move(name);
    }
    void OnClickListener() override {
        // Without a popup manager the tap has no effect.
        if (popups_) popups_->ClosePopup(name_);
    }

private:
    std::shared_ptr<ui::popups::PopupManager> popups_;
    std::string name_;
};

TE1DRewardScreen& MakeRewardEntry(GameObject& parent) {
    // The place follows from the number of entries the parent already has, four to a row. With
    // five there, the next gets 5 % 4 = 1 and 5 / 4 = 1, so left is 0.28 and top is 0.66. Both
    // must be worked out before BoardPart adds the child. Three rows, twelve entries, stay inside
    // the parent.
    const float left = 0.04f + 0.24f * static_cast<float>(parent.childCount() % 4);
    const float top = 0.96f - 0.3f * static_cast<float>(parent.childCount() / 4);
    auto& entry = BoardPart(parent, TE1DScreenNames::RewardEntry, {left, top - 0.28f}, {left + 0.22f, top}, RowOther);
    auto& item = entry.addComponent<TE1DRewardScreen>();
    auto& picture = BoardPicture(entry, "TE1DRewardPicture", {0.15f, 0.35f}, {0.85f, 0.95f}, "");
    item._rewardImage = &picture;
    item._rewardCount = &BoardText(entry, "TE1DRewardCount", {0.0f, 0.0f}, {1.0f, 0.35f}, 22.0f, palette::Ink);
    return item;
}

// Wires each opened one-day screen: its list, its texts and its buttons.
class TE1DScreenWiring final : public platform::Cloneable<TE1DScreenWiring> {
public:
    struct Services {
        // Weak, so this component does not keep the popup manager alive; Wire locks it at each
        // opening and does nothing once it is gone.
        std::weak_ptr<ui::popups::PopupManager> popups;
        // This pointer and those below can be null when a service is not registered. They are
        // passed on as they are and tested where this class calls them itself.
        std::shared_ptr<TE1DController> controller;
        std::shared_ptr<TE1DDataModel> model;
        std::shared_ptr<TE1DDataController> dataController;
        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
        std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals;
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<audio::AudioController> audio;
        std::weak_ptr<ui::popovers::PopoverProvider> popovers;
        std::shared_ptr<data::CoreDataModel> core;
        // The claimed steps fly into the counters; a finished tournament's reward comes in a chest.
        std::shared_ptr<economy::flights::InOutController> stepsFlight;
        std::shared_ptr<economy::flights::InOutController> chestFlight;
        std::shared_ptr<economy::flights::InOutControllerReferences> references;
    };

    TE1DScreenWiring() = default;
    // Takes over neither the services nor the connection, so a copy reacts to no popup until its
    // own Construct is called.
    TE1DScreenWiring(const TE1DScreenWiring& other) : Cloneable(other) {}

    void Construct(const std::shared_ptr<ui::popups::PopupManager>& popups, Services services) {
        // The services go in before the connection is made, because the callback reads them. The
        // popup manager must not be null, which AddTE1DScreens checks beforehand.
        services_ = std::move(services);
        opened_ = popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) { Wire(popup); });
    }

private:
    void Wire(const ui::popups::PopupManager::PopupPtr& popup) {
        // Runs for other popups of the same manager too; they match none of the names below and
        // pass through untouched.
        const auto held = services_.popups.lock();
        auto* window = popup ? popup->ObjectInScene.get() : nullptr;
        if (!held || !window) return;
        if (popup->name() == TE1DController::MainScreen) WireBoard(*window, held);
        if (popup->name() == TE1DController::FinishedScreen) WireFinished(*window, held, popup);
        if (popup->name() == TE1DClaimRewardsScreen) WireClaim(*window, held);
        if (popup->name() == TE1DBarPopup) WireSteps(*window, held);
        if (popup->name() == TE1DPlayerListPopup) WireSampleList(*window, held);
        if (popup->name() == TE1DInfoPopup) {
            if (auto* close = Listen<TE1DPopupCloseListener>(*window, TE1DScreenNames::Close))
                close->Construct(held, TE1DInfoPopup);
        }
    }

    void WireSteps(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        auto* list = BoardChild(window, TE1DScreenNames::StepsList);
        // The manager added below doubles as the mark that this window is wired; a second pass
        // would put another one on the same list.
        if (!list || list->getComponent<TE1DProgressBarPopupManager>()) return;
        auto* row = BoardComponent<TE1DProgressBarRewardsView>(window, TE1DScreenNames::StepRow);
        // The template gets its services before the list manager that uses it is constructed.
        if (row) row->Construct(services_.model, services_.popovers, services_.visuals);
        auto& steps = list->addComponent<TE1DProgressBarPopupManager>();
        steps._recyclingListViewItem = list->getComponent<platform::RecyclingScroller>();
        steps.rowTemplate = row;
        steps.Construct(services_.model, services_.dataController);
        if (auto* close = Listen<TE1DPopupCloseListener>(window, TE1DScreenNames::Close))
            close->Construct(popups, TE1DBarPopup);
    }

    void WireSampleList(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        auto* list = BoardChild(window, "TE1DSampleList");
        if (!list || list->getComponent<TE1DPlayerListUI>()) return;
        auto& sample = list->addComponent<TE1DPlayerListUI>();
        sample._enhancedScroller = list->getComponent<platform::RecyclingScroller>();
        sample.te1DPlayerRankPrefab = BoardComponent<TE1DSampleRowView>(window, "TE1DSampleRow");
        if (auto* top = BoardChild(window, "TE1DSampleTop")) sample._stickyCellTopPosition = &top->transform();
        if (auto* bottom = BoardChild(window, "TE1DSampleBottom"))
            sample._stickyCellBottomPosition = &bottom->transform();
        auto* sticky = BoardChild(window, "TE1DSampleSticky");
        sample.te1DPlayerRankSticky = sticky;
        sample._playerButton = BoardComponent<platform::Button>(window, "TE1DSampleSticky");
        // ShowSampleEntry finds the texts by name, so the function needs no captured state and the
        // same code also fills the sticky row.
        sample.showEntry = [](platform::RecyclingCellView& row, const TE1DScrollerData& entry) {
            ShowSampleEntry(row.gameObject(), entry);
        };
        // The sticky row is not a cell of the list, so it is filled here directly from the
        // player's entry in the sample data.
        if (sticky)
            for (const auto& entry : TE1DPlayerListUI::SampleData())
                if (entry.IsPlayer) ShowSampleEntry(*sticky, entry);
        if (auto* close = Listen<TE1DPopupCloseListener>(window, TE1DScreenNames::Close))
            close->Construct(popups, TE1DPlayerListPopup);
    }

    template <class Listener>
    Listener* Listen(GameObject& window, const char* name) {
        auto* button = BoardChild(window, name);
        // Null means that the button is missing or already has this listener, so the callers'
        // check both skips absent parts and keeps a reopened window from getting a listener twice.
        if (!button || button->getComponent<Listener>()) return nullptr;
        auto& listener = button->addComponent<Listener>();
        // Qualified because the listeners' own Construct methods hide the base one. It hands over
        // the audio controller; the caller then supplies the rest through the listener's own
        // Construct.
        listener.ui::AbstractButtonListener::Construct(services_.audio);
        return &listener;
    }

    void WireBoard(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        auto* list = BoardChild(window, TE1DScreenNames::List);
        // The user manager on the list marks the board as wired. The check also covers the
        // components below that are added without one of their own.
        if (!list || list->getComponent<TE1DUserManager>()) return;
        auto& users = list->addComponent<TE1DUserManager>();
        auto* content = BoardChild(window, TE1DScreenNames::Content);
        // The parents are set before Construct, which receives the row maker; further down
        // UserContainer is expected to hold the finished rows.
        users._containerParent = content;
        users._containerParentRect = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::Content);
        users._playerRectParent = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::Holder);
        users.Construct(services_.controller, services_.connection, services_.model, MakeTE1DRow);

        auto& motion = list->addComponent<TE1DUserListAnimations>();
        motion._te1DUserManager = &users;
        motion._mainContentTransform = list->getComponent<platform::RectTransform>();
        motion._contentImage = list->getComponent<platform::Image>();
        // The same rectangles the user manager got, so that both work on one content and one
        // holder.
        motion._contentTransform = users._containerParentRect;
        motion._scrollRect = list->getComponent<platform::ScrollRect>();
        motion._playerParentRectTransform = users._playerRectParent;
        motion._midPosition = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::Middle);
        // The dock is used three times: as the place where the row rests, as the button and as the
        // picture that takes the tap.
        motion._bottomPosition = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::Dock);
        motion._bottomStickyContainer = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::BottomBar);
        motion._stickyButton = BoardComponent<platform::Button>(window, TE1DScreenNames::Dock);
        motion._buttonImage = BoardComponent<platform::Image>(window, TE1DScreenNames::Dock);
        motion.Construct(services_.model);

        TE1DProgressBarAnimation* bar = WireBar(window, popups);

        // Stays null when the strip is missing and goes on as null to the opening sequence below;
        // bar and darts are treated in the same way.
        TE1DWinStreakAnimation* meter = nullptr;
        if (auto* strip = BoardChild(window, "TE1DStreakStrip")) {
            meter = &strip->addComponent<TE1DWinStreakAnimation>();
            meter->_imageRectTransform = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::StreakGlow);
            meter->_rectMask2D = BoardComponent<platform::RectMask>(window, TE1DScreenNames::StreakWindow);
            meter->_uiParticleGo = BoardChild(window, TE1DScreenNames::StreakSparks);
            meter->Construct(services_.model);
            auto& labels = strip->addComponent<TE1DWinStreakUI>();
            // Can be null, and the list can be shorter than five; the loop then falls back to step
            // + 1. With three multipliers given, steps 0 to 2 take theirs and steps 3 and 4 show 4
            // and 5.
            const auto* multipliers = services_.dataController ? &services_.dataController->Multipliers() : nullptr;
            for (int step = 0; step < 5; ++step) {
                auto* label = BoardChild(*strip, "TE1DStreakStep" + std::to_string(step));
                if (!label) continue;
                MultiplierContainer container;
                // Searched from the label and not from the window, because each of the five steps
                // has an On and an Off of its own.
                container.GroupActive = BoardChild(*label, "On");
                container.GroupInactive = BoardChild(*label, "Off");
                // Step 2 gets a minimum of 2 and a maximum of 3, so the maximum of one step is the
                // minimum of the next.
                container.MinimumStreak = step;
                container.MaximumStreak = step + 1;
                container.StreakValue = multipliers && static_cast<size_t>(step) < multipliers->size()
                                            ? (*multipliers)[static_cast<size_t>(step)]
                                            : step + 1;
                container.ActiveStreakText = BoardComponent<platform::UIText>(*label, "On");
                container.InactiveStreakText = BoardComponent<platform::UIText>(*label, "Off");
                labels._multiplierContainers.push_back(container);
            }
            // Comes after the loop, so the containers are complete when the model is handed over.
            labels.Construct(services_.model);
        }

        auto* popover = BoardComponent<ui::popovers::PopoverUI>(window, TE1DScreenNames::Popover);
        // Set once here for the tutorial, the streak info and the chests, which all use this
        // popover. Without visuals the field keeps its value.
        if (popover && services_.visuals)
            popover->_uiHelper = std::make_shared<economy::flights::PopoverItemVisuals>(services_.visuals);
        auto& tutorial = window.addComponent<TE1DTutorialPopover>();
        tutorial._popoverPrefab = popover;
        tutorial._popoverPosition = BoardChild(window, TE1DScreenNames::TutorialAnchor);
        tutorial.Construct(services_.popovers);

        if (auto* info = Listen<TE1DInfoButtonListener>(window, TE1DScreenNames::Info)) info->Construct(popups);
        if (auto* streakInfo = Listen<TE1DWinStreakPopover>(window, TE1DScreenNames::StreakInfo)) {
            streakInfo->PopoverPrefab = popover;
            streakInfo->_botPopoverRectTransform = BoardChild(window, TE1DScreenNames::StreakInfoAnchor);
            streakInfo->Construct(services_.popovers);
        }

        TE1DDartAnimationManager* darts = nullptr;
        if (auto* dartBoard = BoardChild(window, TE1DScreenNames::DartBoard)) {
            darts = &dartBoard->addComponent<TE1DDartAnimationManager>();
            // Pairs dart and target by index, the way Darts placed them at equal heights.
            for (size_t dart = 0; dart < 3; ++dart) {
                darts->darts[dart] = BoardComponent<platform::RectTransform>(window, "TE1DDart" + std::to_string(dart));
                darts->markers[dart] =
                    BoardComponent<platform::RectTransform>(window, "TE1DDartTarget" + std::to_string(dart));
            }
            darts->Construct(services_.model);
        }

        auto& opening = window.addComponent<TE1DPopupAnimationSequence>();
        opening._te1DDartAnimationManager = darts;
        opening.te1DTutorialPopover = &tutorial;
        // The lambda holds its own shared pointer, so the level can be asked for later without
        // going through this component; without a core model it is 0.
        const auto core = services_.core;
        opening.currentLevel = [core] { return core ? core->currentLevel() : 0; };
        opening._te1DWinStreakAnimation = meter;
        opening.te1DProgressBarAnimation = bar;
        opening._te1DUserListAnimations = &motion;
        opening._te1DUserManager = &users;
        // Called after the fields above are set, since the sequence reaches the dartboard, the
        // meter, the bar and the list through them.
        opening.SetData();
        // A tap on a row's chest or gift shows what its place pays.
        for (auto* row : users.UserContainer()) {
            if (!row) continue;
            auto& chest = row->gameObject().addComponent<TE1DChestPopover>();
            chest._te1DPlayerRankUI = row;
            chest._popoverPrefab = popover;
            chest._popoverPosition = &row->gameObject();
            // The popover is placed by the row as a whole while its arrow follows the chest; a row
            // without a chest picture gives the arrow no position.
            chest._popoverArrowPosition = row->ChestImage ? &row->ChestImage->gameObject() : nullptr;
            // The chest's corner of the row takes the tap; the rest of the row stays free for the
            // docked row's own tap.
            auto& tap =
                BoardPart(row->gameObject(), "TE1DChestTap", {0.74f, 0.05f}, {0.98f, 0.95f}, {1.0f, 1.0f, 1.0f, 0.0f});
            // The tap area from 0.74 to 0.98 covers the chest at 0.76 to 0.98 as well as the gift
            // group at 0.74 to 0.98, so one button serves either.
            chest._popoverButton = &tap.addComponent<platform::Button>();
            chest.Construct(services_.popovers);
        }
        // The player's row is drawn over the rows it passes.
        if (auto* holder = BoardChild(window, TE1DScreenNames::Holder); holder && content)
            holder->setSiblingIndex(content->childCount() - 1);
        if (auto* close = Listen<TE1DPlayerListCloseButtonListener>(window, TE1DScreenNames::Close)) {
            close->Construct(services_.model, services_.controller, popups, services_.connection);
            close->popupName = TE1DController::MainScreen;
        }
        // A list without an entry for the player is logged as rank 0.
        const auto& shown = users.MainPlayerData();
        platform::Log::info("TE1D | leaderboard shows rank " + std::to_string(shown ? shown->Rank : 0) + " of " +
                            std::to_string(users.UserContainer().size()));
    }

    // The bar of reward steps of a window, with its tap that lists every step.
    TE1DProgressBarAnimation* WireBar(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        // Has no check for an existing animation component, so a window's wiring must call it
        // once, behind its own guard. Null tells the caller that the window has no bar.
        auto* barObject = BoardChild(window, TE1DScreenNames::Bar);
        if (!barObject) return nullptr;
        auto* bar = &barObject->addComponent<TE1DProgressBarAnimation>();
        bar->_progressSlider = barObject->getComponent<platform::Slider>();
        bar->_progressText = BoardComponent<platform::UIText>(window, TE1DScreenNames::BarText);
        bar->_rewardGroup = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::BarReward);
        bar->_chestImage = BoardComponent<platform::Image>(window, "TE1DBarChest");
        bar->_rewardImage = BoardComponent<platform::Image>(window, "TE1DBarItem");
        bar->_rewardCountText = BoardComponent<platform::UIText>(window, "TE1DBarItemAmount");
        bar->Construct(services_.dataController, services_.model, services_.visuals);
        // The listener goes on the bar itself, whose transparent picture and button were made in
        // ProgressBar.
        if (auto* steps = Listen<TE1DProgressBarButtonListener>(window, TE1DScreenNames::Bar)) steps->Construct(popups);
        return bar;
    }

    void WireFinished(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                      const ui::popups::PopupManager::PopupPtr& popup) {
        auto* list = BoardChild(window, TE1DScreenNames::List);
        if (!list || list->getComponent<TE1DFinishedScreen>()) return;
        auto& board = list->addComponent<TE1DFinishedScreen>();
        board._containerParent = BoardChild(window, TE1DScreenNames::Content);
        board._containerParentRect = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::Content);
        board._playerRectParent = BoardComponent<platform::RectTransform>(window, TE1DScreenNames::Holder);
        board._scrollParentRectTransform = list->getComponent<platform::RectTransform>();
        // The list ends at 0.7 and the bar has its own strip from 0.71 to 0.8, so the list gives
        // up no height for it.
        board.progressBarRoom = 0.0f;
        board.Construct(services_.controller, services_.connection, services_.model, MakeTE1DRow);
        // Held as a Ref and not as a raw pointer, because the lambda given to the result below can
        // run long after this method and has to test whether the bar is still there.
        const platform::Ref<TE1DProgressBarAnimation> bar = WireBar(window, popups);

        auto& result = window.addComponent<TE1DFinishedUI>();
        result._rankText = BoardComponent<platform::UIText>(window, TE1DScreenNames::FinishedRank);
        result._rewardImage = BoardComponent<platform::Image>(window, TE1DScreenNames::FinishedReward);
        result._rewardText = BoardComponent<platform::UIText>(window, TE1DScreenNames::FinishedRewardText);
        result._noRewardImage = BoardComponent<platform::Image>(window, TE1DScreenNames::NoReward);
        result._continueButton = BoardChild(window, TE1DScreenNames::Continue);
        result._claimButton = BoardChild(window, TE1DScreenNames::Claim);
        result.scrollerContent = BoardChild(window, "TE1DScroller");
        result.loadingContent = BoardChild(window, TE1DScreenNames::Waiting);
        // Index 0 holds TE1DChest_1 and index 5 holds TE1DChest_6, so a chest's number is one more
        // than its index.
        for (int i = 1; i <= 6; ++i) result._chestSprites.push_back(platform::Sprite{"TE1DChest_" + std::to_string(i)});
        result._te1dProgressBarGo = BoardChild(window, TE1DScreenNames::Bar);
        result.Construct(services_.model, services_.controller, services_.connection, services_.visuals, [bar] {
            if (bar) bar->RewardSequence();
        });

        if (auto* claim = Listen<TE1DFinishedClaimButtonListener>(window, TE1DScreenNames::Claim)) {
            claim->Construct(services_.controller, services_.dataController, popups, RankRewardFlight());
            claim->popupName = TE1DController::FinishedScreen;
        }
        if (auto* next = Listen<TE1DFinishedContinueButtonListener>(window, TE1DScreenNames::Continue)) {
            next->Construct(services_.dataController, popups);
            next->popupName = TE1DController::FinishedScreen;
        }
        if (auto* close = Listen<TE1DFinishedCloseButtonListener>(window, TE1DScreenNames::Close)) {
            close->Construct(services_.model, popups);
            // This listener is given the popup itself, where the two above get its name.
            close->popup = popup;
        }
        platform::Log::info("TE1D | finished screen shows " +
                            (result._rankText ? result._rankText->text : std::string("no rank")));
    }

    void WireClaim(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        auto* slots = BoardChild(window, "TE1DRewardSlots");
        // Here the mark for a wired window sits on the window and not on a list.
        if (!slots || window.getComponent<TE1DRewardScreenUI>()) return;
        auto& rewards = window.addComponent<TE1DRewardScreenUI>();
        rewards._rewardsParentTransform = slots;
        // Passing MakeRewardEntry as a function leaves the number of entries to the component and
        // their look and place to this code. SetRewardUI follows because it needs the parent and
        // the services.
        rewards.Construct(services_.dataController, services_.visuals, MakeRewardEntry);
        rewards.SetRewardUI();
        if (auto* claim = Listen<TE1DClaimRewardButtonListener>(window, TE1DScreenNames::Claim))
            claim->Construct(services_.dataController, popups, services_.playerData, StepsFlight());
    }

    TE1DClaimRewardButtonListener::Flight StepsFlight() const {
        const auto flight = services_.stepsFlight;
        const auto references = services_.references;
        // An empty function stands for no flight, so the listener can tell that there is none.
        // RankRewardFlight follows the same rule.
        if (!flight || !references) return nullptr;
        // The lambda holds its own shared pointers instead of this, so it keeps what it needs
        // alive and does not depend on the wiring component.
        return [flight, references](const data::ConsumableData& granted, int layerOrder) {
            economy::flights::InOutController::EndAction none;
            // Starts from the zero position with an empty end action, so nothing is told when
            // these rewards have arrived.
            flight->StartInoutSequence(granted, {0.0f, 0.0f, 0.0f}, none, references, "", layerOrder);
        };
    }

    // From where the map's coins start their flights.
    TE1DFinishedClaimButtonListener::ChestFlight RankRewardFlight() const {
        const auto flight = services_.chestFlight;
        const auto references = services_.references;
        if (!flight || !references) return nullptr;
        return [flight, references](const data::ConsumableData& granted, int layerOrder, std::function<void()> after) {
            // The zero position is used when the scene names no start for the map's currency.
            platform::Vector3 from{0.0f, 0.0f, 0.0f};
            if (const auto& holder = references->InOutReferenceHolder; holder && holder->mapCurrencyInOutStartPosition)
                from = holder->mapCurrencyInOutStartPosition->position();
            // The listener's follow-up becomes the end action, unlike in StepsFlight, so it is
            // left to the flight to call it.
            economy::flights::InOutController::EndAction ended = std::move(after);
            flight->StartInoutSequence(granted, from, ended, references, "", layerOrder);
        };
    }

    Services services_;
    platform::Connection opened_;
};

}  // namespace

TE1DPlayerRankUI& MakeTE1DRow(GameObject& parent) {
    auto& row = parent.createChild(TE1DScreenNames::Row);
    auto& rect = ui::PlaceScreenPart(row, {0.0f, 0.0f}, {RowWidth, RowHeight});
    // Hangs from the top centre of its parent with no offset; whoever asked for the row has to
    // move it to its slot.
    rect.anchorMin = rect.anchorMax = {0.5f, 1.0f};
    // The variable has the same name as the namespace, yet ui:: below still finds the namespace,
    // because a name before :: is not looked up among variables.
    auto& ui = row.addComponent<TE1DPlayerRankUI>();
    // The faces leave 0.03 of the row's 180 free above and below, 5.4 units each, so the faces of
    // two neighbouring rows are 10.8 apart.
    ui.NonPlayerBackground = &BoardPart(row, "TE1DOtherRow", {0.0f, 0.03f}, {1.0f, 0.97f}, RowOther);
    ui.PlayerBackground = &BoardPart(row, TE1DScreenNames::OwnHighlight, {0.0f, 0.03f}, {1.0f, 0.97f}, RowOwnEdge);
    // Lies on the highlight with a small inset, which leaves the darker colour as a thin frame
    // around the player's row.
    BoardPart(*ui.PlayerBackground, "TE1DOwnFace", {0.01f, 0.04f}, {0.99f, 0.96f}, RowOwn);
    auto& badge = BoardPicture(row, "TE1DRankBadge", {0.02f, 0.2f}, {0.16f, 0.8f}, "TE1DRankBadge_1");
    ui.PlayerRankbackgroundImage = &badge;
    ui._playerRankText = &BoardText(row, TE1DScreenNames::RankText, {0.02f, 0.2f}, {0.16f, 0.8f}, 34.0f, palette::Ink);
    ui._playerImage = &BoardPicture(row, "TE1DAvatar", {0.18f, 0.12f}, {0.34f, 0.88f}, "ProfileAvatar_1");
    ui._playerNameText = &BoardText(row, TE1DScreenNames::NameText, {0.36f, 0.5f}, {0.7f, 0.9f}, 26.0f, palette::Ink);
    // Both score backgrounds and the picture added after them cover one area. The component gets
    // all three, with a sprite name for the player and one for the others, so that it can tell the
    // rows apart.
    ui.PlayerScorebackground = &BoardPart(row, "TE1DOwnScoreBack", {0.36f, 0.1f}, {0.62f, 0.46f}, RowOwnEdge);
    ui.NonPlayerScorebackground = &BoardPart(row, "TE1DOtherScoreBack", {0.36f, 0.1f}, {0.62f, 0.46f}, BoardDeep);
    auto& scoreBack = BoardPicture(row, "TE1DScoreBack", {0.36f, 0.1f}, {0.62f, 0.46f}, "TE1DScoreOther");
    ui.PlayerScoreBackground = &scoreBack;
    ui.MainPlayerScoreBackground.name = "TE1DScoreOwn";
    ui.DefaultPlayerScoreBackground.name = "TE1DScoreOther";
    ui._playerScoreText =
        &BoardText(row, TE1DScreenNames::ScoreText, {0.36f, 0.1f}, {0.62f, 0.46f}, 24.0f, palette::Label);
    // The gift group and the chest made below share the right end of the row, and both are visible
    // until the row component chooses.
    auto& group = ui::AnchoredScreenPart(row, "TE1DRewardGroup", {0.74f, 0.15f}, {0.98f, 0.85f});
    BoardPicture(group, "TE1DRewardIcon", {0.0f, 0.3f}, {0.6f, 1.0f}, "TE1DGift");
    ui::ScreenLabel(ui::AnchoredScreenPart(group, "TE1DRewardAmount", {0.0f, 0.0f}, {1.0f, 0.3f}), "Gift", 18.0f,
                    palette::Ink);
    ui.RewardGroup = &group;
    ui.ChestImage = &BoardPicture(row, "TE1DChest", {0.76f, 0.1f}, {0.98f, 0.9f}, "TE1DChest_1");
    // Three of each, where the finished screen has six chests; index 0 holds number 1.
    for (int i = 1; i <= 3; ++i) {
        ui.ChestImages.push_back(platform::Sprite{"TE1DChest_" + std::to_string(i)});
        ui.RankBackgroundImages.push_back(platform::Sprite{"TE1DRankBadge_" + std::to_string(i)});
    }
    // Filled by position, so the order here has to follow the fields of TE1DTextLooks; two swapped
    // colours would still compile.
    ui.looks = TE1DTextLooks{{0.85f, 0.55f, 0.05f, 1.0f},
                             {0.45f, 0.5f, 0.6f, 1.0f},
                             {0.6f, 0.35f, 0.15f, 1.0f},
                             palette::Ink,
                             {0.55f, 0.2f, 0.05f, 1.0f},
                             palette::Ink,
                             palette::Label};
    return ui;
}

void AddTE1DScreens(GameObject& host, platform::DiContainer& project, platform::DiContainer& sceneContainer) {
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    // Without a popup manager or a catalog the screens could not be opened, so none is built and
    // host gets no component.
    if (!popups || !catalog) return;
    // The screens may be added before the wiring exists, because it reacts to a popup being opened
    // and not to its being added.
    catalog->Add(MainScreen());
    catalog->Add(FinishedScreen());
    catalog->Add(ClaimScreen());
    catalog->Add(StepsPopup());
    catalog->Add(InfoPopup());
    catalog->Add(SampleListPopup());
    TE1DScreenWiring::Services services;
    // The popup manager, catalog, popovers and flight references belong to the scene's container;
    // the controllers, models and assets come from the project's.
    services.popups = popups;
    services.controller = project.tryResolve<TE1DController>();
    services.model = project.tryResolve<TE1DDataModel>();
    services.dataController = project.tryResolve<TE1DDataController>();
    // Asked for by id, so that the checker used is the one registered for the online session and
    // not another of the same type.
    services.connection = project.tryResolve<utilities::connectivity::INetworkConnectionChecker>(
        nakama::NakamaInstaller::SessionCheckerId);
    services.visuals = project.tryResolve<economy::flights::ConsumableItemUIHelper>();
    // Without registered visuals they are taken from the project's assets, or from a newly made
    // set if the project has none.
    if (!services.visuals) {
        auto assets = project.tryResolve<economy::flights::InOutAssets>();
        if (!assets) assets = std::make_shared<economy::flights::InOutAssets>();
        services.visuals = assets->Visuals();
    }
    services.playerData = project.tryResolve<data::PlayerData>();
    services.audio = project.tryResolve<audio::AudioController>();
    services.popovers = sceneContainer.tryResolve<ui::popovers::PopoverProvider>();
    services.core = project.tryResolve<data::CoreDataModel>();
    services.references = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>();
    // A set made above for the pictures is not used here. A flight needs assets registered in the
    // project; without them stepsFlight stays null and StepsFlight returns an empty function.
    if (const auto flights = project.tryResolve<economy::flights::InOutAssets>())
        services.stepsFlight = flights->Default();
    if (const auto screens = project.tryResolve<economy::flights::InOutScreenAssets>())
        services.chestFlight = screens->ChestFlight();
    // The wiring becomes a component of host and takes over services, which must not be read after
    // this line.
    host.addComponent<TE1DScreenWiring>().Construct(popups, std::move(services));
}

}  // namespace ombrix::features::tournaments::endless1d
