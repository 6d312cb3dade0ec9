#pragma once
// The placed state modifiers: each connects signals of the game's bus to one operation of its
// family's base and carries no other logic, but for three small rules (the booster filter of
// the booster image, the darken switch of the settings button, the tutorial check of the
// decoration element). Unsubscribing removes exactly what subscribing added.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "ui/statemodifiers/ChangeColorBase.h"
#include "ui/statemodifiers/ChangePositionBase.h"
#include "ui/statemodifiers/ModifierSignals.h"

namespace ombrix::utilities::common::ui::statemodifiers {

// Whether a tutorial was shown to the player (the tutorial data of the map flow).
class ITutorialShownCheck {
public:
    virtual ~ITutorialShownCheck() = default;
    virtual bool HasShownGivenTutorial(const std::string& tutorialName) const = 0;
};

// Every placed modifier takes the bus the same way.
template <class Base>
class SignalModifier : public Base {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus.bus = std::move(signalBus); }

protected:
    void UnsubscribeFromEvents() override { _signalBus.Clear(); }

    ModifierSignals _signalBus;
};

// --- tutorial focus ---

class OnTutorialFocusChangeButtonState final
    : public platform::Cloneable<OnTutorialFocusChangeButtonState, SignalModifier<ChangeButtonInteractableBase>> {
protected:
    void SubscribeToEvents() override;
};

class OnTutorialFocusChangeImageColor final
    : public platform::Cloneable<OnTutorialFocusChangeImageColor, SignalModifier<ChangeImageColorBase>> {
protected:
    void SubscribeToEvents() override;
};

class OnTutorialFocusChangeSpriteColor final
    : public platform::Cloneable<OnTutorialFocusChangeSpriteColor, SignalModifier<ChangeSpriteColorBase>> {
protected:
    void SubscribeToEvents() override;
};

class OnTutorialFocusChangeTextColor final
    : public platform::Cloneable<OnTutorialFocusChangeTextColor, SignalModifier<ChangeTextColorBase>> {
protected:
    void SubscribeToEvents() override;
};

// --- decoration ---

class DecorationChangeLocalPosition final
    : public platform::Cloneable<DecorationChangeLocalPosition, SignalModifier<ChangeLocalPositionBase>> {
public:
    static constexpr const char* kDecorationTutorial = "Decoration";

    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ITutorialShownCheck> tutorialDataModel) {
        SignalModifier::Construct(std::move(signalBus));
        _tutorialDataModel = std::move(tutorialDataModel);
    }
    // Back to the default only once the decoration tutorial was shown.
    void CheckForTutorialAndMove();

    std::shared_ptr<ITutorialShownCheck> _tutorialDataModel;

protected:
    void SubscribeToEvents() override;
};

class DecorationQuestInspectChangeLocalPosition final
    : public platform::Cloneable<DecorationQuestInspectChangeLocalPosition, SignalModifier<ChangeLocalPositionBase>> {
protected:
    void SubscribeToEvents() override;
};

class DecorationTopBarChangeLocalPosition final
    : public platform::Cloneable<DecorationTopBarChangeLocalPosition, SignalModifier<ChangeLocalPositionBase>> {
protected:
    void SubscribeToEvents() override;
};

// --- level end ---

class OnGameWinChangeLocalPosition final
    : public platform::Cloneable<OnGameWinChangeLocalPosition, SignalModifier<ChangeLocalPositionBase>> {
protected:
    void SubscribeToEvents() override;
};

// --- in-level boosters ---

class OnBoosterSelectedChangeLocalPosition final
    : public platform::Cloneable<OnBoosterSelectedChangeLocalPosition, SignalModifier<ChangeLocalPositionBase>> {
protected:
    void SubscribeToEvents() override;
};

class OnBoosterSelectedChangeImageColor final
    : public platform::Cloneable<OnBoosterSelectedChangeImageColor, SignalModifier<ChangeImageColorBase>> {
public:
    // The booster of this image's own button: -1 none, 0 to 2 and 4 the boosters.
    int boosterType = -1;
    // Darkens for every other booster, and for any booster when this image has none.
    void OnBoosterSelected(int selectedBoosterType);

protected:
    void SubscribeToEvents() override;
};

class OnBoosterSelectedChangeSpriteColor final
    : public platform::Cloneable<OnBoosterSelectedChangeSpriteColor, SignalModifier<ChangeSpriteColorBase>> {
protected:
    void SubscribeToEvents() override;
};

class OnBoosterSelectedChangeButtonState final
    : public platform::Cloneable<OnBoosterSelectedChangeButtonState, SignalModifier<ChangeButtonInteractableBase>> {
protected:
    void SubscribeToEvents() override;
};

// --- settings button ---

class OnSettingsButtonDarkenChangeImageColor final
    : public platform::Cloneable<OnSettingsButtonDarkenChangeImageColor, SignalModifier<ChangeImageColorBase>> {
public:
    void OnDarkenSettingsButton(bool darken);

protected:
    void SubscribeToEvents() override;
};

// Places a modifier on an object built inactive, with the bus it hears: it fetches its graphic
// and subscribes when the object is first activated, as a modifier of scene data does after
// its injection.
template <class Modifier>
Modifier& PlaceModifier(platform::GameObject& inactiveObject, std::shared_ptr<platform::SignalBus> bus) {
    if (inactiveObject.activeSelf())
        throw std::logic_error("PlaceModifier: the object must be inactive until its modifier has its bus");
    auto& modifier = inactiveObject.addComponent<Modifier>();
    modifier.Construct(std::move(bus));
    return modifier;
}

}  // namespace ombrix::utilities::common::ui::statemodifiers
