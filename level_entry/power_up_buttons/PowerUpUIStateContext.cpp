/*
 * Builds the transition tables of the two button machines and connects the events that step them.
 * The base's awake runs Initialize, where the states are made first and the rows between them
 * added after; only then does Default become current. From there an inventory change, a signal or
 * a timer report asks for one evaluation, and the state entered changes the badges and, for
 * Selected, the active flag that later conditions read. The conditions hold raw pointers to the
 * type and to the machine, so both must outlive the table.
 */
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"

#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/render/Graphic.h"

namespace ombrix::powerupuistatemachine {

void PowerUpUIStateContext::Initialize() {
    auto* type = PowerUpType();
    if (type)
        unlimitedControl_ = type->CheckUnlimitedToOther.connect([this](bool status) { UnlimitedControl(status); });
    defaultState = MakeState<PowerUpUIDefaultState>();
    selectedState = MakeState<MenuPlayPowerUpUISelectedState>(selectedBackground, tickBadge, type, _menuPlayPowerUps);
    _unlimitedState = MakeState<PowerUpUIUnlimitedState>(selectedBackground, unlimitedBadge, unlimitedTimerText, button,
                                                         type, _menuPlayPowerUps);
    countState = MakeState<PowerUpUICountState>(countBadge);
    plusState = MakeState<PowerUpUIPlusState>(plusBadge);
    _lockState = MakeState<PowerUpUILockedState>(boosterImageObject, lockBadge, button);

    // Without a type all four read false, so the only row open from Default is the one to Plus.
    const auto locked = [type] { return type && type->IsBoosterLocked(); };
    const auto unlimited = [type] { return type && type->IsHaveUnlimitedBooster(); };
    const auto owned = [type] { return type && type->IsHaveConsumableBooster(); };
    const auto active = [type] { return type && type->IsActive(); };
    // The order decides when several hold: at level 1 with open level 2, running unlimited time
    // still gives the lock, and at level 2 unlimited time wins over an owned count of 3. No row
    // leaves the lock, so only UnlimitedControl's reset to Default takes the machine out of it.
    AddTransition(defaultState, _lockState, locked);
    AddTransition(defaultState, _unlimitedState, unlimited);
    AddTransition(defaultState, countState, owned);
    AddTransition(defaultState, plusState, [owned] { return !owned(); });
    // Reads the stored flag, not the live count; CheckConsumableDataChanged and UnlimitedControl
    // refresh it just before they evaluate.
    AddTransition(plusState, countState, [this] { return isHasConsumable; });
    // The toggle of a tap: an inventory change does not choose or un-choose.
    AddTransition(countState, selectedState, [this, active] { return !InInventoryEvaluation() && !active(); });
    // Entering Selected sets the active flag and leaving clears it, so each tap's evaluation finds
    // the opposite row open: Count to Selected, then Selected to Count.
    AddTransition(selectedState, countState, [this, active] { return !InInventoryEvaluation() && active(); });
    AddTransition(_unlimitedState, countState, [this, unlimited] { return isHasConsumable && !unlimited(); });
    AddTransition(_unlimitedState, plusState, [this, unlimited] { return !isHasConsumable && !unlimited(); });
}

// The reset runs the old state's OnExit, which for Selected or Unlimited also takes the power-up
// out of the chosen list. With status true and no lock, Unlimited goes through Default to Count in
// this one call.
void PowerUpUIStateContext::UnlimitedControl(bool status) {
    isHasConsumable = status;
    SetCurrentState(defaultState);
    GetAndSetAvailableTransition();
}

void PowerUpUIStateContext::onDestroy() {
    ConsumableUIStateContextAbstract::onDestroy();
    unlimitedControl_.disconnect();
}

// The states copy these references when awake makes them, so the mapping has to come before that
// for the copy to switch its own elements.
void PowerUpUIStateContext::onCloned(const platform::CloneMap& map) {
    ConsumableUIStateContextAbstract::onCloned(map);
    unlimitedBadge = map.map(unlimitedBadge);
    unlimitedTimerText = map.map(unlimitedTimerText);
}

void BoosterUIStateContext::Initialize() {
    namespace m3 = gameplay::match3;
    // The signals only say when to look again; the conditions read the type afresh. Without a bus
    // the machine still steps at awake and on inventory changes.
    if (_signalBus) {
        subscriptions_.push_back(_signalBus->Subscribe<m3::OmbSignalBoosterSelected>([this] { OnBoosterSelected(); }));
        subscriptions_.push_back(
            _signalBus->Subscribe<signals::OmbSignalBoosterDisabled>([this] { OnBoosterDisabled(); }));
        subscriptions_.push_back(
            _signalBus->Subscribe<m3::OmbSignalBoosterUsageAborted>([this] { OnBoosterDeselected(); }));
        subscriptions_.push_back(
            _signalBus->Subscribe<m3::OmbSignalBoosterUsageCompleted>([this] { OnBoosterDeselected(); }));
    }
    auto* type = PowerUpType();
    defaultState = MakeState<PowerUpUIDefaultState>();
    selectedState = MakeState<BoosterUISelectedState>(selectedBackground, tickBadge, type);
    countState = MakeState<PowerUpUICountState>(countBadge);
    plusState = MakeState<PowerUpUIPlusState>(plusBadge);
    freeState = MakeState<PowerUpUIFreeState>(freeBadge);
    lockState = MakeState<PowerUpUILockState>(boosterImageObject, lockBadge, button);
    _disabledState = MakeState<PowerUpUIDisabledState>(imagesToDarken);

    const auto locked = [type] { return type && type->IsBoosterLocked(); };
    const auto tutorial = [type] { return type && type->IsTutorialActive(); };
    const auto owned = [type] { return type && type->IsHaveConsumableBooster(); };
    const auto active = [type] { return type && type->IsActive(); };
    const auto disabled = [type] { return type && type->IsDisabled(); };
    AddTransition(defaultState, lockState, locked);
    // Tested before the owned count, so a tutorial with 0 owned shows Free and not Plus.
    AddTransition(defaultState, freeState, tutorial);
    AddTransition(defaultState, countState, owned);
    AddTransition(defaultState, plusState, [owned] { return !owned(); });
    AddTransition(plusState, countState, owned);
    AddTransition(countState, selectedState, active);
    // Using up the last booster ends in Plus: active is false and the count went from 1 to 0.
    // Selected has no row to Disabled; it passes through Count or Plus first.
    AddTransition(selectedState, countState, [=] { return !active() && owned(); });
    AddTransition(selectedState, plusState, [=] { return !active() && !owned(); });
    AddTransition(countState, _disabledState, disabled);
    AddTransition(_disabledState, countState, [=] { return !disabled() && owned(); });
    AddTransition(plusState, _disabledState, disabled);
    AddTransition(_disabledState, plusState, [=] { return !disabled() && !owned(); });
    // Added before the row to Selected, so if the tutorial has ended and the booster is active,
    // Free goes to Count first and reaches Selected on the next evaluation.
    AddTransition(freeState, countState, [tutorial] { return !tutorial(); });
    AddTransition(freeState, selectedState, active);
}

// The evaluation must follow the base's awake: before it there are no rows and no current state,
// so nothing would match.
void BoosterUIStateContext::awake() {
    ConsumableUIStateContextAbstract::awake();
    GetAndSetAvailableTransition();
}

void BoosterUIStateContext::onDestroy() {
    ConsumableUIStateContextAbstract::onDestroy();
    // The handlers capture this machine, so their subscriptions must not outlast it.
    subscriptions_.clear();
}

void BoosterUIStateContext::onCloned(const platform::CloneMap& map) {
    ConsumableUIStateContextAbstract::onCloned(map);
    for (auto& image : imagesToDarken) image = map.map(image);
}

}  // namespace ombrix::powerupuistatemachine
