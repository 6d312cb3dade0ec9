/*
 * Binds game signals to the dim, move and interactable operations of the modifier bases. Each
 * SubscribeToEvents runs from its base's awake and registers handlers through the modifier's own
 * ModifierSignals; a signal then calls straight into the base operation. The bus must be injected
 * before awake, because subscribing without one registers nothing and is not tried again here.
 * Handlers capture the modifier itself, so they rely on onDestroy clearing the subscriptions.
 */
#include "ui/statemodifiers/StateModifiers.h"

#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/BoosterSignals.h"

namespace ombrix::utilities::common::ui::statemodifiers {

namespace {

using Focus = ombrix::signals::IFocusOnTutorialBalls::Focus;
using ClearFocus = ombrix::signals::IFocusOnTutorialBalls::ClearFocus;
using Concept = ombrix::signals::IConceptEvents;
using CloseUI = ombrix::signals::ICloseGameplayObjects::CloseUI;
using BoosterSelected = ombrix::gameplay::match3::OmbSignalBoosterSelected;
using BoosterTargetSelected = ombrix::gameplay::match3::OmbSignalBoosterTargetSelected;
using BoosterUsageAborted = ombrix::gameplay::match3::OmbSignalBoosterUsageAborted;
using DarkenSettingsButton = ombrix::signals::IEnableButtonsEvent::DarkenSettingsButton;

// A booster's use: its start, and its two ends (a target chosen, or the use aborted).
void OnBoosterUse(ModifierSignals& signals, const std::function<void()>& started, const std::function<void()>& ended) {
    signals.On<BoosterSelected>(started);
    // Both endings share one handler, so whatever the start changed is undone whether the booster
    // was used or given up.
    signals.On<BoosterTargetSelected>(ended);
    signals.On<BoosterUsageAborted>(ended);
}

// The colour modifiers that dim during a tutorial focus.
template <class Modifier>
void DimOnFocus(Modifier& modifier, ModifierSignals& signals) {
    // The handlers keep a reference to the modifier, which holds because the subscriptions are
    // kept in that same modifier and are cleared when it is destroyed.
    signals.On<Focus>(std::function<void()>([&modifier] { modifier.OnChangeToDisabledColor(); }));
    signals.On<ClearFocus>(std::function<void()>([&modifier] { modifier.OnChangeToNormalColor(); }));
}

}  // namespace

void OnTutorialFocusChangeButtonState::SubscribeToEvents() {
    _signalBus.On<Focus>(std::function<void()>([this] { OnChangeToInteractableFalse(); }));
    // The flag is set to true outright; the value it had before the focus is not remembered.
    _signalBus.On<ClearFocus>(std::function<void()>([this] { OnChangeToInteractableTrue(); }));
}

void OnTutorialFocusChangeImageColor::SubscribeToEvents() { DimOnFocus(*this, _signalBus); }
void OnTutorialFocusChangeSpriteColor::SubscribeToEvents() { DimOnFocus(*this, _signalBus); }
void OnTutorialFocusChangeTextColor::SubscribeToEvents() { DimOnFocus(*this, _signalBus); }

void DecorationChangeLocalPosition::SubscribeToEvents() {
    _signalBus.On<Concept::QuestInspectStarted>(std::function<void()>([this] { MoveToNewPosition(); }));
    // The way back is conditional, unlike the way out, so the element can stay at its offset
    // position after an inspection.
    _signalBus.On<Concept::QuestInspectCompleted>(std::function<void()>([this] { CheckForTutorialAndMove(); }));
}

void DecorationChangeLocalPosition::CheckForTutorialAndMove() {
    // Asked anew at each completion: while the tutorial is unshown, or no tutorial data was
    // injected, the element stays where it is, and a later completion can still bring it back.
    if (_tutorialDataModel && _tutorialDataModel->HasShownGivenTutorial(kDecorationTutorial)) MoveToDefaultPosition();
}

void DecorationQuestInspectChangeLocalPosition::SubscribeToEvents() {
    _signalBus.On<Concept::QuestInspectStarted>(std::function<void()>([this] { MoveToNewPosition(); }));
    _signalBus.On<Concept::QuestInspectCompleted>(std::function<void()>([this] { MoveToDefaultPosition(); }));
    // Quest and decoration inspections drive the same two positions and are not counted, so the
    // first completion of either kind moves the element back.
    _signalBus.On<Concept::DecorationInspectStarted>(std::function<void()>([this] { MoveToNewPosition(); }));
    _signalBus.On<Concept::DecorationInspectCompleted>(std::function<void()>([this] { MoveToDefaultPosition(); }));
}

void DecorationTopBarChangeLocalPosition::SubscribeToEvents() {
    // The directions are reversed here: an inspection brings the element to its default position,
    // and the end of a decoration inspection sends it to the offset one. The end of a quest
    // inspection moves nothing.
    _signalBus.On<Concept::QuestInspectStarted>(std::function<void()>([this] { MoveToDefaultPosition(); }));
    _signalBus.On<Concept::DecorationInspectStarted>(std::function<void()>([this] { MoveToDefaultPosition(); }));
    _signalBus.On<Concept::DecorationInspectCompleted>(std::function<void()>([this] { MoveToNewPosition(); }));
}

void OnGameWinChangeLocalPosition::SubscribeToEvents() {
    // One way only: no signal subscribed here returns the element to its default.
    _signalBus.On<CloseUI>(std::function<void()>([this] { MoveToNewPosition(); }));
}

void OnBoosterSelectedChangeLocalPosition::SubscribeToEvents() {
    OnBoosterUse(
        _signalBus, [this] { MoveToNewPosition(); }, [this] { MoveToDefaultPosition(); });
}

void OnBoosterSelectedChangeImageColor::SubscribeToEvents() {
    // This handler needs the signal's booster type for its filter, so it takes the signal itself
    // instead of going through OnBoosterUse.
    _signalBus.On<BoosterSelected>(std::function<void(const BoosterSelected&)>(
        [this](const BoosterSelected& signal) { OnBoosterSelected(signal.boosterType); }));
    // Restoring needs no filter, as painting the normal colour on an image that was never dimmed
    // changes nothing.
    _signalBus.On<BoosterTargetSelected>(std::function<void()>([this] { OnChangeToNormalColor(); }));
    _signalBus.On<BoosterUsageAborted>(std::function<void()>([this] { OnChangeToNormalColor(); }));
}

void OnBoosterSelectedChangeImageColor::OnBoosterSelected(int selectedBoosterType) {
    // With boosterType 2, selecting 1 dims the image and selecting 2 leaves its colour untouched.
    // With -1 every selection dims it, even one that itself carries -1, which the inequality alone
    // would let through.
    if (boosterType == -1 || boosterType != selectedBoosterType) OnChangeToDisabledColor();
}

void OnBoosterSelectedChangeSpriteColor::SubscribeToEvents() {
    OnBoosterUse(
        _signalBus, [this] { OnChangeToDisabledColor(); }, [this] { OnChangeToNormalColor(); });
}

void OnBoosterSelectedChangeButtonState::SubscribeToEvents() {
    OnBoosterUse(
        _signalBus, [this] { OnChangeToInteractableFalse(); }, [this] { OnChangeToInteractableTrue(); });
}

void OnSettingsButtonDarkenChangeImageColor::SubscribeToEvents() {
    // One signal carries both directions, so its flag picks the colour.
    _signalBus.On<DarkenSettingsButton>(std::function<void(const DarkenSettingsButton&)>(
        [this](const DarkenSettingsButton& signal) { OnDarkenSettingsButton(signal.darken); }));
}

void OnSettingsButtonDarkenChangeImageColor::OnDarkenSettingsButton(bool darken) {
    if (darken)
        OnChangeToDisabledColor();
    else
        OnChangeToNormalColor();
}

}  // namespace ombrix::utilities::common::ui::statemodifiers
