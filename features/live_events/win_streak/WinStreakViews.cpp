/*
 * Puts the win streak into the level-end popups and lets the player claim rewards left behind. The
 * Add functions hang a badge with a hidden root on the catalogue's popup templates, while the
 * play-on lanterns are a template built whole in code. A badge copy shows its root as it wakes if
 * the streak has something to offer, and on start turns the saved balloon count into a picture and
 * a move. Separately, the unclaimed-rewards screen lists what the schedule reports, and its button
 * claims that list and starts the flight.
 */
#include "features/live_events/win_streak/WinStreakViews.h"

#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "level_entry/screens/LevelScreens.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::liveevents {

bool WinStreakLevelEndViewShown(const WinStreakSystemController& system) {
    return system.CanWinStreakShow() && !system.Model().IsAllAvailableRewardsClaimed();
}

// Life 2 lifts the cat 0.75 and life 1 lifts it 2.0, both over 3 seconds. Any other count, a full
// 3 included, falls through to a barely visible 0.01.
WinStreakCatMove WinStreakGameWinCatMove(int32_t life) {
    if (life == 2) return {0.75f, 3.0f};
    if (life == 1) return {2.0f, 3.0f};
    return {0.01f, 1.0f};
}

// Life here is the count after the loss: 2 drops the cat by 0.15 and 1 by 0.3, while 3, which is
// what losing the last balloon leaves, gets the tiny 0.01 rise instead.
WinStreakCatMove WinStreakRetryCatMove(int32_t life) {
    if (life == 2) return {-0.15f, 1.0f};
    if (life == 1) return {-0.3f, 1.0f};
    return {0.01f, 1.0f};
}

WinStreakLanterns WinStreakLanternsFor(int32_t life) {
    // The balloons before the loss: the rules have already counted it, and a lost last balloon
    // gave three back.
    int32_t n = life + 1;
    // A saved 3 gives 4, the case of the last balloon just lost, so it is read as 1.
    if (n >= 4) n = 1;
    // The lanterns go out in the order right, left, middle. With n = 3 all are lit and the right
    // one is marked; with n = 2 left and middle are lit and left is marked; with n = 1 only the
    // middle is lit, and marked. A marked lantern is thus also a lit one.
    return {n > 1, n > 0, n > 2, n == 2, n == 1, n == 3};
}

// --- the badges ------------------------------------------------------------------------------------

WinStreakBadgeBase::WinStreakBadgeBase(const WinStreakBadgeBase& other)
    : platform::Component(other),
      winStreakStatus(other.winStreakStatus),
      catImage(other.catImage),
      rootObject(other.rootObject),
      _isAnimationEnable(other._isAnimationEnable),
      system_(other.system_) {}

void WinStreakBadgeBase::awake() {
    if (rootObject && system_ && WinStreakLevelEndViewShown(*system_)) rootObject->setActive(true);
}

// The move drives the cat's transform, so it must not outlive this object. The copy constructor
// leaves tween_ out, so destroying one badge cannot stop another's move.
void WinStreakBadgeBase::onDestroy() {
    if (tween_) tween_->kill();
}

void WinStreakBadgeBase::ReadAndShowCat() {
    if (!system_) return;
    _winStreakLife = system_->Model().Life();
    _winStreakProgress = system_->Model().Progress();
    // Life counts from 1 and the list from 0, so life 2 picks entry 1. Life 0 would wrap to a huge
    // index; the checks below reject it and the template's picture stays.
    const auto entry = static_cast<size_t>(_winStreakLife - 1);
    if (catImage && _winStreakLife >= 1 && entry < winStreakStatus.size())
        catImage->sprite = platform::Sprite{winStreakStatus[entry]};
}

// Puts the cat at the view's x and z but keeps its height, then moves it from there: a cat at
// height 1.0 with a distance of 0.75 ends at 1.75. An earlier move is killed first, or two tweens
// would pull at the same cat.
void WinStreakBadgeBase::MoveCat(const WinStreakCatMove& move) {
    if (!catImage) return;
    auto& cat = catImage->gameObject().transform();
    const auto here = transform().position();
    auto at = cat.position();
    at.x = here.x;
    at.z = here.z;
    cat.setPosition(at);
    at.y += move.distance;
    if (tween_) tween_->kill();
    auto tween = ui::tweens::WorldMove(cat, at, move.seconds);
    tween->setEase(platform::Ease::OutQuad);
    tween_ = ui::tweens::Play(std::move(tween));
}

// A copy starts with references to the template's objects, and mapping points them at its own
// children. The badge base maps nothing itself, so each badge maps the shared fields too; a new
// reference field needs a line here, or the copy would change the template.
void WinStreakGameWinUI::onCloned(const platform::CloneMap& map) {
    catImage = map.map(catImage);
    rootObject = map.map(rootObject);
    progressText = map.map(progressText);
}

void WinStreakGameWinUI::start() {
    // Comes first, as the number and the choice of move both use the values it stores.
    ReadAndShowCat();
    if (progressText) progressText->text = std::to_string(_winStreakProgress);
    if (_isAnimationEnable && system_) MoveCat(WinStreakGameWinCatMove(_winStreakLife));
}

void WinStreakRetryLevelUI::onCloned(const platform::CloneMap& map) {
    catImage = map.map(catImage);
    rootObject = map.map(rootObject);
}

void WinStreakRetryLevelUI::start() {
    ReadAndShowCat();
    if (_isAnimationEnable && system_) MoveCat(WinStreakRetryCatMove(_winStreakLife));
}

// --- the lanterns ------------------------------------------------------------------------------------

void WinStreakPlayOnLoseItemsUI::Construct(std::shared_ptr<WinStreakSystemController> system) {
    system_ = std::move(system);
    if (winStreakPrefab && system_ && WinStreakLevelEndViewShown(*system_)) winStreakPrefab->setActive(true);
}

void WinStreakPlayOnLoseItemsUI::onCloned(const platform::CloneMap& map) {
    for (auto* ref : {&lanternEnableLeft, &lanternEnableMid, &lanternEnableRight, &lanternDisableLeft,
                      &lanternDisableMid, &lanternDisableRight, &winStreakPrefab})
        *ref = map.map(*ref);
}

// Sets all six parts, on or off, so the result does not depend on what the template showed. The
// count is read here and not in Construct, so it is the one saved when this view starts.
void WinStreakPlayOnLoseItemsUI::start() {
    if (!system_) return;
    const auto lanterns = WinStreakLanternsFor(system_->Model().Life());
    const std::pair<platform::GameObject*, bool> parts[] = {
        {lanternEnableLeft.get(), lanterns.enableLeft},   {lanternEnableMid.get(), lanterns.enableMid},
        {lanternEnableRight.get(), lanterns.enableRight}, {lanternDisableLeft.get(), lanterns.disableLeft},
        {lanternDisableMid.get(), lanterns.disableMid},   {lanternDisableRight.get(), lanterns.disableRight}};
    for (const auto& [object, active] : parts)
        if (object) object->setActive(active);
}

// --- the unclaimed-rewards screen ----------------------------------------------------------------------

void WinStreakUnclaimedScreenReward::Show(const data::ConsumableItem& item,
                                          const economy::flights::ConsumableItemUIHelper* uiHelper) {
    // Without the helper only the bare amount can be written, and the picture stays as it is.
    if (!uiHelper) {
        if (_rewardCount) _rewardCount->text = std::to_string(item.amount());
        return;
    }
    const auto [visual, text] = uiHelper->GetSingleItemDataString(item);
    if (_rewardImage && visual) _rewardImage->sprite = visual->sprite;
    if (_rewardCount) _rewardCount->text = text;
}

void WinScreenUnclaimedRewardScreenUI::awake() {
    if (built_ || !services_.winStreakSystemController || !_rewardPrefab || !_rewardsParentTransform) return;
    // Set before the schedule is asked, so a screen that wakes again does not add its lines twice.
    // Missing services or a missing parent leave it false, and the copy constructor does not carry
    // it over, so each copy builds its own lines.
    built_ = true;
    const auto& schedule = services_.winStreakSystemController->Schedule();
    if (!schedule.CanWinStreakSystemActive()) return;
    const auto rewards = schedule.GetAllUnclaimedRewards();
    if (!rewards) return;
    for (const auto& item : rewards->ConsumableItems) {
        if (!item) continue;
        _rewardPrefab(*_rewardsParentTransform).Show(*item, services_.uiHelper.get());
        ++lines_;
    }
}

// Construct must have supplied the system controller before a click; the popup manager and the
// flight controller may be absent.
void WinStreakUnclaimedRewardButtonListener::OnClickListener() {
    gameObject().setActive(false);
    auto& system = *services_.winStreakSystemController;
    if (!system.Schedule().CanWinStreakSystemActive()) return;
    const auto rewards = system.Schedule().GetAllUnclaimedRewards();
    // With no rewards granted is false: the popup still closes but nothing flies. When it is true
    // the list exists, so the flight below can use it.
    const bool granted = rewards && system.ClaimAllRewards(*rewards);
    if (const auto popups = services_.popupManager.lock())
        popups->ClosePopup(WinStreakPopupNames::WinStreakClaimPopup, false);
    // Only a committed grant flies: a refused one leaves the rewards to claim again.
    if (!granted || !services_.floatInOutController) return;
    economy::flights::InOutController::EndAction none;
    services_.floatInOutController->StartInoutSequence(*rewards, platform::Vector3{0.0f, 0.0f, 0.0f}, none,
                                                       services_.inOutControllerReferences, "",
                                                       WinStreakTowerTexts::FlightLayerOrder);
}

namespace {

// Where a badge stands on the retry popups: the panel's upper right corner.
constexpr platform::Vector2 RetryBadgeAt{140.0f, 200.0f};
// On the win screen, over the panel's upper right corner, clear of its title ("Level
// complete!" across the panel 175-225 units above its middle).
constexpr platform::Vector2 GameWinBadgeAt{150.0f, 305.0f};

// A badge's holder at `at` on a popup's template, its hidden root and the cat.
template <class Badge>
Badge* AddWinStreakBadge(ui::popups::PopupCatalog& catalog, const std::string& popup, const char* name,
                         const std::shared_ptr<WinStreakSystemController>& system, platform::Vector2 at) {
    const auto asset = catalog.LoadPopup(popup);
    if (!asset || !asset->ContentTemplate() || !system) return nullptr;
    // The template is handed out as const, but the badge has to become part of it. Only copies
    // made after this carry the badge, so it must be added before the popup is opened.
    auto& content = const_cast<platform::GameObject&>(*asset->ContentTemplate());
    auto& holder = ui::ScreenPart(content, name, at, {110.0f, 120.0f});
    // Only this child is hidden. The badge component sits on the holder, so hiding the root does
    // not switch off the code that shows it.
    auto& root = ui::AnchoredScreenPart(holder, "WinStreakBadge", {0, 0}, {1, 1});
    root.setActive(false);
    auto& cat = ui::AnchoredScreenPart(root, "WinStreakCat", {0.1f, 0.25f}, {0.9f, 1.0f});
    auto& catImage = cat.addComponent<platform::Image>();
    catImage.raycastTarget = false;
    auto& badge = holder.addComponent<Badge>();
    // One balloon first, since ReadAndShowCat uses life - 1 as the index. The third picture is
    // also the one left standing for a life outside 1 to 3.
    badge.winStreakStatus = {"WinStreakCat_1", "WinStreakCat_2", "WinStreakCat_3"};
    catImage.sprite = platform::Sprite{badge.winStreakStatus[2]};
    badge.catImage = &catImage;
    badge.rootObject = &root;
    badge.Construct(system);
    return &badge;
}

}  // namespace

void AddWinStreakGameWinBadge(ui::popups::PopupCatalog& catalog, std::shared_ptr<WinStreakSystemController> system) {
    auto* badge = AddWinStreakBadge<WinStreakGameWinUI>(catalog, gameplay::loop::WinScreenNames::GameWin,
                                                        "WinStreakGameWin", system, GameWinBadgeAt);
    if (!badge || !badge->rootObject) return;
    // The lowest quarter of the 120-unit holder, 30 units high; the cat's area begins right above
    // it.
    auto& number = ui::AnchoredScreenPart(*badge->rootObject, "WinStreakNumber", {0.0f, 0.0f}, {1.0f, 0.25f});
    badge->progressText = &ui::ScreenLabel(number, "", 22.0f, ui::palette::Ink);
}

void AddWinStreakRetryBadges(ui::popups::PopupCatalog& catalog, std::shared_ptr<WinStreakSystemController> system) {
    // A popup without a template is passed over and the others still get their badge.
    for (const auto& retry : systems::levels::LevelScreenNames::RetryPopups())
        AddWinStreakBadge<WinStreakRetryLevelUI>(catalog, retry, "WinStreakRetry", system, RetryBadgeAt);
}

std::shared_ptr<const platform::GameObject> WinStreakPlayOnLoseTemplate(
    std::shared_ptr<WinStreakSystemController> system) {
    std::shared_ptr<platform::GameObject> entry = platform::GameObject::createDetached("WinStreakLoseItem");
    ui::PlaceScreenPart(*entry, {0.0f, 0.0f}, {108.0f, 36.0f});
    auto& lanterns = ui::AnchoredScreenPart(*entry, "WinStreakLanterns", {0, 0}, {1, 1});
    lanterns.setActive(false);
    auto& lanternsUi = entry->addComponent<WinStreakPlayOnLoseItemsUI>();
    // The three arrays share one order, so index i finds a slot's name and both its references.
    const char* slots[] = {"Left", "Mid", "Right"};
    platform::Ref<platform::GameObject>* enables[] = {&lanternsUi.lanternEnableLeft, &lanternsUi.lanternEnableMid,
                                                      &lanternsUi.lanternEnableRight};
    platform::Ref<platform::GameObject>* disables[] = {&lanternsUi.lanternDisableLeft, &lanternsUi.lanternDisableMid,
                                                       &lanternsUi.lanternDisableRight};
    for (int i = 0; i < 3; ++i) {
        // A third of the 108 by 36 bar gives each slot a 36 by 36 square; slot 1 runs from 36 to
        // 72.
        const float left = static_cast<float>(i) / 3.0f;
        auto& slot = ui::AnchoredScreenPart(lanterns, std::string("Lantern") + slots[i], {left, 0.0f},
                                            {left + 1.0f / 3.0f, 1.0f});
        for (const bool lit : {true, false}) {
            auto& part = ui::AnchoredScreenPart(slot, lit ? "On" : "Off", {0, 0}, {1, 1});
            auto& image = part.addComponent<platform::Image>();
            image.raycastTarget = false;
            image.sprite = platform::Sprite{lit ? "WinStreakLantern_On" : "WinStreakLantern_Off"};
            part.setActive(false);
            *(lit ? enables[i] : disables[i]) = platform::Ref<platform::GameObject>(&part);
        }
    }
    // Must be set before Construct, which turns this object on and skips a null reference.
    lanternsUi.winStreakPrefab = platform::Ref<platform::GameObject>(&lanterns);
    lanternsUi.Construct(std::move(system));
    return entry;
}

int32_t WinStreakPlayOnLoss::Life() const { return system_ ? system_->Model().Life() : 0; }

std::shared_ptr<const platform::GameObject> WinStreakPlayOnLoss::LoseItemTemplate() const {
    return system_ ? WinStreakPlayOnLoseTemplate(system_) : nullptr;
}

// The sound is optional: without an audio controller the page starts silently.
void WinStreakInfoPopup::start() {
    if (_winStreakAudioController) _winStreakAudioController->PlayWinStreakInfoPopup();
}

}  // namespace ombrix::features::liveevents
