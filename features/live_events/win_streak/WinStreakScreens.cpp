/*
 * Builds the win streak's popups and its map button in code, as trees of game objects whose
 * components are wired to one another through public fields. AddWinStreakScreens fills the popup
 * catalog: each Make function builds a detached panel, adds controllers and listeners, and wraps
 * the panel with PopupFrom. The tower's rows are not built up front; its controller gets two
 * factories that add a temple or a bar to a column when called. BuildWinStreakMapButton works
 * directly under a given parent instead. The services bundle passed to these functions supplies
 * the managers that listeners and controllers need.
 */
#include "features/live_events/win_streak/WinStreakScreens.h"

#include <string>
#include <utility>

#include "economy/flights/MapButtonInOut.h"
#include "economy/flights/RewardPopoverTemplate.h"
#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakMapButton.h"
#include "features/live_events/win_streak/WinStreakPopupAnimation.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/live_events/win_streak/WinStreakViews.h"
#include "platform/anim/NamedAnimationPlayer.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;
using platform::GameObject;
using ui::AnchoredScreenPart;
using ui::ScreenLabel;

// The streak's own colours: a warm orange panel over a deep dusk, golden bars.
constexpr platform::Color WsPanel{0.96f, 0.62f, 0.28f, 1.0f};
constexpr platform::Color WsDusk{0.22f, 0.14f, 0.3f, 1.0f};
constexpr platform::Color WsTrack{0.12f, 0.08f, 0.18f, 1.0f};
constexpr platform::Color WsBadge{0.88f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color WsClear{0.0f, 0.0f, 0.0f, 0.0f};

// Raycasts are off by default so that decoration does not swallow taps meant for what lies beneath
// it. Panels, buttons and the scroll view pass true. The image is returned so that a caller can go
// on to set its sprite, type or fill amount.
platform::Image& WsFill(GameObject& object, platform::Color colour, bool raycast = false) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    image.raycastTarget = raycast;
    return image;
}

// The white tint leaves the sprite's own colours unchanged, since an image's colour multiplies its
// picture. The two corners are fractions of the parent, so the picture scales with it.
platform::Image& WsPicture(GameObject& parent, const std::string& name, const std::string& sprite,
                           platform::Vector2 min, platform::Vector2 max) {
    auto& image = WsFill(AnchoredScreenPart(parent, name, min, max), platform::Color::white());
    image.sprite = platform::Sprite{sprite};
    return image;
}

platform::UIText& WsText(GameObject& parent, const std::string& name, const std::string& text, platform::Vector2 min,
                         platform::Vector2 max, float size, platform::Color colour = palette::Label) {
    return ScreenLabel(AnchoredScreenPart(parent, name, min, max), text, size, colour);
}

// Makes the look and the touch area but attaches no listener; the caller adds the one that acts on
// the click. The fill must take raycasts, because the button is hit through its graphic.
GameObject& WsButtonPart(GameObject& parent, const std::string& name, const std::string& caption, platform::Vector2 min,
                         platform::Vector2 max, platform::Color colour) {
    auto& part = AnchoredScreenPart(parent, name, min, max);
    WsFill(part, colour, true);
    part.addComponent<platform::Button>();
    if (!caption.empty()) WsText(part, "Label", caption, {0, 0}, {1, 1}, 24.0f);
    return part;
}

// The popup name given here is what the click asks the popup manager to close, so it has to be the
// name under which the same panel is wrapped by PopupFrom.
void WsCloseButton(GameObject& parent, const WinStreakScreenServices& services, const char* popup,
                   platform::Vector2 min, platform::Vector2 max, const char* caption = "X") {
    auto& close = WsButtonPart(parent, WinStreakScreenNames::Close, caption, min, max, palette::Muted);
    auto& listener = close.addComponent<WinStreakCloseButtonListener>();
    // Two Construct calls are needed on a listener: the base class takes the audio controller and
    // the derived class its own services. The derived Construct hides the base one, so the base
    // call has to be qualified; the same pair recurs for the other button listeners below.
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services.popupManager, popup);
}

// The panel has no parent yet, so the returned pointer is what keeps the whole tree alive until it
// is handed to PopupFrom. The fill takes raycasts, so a tap on an empty spot of the panel stops
// there.
std::shared_ptr<GameObject> WsPanelOf(const std::string& name, platform::Vector2 min, platform::Vector2 max,
                                      platform::Color colour) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, min, max);
    WsFill(*panel, colour, true);
    return panel;
}

// A row of a column, laid out top to bottom by its place among the column's children.
GameObject& WsRow(GameObject& column, const std::string& name) {
    auto& row = column.createChild(name);
    auto& rect = row.addComponent<platform::RectTransform>();
    // The row hangs from the column's top edge by its own top. sizeDelta is added to the span
    // between the anchors: across, they span the full column, so 0 means exactly as wide as the
    // column; vertically they coincide, so the height is WinStreakRowHeight itself. The row's
    // offset down the column is not set here.
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.sizeDelta = {0.0f, WinStreakRowHeight};
    return row;
}

// Adds one temple row and wires its parts. The popover is shared by the temples: a row does not
// make its own but supplies two anchor points at its edges for placing the shared one.
WinStreakStepUI& WsTemple(GameObject& column, bool finalStep, platform::Ref<ui::popovers::PopoverUI> popover) {
    auto& row = WsRow(column, finalStep ? WinStreakScreenNames::FinalTemple : WinStreakScreenNames::Temple);
    // The temple (its popover's button) keeps left of the reward's "?" in the row's top right
    // corner, and its chest stays centred on it.
    auto& face = WsPicture(row, "Face", finalStep ? WinStreakSprites::FinalTemple : WinStreakSprites::Temple,
                           {0.08f, 0.05f}, {0.76f, 0.95f});
    // WsPicture leaves raycasts off, but this picture is also the graphic of the button added to
    // it below, so without this line a tap on the temple would not reach that button.
    face.raycastTarget = true;
    auto& temple = row.addComponent<WinStreakStepUI>();
    temple.catHomePopoverButton = &face.gameObject().addComponent<platform::Button>();
    // Centred across on the face: the face spans 0.08 to 0.76 and this part 0.22 to 0.62, and the
    // middle of both is 0.42. If one of them moves sideways, the other has to follow or the chest
    // leaves the temple's middle.
    auto& home = AnchoredScreenPart(row, "CatHome", {0.22f, 0.2f}, {0.62f, 0.6f});
    temple.chestImage = &WsPicture(home, WinStreakScreenNames::Chest, "", {0, 0}, {1, 1});
    auto& info = WsButtonPart(row, "RewardInfo", "?", {0.78f, 0.75f}, {0.95f, 0.95f}, palette::Action);
    temple.popoverButton = info.getComponent<platform::Button>();
    temple.popoverObject = popover;
    // Both corners are equal, so each anchor is a point without size, at the middle of the row's
    // top or bottom edge. Only its position matters.
    temple.topPopoverPosition = &AnchoredScreenPart(row, "TopAnchor", {0.5f, 1.0f}, {0.5f, 1.0f}).transform();
    temple.bottomPopoverPosition = &AnchoredScreenPart(row, "BottomAnchor", {0.5f, 0.0f}, {0.5f, 0.0f}).transform();
    return temple;
}

// A burst overlaps the button it decorates, so it must not take raycasts or it would cover part of
// the touch area.
platform::UIParticle& WsBurst(GameObject& parent, const std::string& name, platform::Vector2 min,
                              platform::Vector2 max) {
    auto& part = AnchoredScreenPart(parent, name, min, max);
    auto& burst = part.addComponent<platform::UIParticle>();
    burst.setColor(palette::Lit);
    burst.raycastTarget = false;
    return burst;
}

// Adds one bar row, read from the bottom up: the start badge sits at its foot and the step's total
// at its top. The completed marks, the start badge and the claim button begin inactive, and the
// bar component keeps references to them so that they can be switched on later.
WinStreakProgressBarUI& WsBar(GameObject& column, const WinStreakScreenServices& services) {
    auto& row = WsRow(column, WinStreakScreenNames::Bar);
    auto& bar = row.addComponent<WinStreakProgressBarUI>();
    auto& track = AnchoredScreenPart(row, "Track", {0.4f, 0.0f}, {0.6f, 1.0f});
    WsFill(track, WsTrack);
    // Both vertical anchors are 0, so the fill begins as a strip of no height along the track's
    // foot, across its full width. Together with the fill amount of 0 this makes a new bar appear
    // empty.
    auto& fill = WsFill(AnchoredScreenPart(track, WinStreakScreenNames::BarFill, {0, 0}, {1, 0}), palette::Lit);
    fill.setFillAmount(0.0f);
    bar._progressBarFill = &fill;
    bar._progressBarLineObjectContainer = track.getComponent<platform::RectTransform>();
    // Each call adds one more line to the container and returns it. All of them start at the same
    // spot, the middle of the container's foot, so the caller has to move each to its own height.
    bar._progressLinePrefab = [](GameObject& container) -> GameObject& {
        auto& line = container.createChild(WinStreakScreenNames::Line);
        ui::PinScreenPart(line, {0.5f, 0.0f}, {0.0f, 0.0f}, {60.0f, 4.0f});
        WsFill(line, palette::Panel);
        return line;
    };
    auto& completed = AnchoredScreenPart(row, "Completed", {0.25f, 0.88f}, {0.75f, 1.0f});
    WsFill(completed, palette::Go);
    completed.setActive(false);
    bar._completedBadgeImage = &completed;
    // Created after the completed mark and therefore drawn over it. The mark is a little larger
    // (0.25 to 0.75 across against 0.3 to 0.7, and from 0.88 up against 0.9), so when active it
    // shows as a rim around the badge and leaves the number readable.
    auto& badge = AnchoredScreenPart(row, "StepBadge", {0.3f, 0.9f}, {0.7f, 1.0f});
    WsFill(badge, WsBadge);
    bar._badgeStepText = &WsText(badge, "Total", "", {0, 0}, {1, 1}, 20.0f);
    auto& first = AnchoredScreenPart(row, "FirstStep", {0.3f, 0.0f}, {0.7f, 0.1f});
    WsFill(first, palette::Action);
    WsText(first, "Start", "0", {0, 0}, {1, 1}, 18.0f);
    first.setActive(false);
    bar._firstStepBadge = &first;
    // A child of the start badge, so it is visible only when both are active; switching on this
    // mark alone shows nothing while the badge is off.
    auto& firstDone = AnchoredScreenPart(first, "FirstCompleted", {0, 0}, {1, 1});
    WsFill(firstDone, palette::Go);
    firstDone.setActive(false);
    bar._firstCompletedBadgeImage = &firstDone;
    auto& claim = WsButtonPart(row, WinStreakScreenNames::Claim, "Claim", {0.0f, 0.74f}, {1.0f, 0.86f}, palette::Go);
    // The button is hidden twice: squeezed to no width and inactive. To show it, it must be
    // activated and its x scale brought up as well; either step alone leaves nothing to see.
    claim.transform().setLocalScale(platform::Vector3{0.0f, 1.0f, 1.0f});
    claim.setActive(false);
    auto& listener = claim.addComponent<WinStreakStepClaimButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services);
    // The bursts are children of the claim button and straddle its four edges, hence anchors below
    // 0 and above 1. As children they share its scale and active state, so they cannot be seen
    // while the button is squeezed flat or switched off.
    listener.claimParticleTop = &WsBurst(claim, "BurstTop", {0.4f, 0.8f}, {0.6f, 1.2f});
    listener.claimParticleBottom = &WsBurst(claim, "BurstBottom", {0.4f, -0.2f}, {0.6f, 0.2f});
    listener.claimParticleLeft = &WsBurst(claim, "BurstLeft", {-0.1f, 0.3f}, {0.1f, 0.7f});
    listener.claimParticleRight = &WsBurst(claim, "BurstRight", {0.9f, 0.3f}, {1.1f, 0.7f});
    bar._claimButton = &listener;
    return bar;
}

}  // namespace

void WinStreakCloseButtonListener::OnClickListener() {
    // The manager is held weakly, so the button does not keep it alive; if it is already gone, the
    // click does nothing.
    if (const auto popups = _popupManager.lock()) popups->ClosePopup(popup_);
}

// Builds the main popup from back to front, since later siblings are drawn over earlier ones. The
// tower controller is added first so that parts can be stored in it as they are made; the
// animation controller comes near the end because it needs the tower, the cat and the number.
std::shared_ptr<ui::popups::Popup> MakeWinStreakPopup(const WinStreakScreenServices& services) {
    const char* name = WinStreakPopupNames::WinStreakPopup;
    auto panel = WsPanelOf(name, {0.03f, 0.03f}, {0.97f, 0.97f}, WsPanel);
    auto& tower = panel->addComponent<WinStreakMainPopupController>();
    tower.Construct(services);

    auto& header = AnchoredScreenPart(*panel, WinStreakScreenNames::Header, {0.02f, 0.83f}, {0.98f, 0.99f});
    WsFill(header, WsDusk);
    WsText(header, WinStreakScreenNames::Title, "Win Streak", {0.2f, 0.55f}, {0.8f, 0.98f}, 32.0f);
    tower._headerText = &WsText(header, WinStreakScreenNames::Slogan, "", {0.2f, 0.05f}, {0.8f, 0.5f}, 20.0f);
    auto& number = AnchoredScreenPart(header, "NumberBadge", {0.02f, 0.1f}, {0.17f, 0.9f});
    WsFill(number, WsBadge);
    // This text is given to the animation controller below and not to the tower, because the
    // number counts along with the cat's climb.
    auto& numberText = WsText(number, WinStreakScreenNames::Number, "", {0, 0}, {1, 1}, 32.0f);
    auto& info = WsButtonPart(header, WinStreakScreenNames::Info, "i", {0.83f, 0.55f}, {0.9f, 0.95f}, palette::Action);
    auto& infoListener = info.addComponent<WinStreakScreenInfoButtonListener>();
    infoListener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    infoListener.Construct(services.popupManager);
    WsCloseButton(header, services, name, {0.91f, 0.55f}, {0.98f, 0.95f});

    auto& view = AnchoredScreenPart(*panel, WinStreakScreenNames::Scroll, {0.02f, 0.12f}, {0.98f, 0.82f});
    // The view's fill takes raycasts so that a drag starting between the rows still lands on the
    // scroll area. The mask added next clips the rows that are scrolled out of it.
    WsFill(view, WsDusk, true);
    view.addComponent<platform::RectMask>();
    auto& content = view.createChild(WinStreakScreenNames::Content);
    auto& contentRect = ui::PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, WinStreakRowHeight});
    // The content is as wide as the view and hangs from its top left corner. With the pivot at the
    // top, added height extends downwards and the top edge stays put. The height set above is that
    // of a single row, so it has to grow with the number of rows.
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = view.getComponent<platform::RectTransform>();
    tower._scrollRect = &scroll;
    // Must be the same constant that WsRow gives its rows; with another value, positions reckoned
    // from this height would not match the rows as drawn.
    tower.rowHeight = WinStreakRowHeight;
    // Temples take the left 60 percent and bars the right 40. Both columns stretch over the
    // content's full height, so they grow with it and their rows stay level.
    auto& temples = AnchoredScreenPart(content, WinStreakScreenNames::Temples, {0.0f, 0.0f}, {0.6f, 1.0f});
    auto& bars = AnchoredScreenPart(content, WinStreakScreenNames::Bars, {0.6f, 0.0f}, {1.0f, 1.0f});
    tower._templeInstantiatePoint = &temples;
    tower._progressBarInstantiatePoint = &bars;

    auto& popover = economy::flights::MakeRewardPopoverTemplate(*panel, services.uiHelper);
    platform::Ref<ui::popovers::PopoverUI> popoverRef(&popover);
    // The factory is stored in the tower and can run after this function has returned, so it
    // captures the popover handle by value and not the local variables by reference.
    tower._templePrefab = [popoverRef](GameObject& column, bool finalStep) -> WinStreakStepUI& {
        return WsTemple(column, finalStep, popoverRef);
    };
    // The services are copied into the factory for the same reason: the parameter is a reference
    // that may no longer be valid when a bar is added.
    tower.progressBarUIPrefab = [services](GameObject& column) -> WinStreakProgressBarUI& {
        return WsBar(column, services);
    };

    // A separate object and not the button's parent, so the two must be shown and hidden together;
    // the tower gets both. It is created before the button, which puts it behind, and it is wider
    // (0.25 to 0.75 against 0.3 to 0.7), which leaves a border.
    auto& background =
        AnchoredScreenPart(*panel, WinStreakScreenNames::ClaimAllBackground, {0.25f, 0.015f}, {0.75f, 0.11f});
    WsFill(background, WsDusk);
    background.setActive(false);
    auto& claimAll =
        WsButtonPart(*panel, WinStreakScreenNames::ClaimAll, "Claim All", {0.3f, 0.025f}, {0.7f, 0.1f}, palette::Go);
    auto& claimAllListener = claimAll.addComponent<WinStreakClaimAllButtonListener>();
    claimAllListener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    claimAllListener.Construct(services.popupManager);
    claimAll.setActive(false);
    tower._claimAllButton = &claimAll;
    tower._claimAllButtonBackground = &background;

    // The cat climbs the bars; the opening moves it under the bar it stands on. It stands in the
    // bar's column right of the track, no wider than that leaves and drawn in its own shape, so
    // that a narrow window does not push it past the panel's edge.
    auto& cat = content.createChild(WinStreakScreenNames::Cat);
    // The width of 0 becomes the span between the anchors set next. Under a bar's row the track
    // ends at 0.6 of the width, so the cat, from 0.62 to 1.0, stands clear of it and reaches the
    // row's right edge. The height stays fixed at 110.
    auto& catRect = ui::PinScreenPart(cat, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 110.0f});
    catRect.anchorMin = {0.62f, 0.0f};
    catRect.anchorMax = {1.0f, 0.0f};
    auto& catImage = WsFill(cat, platform::Color::white());
    catImage.sprite = platform::Sprite{WinStreakSprites::Cats[2]};
    catImage.preserveAspect = true;
    auto& catPlayer = cat.addComponent<platform::NamedAnimationPlayer>();
    // The controller sits on the panel and not on the cat, so it stays in place while the cat is
    // moved from one bar to another. Its references have to be set before its start() runs.
    auto& animation = panel->addComponent<WinStreakMainPopupAnimationController>();
    animation.Construct(services);
    animation._winStreakMainPopupController = &tower;
    animation._animationCatSkeletonGraphic = &catPlayer;
    animation.characterRectTransform = cat.getComponent<platform::RectTransform>();
    animation.progressText = &numberText;
    // Centred in its place beside the track.
    animation.catAnchoredX = 0.0f;

    // Moved last, the popover template is drawn above the rows it explains.
    popover.gameObject().setSiblingIndex(panel->childCount() - 1);
    return ui::popups::PopupFrom(name, panel);
}

std::shared_ptr<ui::popups::Popup> MakeWinStreakInfoScreen(const WinStreakScreenServices& services) {
    const char* name = WinStreakPopupNames::WinStreakInfoPopup;
    auto panel = WsPanelOf(name, {0.1f, 0.2f}, {0.9f, 0.8f}, palette::Panel);
    WsText(*panel, "Title", "How the Win Streak Works", {0.05f, 0.82f}, {0.95f, 0.97f}, 30.0f, palette::Ink);
    WsText(*panel, "Rules",
           "Win levels in a row to climb the tower. A lost level pops one of three balloons; reach a chest to get "
           "them back. Lose the last one and you fall back to the last chest. Claim each chest you reach before the "
           "streak ends.",
           {0.06f, 0.25f}, {0.94f, 0.8f}, 22.0f, palette::Ink);
    // The rules are fixed text, so this component needs no streak data, just the streak's own
    // audio controller.
    panel->addComponent<WinStreakInfoPopup>().Construct(services.winStreakAudioController);
    WsCloseButton(*panel, services, name, {0.35f, 0.05f}, {0.65f, 0.2f}, "Close");
    return ui::popups::PopupFrom(name, panel);
}

// Unlike the other two popups, this one is built without a close button; Claim is its single
// button. The reward lines are not made here but through the factory given to the screen
// component.
std::shared_ptr<ui::popups::Popup> MakeWinStreakUnclaimedScreen(const WinStreakScreenServices& services) {
    const char* name = WinStreakPopupNames::WinStreakClaimPopup;
    auto panel = WsPanelOf(name, {0.12f, 0.25f}, {0.88f, 0.75f}, WsPanel);
    WsText(*panel, "Title", "Win Streak Rewards", {0.05f, 0.8f}, {0.95f, 0.97f}, 30.0f, palette::TitleInk);
    auto& list = AnchoredScreenPart(*panel, WinStreakScreenNames::Rewards, {0.05f, 0.3f}, {0.95f, 0.78f});
    auto& screen = panel->addComponent<WinScreenUnclaimedRewardScreenUI>();
    screen.Construct(services);
    screen._rewardsParentTransform = &list;
    screen._rewardPrefab = [](GameObject& parent) -> WinStreakUnclaimedScreenReward& {
        // Side by side, up to four lines across.
        const float left = 0.02f + 0.245f * static_cast<float>(parent.childCount() % 4);
        // The count is read before the new line is added, so the first line gets 0. The left edges
        // are 0.02, 0.265, 0.51 and 0.755, and the fourth line ends at 0.975; a gap of 0.025 stays
        // between neighbours. Another kind of child in this list would shift the places.
        auto& line = AnchoredScreenPart(parent, WinStreakScreenNames::RewardLine, {left, 0.05f}, {left + 0.22f, 0.95f});
        WsFill(line, WsDusk);
        auto& reward = line.addComponent<WinStreakUnclaimedScreenReward>();
        reward._rewardImage = &WsPicture(line, "Icon", "", {0.15f, 0.35f}, {0.85f, 0.95f});
        reward._rewardCount = &WsText(line, "Count", "", {0.0f, 0.02f}, {1.0f, 0.33f}, 20.0f);
        return reward;
    };
    auto& claim = WsButtonPart(*panel, WinStreakScreenNames::Claim, "Claim", {0.3f, 0.06f}, {0.7f, 0.24f}, palette::Go);
    auto& listener = claim.addComponent<WinStreakUnclaimedRewardButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services);
    return ui::popups::PopupFrom(name, panel);
}

void AddWinStreakScreens(ui::popups::PopupCatalog& catalog, const WinStreakScreenServices& services) {
    catalog.Add(MakeWinStreakPopup(services));
    catalog.Add(MakeWinStreakInfoScreen(services));
    catalog.Add(MakeWinStreakUnclaimedScreen(services));
}

// Builds the button under the given parent, which owns it, and returns the component. The two
// shared pointers are taken by value and each is moved into its one user, so neither may be used
// after that point.
WinStreakMapButtonUI& BuildWinStreakMapButton(GameObject& parent, const WinStreakScreenServices& services,
                                              std::shared_ptr<LevelResultDataModel> levelResults,
                                              std::shared_ptr<platform::SignalBus> signalBus) {
    auto& object =
        ui::layout::FeatureColumnPart(parent, ui::layout::FeatureSide::Right, WinStreakScreenNames::MapButton);
    // Nothing in this function switches the button on again; that is left to the controller at the
    // end, which is given this object.
    object.setActive(false);
    WsFill(object, WsPanel, true);
    object.addComponent<platform::Button>();
    ui::ScreenLabel(AnchoredScreenPart(object, "WinStreakTitle", {0.05f, 0.62f}, {0.95f, 0.95f}), "Win Streak", 22.0f,
                    palette::Label);

    auto& balloons = AnchoredScreenPart(object, WinStreakScreenNames::MapBalloons, {0.05f, 0.38f}, {0.35f, 0.6f});
    for (int i = 0; i < 3; ++i) {
        const float left = 0.33f * static_cast<float>(i);
        // Indexing the literal picks one letter, giving BalloonL, BalloonM and BalloonR. The
        // std::string around the first part is needed, since adding a char to a bare literal would
        // move a pointer instead of appending. The left edges are 0, 0.33 and 0.66, with a gap of
        // 0.01 between balloons.
        WsPicture(balloons, std::string("Balloon") + "LMR" [i], WinStreakSprites::Balloon, { left, 0.0f },
                  {left + 0.32f, 1.0f});
    }
    auto& animator = balloons.addComponent<platform::Animator>();
    size_t triggerCount = 0;
    // The trigger names come from the button's own class, so the animator knows the same names
    // that the class defines. The call also fills in the count, which bounds the loop.
    const auto* triggers = WinStreakMapButtonUI::LifeAnimations::Triggers(triggerCount);
    for (size_t i = 0; i < triggerCount; ++i) animator.addTrigger(triggers[i]);

    auto& track = AnchoredScreenPart(object, "WinStreakBarTrack", {0.4f, 0.42f}, {0.95f, 0.56f});
    WsFill(track, WsTrack);
    auto& bar = WsFill(AnchoredScreenPart(track, WinStreakScreenNames::MapBar, {0, 0}, {1, 1}), palette::Lit);
    // This bar's rectangle covers the whole track, so it must be of the filled type for the fill
    // amount to decide how much of it is drawn.
    bar.type = platform::Image::Type::Filled;
    bar.setFillAmount(0.0f);

    auto& timerObject = AnchoredScreenPart(object, WinStreakScreenNames::MapTimer, {0.05f, 0.02f}, {0.95f, 0.34f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 20.0f, palette::Label);
    // Occupies exactly the timer's rectangle, so the two must take turns. The claim label starts
    // hidden and the timer visible; whatever shows one has to hide the other.
    auto& claimObject = AnchoredScreenPart(object, WinStreakScreenNames::MapClaim, {0.05f, 0.02f}, {0.95f, 0.34f});
    WsFill(claimObject, palette::Lit);
    WsText(claimObject, "Label", "Claim!", {0, 0}, {1, 1}, 20.0f, palette::Ink);
    claimObject.setActive(false);

    // Anchors above 1 let the badge stick out over the button's top right corner.
    auto& badge = AnchoredScreenPart(object, WinStreakScreenNames::MapBadge, {0.82f, 0.78f}, {1.02f, 1.04f});
    WsFill(badge, WsBadge);
    auto& badgeText = ui::ScreenCaption(badge, "", 18.0f, palette::Label);
    badge.setActive(false);

    // The streak's mark that pops into the button after a won level.
    auto& mark = AnchoredScreenPart(object, "WinStreakInOut", {0.4f, 0.4f}, {0.6f, 0.7f});
    WsFill(mark, palette::Lit);
    mark.setActive(false);
    // Placed on the button and not on the mark, because the mark starts inactive and is itself
    // what gets shown and hidden.
    auto& inOut = object.addComponent<economy::flights::MapButtonInOut>();
    inOut.Construct(services.audioController);
    inOut._inOutObjectTransform = &mark.transform();
    inOut._inOutObjectImage = mark.getComponent<platform::Image>();

    auto& button = object.addComponent<WinStreakMapButtonUI>();
    button.MapButtonInOut = &inOut;
    button.progressBar = &bar;
    button.notifGroup = &badge;
    button.notifCountText = &badgeText;
    button.claimGroup = &claimObject;
    button.timerGroup = &timerObject;
    button.lifeAnimator = &animator;
    // Called after the parts are assigned, so that they are already in place for it. This is the
    // last use of the level results, which are moved in.
    button.Construct(services, std::move(levelResults));

    auto& timer = timerObject.addComponent<WinStreakWhileActiveDurationTimer>();
    timer._timerText = &timerText;
    timer.Construct(services.winStreakSystemController, std::move(signalBus));

    auto& listener = object.addComponent<WinStreakMapButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services.popupManager);

    // The switch lives beside the button, not on it: a hidden button must still hear the change.
    auto& control = parent.createChild("WinStreakMapButtonControl").addComponent<WinStreakMapButtonController>();
    control.mapButtonObject = &object;
    control.Construct(services);
    return button;
}

}  // namespace ombrix::features::liveevents
