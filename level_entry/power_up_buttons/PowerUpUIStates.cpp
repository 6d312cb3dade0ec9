/*
 * Carries out what each look does on entry and exit: switching elements, blocking the button,
 * tinting images, setting the active flag and editing the chosen list. The machine calls OnExit of
 * the old state before OnEnter of the new one, so two states can share an element, such as the
 * selected background, and the later one wins. References and pointers that are null are skipped.
 */
#include "level_entry/power_up_buttons/PowerUpUIStates.h"

#include <algorithm>

#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"

namespace ombrix::powerupuistatemachine {

namespace {

void SwitchElement(const Element& element, bool on) {
    if (auto* object = element.get()) object->setActive(on);
}

void SetPressable(const ButtonRef& button, bool pressable) {
    if (auto* target = button.get()) target->interactable = pressable;
}

}  // namespace

void PowerUpUIBadgeState::OnEnter() { SwitchElement(_badge, true); }
void PowerUpUIBadgeState::OnExit() { SwitchElement(_badge, false); }

void PowerUpUILockLookState::OnEnter() {
    SwitchElement(_boosterImage, false);
    SwitchElement(_lockBadge, true);
    SetPressable(_button, false);
}

// Restores fixed values, not remembered ones: the picture comes back on and the button pressable,
// whatever they were before the lock.
void PowerUpUILockLookState::OnExit() {
    SwitchElement(_boosterImage, true);
    SwitchElement(_lockBadge, false);
    SetPressable(_button, true);
}

void PowerUpUIDisabledState::ChangeColor(platform::Color color) {
    for (const auto& image : _imagesToDarken)
        if (auto* target = image.get()) target->setColor(color);
}

void AbstractPowerUpUISelectedState::OnEnter() {
    SwitchElement(_selectedBackground, true);
    SwitchElement(_tickBadge, true);
    // The machine's Count and Selected rows read this flag, so it has to change together with the
    // look.
    if (_boosterType) _boosterType->SetIsActive(true);
}

void AbstractPowerUpUISelectedState::OnExit() {
    SwitchElement(_selectedBackground, false);
    SwitchElement(_tickBadge, false);
    if (_boosterType) _boosterType->SetIsActive(false);
}

// Edits the carrier's list in place, so other holders of the same list see the change. A pair
// already listed keeps its first flag: adding it with true after false leaves one entry with
// false.
void ChosenPowerUpList::Add(ChosenPowerUps& carrier, const PowerUpKind& kind, bool isUnlimited) {
    auto list = carrier.Data ? carrier.Data : std::make_shared<std::vector<gameplay::integration::MPPowerUpData>>();
    const bool listed =
        std::any_of(list->begin(), list->end(), [&](const auto& entry) { return entry.ballType == kind; });
    if (!listed) list->emplace_back(kind, isUnlimited);
    carrier.SetData(list);
}

// One erase is enough because Add never lists a pair twice. When the pair is absent the list stays
// as it was, and a carrier without a list ends up with an empty one.
void ChosenPowerUpList::Remove(ChosenPowerUps& carrier, const PowerUpKind& kind) {
    auto list = carrier.Data ? carrier.Data : std::make_shared<std::vector<gameplay::integration::MPPowerUpData>>();
    const auto found =
        std::find_if(list->begin(), list->end(), [&](const auto& entry) { return entry.ballType == kind; });
    if (found != list->end()) list->erase(found);
    carrier.SetData(list);
}

void MenuPlayPowerUpUISelectedState::OnEnter() {
    AbstractPowerUpUISelectedState::OnEnter();
    if (_menuPlayPowerUps && _menuPlayPowerUpType)
        ChosenPowerUpList::Add(*_menuPlayPowerUps, _menuPlayPowerUpType->GetPowerUpType(), false);
}

void MenuPlayPowerUpUISelectedState::OnExit() {
    AbstractPowerUpUISelectedState::OnExit();
    if (_menuPlayPowerUps && _menuPlayPowerUpType)
        ChosenPowerUpList::Remove(*_menuPlayPowerUps, _menuPlayPowerUpType->GetPowerUpType());
}

void PowerUpUIUnlimitedState::Show(bool on) {
    SwitchElement(_selectedBackground, on);
    SwitchElement(_unlimitedBadge, on);
    SwitchElement(_unlimitedTimerText, on);
    // The button is blocked while unlimited time shows, so a tap cannot un-choose the power-up.
    SetPressable(_button, !on);
}

// Chooses through the list alone and does not set the active flag, so Count, once reached from
// here, does not take the power-up for one already selected.
void PowerUpUIUnlimitedState::OnEnter() {
    Show(true);
    if (_menuPlayPowerUps && _powerUpType)
        ChosenPowerUpList::Add(*_menuPlayPowerUps, _powerUpType->GetPowerUpType(), true);
}

void PowerUpUIUnlimitedState::OnExit() {
    Show(false);
    if (_menuPlayPowerUps && _powerUpType)
        ChosenPowerUpList::Remove(*_menuPlayPowerUps, _powerUpType->GetPowerUpType());
}

}  // namespace ombrix::powerupuistatemachine
