/*
 * Builds the win streak's ladder on screen and keeps it in step with the model while the popup is
 * open. On waking, the popup controller makes one temple and one bar per step, hands each its
 * services before its step data, and sets the header and claim-all button from the streak's state.
 * A bar's fill tween ends in its completion, which reads the claimed list and may bring out the
 * claim button; a click there goes through the system controller, and the model's change then
 * quiets the matching temple. Handlers and tween completions capture raw component pointers, so
 * each component disconnects or kills its own when destroyed. Bars and temples end up listed by
 * step index, which the scroll calculations rely on.
 */
#include "features/live_events/win_streak/WinStreakTower.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/flights/InOutController.h"
#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::liveevents {

namespace {

// A vertical bar shows its share as the height of its fill; the image keeps the share too.
void WsSetBarShare(platform::Image* fill, float share) {
    if (!fill) return;
    // The image may clamp the share it is given, so the height below is read back from the image
    // instead of taken from the argument. With a share of -0.67 the anchor must not follow the raw
    // number below the bar's bottom.
    fill->setFillAmount(share);
    if (auto* rect = fill->gameObject().getComponent<platform::RectTransform>()) rect->anchorMax.y = fill->fillAmount();
}

// Equal within the engine's float tolerance (relative 1e-6).
bool WsApproximatelyOne(float value) { return std::fabs(value - 1.0f) <= 1e-6f * std::max(1.0f, std::fabs(value)); }

std::shared_ptr<platform::Tween> WsScrollTween(platform::Ref<platform::ScrollRect> scroll, float target, float duration,
                                               platform::Ease ease) {
    // The scroll view is captured by its own reference and checked at each use: when it is gone,
    // the tween reads 0 and writes nothing. Only the vertical part changes; the horizontal
    // position is read again at each write and kept.
    auto tween = platform::TweenManager::main().to<float>(
        [scroll] { return scroll ? scroll->normalizedPosition().y : 0.0f; },
        [scroll](const float& value) {
            if (scroll) scroll->setNormalizedPosition({scroll->normalizedPosition().x, value});
        },
        target, duration);
    tween->setEase(ease);
    return tween;
}

}  // namespace

// --- the step's claim ---------------------------------------------------------------------------

void WinStreakStepClaimButtonListener::Construct(const WinStreakScreenServices& services) {
    services_ = services;
    SetInteractable(false);
    // A bar can finish filling and show this button while the popup is still animating, so clicks
    // wait for the signal. Without a system controller this class does not enable the button at
    // all.
    if (services_.winStreakSystemController)
        animationFinished_.connection = services_.winStreakSystemController->OnPopupAnimationFinishedAction.connect(
            [this] { SetInteractable(true); });
}

// The bar calls this just before it shows the button; until then the index is -1 and names no
// step.
void WinStreakStepClaimButtonListener::Init(int32_t stepIndex) { _stepIndex = stepIndex; }

void WinStreakStepClaimButtonListener::SetInteractable(bool value) {
    if (auto* button = gameObject().getComponent<platform::Button>()) button->interactable = value;
}

// The handler holds a raw pointer to this button, so it must be gone before the button is.
void WinStreakStepClaimButtonListener::onDestroy() { animationFinished_.connection.disconnect(); }

// The claim is settled first and the show follows: flight, bursts, hiding and sound all depend on
// the system controller having accepted the reward.
void WinStreakStepClaimButtonListener::OnClickListener() {
    auto& system = *services_.winStreakSystemController;
    const auto rewards = system.Schedule().GetConsumableRewards(_stepIndex);
    // A step without rewards skips the claim altogether and counts as not claimed, the same as a
    // refused one.
    claimed_ = rewards && system.ClaimReward(_stepIndex, *rewards);
    // A refused grant leaves the step claimable: nothing flies, the button stays.
    if (!claimed_) return;
    // The popup's close destroys this button before the stack reports it: the handler holds what
    // it stops and its own connection, which it lets go with the popup's close.
    if (const auto popups = services_.popupManager.lock()) {
        // The handler has to disconnect itself, yet the connection exists only after the handler
        // has been handed over. The shared holder solves this: the handler captures it empty and
        // it is filled on return. Handler and holder then keep each other alive until the
        // disconnect.
        auto connection = std::make_shared<platform::Connection>();
        *connection = popups->PopupClosed.connect(
            [connection, flight = services_.floatInOutController,
             runner = services_.coroutineRunner](const ui::popups::PopupManager::PopupPtr& popup) {
                // Another popup closing, such as one opened on top of this one, leaves both the
                // flight and this handler in place.
                if (!popup || popup->name() != WinStreakPopupNames::WinStreakPopup) return;
                if (flight) flight->KillSequence(runner);
                connection->disconnect();
            });
    }
    if (services_.floatInOutController) {
        economy::flights::InOutController::EndAction none;
        auto from = transform().position();
        // Only the local copy of the position is raised; the button itself does not move.
        from.y += WinStreakTowerTexts::ClaimFlightRaise;
        services_.floatInOutController->StartInoutSequence(*rewards, from, none, services_.inOutControllerReferences,
                                                           "", WinStreakTowerTexts::FlightLayerOrder);
    }
    for (auto* burst :
         {claimParticleTop.get(), claimParticleBottom.get(), claimParticleRight.get(), claimParticleLeft.get()})
        if (burst) burst->Play();
    gameObject().setActive(false);
    if (services_.winStreakAudioController) services_.winStreakAudioController->PlayWinStreakClaimSound();
}

void WinStreakClaimAllButtonListener::OnClickListener() {
    TryDeActivateButton();
    // The stack is held weakly, so a click after it has gone opens nothing.
    if (const auto popups = _popupManager.lock())
        popups->CloseThenOpenPopup(WinStreakPopupNames::WinStreakPopup, WinStreakPopupNames::WinStreakClaimPopup, true);
}

void WinStreakScreenInfoButtonListener::OnClickListener() {
    if (const auto popups = _popupManager.lock())
        popups->OpenPopupAdditively(WinStreakPopupNames::WinStreakInfoPopup, true);
}

// --- a bar ----------------------------------------------------------------------------------------

WinStreakProgressBarUI::WinStreakProgressBarUI(const WinStreakProgressBarUI& other)
    : Cloneable(other),
      _progressBarFill(other._progressBarFill),
      _completedBadgeImage(other._completedBadgeImage),
      _firstCompletedBadgeImage(other._firstCompletedBadgeImage),
      _badgeStepText(other._badgeStepText),
      _firstStepBadge(other._firstStepBadge),
      _claimButton(other._claimButton),
      _progressBarLineObjectContainer(other._progressBarLineObjectContainer),
      _progressLinePrefab(other._progressLinePrefab),
      services_(other.services_) {}

// The fill's completion calls back into this bar through a raw pointer, so a tween that outlived
// the bar would reach a destroyed object.
void WinStreakProgressBarUI::onDestroy() {
    if (fillTween_) fillTween_->kill();
    if (claimTween_) claimTween_->kill();
}

// Call this before OpenLineObjects, which files its heights under the start total set here.
void WinStreakProgressBarUI::InitStep(int32_t stepIndex, int32_t stepProgressStart, int32_t stepProgressFinished) {
    _stepIndex = stepIndex;
    if (stepIndex == 0) OpenFirstStepBadge();
    SetStepStreak(stepProgressStart, stepProgressFinished);
}

void WinStreakProgressBarUI::SetStepStreak(int32_t stepProgressStart, int32_t stepProgressFinished) {
    // This changes the range and the badge only. Heights already laid out stay filed under the
    // earlier totals, so the range has to be settled before the lines are opened.
    _stepProgressStart = stepProgressStart;
    _stepProgressFinish = stepProgressFinished;
    SetBadgeStepText();
}

void WinStreakProgressBarUI::SetBadgeStepText() {
    if (_badgeStepText) _badgeStepText->text = std::to_string(_stepProgressFinish);
}

void WinStreakProgressBarUI::OpenFirstStepBadge() {
    if (_firstStepBadge) _firstStepBadge->setActive(true);
}

// Without a container the length is 0, and every height worked out from it is 0 as well.
float WinStreakProgressBarUI::GetMaxPosition() const {
    return _progressBarLineObjectContainer ? _progressBarLineObjectContainer->rect().height : 0.0f;
}

void WinStreakProgressBarUI::OpenLineObjects(int32_t lineCount) {
    // The start total sits at the bottom of this bar. It is also the finish of the bar below, so a
    // total on the border between two steps is looked up in the upper one.
    catHeights_[_stepProgressStart] = 0.0f;
    const float length = GetMaxPosition();
    for (int32_t j = 1; j <= lineCount; ++j) {
        // The lines split the bar into equal parts. With a length of 300, a start total of 3 and
        // two lines, total 4 gets height 100 and total 5 gets 200; the finish total 6 gets no
        // entry. The loop runs only for at least one line, so the divisor is 2 or more, and a step
        // of a single win keeps just the bottom entry.
        const float height = length / static_cast<float>(lineCount + 1) * static_cast<float>(j);
        if (_progressLinePrefab && _progressBarLineObjectContainer) {
            auto& line = _progressLinePrefab(_progressBarLineObjectContainer->gameObject());
            if (auto* rect = line.getComponent<platform::RectTransform>()) rect->anchoredPosition = {0.0f, height};
        }
        // The height is recorded even when no line object could be made, so lookups do not depend
        // on the line template.
        catHeights_[_stepProgressStart + j] = height;
    }
}

std::optional<float> WinStreakProgressBarUI::GetCatFlyPositionInDictionary(int32_t key) const {
    const auto found = catHeights_.find(key);
    if (found != catHeights_.end()) return found->second;
    if (!missingHeightLogged_)
        platform::Log::error("WinStreak | bar " + std::to_string(_stepIndex) + " has no cat height for the total " +
                             std::to_string(key) + ": the steps' totals do not add up");
    // The flag is mutable because the lookup is const; it keeps repeated lookups from filling the
    // log.
    missingHeightLogged_ = true;
    return std::nullopt;
}

// For a bar from 3 to 6, total 5 gives 2/3, total 2 gives 0 and total 8 gives 1.
float WinStreakProgressBarUI::Fraction(int32_t total) const {
    // Equal totals would divide by zero below.
    if (_stepProgressStart == _stepProgressFinish) return 0.0f;
    const float share =
        static_cast<float>(total - _stepProgressStart) / static_cast<float>(_stepProgressFinish - _stepProgressStart);
    return std::clamp(share, 0.0f, 1.0f);
}

float WinStreakProgressBarUI::fillAmount() const { return _progressBarFill ? _progressBarFill->fillAmount() : 0.0f; }

void WinStreakProgressBarUI::FillTo(float target, float duration, platform::Ease ease, bool completeWhenFull,
                                    std::function<void()> finished) {
    // One fill tween at a time: two running together would both write the same image.
    if (fillTween_) fillTween_->kill();
    platform::Ref<platform::Image> fill = _progressBarFill;
    fillTween_ = platform::TweenManager::main().to<float>(
        [fill] { return fill ? fill->fillAmount() : 0.0f; },
        [fill](const float& value) { WsSetBarShare(fill.get(), value); }, target, duration);
    fillTween_->setEase(ease);
    // The bar is completed before the caller's callback runs, so the callback finds the badges and
    // the claim button already decided.
    fillTween_->onComplete([this, target, completeWhenFull, finished = std::move(finished)] {
        // With completeWhenFull set, a target of 2/3 only runs the callback, while a target within
        // the tolerance of 1 also completes the bar. Without it, any target completes the bar.
        if (!completeWhenFull || WsApproximatelyOne(target)) CompleteBar();
        if (finished) finished();
    });
}

void WinStreakProgressBarUI::FillProgressBarAnimation(bool reverse, int32_t to, float duration,
                                                      std::function<void()> finished, platform::Ease ease) {
    // Reversing to total 5 on a bar from 3 to 6 aims at -2/3. A full bar run linearly is then
    // empty after 60 percent of the duration, as 1 / (1 + 2/3) = 0.6, and stays empty for the
    // rest. A negative or zero target is never close to 1, so a reversed fill brings out no badge
    // or claim button.
    const float fraction = Fraction(to);
    // A reversed fill aims below 0, which the fill clamps: the bar empties.
    FillTo(reverse ? -fraction : fraction, duration, ease, true, std::move(finished));
}

// The target does not come from the totals, so even a bar whose start and finish are equal, for
// which Fraction gives 0, can be filled to its top.
void WinStreakProgressBarUI::FillFullProgressBarAnimation(bool reverse, float duration,
                                                          std::function<void()> finished) {
    if (fillTween_) fillTween_->kill();
    platform::Ref<platform::Image> fill = _progressBarFill;
    fillTween_ = platform::TweenManager::main().to<float>(
        [fill] { return fill ? fill->fillAmount() : 0.0f; },
        [fill](const float& value) { WsSetBarShare(fill.get(), value); }, reverse ? 0.0f : 1.0f, duration);
    fillTween_->onComplete([this, finished = std::move(finished)] {
        CompleteBar();
        if (finished) finished();
    });
}

void WinStreakProgressBarUI::CompleteBar() {
    OpenCompletedBackgrounds();
    CheckAndSetClaimButton();
}

void WinStreakProgressBarUI::OpenCompletedBackgrounds() {
    if (_completedBadgeImage) _completedBadgeImage->setActive(true);
    if (_firstCompletedBadgeImage) _firstCompletedBadgeImage->setActive(true);
}

// This looks only at whether the step was claimed, not at whether it was reached, so call it only
// for a step the player has completed.
void WinStreakProgressBarUI::CheckAndSetClaimButton() {
    if (!_claimButton || !services_.winStreakSystemController) return;
    const auto& claimed = services_.winStreakSystemController->Model().RewardClaimed();
    // An index outside the claimed list counts as unclaimed here; the checks before the read keep
    // it within bounds.
    const bool isClaimed =
        _stepIndex >= 0 && static_cast<size_t>(_stepIndex) < claimed.size() && claimed[static_cast<size_t>(_stepIndex)];
    if (isClaimed) {
        _claimButton->gameObject().setActive(false);
        return;
    }
    OpenClaimButtonAnimation();
}

void WinStreakProgressBarUI::OpenClaimButtonAnimation() {
    if (!_claimButton) return;
    auto& object = _claimButton->gameObject();
    object.setActive(true);
    // The button learns its step here, before it can be clicked, because its click claims
    // whichever index it holds.
    _claimButton->Init(_stepIndex);
    const auto scale = object.transform().localScale();
    if (claimTween_) claimTween_->kill();
    // Only the horizontal scale is driven to 1; the vertical and depth scales keep the values they
    // have now.
    claimTween_ = ui::tweens::Play(ui::tweens::Scale(object.transform(), platform::Vector3{1.0f, scale.y, scale.z},
                                                     WinStreakTowerTexts::ClaimButtonSeconds));
}

// --- a temple ------------------------------------------------------------------------------------

WinStreakStepUI::WinStreakStepUI(const WinStreakStepUI& other)
    : Cloneable(other),
      chestImage(other.chestImage),
      popoverObject(other.popoverObject),
      topPopoverPosition(other.topPopoverPosition),
      bottomPopoverPosition(other.bottomPopoverPosition),
      popoverButton(other.popoverButton),
      catHomePopoverButton(other.catHomePopoverButton),
      services_(other.services_),
      _scrollRect(other._scrollRect),
      _stepIndex(other._stepIndex) {}

void WinStreakStepUI::Construct(const WinStreakScreenServices& services,
                                platform::Ref<platform::ScrollRect> scrollRect) {
    services_ = services;
    _scrollRect = scrollRect;
    // A claim can come from the step's own button or from elsewhere; listening to the model covers
    // each way without the temple knowing the source.
    if (services_.winStreakSystemController)
        changed_.connection = services_.winStreakSystemController->Model().OnChanged().connect(
            [this](WinStreakDataModel&, const WinStreakDataModel&) { CheckClaimedRewardAndCloseInfoButton(); });
}

void WinStreakStepUI::onDestroy() { changed_.connection.disconnect(); }

void WinStreakStepUI::InitCatHomeObject(int32_t stepIndex, bool isFinalStep, const std::string& chestSprite) {
    // A negative index leaves the temple as it was, with its earlier step and chest.
    if (stepIndex < 0) return;
    _stepIndex = stepIndex;
    (void)isFinalStep;
    if (chestImage) {
        chestImage->sprite = platform::Sprite{chestSprite};
        if (auto* rect = chestImage->gameObject().getComponent<platform::RectTransform>())
            rect->anchoredPosition = {0.0f, 0.0f};
    }
    // The subscription reports later changes only, so a step claimed before the popup opened has
    // to be quieted here.
    CheckClaimedRewardAndCloseInfoButton();
}

// This works in one direction: it runs on every model change and can only switch the buttons off.
// Calling it again for a claimed step changes nothing further.
void WinStreakStepUI::CheckClaimedRewardAndCloseInfoButton() {
    if (_stepIndex < 0 || !services_.winStreakSystemController) return;
    const auto& claimed = services_.winStreakSystemController->Model().RewardClaimed();
    if (static_cast<size_t>(_stepIndex) >= claimed.size() || !claimed[static_cast<size_t>(_stepIndex)]) return;
    if (popoverButton) {
        // The popover button is disabled and hidden, while the one on the temple stays visible and
        // merely stops responding.
        popoverButton->interactable = false;
        if (popoverButton->gameObject().activeSelf()) popoverButton->gameObject().setActive(false);
    }
    if (catHomePopoverButton) catHomePopoverButton->interactable = false;
}

void WinStreakStepUI::start() {
    for (auto* button : {popoverButton.get(), catHomePopoverButton.get()}) {
        if (!button) continue;
        // Clearing first leaves each button with exactly one listener, so one click opens one
        // popover.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OpenPopover(); });
    }
}

bool WinStreakStepUI::TopPopover() const {
    const auto* rect = gameObject().getComponent<platform::RectTransform>();
    const auto* content = _scrollRect ? _scrollRect->content.get() : nullptr;
    // Without its own rectangle or the scroll content there is nothing to measure, and the answer
    // falls back to true.
    if (!rect || !content) return true;
    const float a = std::fabs(rect->anchoredPosition.y);
    const float b = rect->rect().height;
    const float c = content->rect().height;
    const float d = std::fabs(content->anchoredPosition.y);
    // With a temple offset of 300, a height of 200, content 2000 tall and scrolled by 1000, 500 <
    // 1000 gives true. At an offset of 900 the sum is 1100 and the answer is false. The scroll
    // offset counts, so the same temple can answer differently after scrolling.
    return a + b < c - d;
}

void WinStreakStepUI::OpenPopover() {
    const auto provider = services_.popoverProvider.lock();
    if (!provider || !popoverObject || !services_.winStreakSystemController) return;
    const bool top = TopPopover();
    auto* parent = top ? bottomPopoverPosition.get() : topPopoverPosition.get();
    if (!parent) return;
    // The rewards are looked up at the click, not stored when the tower is built.
    provider->CreatePopover(*popoverObject, top,
                            services_.winStreakSystemController->Schedule().GetConsumableRewards(_stepIndex), *parent,
                            transform().position().x);
}

// --- the popup -----------------------------------------------------------------------------------

WinStreakMainPopupController::WinStreakMainPopupController(const WinStreakMainPopupController& other)
    : Cloneable(other),
      _templeInstantiatePoint(other._templeInstantiatePoint),
      _progressBarInstantiatePoint(other._progressBarInstantiatePoint),
      _scrollRect(other._scrollRect),
      _headerText(other._headerText),
      _claimAllButton(other._claimAllButton),
      _claimAllButtonBackground(other._claimAllButtonBackground),
      _templePrefab(other._templePrefab),
      progressBarUIPrefab(other.progressBarUIPrefab),
      rowHeight(other.rowHeight),
      services_(other.services_) {}

// The copy constructor takes over references that still point into the template. They are
// exchanged here for the clone's own objects; otherwise the clone would build its tower in the
// template's columns. The makers and the services are shared and need no mapping.
void WinStreakMainPopupController::onCloned(const platform::CloneMap& map) {
    _templeInstantiatePoint = map.map(_templeInstantiatePoint);
    _progressBarInstantiatePoint = map.map(_progressBarInstantiatePoint);
    _scrollRect = map.map(_scrollRect);
    _headerText = map.map(_headerText);
    _claimAllButton = map.map(_claimAllButton);
    _claimAllButtonBackground = map.map(_claimAllButtonBackground);
}

void WinStreakMainPopupController::awake() {
    // The services must be handed over before the popup wakes. If they are missing, built_ stays
    // false, so a later wake can still build; once set, it prevents a second tower.
    if (built_ || !services_.winStreakSystemController) return;
    built_ = true;
    auto& system = *services_.winStreakSystemController;
    if (!system.Schedule().CanWinStreakSystemActive()) {
        platform::Log::warning("WinStreak | the popup opened with no streak running: it shows no tower");
        return;
    }
    const auto& model = system.Model();
    // An ended streak, by completion or by time, offers claim-all only while something is left to
    // claim. A running streak leaves both objects as the template has them.
    if ((model.IsCompleted() || model.IsFinished()) && system.Schedule().GetAllUnclaimedRewardsCount() > 0) {
        changed_.connection =
            system.Model().OnChanged().connect([this](WinStreakDataModel& now, const WinStreakDataModel&) {
                if (!now.IsAllAvailableRewardsClaimed() || !claimAllShown()) return;
                if (_claimAllButton) _claimAllButton->setActive(false);
                if (_claimAllButtonBackground) _claimAllButtonBackground->setActive(false);
            });
        if (_claimAllButton) _claimAllButton->setActive(true);
        if (_claimAllButtonBackground) _claimAllButtonBackground->setActive(true);
    }
    SetHeaderText();
    BuildTower();
    if (const auto popups = services_.popupManager.lock())
        closed_.connection = popups->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
            if (!popup || popup->name() != WinStreakPopupNames::WinStreakPopup) return;
            // Both connections go as soon as this popup closes, so later model changes no longer
            // reach it even if the object lives on. onDestroy repeats this for a popup destroyed
            // without a close being reported.
            changed_.connection.disconnect();
            closed_.connection.disconnect();
        });
}

void WinStreakMainPopupController::onDestroy() {
    changed_.connection.disconnect();
    closed_.connection.disconnect();
    if (scrollTween_) scrollTween_->kill();
}

void WinStreakMainPopupController::SetHeaderText() {
    if (!_headerText) return;
    // There is no null check because awake, the only caller, has already made sure of the system
    // controller.
    const auto& system = *services_.winStreakSystemController;
    const auto& data = system.Schedule().GetWinStreakData();
    const auto& model = system.Model();
    // Time running out takes precedence: a streak that is both finished and completed shows the
    // time-up slogan.
    const std::string& key = model.IsFinished()    ? data.TimeUpScreenSloganLocalizationKey
                             : model.IsCompleted() ? data.CompletedScreenSloganLocalizationKey
                                                   : data.NormalScreenSloganLocalizationKey;
    _headerText->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

void WinStreakMainPopupController::BuildTower() {
    // With a maker or a column missing nothing is built at all, so the lists stay empty and
    // ScrollPosition answers 0.
    if (!_templePrefab || !progressBarUIPrefab || !_templeInstantiatePoint || !_progressBarInstantiatePoint) return;
    const auto& steps = services_.winStreakSystemController->Schedule().GetWinStreakStepDataList();
    const auto n = static_cast<int32_t>(steps.size());
    auto chests = WinStreakChestHelper::Shipped();
    chests.InitChestList(n);
    // Rows are made from the last step to the first because both columns list their children from
    // top to bottom.
    for (int32_t i = n - 1; i >= 0; --i) {
        const bool finalStep = i == n - 1;
        auto& temple = _templePrefab(*_templeInstantiatePoint, finalStep);
        // The final temple goes ahead of anything the column already holds, so it stays at the
        // top.
        if (finalStep) temple.gameObject().setSiblingIndex(0);
        // The services come first: InitCatHomeObject reads the claimed list through them and would
        // skip that check without them.
        temple.Construct(services_, _scrollRect);
        StepList.emplace_back(&temple);
        temple.InitCatHomeObject(i, finalStep, chests.GetChestObject(i, finalStep));
        auto& bar = progressBarUIPrefab(*_progressBarInstantiatePoint);
        bar.Construct(services_);
        ProgressBarList.emplace_back(&bar);
        const auto& step = steps[static_cast<size_t>(i)];
        // Each bar starts where the one below it ends. With totals 3, 6 and 10 the bars run 0 to
        // 3, 3 to 6 and 6 to 10.
        bar.InitStep(i, i == 0 ? 0 : steps[static_cast<size_t>(i - 1)].TotalStreakCount, step.TotalStreakCount);
        // The finish total has the badge instead of a line, so a step of three wins gets two
        // lines.
        bar.OpenLineObjects(step.StepStreakCount - 1);
    }
    // The rows were collected from the top down; after this, position i in either list is step i,
    // as ScrollPosition expects.
    std::reverse(StepList.begin(), StepList.end());
    std::reverse(ProgressBarList.begin(), ProgressBarList.end());
    if (rowHeight <= 0.0f) return;
    // Both columns from their first child (top) down; the content holds every row.
    for (auto* column : {_templeInstantiatePoint.get(), _progressBarInstantiatePoint.get()})
        for (size_t row = 0; row < column->childCount(); ++row)
            if (auto* rect = column->child(row).getComponent<platform::RectTransform>())
                rect->anchoredPosition = {0.0f, -rowHeight * static_cast<float>(row)};
    // With rows of 200 and five steps the rows sit at 0, -200 and so on to -800, and the content
    // is 1000 tall.
    if (_scrollRect && _scrollRect->content) _scrollRect->content->sizeDelta.y = rowHeight * static_cast<float>(n);
}

int32_t WinStreakMainPopupController::GetInitTotalStreak() const {
    const auto& system = *services_.winStreakSystemController;
    auto& temp = services_.winStreakSystemController->GetTempDataModel();
    const int32_t index = system.Schedule().GetSmallestUnclaimedIndex(system.Model().Progress());
    const auto& steps = system.Schedule().GetWinStreakStepDataList();
    if (index < 0 || static_cast<size_t>(index) >= steps.size()) return temp.TempProgress;
    // The view starts no higher than the lowest step still to be claimed. If the views last showed
    // 7 and the first unclaimed step ends at 3, the start is 3; with no such step it is 7.
    return std::min(temp.TempProgress, steps[static_cast<size_t>(index)].TotalStreakCount);
}

float WinStreakMainPopupController::ScrollPosition(int32_t targetValue, int32_t sectionIndex) const {
    const auto n = static_cast<float>(ProgressBarList.size());
    if (n <= 0.0f || sectionIndex < 0 || static_cast<size_t>(sectionIndex) >= ProgressBarList.size()) return 0.0f;
    const auto* bar = ProgressBarList[static_cast<size_t>(sectionIndex)].get();
    if (!bar) return 0.0f;
    const int32_t s = bar->StepProgressStart(), f = bar->StepProgressFinished();
    // The share is not clamped, so pass the bar that contains the total; a total outside it lands
    // in a neighbouring section.
    const float inside = f == s ? 0.0f : static_cast<float>(targetValue - s) / static_cast<float>(f - s);
    // Every bar takes an equal part of the scroll range, however many wins it needs. With five
    // bars, total 5 in bar 2 running from 3 to 6 gives 2/5 + 1/5 * 2/3, about 0.53.
    return static_cast<float>(sectionIndex) / n + (1.0f / n) * inside;
}

void WinStreakMainPopupController::ScrollAnimation(int32_t targetValue, int32_t sectionIndex, float duration,
                                                   platform::Ease ease, std::function<void()> finished) {
    // All scroll methods share this one tween, so a new scroll replaces the running one and they
    // do not compete for the position.
    if (scrollTween_) scrollTween_->kill();
    scrollTween_ = WsScrollTween(_scrollRect, ScrollPosition(targetValue, sectionIndex), duration, ease);
    if (finished) scrollTween_->onComplete(std::move(finished));
}

float WinStreakMainPopupController::SweepSeconds() const {
    if (!_scrollRect || !_scrollRect->content || !_scrollRect->viewport) return 0.0f;
    const float travel = _scrollRect->content->rect().height - _scrollRect->viewport->rect().height;
    // Content 6000 tall in a viewport of 1000 leaves 5000 to travel, which takes 2 seconds.
    // Content shorter than the viewport would give a negative time and is held at 0.
    return std::max(0.0f, travel) / WinStreakTowerTexts::SweepUnitsPerSecond;
}

void WinStreakMainPopupController::ScrollAnimationTopToBottom(std::function<void()> finished) {
    if (scrollTween_) scrollTween_->kill();
    // The duration is that of the whole travel wherever the view stands now, so a sweep begun
    // halfway down moves more slowly.
    scrollTween_ = WsScrollTween(_scrollRect, 0.0f, SweepSeconds(), platform::Ease::InOutQuart);
    if (finished) scrollTween_->onComplete(std::move(finished));
}

void WinStreakMainPopupController::SetScrollRect(float value) {
    if (scrollTween_) scrollTween_->kill();
    // The jump is a tween of no length, not a direct write, so it goes through the same
    // replacement as the animated scrolls and keeps the horizontal position.
    scrollTween_ = WsScrollTween(_scrollRect, value, 0.0f, platform::Ease::Linear);
}

}  // namespace ombrix::features::liveevents
