/*
 * Builds the daily event's target, steps and finished popups in code and gives their parts their
 * behaviour. Each maker lays out a detached panel, wraps it with PopupFrom and then adds the main
 * buttons, because the close listeners need the popup's name. Titles, prize and progress are left
 * empty by the makers and read from the manager's controller when a popup wakes or is enabled.
 * Cloned components remap their references in onCloned. The chest popover opens and closes on bus
 * signals, and both popovers fade by a clock that is negative while idle.
 */
#include "features/live_events/daily_event/DailyEventPopups.h"

#include <algorithm>
#include <cmath>

#include "economy/flights/InOutAssets.h"
#include "features/live_events/daily_event/DailyEventProgressBarUI.h"
#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"
#include "features/live_events/daily_event/DailyEventStageList.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/signals/GameSignals.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/input/Input.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupContainer.h"
#include "ui/popups/PopupManager.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::liveevents {

namespace {

using platform::Color;
using platform::GameObject;

constexpr Color DailyPanel{0.96f, 0.9f, 0.8f, 1.0f};
constexpr Color DailyButton{0.3f, 0.62f, 0.38f, 1.0f};
constexpr Color DailyCloseButton{0.62f, 0.3f, 0.3f, 1.0f};
// The row colours serve elsewhere too: DailyRowLocked is also the slider's track, and
// DailyRowCurrent is its fill and the chest popover's background, so a change here recolours those
// as well.
constexpr Color DailyRowDone{0.55f, 0.8f, 0.55f, 1.0f};
constexpr Color DailyRowCurrent{0.98f, 0.85f, 0.45f, 1.0f};
constexpr Color DailyRowLocked{0.7f, 0.7f, 0.74f, 1.0f};
constexpr Color DailyRowLockIcon{0.45f, 0.45f, 0.5f, 1.0f};
constexpr Color DailyRowDoneMark{0.2f, 0.55f, 0.3f, 1.0f};
constexpr Color DailyRowDoneText{0.15f, 0.4f, 0.2f, 1.0f};
constexpr Color DailyRowBigPrize{0.99f, 0.78f, 0.35f, 1.0f};
constexpr Color DailyRowBigPrizeText{0.6f, 0.25f, 0.05f, 1.0f};
// Goes both to the row template and to the panel's rowHeight, so the drawn rows and the list's
// spacing agree. Row parts are sized from it: 44 gives backgrounds 40 high and labels 38 high.
constexpr float DailyRowHeight = 44.0f;
// The chest popover's gift slots: no step of the shipped schedule holds more.
constexpr int DailyEventChestSlots = 3;
// The picture of a step whose gift holds two or more items.
constexpr const char* DailyEventChestSprite = "DailyEventChest";

// Button captions and the finished popup's description are looked up while a popup is being built.
// Titles are looked up later, when the popup wakes or is enabled, because they depend on the
// current event type.
std::string DailyText(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

platform::UIText& DailyLabel(GameObject& parent, const std::string& name, platform::Vector2 at, platform::Vector2 size,
                             const std::string& text, float fontSize) {
    return ui::ScreenLabel(ui::ScreenPart(parent, name, at, size), text, fontSize, ui::palette::Ink);
}

// The button has no click action yet; the caller adds a listener component to the returned object.
// The label is 190 by 56 in a 200 by 64 button, which leaves a margin of 5 at the sides and 4
// above and below.
GameObject& DailyButtonPart(GameObject& parent, const std::string& name, platform::Vector2 at, Color colour,
                            const std::string& text) {
    GameObject& button = ui::ScreenPart(parent, name, at, {200.0f, 64.0f});
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    ui::ScreenLabel(ui::ScreenPart(button, "Label", {0.0f, 0.0f}, {190.0f, 56.0f}), text, 28.0f, Color::white());
    return button;
}

// The content belongs to no scene yet, so the caller has to hold the returned pointer while it
// adds parts and until the popup is made from it.
std::shared_ptr<GameObject> DailyPanelContent(const std::string& name, platform::Vector2 size) {
    auto content = GameObject::createDetached(name);
    content->addComponent<platform::RectTransform>().sizeDelta = size;
    content->addComponent<platform::Image>().setColor(DailyPanel);
    content->addComponent<ui::popups::FitsAcrossWindow>();
    return content;
}

// A close button that closes its popup as every close button does.
void DailyCloseOn(GameObject& button, const std::shared_ptr<ui::popups::Popup>& popup,
                  const DailyEventPopupServices& services, bool closesChest) {
    auto& listener = button.addComponent<DailyEventStepsCloseButtonListener>();
    listener.popupName = popup->name();
    listener.popupManager = services.popups;
    // Stays unset for popups without a chest; the listener then closes its popup and sends no
    // signal.
    if (closesChest) listener.signalBus = services.signalBus;
}

}  // namespace

// Walks the steps from last to first, so the final step becomes the top row, while each row keeps
// its original step index: three steps give rows with indices 2, 1 and 0. The index is signed so
// that the loop can end below zero; an event without steps starts at -1 and gives no rows.
std::vector<EventStepData> DailyEventStageRows(const Event& event) {
    std::vector<EventStepData> rows;
    for (int32_t index = static_cast<int32_t>(event.eventSteps.size()) - 1; index >= 0; --index)
        rows.push_back({event.eventSteps[static_cast<size_t>(index)].gift, index});
    return rows;
}

// Works on zero-based steps and shows them from one. With five steps and a stored step of 2, steps
// 0 and 1 are completed, step 2 is in progress, 3 and 4 are locked, and step 4 is the big prize
// with number 5. A stored step equal to the count makes every step completed.
DailyEventStageLook DailyEventStageLookOf(int32_t stepIndex, int32_t storedStep, int32_t stepCount) {
    DailyEventStageLook look;
    look.state = stepIndex < storedStep    ? DailyEventStageState::Completed
                 : stepIndex == storedStep ? DailyEventStageState::InProgress
                                           : DailyEventStageState::Locked;
    look.bigPrize = stepIndex + 1 == stepCount;
    look.number = stepIndex + 1;
    return look;
}

// Counts rows from the top of the reversed list down to and including the stored step. With ten
// steps and a stored step of 3 the result is 7, since rows 0 to 6 hold steps 9 to 3.
int32_t DailyEventStageScrollRow(int32_t stepCount, int32_t storedStep) { return stepCount - storedStep; }

void DailyEventTargetPopupUI::awake() {
    // The popup counts as viewed as soon as it wakes, whichever button the player presses
    // afterwards.
    if (manager) manager->DailyEventController().PlayerData.hasPopupViewed = 1;
}

// Fills the texts and pictures again on every enabling, so they follow the event that is current
// at that moment. Without a manager the popup keeps the empty texts it was built with.
void DailyEventTargetPopupUI::onEnable() {
    if (!manager) return;
    const auto& controller = manager->DailyEventController();
    if (const auto type = controller.CurrentEventType()) {
        if (headerText) headerText->text = DailyText(type->TitleLocalization);
        if (descriptionText) descriptionText->text = DailyText(type->TargetPopupDescriptionLocalization);
        if (eventConceptBackgroundImage)
            eventConceptBackgroundImage->sprite = platform::Sprite{type->TargetPopupBackground};
    }
    const auto& steps = controller.CurrentEvent().eventSteps;
    // The big prize is the first item of the last step's gift. The checks run in this order
    // because back() needs a non-empty list and front() needs a gift with items; if one fails, the
    // prize's count and picture stay as they were.
    if (steps.empty() || !steps.back().gift || steps.back().gift->ConsumableItems.empty()) return;
    const auto& prize = steps.back().gift->ConsumableItems.front();
    if (bigPrizeCountText) bigPrizeCountText->text = std::to_string(prize->amount());
    if (bigPrizeImage)
        if (auto* image = bigPrizeImage->getComponent<platform::Image>())
            image->sprite = platform::Sprite{economy::flights::FlightSpriteOf(
                economy::flights::KindOfConsumable(prize->name(), prize->isUnlimited()))};
}

// A fresh clone still refers to the parts of the object it was copied from. The map turns each
// reference into the matching part of the clone, so a reference added to the class has to be added
// here, or the clone would write to the source's part.
void DailyEventTargetPopupUI::onCloned(const platform::CloneMap& map) {
    headerText = map.map(headerText);
    descriptionText = map.map(descriptionText);
    eventConceptBackgroundImage = map.map(eventConceptBackgroundImage);
    bigPrizeCountText = map.map(bigPrizeCountText);
    bigPrizeImage = map.map(bigPrizeImage);
}

void DailyEventPopupUI::onCloned(const platform::CloneMap& map) { headerText = map.map(headerText); }

// Copies the references as they are; onCloned later points them at the clone's own parts.
// _capacity is not carried over, as SetUIWithTempData sets it from the current step. This list is
// written by hand, so a new field that a clone needs must be added both here and, if it refers to
// a part, in onCloned.
DailyEventPopupBarUI::DailyEventPopupBarUI(const DailyEventPopupBarUI& other)
    : Cloneable(other),
      IDailyEventUIEvents(other),
      progressBar(other.progressBar),
      progressText(other.progressText),
      chest(other.chest),
      popoverButton(other.popoverButton),
      rewardPopoverSpawn(other.rewardPopoverSpawn),
      rewardImage(other.rewardImage),
      rewardAmount(other.rewardAmount),
      remainingTimeText(other.remainingTimeText),
      targetImage(other.targetImage),
      _dailyEventManager(other._dailyEventManager),
      _types(other._types) {}

void DailyEventPopupBarUI::onCloned(const platform::CloneMap& map) {
    progressBar = map.map(progressBar);
    progressText = map.map(progressText);
    chest = map.map(chest);
    popoverButton = map.map(popoverButton);
    rewardPopoverSpawn = map.map(rewardPopoverSpawn);
    rewardImage = map.map(rewardImage);
    rewardAmount = map.map(rewardAmount);
    remainingTimeText = map.map(remainingTimeText);
    targetImage = map.map(targetImage);
}

void DailyEventPopupBarUI::onEnable() {
    // This check also covers SetUIWithTempData, which uses the manager without testing it.
    if (!_dailyEventManager) return;
    StartCoroutine(RemainingTime());
    SetUIWithTempData();
}

void DailyEventPopupBarUI::onDisable() { PopoverParentShouldReset.raise(); }

// Writes the text before the first wait, so the time is there at once and not a second later. The
// loop has no end of its own and lasts as long as the coroutine that runs it.
platform::Routine DailyEventPopupBarUI::RemainingTime() {
    for (;;) {
        SetRemainingTimeText();
        co_yield std::make_shared<platform::WaitForSeconds>(1.0f);
    }
}

void DailyEventPopupBarUI::SetRemainingTimeText() {
    if (remainingTimeText && _dailyEventManager)
        remainingTimeText->text = DailyEventPopupTimeText(_dailyEventManager->DailyEventController().RemainingTime());
}

// Draws the bar from TempPlayerData, not from PlayerData, so it shows the controller's temporary
// step and progress. It may be called again at any time while a manager is set, since each part is
// overwritten and the button's listeners are replaced.
void DailyEventPopupBarUI::SetUIWithTempData() {
    const auto& controller = _dailyEventManager->DailyEventController();
    const auto& shown = controller.TempPlayerData;
    const auto& event = controller.CurrentEvent();
    // True when the shown step's gift holds at least two items. The step is checked against the
    // list before it is used as an index, so a negative step, or one past the last, simply gives
    // false.
    const bool several = [&] {
        const auto& steps = event.eventSteps;
        const int32_t step = shown.currentStep;
        return step >= 0 && step < static_cast<int32_t>(steps.size()) && steps[static_cast<size_t>(step)].gift &&
               steps[static_cast<size_t>(step)].gift->ConsumableItems.size() >= 2;
    }();
    DailyEventShowStepReward(event, shown.currentStep, {rewardImage, rewardAmount, chest});
    // Two gifts or more: the chest's button shows them in the popover.
    if (popoverButton) {
        popoverButton->setActive(several);
        if (auto* button = popoverButton->getComponent<platform::Button>()) {
            // Without this, each enabling would add one more listener and a single tap would call
            // ToggleChest several times. It also leaves the button without an action when the step
            // has one gift or none.
            button->onClick.RemoveAllListeners();
            // The listener holds a checked reference, so a tap that comes after the bar is gone
            // does nothing.
            const platform::Ref<DailyEventPopupBarUI> self(this);
            if (several)
                button->onClick.AddListener([self] {
                    if (self) self->ToggleChest(true);
                });
        }
    }
    if (targetImage && _types)
        if (const auto type = _types->GetEventObjectAsString(event.eventTypeString))
            targetImage->sprite = platform::Sprite{type->EventIcon};
    const auto& steps = event.eventSteps;
    // With no such step there is no target to measure against, so the slider, its text and
    // _capacity keep their former values.
    if (shown.currentStep < 0 || shown.currentStep >= static_cast<int32_t>(steps.size())) return;
    _capacity = steps[static_cast<size_t>(shown.currentStep)].targetAmount;
    // Progress beyond the target is cut to it. With a target of 20, progress 5 gives a slider at
    // 0.25 and the text 5/20, while progress 25 gives 1.0 and 20/20. A target of zero shows an
    // empty slider and avoids the division.
    const int32_t value = std::min(shown.currentProgress, _capacity);
    if (progressBar) progressBar->setValue(_capacity > 0 ? static_cast<float>(value) / _capacity : 0.0f);
    if (progressText) progressText->text = std::to_string(value) + "/" + std::to_string(_capacity);
}

void DailyEventPopupBarUI::ToggleChest(bool toggle) {
    if (_dailyEventManager)
        DailyEventToggleChest(*this, transform(), _dailyEventManager->DailyEventController(), rewardPopoverSpawn,
                              toggle);
}

void DailyEventCompletedPopupUI::onCloned(const platform::CloneMap& map) { headerText = map.map(headerText); }

void DailyEventChestPopover::onCloned(const platform::CloneMap& map) {
    rewardGroup = map.map(rewardGroup);
    backGround = map.map(backGround);
    for (auto& group : rewardGroups) group = map.map(group);
    for (auto& image : rewardImages) image = map.map(image);
    for (auto& text : rewardTexts) text = map.map(text);
    closePopoverButton = map.map(closePopoverButton);
    // The popover is built inactive, so this subscription is what lets the open signal reach a
    // clone and switch it on.
    Listen();
}

// Closes the target popup and then opens level play. The kill signal goes out before the close is
// requested. If the popup stack is gone or no name was set, the tap does nothing at all.
void DailyEventTargetPlayButtonListener::OnClickListener() {
    const auto stack = popupManager.lock();
    if (!stack || popupName.empty()) return;
    if (signalBus) signalBus->TryFire(signals::ISequenceKillTrigger::OnSequenceKillTriggered{});
    // The level-play popup opens once the close has finished; this button goes with its popup, so
    // the wait runs on the stack's own runner.
    const auto closing = stack->ClosePopup(popupName);
    auto* runner = stack->Runner();
    // With no closing routine to wait for, or no runner to wait on, level play is opened at once,
    // so the tap still has its effect.
    if (!closing || !runner) {
        if (levelPlayOpener) levelPlayOpener->TryOpenLevelPlay();
        return;
    }
    // The coroutine and the opener are passed as parameters and not captured: a coroutine keeps
    // its parameters in its own frame, whereas captures would live in this lambda object, which is
    // gone once OnClickListener returns and the wait is still running.
    auto afterClose = [](std::shared_ptr<platform::Coroutine> close,
                         std::shared_ptr<systems::levels::ILevelPlayOpener> opener) -> platform::Routine {
        co_yield close;
        if (opener) opener->TryOpenLevelPlay();
    };
    runner->TryStartCoroutine(afterClose(closing, levelPlayOpener));
}

void DailyEventPopupUI::onEnable() {
    if (!manager) return;
    const auto& controller = manager->DailyEventController();
    if (const auto type = controller.CurrentEventType(); type && headerText)
        headerText->text = DailyText(type->TitleLocalization);
}

// Raises the parent event before the show event, so a listener has this popup's transform as the
// parent by the time the gifts arrive. The parent is set for either value of toggle; the gifts are
// sent only when it is true.
void DailyEventPopupUI::ToggleChestWithGivenGifts(bool toggle, std::shared_ptr<const data::ConsumableData> gifts,
                                                  platform::Vector3 at) {
    PopoverParentShouldSet.raise(transform());
    if (toggle) PopoverShouldShow.raise(std::move(gifts), at);
}

// Closing needs a live stack and a name, but the chest signal is sent regardless of them. On the
// steps popup that signal makes the chest popover run ClosePopover, so it is not left open from
// the last visit.
void DailyEventStepsCloseButtonListener::OnClickListener() {
    if (const auto stack = popupManager.lock(); stack && !popupName.empty()) stack->ClosePopup(popupName);
    if (signalBus) signalBus->TryFire(signals::IDailyEventOpenChestPopoverEvent::DailyEventPopupoverClose{});
}

void DailyEventLockPopover::onCloned(const platform::CloneMap& map) {
    background = map.map(background);
    description = map.map(description);
}

// The background stands for the whole popover; without one it reads as hidden.
bool DailyEventLockPopover::IsShown() const { return background && background->gameObject().activeSelf(); }

// A call while the popover is showing is ignored, so repeated taps neither move it nor restart its
// fade. Otherwise it is placed, switched on fully transparent, and its clock set to zero, from
// where update fades it in.
void DailyEventLockPopover::ShowPopover(platform::Vector3 position) {
    if (IsShown()) return;
    gameObject().transform().setPosition(position);
    if (background) background->gameObject().setActive(true);
    if (description) description->gameObject().setActive(true);
    elapsed_ = 0.0f;
    SetAlpha(0.0f);
}

void DailyEventLockPopover::HidePopover() {
    // A negative clock means that nothing is playing; Tick and update both test for it.
    elapsed_ = -1.0f;
    if (background) background->gameObject().setActive(false);
    if (description) description->gameObject().setActive(false);
}

// Changes only the alpha and keeps each graphic's own colour. The casts bring the image and the
// text to one common type so that a single loop can take both; either may be missing.
void DailyEventLockPopover::SetAlpha(float alpha) {
    for (platform::Graphic* graphic :
         {static_cast<platform::Graphic*>(background.get()), static_cast<platform::Graphic*>(description.get())}) {
        if (!graphic) continue;
        auto colour = graphic->color();
        colour.a = alpha;
        graphic->setColor(colour);
    }
}

// A touch or a held left mouse button hides the popover at once, and the clock does not advance in
// such a frame. In other frames the clock moves by the frame's time, provided there is a main
// loop.
void DailyEventLockPopover::update() {
    if (platform::Input::touchCount() > 0 || platform::Input::getMouseButton(0)) {
        if (IsShown()) HidePopover();
        return;
    }
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    if (elapsed_ >= 0.0f && loop) Tick(loop->time().deltaTime());
}

void DailyEventLockPopover::Tick(float seconds) {
    if (elapsed_ < 0.0f) return;
    elapsed_ += seconds;
    // The clock runs through fade in, hold and fade out. If the fades took 0.5 seconds each and
    // the hold 1, fading out would start at 1.5, and at 1.75 the alpha would be 1 - 0.25 / 0.5 =
    // 0.5. The end is tested first, so one long frame can go straight to hidden.
    const float outStart = fadeInDuration + HoldDuration;
    if (elapsed_ >= outStart + fadeOutDuration) {
        SetAlpha(0.0f);
        HidePopover();
    } else if (elapsed_ < fadeInDuration) {
        // Division by zero can't happen here: the clock is not negative and is below
        // fadeInDuration, so that duration is above zero.
        SetAlpha(elapsed_ / fadeInDuration);
    } else if (elapsed_ < outStart) {
        SetAlpha(1.0f);
    } else {
        SetAlpha(fadeOutDuration > 0.0f ? 1.0f - (elapsed_ - outStart) / fadeOutDuration : 0.0f);
    }
}

void DailyEventChestCloseButtonListener::OnClickListener() {
    if (popover) popover->ClosePopover();
}

void DailyEventChestCloseButtonListener::onCloned(const platform::CloneMap& map) { popover = map.map(popover); }

// The names are fixed, so this listener fits only a button on the steps popup: it closes that one
// and opens the target popup after it.
void DailyEventInfoButtonListener::OnClickListener() {
    if (const auto stack = popupManager.lock())
        stack->CloseThenOpenPopup(DailyEventPopupNames::Steps, DailyEventPopupNames::Target, true);
}

// Unlike the other two popups, this one reads its title once on waking and not on every enabling.
void DailyEventCompletedPopupUI::awake() {
    if (!manager || !headerText) return;
    if (const auto type = manager->DailyEventController().CurrentEventType())
        headerText->text = DailyText(type->TitleLocalization);
}

void DailyEventChestPopover::Construct(std::shared_ptr<platform::SignalBus> signalBus) {
    _signalBus = std::move(signalBus);
    // Subscribes right away only for a popover that is already in a scene. One built on detached
    // content stays silent, so a template does not answer signals meant for its clones; those
    // subscribe from onCloned.
    if (gameObject().scene()) Listen();
}

void DailyEventChestPopover::Listen() {
    // Both subscriptions are made together, so testing the first is enough to keep a second call
    // from subscribing twice.
    if (!_signalBus || open_.active()) return;
    using Open = signals::IDailyEventOpenChestPopoverEvent::DailyEventOpenChestPopoverEvent;
    // The handlers hold a bare pointer to this popover, which is why onDestroy has to end both
    // subscriptions. An open signal without gifts is ignored.
    open_ = _signalBus->Subscribe<Open>([this](const Open& open) {
        if (open.Gifts) ShowPopover(*open.Gifts);
    });
    close_ = _signalBus->Subscribe<signals::IDailyEventOpenChestPopoverEvent::DailyEventPopupoverClose>(
        [this] { ClosePopover(); });
}

// Fills one slot per gift, in order, and starts the fade from transparent. Gifts beyond the number
// of slots are logged and dropped: five gifts for three slots show the first three. The items
// themselves must not be null.
void DailyEventChestPopover::ShowPopover(const data::ConsumableData& gifts) {
    // The object is inactive until now; it has to be switched on for update to run the fade.
    gameObject().setActive(true);
    if (rewardGroup) rewardGroup->setActive(true);
    if (backGround) backGround->gameObject().setActive(true);
    const size_t shown = std::min(gifts.ConsumableItems.size(), rewardGroups.size());
    if (shown < gifts.ConsumableItems.size())
        platform::Log::error("DailyEventChestPopover | " + std::to_string(gifts.ConsumableItems.size()) +
                             " gifts for " + std::to_string(rewardGroups.size()) + " slots: the first " +
                             std::to_string(shown) + " are shown.");
    for (size_t slot = 0; slot < shown; ++slot) {
        const auto& item = gifts.ConsumableItems[slot];
        if (rewardGroups[slot]) rewardGroups[slot]->setActive(true);
        if (slot < rewardImages.size() && rewardImages[slot])
            rewardImages[slot]->sprite = platform::Sprite{economy::flights::FlightSpriteOf(
                economy::flights::KindOfConsumable(item->name(), item->isUnlimited()))};
        // An unlimited gift counts seconds.
        if (slot < rewardTexts.size() && rewardTexts[slot])
            rewardTexts[slot]->text = item->isUnlimited()
                                          ? ui::timers::TimerFormatter::GetFormattedTimeForReward(item->amount())
                                          : std::to_string(item->amount());
    }
    // Must be set before SetAlpha, which fades only this many slots.
    shownSlots_ = shown;
    elapsed_ = 0.0f;
    SetAlpha(0.0f);
    if (closePopoverButton) closePopoverButton->setActive(true);
}

// Fades the background and the slots in use, keeping their colours. The close button is not part
// of the fade and is fully visible from the start.
void DailyEventChestPopover::SetAlpha(float alpha) {
    const auto fade = [alpha](platform::Graphic* graphic) {
        if (!graphic) return;
        auto colour = graphic->color();
        colour.a = alpha;
        graphic->setColor(colour);
    };
    fade(backGround.get());
    for (size_t slot = 0; slot < shownSlots_; ++slot) {
        if (slot < rewardImages.size()) fade(rewardImages[slot].get());
        if (slot < rewardTexts.size()) fade(rewardTexts[slot].get());
    }
}

void DailyEventChestPopover::update() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    if (IsAnimating() && loop) Tick(loop->time().deltaTime());
}

// Moves the fade on by the given seconds: up during fadeInDuration, full during idleDuration, down
// during fadeOutDuration. With 0.5, 2 and 0.5, for instance, a clock of 2.75 gives an alpha of
// 0.5, and at 3 the popover ends. A fade of zero length is skipped without dividing by it.
void DailyEventChestPopover::Tick(float seconds) {
    if (!IsAnimating()) return;
    elapsed_ += seconds;
    const float outStart = fadeInDuration + idleDuration;
    if (elapsed_ >= outStart + fadeOutDuration) {
        // The popover has run out by itself: its parts are hidden and the clock stops, but the
        // object stays active. Only ClosePopover switches the object off; the next ShowPopover
        // works from either state.
        elapsed_ = -1.0f;
        SetAlpha(0.0f);
        HideRewards();
        return;
    }
    if (elapsed_ < fadeInDuration)
        SetAlpha(fadeInDuration > 0.0f ? elapsed_ / fadeInDuration : 1.0f);
    else if (elapsed_ < outStart)
        SetAlpha(1.0f);
    else
        SetAlpha(fadeOutDuration > 0.0f ? 1.0f - (elapsed_ - outStart) / fadeOutDuration : 0.0f);
}

// Ends the popover at once, without fading out. Resetting the clock matters because a later
// activation would otherwise go on with the old fade.
void DailyEventChestPopover::ClosePopover() {
    gameObject().setActive(false);
    elapsed_ = -1.0f;
    HideRewards();
}

// Switches off every slot, not just those in use, so the next opening starts from an empty
// popover. The steps popup's maker also calls it to bring the new parts into their closed state.
void DailyEventChestPopover::HideRewards() {
    if (backGround) backGround->gameObject().setActive(false);
    if (rewardGroup) rewardGroup->setActive(false);
    for (auto& group : rewardGroups)
        if (group) group->setActive(false);
    if (closePopoverButton) closePopoverButton->setActive(false);
}

void DailyEventChestPopover::onDestroy() {
    open_.unsubscribe();
    close_.unsubscribe();
}

// Lays out the popup that presents the event: picture, title, description, big prize, and the Play
// and Close buttons. The empty labels and pictures are filled by DailyEventTargetPopupUI when it
// is enabled.
std::shared_ptr<ui::popups::Popup> MakeDailyEventTargetPopup(const DailyEventPopupServices& services) {
    auto content = DailyPanelContent(DailyEventPopupNames::Target, {560.0f, 480.0f});
    auto& ui = content->addComponent<DailyEventTargetPopupUI>();
    ui.manager = services.manager;
    // The type's picture behind the texts.
    GameObject& backdrop = ui::ScreenPart(*content, "TargetPopupBackground", {0.0f, 40.0f}, {520.0f, 300.0f});
    ui.eventConceptBackgroundImage = &backdrop.addComponent<platform::Image>();
    // The picture is decoration and must not take taps.
    ui.eventConceptBackgroundImage->raycastTarget = false;
    // Faint, so the texts over it stay readable.
    ui.eventConceptBackgroundImage->setColor(platform::Color{1.0f, 1.0f, 1.0f, 0.2f});
    ui.headerText = &DailyLabel(*content, "Title", {0.0f, 190.0f}, {500.0f, 50.0f}, "", 34.0f);
    ui.descriptionText = &DailyLabel(*content, "Description", {0.0f, 110.0f}, {500.0f, 90.0f}, "", 24.0f);
    GameObject& prize = ui::ScreenPart(*content, "BigPrize", {0.0f, 0.0f}, {100.0f, 100.0f});
    prize.addComponent<platform::Image>();
    ui.bigPrizeImage = &prize;
    ui.bigPrizeCountText = &DailyLabel(*content, "BigPrizeCount", {0.0f, -70.0f}, {200.0f, 40.0f}, "", 28.0f);
    // Made before the buttons because their listeners need its name; the buttons still go into the
    // same content afterwards.
    auto popup = ui::popups::PopupFrom(DailyEventPopupNames::Target, content);
    GameObject& play = DailyButtonPart(*content, "Play", {-110.0f, -170.0f}, DailyButton, DailyText("Button_Play"));
    auto& playListener = play.addComponent<DailyEventTargetPlayButtonListener>();
    playListener.popupName = popup->name();
    playListener.popupManager = services.popups;
    playListener.levelPlayOpener = services.levelPlayOpener;
    playListener.signalBus = services.signalBus;
    DailyCloseOn(DailyButtonPart(*content, "Close", {110.0f, -170.0f}, DailyCloseButton, DailyText("Button_Close")),
                 popup, services, false);
    ui::popups::CrossTheCloses(*content);
    return popup;
}

// The steps popup's bar under the title: the event's picture, the slider with its count, the
// step's reward (or the chest and its button) and the time left.
void AddDailyEventPopupBar(GameObject& content, const DailyEventPopupServices& services) {
    GameObject& strip = ui::ScreenPart(content, "DailyEventPopupBar", {0.0f, 225.0f}, {500.0f, 60.0f});
    auto& bar = strip.addComponent<DailyEventPopupBarUI>();
    // Without a container the bar gets no type holder, and its target picture is then left without
    // a sprite.
    bar.Construct(services.manager,
                  services.container ? services.container->tryResolve<DailyEventTypesPlaceHolder>() : nullptr);
    GameObject& icon = ui::ScreenPart(strip, "TargetImage", {-215.0f, 0.0f}, {50.0f, 50.0f});
    bar.targetImage = &icon.addComponent<platform::Image>();
    GameObject& track = ui::ScreenPart(strip, "Slider", {-70.0f, 8.0f}, {200.0f, 24.0f});
    track.addComponent<platform::Image>().setColor(DailyRowLocked);
    GameObject& fill = ui::AnchoredScreenPart(track, "Fill", {0.0f, 0.0f}, {1.0f, 1.0f});
    fill.addComponent<platform::Image>().setColor(DailyRowCurrent);
    auto& slider = track.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    bar.progressBar = &slider;
    // Added to the track after the fill, so the count is drawn over it.
    bar.progressText = &DailyLabel(track, "Progress", {0.0f, 0.0f}, {200.0f, 24.0f}, "", 20.0f);
    bar.remainingTimeText = &DailyLabel(strip, "RemainingTime", {-70.0f, -20.0f}, {200.0f, 24.0f}, "", 20.0f);
    GameObject& reward = ui::ScreenPart(strip, "RewardImage", {90.0f, 6.0f}, {44.0f, 44.0f});
    bar.rewardImage = &reward.addComponent<platform::Image>();
    bar.rewardAmount = &DailyLabel(reward, "RewardAmount", {0.0f, -26.0f}, {80.0f, 22.0f}, "", 18.0f);
    GameObject& chest = ui::ScreenPart(strip, "Chest", {90.0f, 6.0f}, {44.0f, 44.0f});
    chest.addComponent<platform::Image>().sprite = platform::Sprite{"DailyEventChest"};
    // The chest, the single reward and the button share one spot. The chest and the button start
    // hidden, and SetUIWithTempData decides what is shown for the current step.
    chest.setActive(false);
    bar.chest = &chest;
    GameObject& open = ui::ScreenPart(strip, "PopoverButton", {90.0f, 6.0f}, {48.0f, 48.0f});
    // Fully transparent: the picture only gives the button an area, slightly larger than the chest
    // beneath it.
    open.addComponent<platform::Image>().setColor(platform::Color{1.0f, 1.0f, 1.0f, 0.0f});
    open.addComponent<platform::Button>();
    open.setActive(false);
    bar.popoverButton = &open;
    bar.rewardPopoverSpawn = &ui::ScreenPart(strip, "RewardPopoverSpawn", {90.0f, -40.0f}, {10.0f, 10.0f}).transform();
}

// A row's parts over one another, backgrounds first: the plain, the green of a completed step
// and the big prize's; the in-progress glow; the completed mark; the lock with its shake; the
// number with its tick and badge; the reward or the chest; the current step's sparkle.
DailyEventStageView& AddDailyEventStageRow(GameObject& list, float height) {
    auto& row = ui::AnchoredScreenPart(list, "StageRow", {0.0f, 1.0f}, {1.0f, 1.0f});
    // The anchors span the list's width along its top edge, so a width of zero here means exactly
    // as wide as the list, while the height is taken as given.
    row.getComponent<platform::RectTransform>()->sizeDelta = {0.0f, height};
    auto& view = row.addComponent<DailyEventStageView>();
    view.cellIdentifier = "StageRow";
    const platform::Vector2 full{460.0f, height - 4.0f};
    const auto painted = [](GameObject& parent, const char* name, platform::Vector2 at, platform::Vector2 size,
                            Color colour) {
        GameObject& part = ui::ScreenPart(parent, name, at, size);
        auto& image = part.addComponent<platform::Image>();
        image.setColor(colour);
        // These pictures cover much of the row, so they must let taps through to the lock and
        // chest buttons and to the list.
        image.raycastTarget = false;
        return &part;
    };
    view.normalBackground = painted(row, "NormalBackground", {0.0f, 0.0f}, full, DailyRowLocked);
    view.normalBackgroundGreen = painted(row, "NormalBackgroundGreen", {0.0f, 0.0f}, full, DailyRowDone);
    view.bigPrizeBackground = painted(row, "BigPrizeBackground", {0.0f, 0.0f}, full, DailyRowBigPrize);
    view.inProgressStep = painted(row, "InProgressStep", {0.0f, 0.0f}, full, DailyRowCurrent);
    view.completedStep = painted(row, "CompletedStep", {-222.0f, 0.0f}, {10.0f, height - 4.0f}, DailyRowDoneMark);
    GameObject& lock = ui::ScreenPart(row, "LockStep", {-200.0f, 0.0f}, {40.0f, height - 6.0f});
    view.lockStep = &lock;
    GameObject& lockButton = ui::ScreenPart(lock, "LockButton", {0.0f, 0.0f}, {40.0f, height - 6.0f});
    lockButton.addComponent<platform::Image>().setColor(DailyRowLockIcon);
    view.lockButton = &lockButton.addComponent<platform::Button>();
    // The lock button shows its padlock, a picture rather than a bare white square.
    view.texLock = painted(lockButton, "TexLock", {0.0f, 0.0f}, {24.0f, 24.0f}, Color::white());
    view.texLock->getComponent<platform::Image>()->sprite = platform::Sprite{"RoomPadlock"};
    auto& player = lockButton.addComponent<platform::Animation>();
    constexpr float shakeSeconds = 0.4f;
    auto shake = std::make_shared<platform::AnimationClip>(DailyEventStageView::ClickTrigger, shakeSeconds,
                                                           platform::WrapMode::Once);
    // Swings the lock about its z axis with a fading swing. Over the clip the sine passes through
    // 6 Pi, which is three full swings, while 1 - k shrinks them from 10 degrees to zero. At one
    // twelfth of the clip the angle is 10 * 1 * 11 / 12, about 9.2 degrees; at the end it is zero,
    // so the lock comes to rest upright.
    shake->sampler = [](GameObject* target, float t) {
        if (!target) return;
        constexpr float Pi = 3.14159265f;
        const float k = std::clamp(t / shakeSeconds, 0.0f, 1.0f);
        target->transform().setLocalEulerAngles({0.0f, 0.0f, 10.0f * std::sin(k * 6.0f * Pi) * (1.0f - k)});
    };
    player.addClip(shake, shake->name);
    auto& animator = lockButton.addComponent<platform::Animator>();
    // The trigger and the clip are tied by name: firing ClickTrigger on the animator plays the
    // shake added to the player above.
    animator.addTrigger(DailyEventStageView::ClickTrigger, shake->name);
    view.lockAnimator = &animator;
    view.step = &DailyLabel(row, "StepNumber", {-120.0f, 0.0f}, {80.0f, height - 6.0f}, "", 24.0f);
    // The tick, the big prize's badge and the current step's sparkle are pictures of their own.
    const auto pictured = [&](const char* name, platform::Vector2 at, platform::Vector2 size, const char* sprite) {
        // White leaves the sprite's own colours unchanged.
        GameObject* part = painted(row, name, at, size, Color::white());
        auto& image = *part->getComponent<platform::Image>();
        image.sprite = platform::Sprite{sprite};
        image.preserveAspect = true;
        return part;
    };
    view.texTick = pictured("TexTick", {-70.0f, 0.0f}, {22.0f, 22.0f}, "DailyEventStepTick");
    view.bigPrizeBadge = pictured("BigPrizeBadge", {-160.0f, 0.0f}, {26.0f, 26.0f}, "DailyEventBigPrizeBadge");
    GameObject& reward = ui::ScreenPart(row, "RewardParents", {110.0f, 0.0f}, {160.0f, height - 6.0f});
    view.rewardParents = &reward;
    GameObject& picture = ui::ScreenPart(reward, "RewardSprite", {-30.0f, 0.0f}, {36.0f, 36.0f});
    view.rewardSprite = &picture.addComponent<platform::Image>();
    view.rewardAmount = &DailyLabel(reward, "RewardAmount", {40.0f, 0.0f}, {90.0f, height - 6.0f}, "", 24.0f);
    GameObject& chest = ui::ScreenPart(row, "Chest", {80.0f, 0.0f}, {36.0f, 36.0f});
    chest.addComponent<platform::Image>().sprite = platform::Sprite{DailyEventChestSprite};
    view.chest = &chest;
    // A child of the chest, so it appears and disappears with it and needs no switching of its
    // own, unlike the button in the popup's bar.
    GameObject& open = ui::ScreenPart(chest, "PopoverButton", {0.0f, 0.0f}, {44.0f, 44.0f});
    open.addComponent<platform::Image>().setColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
    view.popoverButton = &open.addComponent<platform::Button>();
    view.rewardPopoverSpawn = &ui::ScreenPart(chest, "RewardPopoverSpawn", {0.0f, 40.0f}, {10.0f, 10.0f}).transform();
    view.currentStepParticle = pictured("CurrentStepParticle", {205.0f, 0.0f}, {24.0f, 24.0f}, "DailyEventStepSparkle");
    view.animationTextPosition = &row.transform();
    const auto look = [](const char* name, Color colour) {
        auto material = std::make_shared<platform::Material>("UI/TextOutline", name);
        material->color = colour;
        return material;
    };
    view.normalTextMaterial = look("DailyEventStepText_Normal", ui::palette::Ink);
    view.normalTextRewardMaterial = look("DailyEventRewardText_Normal", ui::palette::Ink);
    view.completedTextMaterial = look("DailyEventStepText_Completed", DailyRowDoneText);
    view.lockTextMaterial = look("DailyEventStepText_Locked", DailyRowLockIcon);
    view.bigPrizeTextMaterial = look("DailyEventRewardText_BigPrize", DailyRowBigPrizeText);
    // This row is only a template for the list's rows, so it stays hidden itself.
    row.setActive(false);
    return view;
}

// The list between the bar and the buttons: its viewport ends above Info and Close, and clips.
void AddDailyEventStageList(GameObject& content, const DailyEventPopupServices& services) {
    // Measured from the panel's centre, the list reaches from 185 down to -225. The bar above ends
    // at 195 and the buttons below begin at -238, so a change of height or position has only about
    // ten units to spare on either side.
    GameObject& list = ui::ScreenPart(content, DailyEventPanel::ObjectName, {0.0f, -20.0f}, {480.0f, 410.0f});
    auto& viewport = ui::AnchoredScreenPart(list, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    viewport.addComponent<platform::RectMask>();
    auto& inner = viewport.createChild("Content");
    auto& innerRect = ui::PlaceScreenPart(inner, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchored along the viewport's top edge with the pivot in the upper left corner, so the
    // content grows downwards as rows are added and the first row stays at the top.
    innerRect.anchorMin = {0.0f, 1.0f};
    innerRect.anchorMax = {1.0f, 1.0f};
    innerRect.pivot = {0.0f, 1.0f};
    auto& scroll = list.addComponent<platform::ScrollRect>();
    scroll.content = &innerRect;
    scroll.viewport = viewport.getComponent<platform::RectTransform>();
    auto& scroller = list.addComponent<platform::RecyclingScroller>();
    scroller.scrollRect = &scroll;
    auto& panel = list.addComponent<DailyEventPanel>();
    panel.Construct(services.dataModel, services.manager, services.signalBus, services.container);
    panel.theList = &scroller;
    panel.rowHeight = DailyRowHeight;
    panel.rowTemplate = &AddDailyEventStageRow(list, DailyRowHeight);
}

// Lays out the main popup: title, bar, stage list, chest popover and buttons. The popover is added
// after the bar and the list so that it is drawn over them.
std::shared_ptr<ui::popups::Popup> MakeDailyEventStepsPopup(const DailyEventPopupServices& services) {
    auto content = DailyPanelContent(DailyEventPopupNames::Steps, {560.0f, 640.0f});
    auto& ui = content->addComponent<DailyEventPopupUI>();
    ui.manager = services.manager;
    ui.dataModel = services.dataModel;
    ui.signalBus = services.signalBus;
    ui.headerText = &DailyLabel(*content, "Title", {0.0f, 280.0f}, {500.0f, 50.0f}, "", 34.0f);
    AddDailyEventPopupBar(*content, services);
    AddDailyEventStageList(*content, services);
    auto popup = ui::popups::PopupFrom(DailyEventPopupNames::Steps, content);
    GameObject& chest = ui::ScreenPart(*content, "ChestPopover", {0.0f, 0.0f}, {300.0f, 140.0f});
    auto& popover = chest.addComponent<DailyEventChestPopover>();
    // The content is still detached here, so this normally only stores the bus; see Listen for
    // when the subscription is made.
    popover.Construct(services.signalBus);
    GameObject& background = ui::ScreenPart(chest, "Background", {0.0f, 0.0f}, {300.0f, 140.0f});
    popover.backGround = &background.addComponent<platform::Image>();
    popover.backGround->setColor(DailyRowCurrent);
    GameObject& gifts = ui::ScreenPart(chest, "Rewards", {0.0f, 0.0f}, {300.0f, 120.0f});
    popover.rewardGroup = &gifts;
    // Each slot adds one entry to all three lists, which ShowPopover reads with the same index.
    // The slots are centred at -90, 0 and 90 and are 80 wide, so they stand 10 apart and fit in
    // the 300 wide background.
    for (int slot = 0; slot < DailyEventChestSlots; ++slot) {
        GameObject& group =
            ui::ScreenPart(gifts, "Gift" + std::to_string(slot), {-90.0f + 90.0f * slot, 10.0f}, {80.0f, 100.0f});
        popover.rewardGroups.emplace_back(&group);
        GameObject& picture = ui::ScreenPart(group, "Picture", {0.0f, 12.0f}, {56.0f, 56.0f});
        popover.rewardImages.emplace_back(&picture.addComponent<platform::Image>());
        popover.rewardTexts.emplace_back(&DailyLabel(group, "Amount", {0.0f, -34.0f}, {80.0f, 30.0f}, "", 22.0f));
        group.setActive(false);
    }
    GameObject& closeChest = ui::ScreenPart(chest, "ClosePopover", {130.0f, 55.0f}, {32.0f, 32.0f});
    closeChest.addComponent<platform::Image>().setColor(DailyCloseButton);
    closeChest.addComponent<platform::Button>();
    closeChest.addComponent<DailyEventChestCloseButtonListener>().popover = &popover;
    popover.closePopoverButton = &closeChest;
    // Needs the parts assigned above, as it goes through the popover's references; called earlier,
    // it would leave the later ones switched on.
    popover.HideRewards();
    chest.setActive(false);
    auto& info = DailyButtonPart(*content, "Info", {-110.0f, -270.0f}, DailyButton, DailyText("Button_Info"));
    info.addComponent<DailyEventInfoButtonListener>().popupManager = services.popups;
    // The last argument hands the bus to the close button, so that closing the steps popup closes
    // an open chest too.
    DailyCloseOn(DailyButtonPart(*content, "Close", {110.0f, -270.0f}, DailyCloseButton, DailyText("Button_Close")),
                 popup, services, true);
    ui::popups::CrossTheCloses(*content);
    return popup;
}

// Lays out the notice for a finished event. Its OK button is an ordinary close button in another
// colour, and only the title waits for the event type; the description is the same for every type.
std::shared_ptr<ui::popups::Popup> MakeDailyEventFinishedPopup(const DailyEventPopupServices& services) {
    auto content = DailyPanelContent(DailyEventPopupNames::Finished, {520.0f, 320.0f});
    auto& ui = content->addComponent<DailyEventCompletedPopupUI>();
    ui.manager = services.manager;
    ui.headerText = &DailyLabel(*content, "Title", {0.0f, 90.0f}, {480.0f, 50.0f}, "", 34.0f);
    DailyLabel(*content, "Description", {0.0f, 10.0f}, {480.0f, 60.0f}, DailyText("Description_DailyEvent_Finished"),
               24.0f);
    auto popup = ui::popups::PopupFrom(DailyEventPopupNames::Finished, content);
    DailyCloseOn(DailyButtonPart(*content, "OK", {0.0f, -100.0f}, DailyButton, DailyText("Button_OK")), popup, services,
                 false);
    return popup;
}

}  // namespace ombrix::features::liveevents
