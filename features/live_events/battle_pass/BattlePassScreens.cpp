/*
 * Builds the battle pass popups in code and adds them to the popup catalog. Each builder makes a
 * detached panel, anchors its parts as fractions of their parent, puts the driving components on
 * them and hands those components pointers to the parts they will change. The panels are
 * templates, so parts start in their resting state, hidden, empty or at zero scale, and the
 * components bring them to life later. The small helpers at the top fix what touches a part takes
 * and how its listener is set up, and the builders rely on that. Registration comes last and also
 * extends the start popup, which must already be in the catalog to get its button.
 */
#include "features/live_events/battle_pass/BattlePassScreens.h"

#include <string>

#include "economy/flights/RewardPopoverTemplate.h"
#include "features/live_events/battle_pass/BattlePassBonusBank.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "features/live_events/battle_pass/BattlePassInfoScreens.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "features/live_events/battle_pass/BattlePassScreenUI.h"
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/ContentSizeFitter.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"

namespace ombrix::features::liveevents {

namespace {

namespace palette = ui::palette;
using Names = BattlePassScreenNames;
using platform::GameObject;
using ui::AnchoredScreenPart;
using ui::ScreenLabel;

constexpr platform::Color BpPassFace{0.42f, 0.24f, 0.66f, 1.0f};
constexpr platform::Color BpPassDeep{0.2f, 0.11f, 0.34f, 1.0f};
constexpr platform::Color BpFreeFace{0.32f, 0.55f, 0.85f, 1.0f};
constexpr platform::Color BpPaidFace{0.95f, 0.68f, 0.2f, 1.0f};
constexpr platform::Color BpTrack{0.14f, 0.08f, 0.24f, 1.0f};
constexpr platform::Color BpGlow{1.0f, 0.95f, 0.6f, 0.8f};
// Invisible but still drawn as an image, so with raycast on it takes touches: the segments' tap
// areas and the blockers depend on this.
constexpr platform::Color BpClear{0.0f, 0.0f, 0.0f, 0.0f};
// Sets the number of rows, the height of the scroll content and the offset of the bank row
// together, so these three cannot disagree.
constexpr int32_t BpSteps = BattlePassController::BattlePassStepCount;

// Raycast is off by default so that decoration does not swallow touches meant for the button
// behind it. Parts that must be tapped, dragged or must stop touches pass true.
platform::Image& BpFill(GameObject& object, platform::Color colour, bool raycast = false) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    image.raycastTarget = raycast;
    return image;
}

// White leaves the sprite in its own colours. The two vectors are anchors, fractions of the
// parent: {0.3, 0.35} to {0.7, 0.95} is the middle 40 % of the width and 60 % of the height.
platform::Image& BpPicture(GameObject& parent, const std::string& name, const std::string& sprite,
                           platform::Vector2 min, platform::Vector2 max) {
    auto& image = BpFill(AnchoredScreenPart(parent, name, min, max), platform::Color::white());
    image.sprite = platform::Sprite{sprite};
    return image;
}

// The default colour is for text on dark faces; callers pass Ink where the face is bright. A text
// created empty is filled later by the component that receives its reference.
platform::UIText& BpText(GameObject& parent, const std::string& name, const std::string& text, platform::Vector2 min,
                         platform::Vector2 max, float size, platform::Color colour = palette::Label) {
    return ScreenLabel(AnchoredScreenPart(parent, name, min, max), text, size, colour);
}

// The face needs raycast on, or the button would get no touches. An empty caption creates no
// label, which leaves room for a text the caller keeps, as the price on the buy buttons. No
// listener is added here, so the caller must add one.
GameObject& BpButtonPart(GameObject& parent, const std::string& name, const std::string& caption, platform::Vector2 min,
                         platform::Vector2 max, platform::Color colour) {
    auto& part = AnchoredScreenPart(parent, name, min, max);
    BpFill(part, colour, true);
    part.addComponent<platform::Button>();
    if (!caption.empty()) BpText(part, "Label", caption, {0, 0}, {1, 1}, 24.0f);
    return part;
}

// The panel has no parent yet and lives only through the returned pointer, so the caller must hold
// it until the popup takes it. Its face takes touches, so a tap beside a button ends on the panel.
std::shared_ptr<GameObject> BpPanel(const std::string& name, platform::Vector2 min, platform::Vector2 max,
                                    platform::Color colour) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, min, max);
    BpFill(*panel, colour, true);
    return panel;
}

std::shared_ptr<ui::popups::Popup> BpPopupOf(const std::string& name, std::shared_ptr<GameObject> panel) {
    return ui::popups::PopupFrom(name, std::move(panel));
}

// The listener's own Construct hides the base class's, so the base one is called by its qualified
// name to pass the audio controller. Both calls are needed on each listener. The popup argument
// must be the name of the popup that holds the button, as it is the only thing that tells the
// listener which one is meant.
void BpCloseButton(GameObject& panel, const BattlePassScreenServices& services, const std::string& popup,
                   platform::Vector2 min, platform::Vector2 max) {
    auto& close = BpButtonPart(panel, Names::Close, "X", min, max, palette::Muted);
    auto& listener = close.addComponent<BattlePassScreenCloseButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services, popup);
}

// Both triggers are registered while the padlock is built, so the rows and the bank can fire the
// unlock or the shake by name without preparing the animator themselves.
platform::Animator& BpPadlock(GameObject& parent, platform::Vector2 min, platform::Vector2 max) {
    auto& lock = BpPicture(parent, Names::Padlock, BattlePassSprites::Padlock, min, max);
    auto& animator = lock.gameObject().addComponent<platform::Animator>();
    animator.addTrigger(BattlePassTexts::UnlockTrigger);
    animator.addTrigger(BattlePassTexts::ShakeTrigger);
    return animator;
}

// The parts both reward cells share: their face, reward pictures, claim button, tick, anchors.
template <class Cell>
Cell& BpRewardCell(GameObject& row, const char* name, platform::Vector2 min, platform::Vector2 max,
                   platform::Color face, const BattlePassScreenServices& services, ui::popovers::PopoverUI& popover,
                   bool paid) {
    // Face, cell component and popover button share one object, so the whole cell can be tapped
    // for the popover. The claim button is a child created later and lies above the face, so it
    // takes the touches within its own area.
    auto& object = AnchoredScreenPart(row, name, min, max);
    BpFill(object, face, true);
    auto& cell = object.addComponent<Cell>();
    cell.Construct(services);
    cell.PopoverButton = &object.addComponent<platform::Button>();
    cell.RewardImage = &BpPicture(object, "Reward", "", {0.3f, 0.35f}, {0.7f, 0.95f});
    cell.RewardCount = &BpText(object, "Count", "", {0.05f, 0.02f}, {0.95f, 0.35f}, 20.0f);
    cell.ChestImage = &BpPicture(object, "Chest", "", {0.25f, 0.3f}, {0.75f, 0.95f});
    // The chest's box encloses the reward picture's, 0.25 to 0.75 of the width against 0.3 to 0.7,
    // so showing both would overlap them. The cell starts with the chest hidden and switches when
    // the reward calls for it.
    cell.ChestImage->gameObject().setActive(false);
    auto& claim = BpButtonPart(object, Names::Claim, "Claim", {0.1f, 0.05f}, {0.9f, 0.4f}, palette::Go);
    // Hidden until there is something to claim. When shown it covers most of the count below,
    // which ends at 0.35 of the height while the button reaches 0.4.
    claim.setActive(false);
    auto& listener = claim.addComponent<BattlePassRowButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services);
    cell.RewardClaimButton = &listener;
    auto& tick = BpPicture(object, Names::Tick, BattlePassSprites::Tick, {0.6f, 0.55f}, {0.95f, 0.98f});
    // Hidden in two ways, so showing the tick takes two steps: activating it and scaling it up
    // from zero. Activating it alone would still show nothing.
    tick.gameObject().transform().setLocalScale(platform::Vector3{0, 0, 0});
    tick.gameObject().setActive(false);
    cell._tickImage = &tick.gameObject();
    // The cell and its claim listener hold the same tick object, so a claim through the button and
    // a redraw of the cell act on one picture.
    listener._tickObject = &tick.gameObject();
    // Equal minimum and maximum anchors make a point without size, here the middle of the cell's
    // top edge. With its twin at the bottom edge it lets the popover open above or below the cell.
    cell.TopPopoverPosition = &AnchoredScreenPart(object, "TopAnchor", {0.5f, 1.0f}, {0.5f, 1.0f}).transform();
    cell.BotPopoverPosition = &AnchoredScreenPart(object, "BottomAnchor", {0.5f, 0.0f}, {0.5f, 0.0f}).transform();
    cell.popoverTemplate = &popover;
    // This is the rectangle of the whole row, not of the cell, so the row must already have its
    // RectTransform; BpRowPart adds it before any cell is built.
    cell.rowRect = row.getComponent<platform::RectTransform>();
    (void)paid;
    return cell;
}

// The segment fills the gap between the reward cells, from 0.42 to 0.58 of the row's width, where
// the free cell ends at 0.38 and the paid one starts at 0.62. Its own image is transparent and
// there only to give the popover button an area to tap.
BattlePassRowProgressBar& BpSegment(GameObject& row, const BattlePassScreenServices& services,
                                    ui::popovers::PopoverUI& popover) {
    auto& object = AnchoredScreenPart(row, Names::Segment, {0.42f, 0.0f}, {0.58f, 1.0f});
    BpFill(object, BpClear, true);
    auto& bar = object.addComponent<BattlePassRowProgressBar>();
    bar.Construct(services);
    bar._popoverButton = &object.addComponent<platform::Button>();
    auto& track = AnchoredScreenPart(object, "Track", {0.4f, 0.0f}, {0.6f, 1.0f});
    BpFill(track, BpTrack);
    auto& fill = BpFill(AnchoredScreenPart(track, "Fill", {0, 0}, {1, 1}), palette::Lit);
    // This bar fills by amount, 0 to 1, with its rectangle staying at full size. The header and
    // the bank instead use a slider that works on a fill rectangle, so the two kinds are not
    // driven the same way.
    fill.type = platform::Image::Type::Filled;
    fill.setFillAmount(0.0f);
    bar._fillImage = &fill;
    auto& glow = AnchoredScreenPart(object, "Glow", {0.0f, 0.3f}, {1.0f, 0.7f});
    BpFill(glow, BpGlow);
    // Zero width keeps the glow out of sight while its object stays active; it appears only when
    // its x scale is raised.
    glow.transform().setLocalScale(platform::Vector3{0.0f, 1.0f, 1.0f});
    bar._glowImage = &glow;
    // The key picture, the open number and the reached number share the same middle band, 0.3 to
    // 0.7 of the height. All three start hidden, and the bar has to activate the one that fits its
    // step, or they would cover each other.
    auto& first = AnchoredScreenPart(object, "First", {0.1f, 0.3f}, {0.9f, 0.7f});
    BpPicture(first, "Key", BattlePassSprites::Key, {0, 0}, {1, 1});
    first.setActive(false);
    bar._firstGroup = &first;
    auto& notComp = AnchoredScreenPart(object, "NotComplete", {0.05f, 0.3f}, {0.95f, 0.7f});
    BpFill(notComp, BpTrack);
    bar._notCompStepText = &BpText(notComp, "Number", "", {0, 0}, {1, 1}, 22.0f);
    notComp.setActive(false);
    bar._notCompGroup = &notComp;
    auto& comp = AnchoredScreenPart(object, "Complete", {0.05f, 0.3f}, {0.95f, 0.7f});
    BpFill(comp, palette::Lit);
    bar._compStepText = &BpText(comp, "Number", "", {0, 0}, {1, 1}, 22.0f, palette::Ink);
    comp.setActive(false);
    bar._compGroup = &comp;
    bar._topPopoverPosition = &AnchoredScreenPart(object, "TopAnchor", {0.5f, 1.0f}, {0.5f, 1.0f}).transform();
    bar._botPopoverPosition = &AnchoredScreenPart(object, "BottomAnchor", {0.5f, 0.0f}, {0.5f, 0.0f}).transform();
    bar.popoverTemplate = &popover;
    bar.rowRect = row.getComponent<platform::RectTransform>();
    return bar;
}

// Places a part by its distance from the content's top edge. Anchors at the top and a pivot on the
// part's upper edge make the offset negative going down: row 3 gets a top of three row heights and
// hangs from y = -3 heights. A width delta of 0 means the full width of the content.
GameObject& BpRowPart(GameObject& content, const std::string& name, float top, float height) {
    auto& row = content.createChild(name);
    auto& rect = row.addComponent<platform::RectTransform>();
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    rect.anchoredPosition = {0.0f, -top};
    rect.sizeDelta = {0.0f, height};
    return row;
}

BattlePassRowBonusBank& BpBankRow(GameObject& content, const BattlePassScreenServices& services,
                                  ui::popovers::PopoverUI& popover) {
    // Starts exactly where the last row ends: rows are counted from 0, so with 31 steps row 30
    // covers the heights from 30 to 31 and the bank begins at 31.
    auto& row = BpRowPart(content, Names::BankRow, BattlePassRowHeight * BpSteps, BattlePassBankRowHeight);
    auto& face = AnchoredScreenPart(row, "Face", {0.02f, 0.05f}, {0.98f, 0.95f});
    BpFill(face, BpPaidFace, true);
    auto& bank = row.addComponent<BattlePassRowBonusBank>();
    bank.Construct(services);
    // The bank component sits on the row, but the button goes on the face, which has the image
    // that takes touches. The margin around the face therefore does not open the popover.
    bank._popoverButton = &face.addComponent<platform::Button>();
    BpText(face, "Title", "Bonus Bank", {0.05f, 0.72f}, {0.6f, 0.98f}, 26.0f, palette::Ink);
    bank._descriptionText =
        &BpText(face, Names::BankDescription, "", {0.05f, 0.45f}, {0.75f, 0.72f}, 18.0f, palette::Ink);
    auto& group = AnchoredScreenPart(face, Names::BankBar, {0.05f, 0.08f}, {0.75f, 0.4f});
    BpFill(group, BpTrack);
    // Both x anchors start at 0, so the fill has no width until the slider, which gets it as its
    // fill rectangle, widens it.
    auto& fill = AnchoredScreenPart(group, "Fill", {0, 0}, {0, 1});
    BpFill(fill, palette::Lit);
    auto& slider = group.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    bank._progressBarSlider = &slider;
    bank._progressBarText = &BpText(group, Names::BankText, "", {0, 0}, {1, 1}, 20.0f);
    // Only the bar is closed at the start. The title, the description and the padlock hang on the
    // face, not on this group, and stay visible without it.
    group.setActive(false);
    bank._progressBarGroup = &group;
    bank._lockAnimator = &BpPadlock(face, {0.8f, 0.2f}, {0.95f, 0.8f});
    bank._popoverPosition = &AnchoredScreenPart(face, "TopAnchor", {0.5f, 1.0f}, {0.5f, 1.0f}).transform();
    bank.popoverTemplate = &popover;
    return bank;
}

platform::UIParticle& BpBurst(GameObject& parent, const std::string& name, platform::Vector2 min,
                              platform::Vector2 max) {
    auto& part = AnchoredScreenPart(parent, name, min, max);
    auto& burst = part.addComponent<platform::UIParticle>();
    burst.setColor(palette::Lit);
    burst.raycastTarget = false;
    return burst;
}

// A full-window catcher of touches, hidden until an animation wants the screen still.
GameObject& BpBlocker(GameObject& panel, const char* name) {
    // The transparent image has raycast on and spans the whole parent, so while it is active the
    // parts drawn below it get no touches. Whoever activates it must deactivate it again, or the
    // screen stays shut to touches.
    auto& blocker = AnchoredScreenPart(panel, name, {0, 0}, {1, 1});
    BpFill(blocker, BpClear, true);
    blocker.setActive(false);
    return blocker;
}

void BpHeader(GameObject& panel, BattlePassScreenUI& screen, const BattlePassScreenServices& services) {
    auto& header = AnchoredScreenPart(panel, Names::Header, {0.02f, 0.83f}, {0.98f, 0.99f});
    BpFill(header, BpPassDeep);
    BpText(header, "Title", "Battle Pass", {0.2f, 0.6f}, {0.8f, 0.98f}, 30.0f);
    auto& badge = AnchoredScreenPart(header, Names::Badge, {0.02f, 0.1f}, {0.17f, 0.9f});
    BpFill(badge, BpPassFace);
    screen._stepText = &BpText(badge, Names::BadgeText, "", {0, 0}, {1, 1}, 30.0f);
    screen._stepBadge = &badge;
    // Has the same anchors as the step badge, so the coins take the badge's exact place when the
    // screen switches from steps to bank steps. It starts hidden, as the two would overlap.
    auto& group = AnchoredScreenPart(header, Names::RewardGroup, {0.02f, 0.1f}, {0.17f, 0.9f});
    BpFill(group, BpPaidFace);
    BpPicture(group, "Coin", "FlightCoin", {0.2f, 0.4f}, {0.8f, 0.95f});
    screen._rewardCountText = &BpText(group, "Coins", "", {0, 0}, {1, 0.4f}, 20.0f, palette::Ink);
    group.setActive(false);
    screen._rewardGroup = &group;
    auto& track = AnchoredScreenPart(header, Names::Slider, {0.2f, 0.15f}, {0.8f, 0.5f});
    BpFill(track, BpTrack);
    // Starts without width, like the bank's fill; the slider sets its extent.
    auto& fill = AnchoredScreenPart(track, Names::SliderFill, {0, 0}, {0, 1});
    BpFill(fill, palette::Lit);
    auto& slider = track.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    screen._progressFill = &slider;
    screen._progressText = &BpText(track, Names::ProgressText, "", {0, 0}, {1, 1}, 22.0f);
    // The two bursts sit on the last tenth of the bar, where a full fill ends, and reach past its
    // edges by 20 % of its height: from -0.2 to 0.3 below and from 0.7 to 1.2 above.
    screen._particleProgressBarBottom = &BpBurst(track, "BurstBottom", {0.9f, -0.2f}, {1.0f, 0.3f});
    screen._particleProgressBarTop = &BpBurst(track, "BurstTop", {0.9f, 0.7f}, {1.0f, 1.2f});
    // A child of the badge, not of the bar, so it moves with the badge and is not seen while the
    // badge is hidden.
    screen._particleProgressBarStepBadge = &BpBurst(badge, "BurstBadge", {0.3f, 0.3f}, {0.7f, 0.7f});
    auto& info = BpButtonPart(header, Names::Info, "i", {0.83f, 0.55f}, {0.9f, 0.95f}, palette::Action);
    auto& infoListener = info.addComponent<BattlePassScreenInfoButtonListener>();
    infoListener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    infoListener.Construct(services);
    BpCloseButton(header, services, BattlePassPopupNames::Screen, {0.91f, 0.55f}, {0.98f, 0.95f});
}

// A list of reward cells under a scroll view: the hidden template the list copies, four to a row.
struct BpRewardList {
    // None of these pointers owns anything: they point into the panel the list was built in and
    // are valid only as long as that panel lives.
    GameObject* content = nullptr;
    GameObject* cell = nullptr;
    platform::ScrollRect* scroll = nullptr;
};

BpRewardList BpRewardListPart(GameObject& panel, platform::Vector2 min, platform::Vector2 max) {
    auto& view = AnchoredScreenPart(panel, Names::RewardList, min, max);
    BpFill(view, BpPassDeep, true);
    view.addComponent<platform::RectMask>();
    auto& content = view.createChild(Names::Content);
    // Created without size: the width then comes from the anchors set below and the height from
    // the size fitter. Anchors and pivot are at the top, so the list grows downwards as rewards
    // are added.
    auto& rect = ui::PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, 0.0f});
    rect.anchorMin = {0.0f, 1.0f};
    rect.anchorMax = {1.0f, 1.0f};
    rect.pivot = {0.5f, 1.0f};
    auto& grid = content.addComponent<platform::GridLayoutGroup>();
    // Four columns need 4 x 110 + 3 x 8 + 2 x 8 = 480 units of width. Five rewards make two rows,
    // so the fitter sets the height to 2 x 110 + 8 + 2 x 8 = 244.
    grid.cellSize = {110.0f, 110.0f};
    grid.spacing = {8.0f, 8.0f};
    grid.padding = {8.0f, 8.0f, 8.0f, 8.0f};
    grid.childAlignment = {0.5f, 1.0f};
    grid.constraint = platform::GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    content.addComponent<platform::ContentSizeFitter>().verticalFit =
        platform::ContentSizeFitter::FitMode::PreferredSize;
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = &rect;
    scroll.viewport = view.getComponent<platform::RectTransform>();
    // The template hangs on the panel and not in the content, so the grid never gives it a place
    // of its own. It is inactive, so a copy must be activated before it shows.
    auto& cell = ui::ScreenPart(panel, Names::RewardCell, {0.0f, 0.0f}, {110.0f, 110.0f});
    BpFill(cell, BpPaidFace);
    cell.setActive(false);
    return {&content, &cell, &scroll};
}

}  // namespace

// Components go on the panel before the parts they steer exist; their fields are filled as each
// part is built. Nothing here reads the player's progress, so the texts and the fills hold no
// state yet.
std::shared_ptr<ui::popups::Popup> MakeBattlePassScreen(const BattlePassScreenServices& services) {
    auto panel = BpPanel(BattlePassPopupNames::Screen, {0.03f, 0.03f}, {0.97f, 0.97f}, BpPassFace);
    auto& screen = panel->addComponent<BattlePassScreenUI>();
    screen.Construct(services);
    auto& animations = panel->addComponent<BattlePassAnimationController>();
    animations.Construct(services);
    // Only the screen's link to the controller is made here. The controller's link back stays null
    // in the template, and nothing may run its sequences before a copy's screen has set it.
    screen._battlePassAnimationController = &animations;
    auto& tutorial = panel->addComponent<BattlePassTutorialAnimationController>();
    tutorial.Construct(services);
    tutorial._battlePassScreenUI = &screen;
    BpHeader(*panel, screen, services);

    auto& view = AnchoredScreenPart(*panel, Names::Scroll, {0.02f, 0.02f}, {0.98f, 0.82f});
    // The face takes touches so that a drag starting between two cells still scrolls, and the mask
    // cuts off the rows that reach beyond the view.
    BpFill(view, BpPassDeep, true);
    view.addComponent<platform::RectMask>();
    auto& content = view.createChild(Names::Content);
    // The height is fixed here because the rows are placed by offset, without a layout group to
    // measure them. A part added below the bank needs its height added to this sum, or the view
    // cannot scroll to it.
    auto& contentRect =
        ui::PlaceScreenPart(content, {0.0f, 0.0f}, {0.0f, BattlePassRowHeight * BpSteps + BattlePassBankRowHeight});
    contentRect.anchorMin = {0.0f, 1.0f};
    contentRect.anchorMax = {1.0f, 1.0f};
    contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = view.getComponent<platform::RectTransform>();
    screen._scrollRect = &scroll;

    // One popover template serves the reward cells, the segments and the bank. It has to exist
    // before the loop, since each of them stores its address while being built.
    auto& popover = economy::flights::MakeRewardPopoverTemplate(*panel, services.uiHelper);
    for (int32_t i = 0; i < BpSteps; ++i) {
        auto& row = BpRowPart(content, Names::Row + std::to_string(i), BattlePassRowHeight * static_cast<float>(i),
                              BattlePassRowHeight);
        auto& free = BpRewardCell<BattlePassFreeStep>(row, Names::FreeCell, {0.02f, 0.06f}, {0.38f, 0.94f}, BpFreeFace,
                                                      services, popover, false);
        auto& bar = BpSegment(row, services, popover);
        auto& paid = BpRewardCell<BattlePassPaidStep>(row, Names::PaidCell, {0.62f, 0.06f}, {0.98f, 0.94f}, BpPaidFace,
                                                      services, popover, true);
        // Only paid cells have a padlock. It is added after the shared parts, so it is drawn above
        // them in the cell's upper left corner, clear of the tick on the right.
        paid._lockAnimator = &BpPadlock(paid.gameObject(), {0.02f, 0.55f}, {0.3f, 0.98f});
        // One entry goes into each list per pass of the loop, so the lists stay parallel: index i
        // is row i, counted from 0, in all three. The step-up sequence runs over such an index
        // range, so a row must not be left out of one list.
        screen._freeSteps.emplace_back(&free);
        screen._progressBars.emplace_back(&bar);
        screen._paidSteps.emplace_back(&paid);
    }
    auto& bank = BpBankRow(content, services, popover);
    screen._bonusBank = &bank;
    // Both blockers cover the whole panel, header and close button included, although one is named
    // for the content. Being created after the header and the scroll view puts them above both.
    screen._contentInteractionBlocker = &BpBlocker(*panel, Names::Blocker);
    screen._interactionBlocker = &BpBlocker(*panel, Names::TutorialBlocker);
    // Moved last, the popover template is drawn above the rows it explains.
    popover.gameObject().setSiblingIndex(panel->childCount() - 1);
    return BpPopupOf(BattlePassPopupNames::Screen, panel);
}

// No button is built for this popup; the claim controller on the panel is the only component that
// drives it.
std::shared_ptr<ui::popups::Popup> MakeBattlePassBonusBankScreen(const BattlePassScreenServices& services) {
    auto panel = BpPanel(BattlePassPopupNames::BonusBank, {0.15f, 0.3f}, {0.85f, 0.7f}, BpPaidFace);
    BpText(*panel, "Title", "Bonus Bank", {0.05f, 0.7f}, {0.95f, 0.95f}, 32.0f, palette::Ink);
    BpPicture(*panel, "Chest", "BattlePass_Chest_Big", {0.35f, 0.2f}, {0.65f, 0.68f});
    panel->addComponent<BattlePassBonusBankClaimController>().Construct(services);
    return BpPopupOf(BattlePassPopupNames::BonusBank, panel);
}

// Both variants look the same and differ only in their name and in the source given to the buy
// button. The separate names let both be in the catalog at once.
std::shared_ptr<ui::popups::Popup> MakeBattlePassPurchasePopup(const BattlePassScreenServices& services, bool playOn) {
    const char* name = playOn ? BattlePassPopupNames::PurchaseForPlayOnPopup : BattlePassPopupNames::PurchasePopup;
    auto panel = BpPanel(name, {0.12f, 0.25f}, {0.88f, 0.75f}, BpPassFace);
    BpText(*panel, "Title", "Unlock the Paid Pass", {0.05f, 0.8f}, {0.95f, 0.97f}, 32.0f);
    BpText(*panel, "Description", "Every paid reward of the month and the Bonus Bank", {0.05f, 0.55f}, {0.95f, 0.78f},
           22.0f);
    BpPicture(*panel, "Chest", "BattlePass_Chest_Medium", {0.38f, 0.3f}, {0.62f, 0.55f});
    auto& buy = BpButtonPart(*panel, Names::Buy, "", {0.3f, 0.06f}, {0.7f, 0.24f}, palette::Go);
    auto& price = BpText(buy, Names::Price, "", {0, 0}, {1, 1}, 26.0f);
    auto& listener = buy.addComponent<BattlePassBuyButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    // The play-on source is the constant of the success popup handler itself, so the button and
    // the handler cannot disagree about its spelling.
    listener.Construct(services, playOn ? BattlePassIAPSuccessPopupHandler::PlayOnSource : "bp_purchase_popup");
    listener.priceText = &price;
    // Takes the buy button's exact place and starts hidden. The activate component below holds
    // both objects, so that the button can give way to this text once the pass is owned.
    auto& owned = BpText(*panel, Names::Owned, "Owned", {0.3f, 0.06f}, {0.7f, 0.24f}, 26.0f, palette::Lit);
    owned.gameObject().setActive(false);
    auto& activate = panel->addComponent<BattlePassActivateButtonUI>();
    activate.Construct(services);
    activate._activateButtonObject = &buy;
    activate._activatedTextObject = &owned.gameObject();
    BpCloseButton(*panel, services, name, {0.88f, 0.86f}, {0.98f, 0.98f});
    return BpPopupOf(name, panel);
}

std::shared_ptr<ui::popups::Popup> MakeBattlePassPurchaseCompleteScreen(const BattlePassScreenServices& services) {
    const char* name = BattlePassPopupNames::Purchase;
    auto panel = BpPanel(name, {0.12f, 0.3f}, {0.88f, 0.7f}, BpPassFace);
    BpText(*panel, "Title", "Battle Pass Unlocked", {0.05f, 0.7f}, {0.95f, 0.95f}, 32.0f);
    BpPicture(*panel, "Key", BattlePassSprites::Key, {0.4f, 0.35f}, {0.6f, 0.68f});
    panel->addComponent<BattlePassPurchaseScreenUI>().Construct(services);
    // Uses the close listener under another face: OK does nothing here but close the popup. The
    // name passed on must be this popup's own.
    auto& ok = BpButtonPart(*panel, Names::Close, "OK", {0.35f, 0.06f}, {0.65f, 0.28f}, palette::Go);
    auto& listener = ok.addComponent<BattlePassScreenCloseButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services, name);
    return BpPopupOf(name, panel);
}

// A static page: the component on the panel gets the services but no parts, so the texts below are
// shown as written here.
std::shared_ptr<ui::popups::Popup> MakeBattlePassInfoScreen(const BattlePassScreenServices& services) {
    const char* name = BattlePassPopupNames::InfoPopup;
    auto panel = BpPanel(name, {0.1f, 0.2f}, {0.9f, 0.8f}, palette::Panel);
    BpText(*panel, "Title", "How the Battle Pass works", {0.05f, 0.82f}, {0.95f, 0.97f}, 30.0f, palette::Ink);
    BpText(*panel, "Rules",
           "Win levels to earn keys. Keys open the steps of the pass: the free rewards for everyone, the paid rewards "
           "with the paid pass. After the last step, keys fill the Bonus Bank.",
           {0.06f, 0.25f}, {0.94f, 0.8f}, 22.0f, palette::Ink);
    panel->addComponent<BattlePassInfoScreenUI>().Construct(services);
    BpCloseButton(*panel, services, name, {0.35f, 0.05f}, {0.65f, 0.2f});
    return BpPopupOf(name, panel);
}

// The finished flag selects the name, title, description and source together; the parts and their
// wiring are the same for both variants.
std::shared_ptr<ui::popups::Popup> MakeBattlePassReminderPopup(const BattlePassScreenServices& services,
                                                               bool finished) {
    const char* name = finished ? BattlePassPopupNames::FinishedReminder : BattlePassPopupNames::Reminder;
    auto panel = BpPanel(name, {0.1f, 0.2f}, {0.9f, 0.8f}, BpPassFace);
    BpText(*panel, "Title", finished ? "Battle Pass Finished" : "Unlock the Paid Pass", {0.05f, 0.86f}, {0.95f, 0.98f},
           30.0f);
    BpText(*panel, "Description",
           finished ? "Buy the paid pass to take the paid rewards you reached" : "Paid rewards you have reached so far",
           {0.05f, 0.77f}, {0.95f, 0.86f}, 22.0f);
    const auto list = BpRewardListPart(*panel, {0.05f, 0.26f}, {0.95f, 0.76f});
    // The component sits on the hidden template cell, so each copy made for the list brings its
    // own picture, count and chest. The fields must be set here, before the template is used.
    auto& reward = list.cell->addComponent<BattlePassReminderPopupReward>();
    reward._rewardImage = &BpPicture(*list.cell, "Reward", "", {0.2f, 0.3f}, {0.8f, 0.95f});
    reward._rewardCount = &BpText(*list.cell, "Count", "", {0.0f, 0.0f}, {1.0f, 0.3f}, 20.0f, palette::Ink);
    reward._chestImage = &BpPicture(*list.cell, "Chest", "", {0.15f, 0.15f}, {0.85f, 0.95f});
    auto& reminder = panel->addComponent<BattlePassReminderPopupUI>();
    reminder.Construct(services, finished ? BattlePassIAPSuccessPopupHandler::FinishedReminderSource : "bp_reminder");
    reminder._scrollRect = list.scroll;
    reminder._rewardTemplate = &reward;
    // Copies have to go under the content, where the grid arranges them and the fitter counts
    // them. Under the panel, beside the template, they would not scroll.
    reminder._rewardsParentTransform = &list.content->transform();
    auto& buy = BpButtonPart(*panel, Names::Buy, "", {0.3f, 0.05f}, {0.7f, 0.22f}, palette::Go);
    auto& price = BpText(buy, Names::Price, "", {0, 0}, {1, 1}, 26.0f);
    auto& listener = buy.addComponent<BattlePassBuyButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    // Reads the source back from the reminder instead of choosing it a second time, so the
    // reminder must be constructed before this line.
    listener.Construct(services, reminder.eventSource());
    listener.priceText = &price;
    BpCloseButton(*panel, services, name, {0.88f, 0.88f}, {0.98f, 0.98f});
    return BpPopupOf(name, panel);
}

// The claim button is the only button built here; unlike the reminder there is no close button.
// The reward cells have no chest part either, so a reward has just its picture and count to show
// itself with.
std::shared_ptr<ui::popups::Popup> MakeBattlePassUnclaimedRewardsScreen(const BattlePassScreenServices& services) {
    const char* name = BattlePassPopupNames::UnclaimedRewards;
    auto panel = BpPanel(name, {0.1f, 0.2f}, {0.9f, 0.8f}, BpPassFace);
    BpText(*panel, "Title", "Unclaimed Rewards", {0.05f, 0.86f}, {0.95f, 0.98f}, 30.0f);
    BpText(*panel, "Description", "The pass has ended: take what you earned", {0.05f, 0.77f}, {0.95f, 0.86f}, 22.0f);
    const auto list = BpRewardListPart(*panel, {0.05f, 0.26f}, {0.95f, 0.76f});
    auto& reward = list.cell->addComponent<BattlePassUnclaimedScreenReward>();
    reward._rewardImage = &BpPicture(*list.cell, "Reward", "", {0.2f, 0.3f}, {0.8f, 0.95f});
    reward._rewardCount = &BpText(*list.cell, "Count", "", {0.0f, 0.0f}, {1.0f, 0.3f}, 20.0f, palette::Ink);
    auto& screen = panel->addComponent<BattlePassUnclaimedRewardScreenUI>();
    screen.Construct(services);
    screen._rewardTemplate = &reward;
    screen._rewardsParentTransform = &list.content->transform();
    auto& claim = BpButtonPart(*panel, Names::Claim, "Claim", {0.3f, 0.05f}, {0.7f, 0.22f}, palette::Go);
    auto& listener = claim.addComponent<BattlePassUnclaimedRewardButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services);
    return BpPopupOf(name, panel);
}

// Builds all templates at once and must run before one of these popups is opened. The services are
// handed to every builder, so they have to be complete by then.
void AddBattlePassScreens(ui::popups::PopupCatalog& catalog, const BattlePassScreenServices& services) {
    catalog.Add(MakeBattlePassScreen(services));
    catalog.Add(MakeBattlePassBonusBankScreen(services));
    catalog.Add(MakeBattlePassPurchasePopup(services, false));
    catalog.Add(MakeBattlePassPurchasePopup(services, true));
    catalog.Add(MakeBattlePassPurchaseCompleteScreen(services));
    catalog.Add(MakeBattlePassInfoScreen(services));
    catalog.Add(MakeBattlePassReminderPopup(services, false));
    catalog.Add(MakeBattlePassReminderPopup(services, true));
    catalog.Add(MakeBattlePassUnclaimedRewardsScreen(services));
    // The start popup (a frame of the map) gets the button that opens the pass.
    const auto start = catalog.LoadPopup(BattlePassPopupNames::Start);
    // Without a start popup, or with one that has no content, the pass just gets no button there.
    // The popups above are already registered by then and remain usable.
    if (!start || !start->ContentTemplate()) return;
    // The catalog gives only a const view of the template, but the button has to go into the
    // template itself so that copies made from it later have it. Each call adds another button, so
    // this function is to run once per catalog.
    auto& panel = const_cast<GameObject&>(*start->ContentTemplate());
    auto& go = BpButtonPart(panel, Names::StartButton, "Start", {0.55f, 0.05f}, {0.95f, 0.3f}, palette::Go);
    auto& listener = go.addComponent<BattlePassStartButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(services.audioController);
    listener.Construct(services);
}

}  // namespace ombrix::features::liveevents
