/*
 * Turns clicks in the booster box into state machine steps, a buy popup, a gift or signals. The
 * box button and the tutorial select button both step a PowerUpUIStateContext, whose current state
 * decides what a click on the box button does. ShuffleButtonUI also owns a tutorial hand, made at
 * start and removed on the first click or with the button.
 */
#include "level_entry/power_up_buttons/BoosterBoxButtons.h"

#include "foundation/data/ConsumableData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/anim/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace ombrix::powerupuistatemachine {

void BoosterBoxButtonListener::start() {
    AbstractButtonListener::start();
    _context = gameObject().getComponent<PowerUpUIStateContext>();
    // The machine does not step by itself when it is made: its first look is taken here.
    if (auto* context = _context.get()) context->GetAndSetAvailableTransition();
}

void BoosterBoxButtonListener::OnClickListener() {
    auto* context = _context.get();
    if (!context) return;
    // The step comes before the state is read, so the popup opens by the state as of this click,
    // not one left from earlier.
    context->GetAndSetAvailableTransition();
    if (!dynamic_cast<PowerUpUIPlusState*>(context->CurrentState())) return;
    if (_popupManager && buyBoosterPopup) _popupManager->OpenPopup(buyBoosterPopup, true);
}

void BoosterBoxGiftButtonListener::OnClickListener() {
    if (!_playerData || !_playerData->consumableData()) return;
    data::ConsumableData gift;
    gift.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(itemName_, 1));
    _playerData->consumableData()->Add(gift);
}

void BoosterBoxTutorialSelectButtonListener::OnClickListener() {
    auto* context = powerUpUIStateContext.get();
    if (!context) return;
    // The flag must be set before the step, so that the transition check can already see it.
    context->isTutorialSelect = true;
    context->GetAndSetAvailableTransition();
}

void ShuffleButtonUI::start() {
    AbstractButtonListener::start();
    if (handTemplate) CreateHandForTutorial();
}

void ShuffleButtonUI::CreateHandForTutorial() {
    auto* scene = gameObject().scene();
    if (!handTemplate || !scene) return;
    // The hand is created without the button as its parent, so this class has to remove it itself.
    auto& hand = scene->instantiate(*handTemplate);
    if (auto* target = handIconTargetTransform.get()) hand.transform().setPosition(target->position());
    _hand = &hand;
    if (auto* animator = hand.getComponentInChildren<platform::Animator>(true)) animator->SetTrigger(TapTriggerName);
}

void ShuffleButtonUI::OnClickListener() {
    if (_signalBus) _signalBus->Fire(signals::OmbSignalForceSetTargetSlotRandomly{});
    DestroyHand();
}

void ShuffleButtonUI::DestroyHand() {
    auto* hand = _hand.get();
    if (!hand) return;
    if (auto* scene = hand->scene()) scene->destroy(*hand);
    // Clearing the reference makes a second call harmless, as when the button is destroyed after a
    // click.
    _hand = nullptr;
}

// Covers a button that goes away without ever being clicked.
void ShuffleButtonUI::onDestroy() { DestroyHand(); }

void ShuffleCancelButtonUI::OnClickListener() {
    if (_signalBus) _signalBus->Fire(signals::OmbSignalForceAbortBoosterUsage{});
}

}  // namespace ombrix::powerupuistatemachine
