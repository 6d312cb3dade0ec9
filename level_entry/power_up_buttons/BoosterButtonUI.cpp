/*
 * Turns taps and game signals into the state of one in-level booster button. A tap with stock sets
 * the active flag, selects the booster and shows its usage screen; a cancel goes through the
 * booster, and the flag falls only when the aborted signal comes back. A tap without stock starts
 * a chain of connections: the purchase, then play going on, then the same tap handler again. awake
 * subscribes only if a signal bus is present, so Construct has to run before it.
 */
#include "level_entry/power_up_buttons/BoosterButtonUI.h"

#include "level_entry/power_up_buttons/BoosterBoughtEvent.h"
#include "match3/pieces/boosters/GPBooster.h"
#include "platform/canvas/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace ombrix::powerupuistatemachine {

namespace m3 = gameplay::match3;

// The flags, subscriptions, connections and screen clone are left out, so a copy starts idle.
BoosterButtonUIBase::BoosterButtonUIBase(const BoosterButtonUIBase& other)
    : AbstractBoosterType(other),
      _button(other._button),
      buyBoosterPopup(other.buyBoosterPopup),
      BoosterScreen(other.BoosterScreen),
      SignalBus(other.SignalBus),
      PopupManager(other.PopupManager),
      _gameStateManager(other._gameStateManager),
      _canUseBooster(other._canUseBooster),
      _instantiator(other._instantiator) {
    // A copy must not drive the original's booster, so it has none until its own Construct runs;
    // the null checks below cover that time.
    CurrentBooster = nullptr;
}

void BoosterButtonUIBase::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                    std::shared_ptr<ui::popups::PopupManager> popupManager,
                                    std::shared_ptr<m3::GameStateManager> gameStateManager,
                                    std::shared_ptr<gameplay::integration::ICanUseBooster> canUseBooster,
                                    std::shared_ptr<platform::Instantiator> instantiator) {
    SignalBus = std::move(signalBus);
    PopupManager = std::move(popupManager);
    _gameStateManager = std::move(gameStateManager);
    _canUseBooster = std::move(canUseBooster);
    _instantiator = std::move(instantiator);
    // Uses the member because the parameter was moved from just above. Without an instantiator
    // CreateBooster gives null, and the button then has nothing to select.
    CurrentBooster = CreateBooster(_instantiator.get());
    if (CurrentBooster) CurrentBooster->Init();
}

platform::Button* BoosterButtonUIBase::Button() const {
    if (auto* own = _button.get()) return own;
    return gameObject().getComponent<platform::Button>();
}

void BoosterButtonUIBase::awake() {
    if (!_button) _button = gameObject().getComponent<platform::Button>();
    if (SignalBus) {
        subscriptions_.push_back(
            SignalBus->Subscribe<m3::OmbSignalBoosterUsageAborted>([this] { OnBoosterUsageAborted(); }));
        subscriptions_.push_back(SignalBus->Subscribe<m3::OmbSignalBoosterSelected>(
            [this](const m3::OmbSignalBoosterSelected& signal) { OnBoosterSelected(signal.boosterType); }));
        using Every = signals::SignalEnableBoosterButton<m3::GPBooster>;
        subscriptions_.push_back(
            SignalBus->Subscribe<Every>([this](const Every& signal) { OnEnableBoosterButton(signal.enable); }));
        // Follows the enabling signal of this button's booster class, next to the common one
        // above. It uses the bus unchecked, so it must stay inside the test for one.
        subscriptions_.push_back(SubscribeOwnEnable());
        subscriptions_.push_back(
            SignalBus->Subscribe<m3::OmbSignalBoosterTargetSelected>([this] { CloseBoosterUsageScreen(); }));
        subscriptions_.push_back(SignalBus->Subscribe<signals::IGameplayEvents::OnGameWin>([this] { AbortUse(); }));
        subscriptions_.push_back(SignalBus->Subscribe<signals::IGameplayEvents::OnGameLose>([this] { AbortUse(); }));
    }
    if (auto* button = Button()) {
        click_ = button->onClick.AddListener([this] { OnBoosterButtonPressed(); });
        clickAdded_ = true;
    }
}

void BoosterButtonUIBase::onDestroy() {
    // The handlers capture this, so the subscriptions and the three connections must end before
    // the object does.
    subscriptions_.clear();
    bought_.disconnect();
    popupClosed_.disconnect();
    stateChange_.disconnect();
    if (auto* button = Button(); button && clickAdded_) button->onClick.RemoveAllListeners();
    clickAdded_ = false;
}

void BoosterButtonUIBase::OnBoosterButtonPressed() {
    if (IsBoosterLocked()) return;
    if (CurrentBooster && CurrentBooster->IsRunning()) return;
    // Without the service that answers this, boosters count as not usable and the tap can only
    // reach the cancel at the end.
    if (_canUseBooster && _canUseBooster->CanUseBooster()) {
        if (!IsHaveConsumableBooster()) {
            if (PopupManager && buyBoosterPopup) PopupManager->OpenPopup(buyBoosterPopup->name(), true);
            bought_ = BoosterBoughtEvent::OnBoosterBought.connect([this] { OnBoosterBought(); });
            if (PopupManager)
                popupClosed_ = PopupManager->PopupClosed.connect(
                    [this](const std::shared_ptr<ui::popups::Popup>& popup) { OnPopupClosed(popup); });
            if (SignalBus) SignalBus->Fire(signals::SignalPauseGameplay{});
            return;
        }
        if (!_isBoosterActive) {
            // Set before Select, so a selection signal fired during it finds the button active and
            // OnBoosterSelected returns at once.
            _isBoosterActive = true;
            InstantiateAndSelectBooster();
            OpenBoosterUsageScreen();
            return;
        }
        // The active flag is not cleared here; OnBoosterUsageAborted does that when the signal
        // arrives.
        AbortUse();
        return;
    }
    if (_isBoosterActive) AbortUse();
}

void BoosterButtonUIBase::OnBoosterBought() {
    bought_.disconnect();
    // This wait has its own connection, so closing the popup after a purchase does not end it.
    if (_gameStateManager)
        stateChange_ =
            _gameStateManager->OnGameStateChange.connect([this](m3::GameState state) { OnGameStateChange(state); });
}

void BoosterButtonUIBase::OnGameStateChange(m3::GameState state) {
    if (state != m3::GameState::Play && state != m3::GameState::Resume) return;
    // Disconnected before the press, so one purchase repeats the tap once: if Play is followed by
    // Resume, only Play presses.
    stateChange_.disconnect();
    OnBoosterButtonPressed();
}

void BoosterButtonUIBase::OnPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    // Other popups may close in the meantime; only the one with the buy popup's name ends the
    // wait.
    if (!popup || !buyBoosterPopup || popup->name() != buyBoosterPopup->name()) return;
    bought_.disconnect();
    popupClosed_.disconnect();
}

void BoosterButtonUIBase::OpenBoosterUsageScreen() {
    // A screen hidden by an earlier use is shown again instead of being built a second time.
    if (auto* screen = _screenClone.get()) {
        screen->setActive(true);
        return;
    }
    if (!BoosterScreen || !PopupManager) return;
    auto* parent = PopupManager->PopupParent();
    if (!parent || !parent->gameObject().scene()) return;
    _screenClone = &parent->gameObject().scene()->instantiate(*BoosterScreen, &parent->gameObject());
}

void BoosterButtonUIBase::CloseBoosterUsageScreen() {
    // Also runs when a target is selected. The screen is then only hidden, and the button stays
    // active until the aborted signal.
    if (!IsActive()) return;
    if (auto* screen = _screenClone.get()) screen->setActive(false);
}

void BoosterButtonUIBase::ForceDestroyBoosterUsageScreen() {
    auto* screen = _screenClone.get();
    if (!screen) return;
    if (auto* scene = screen->scene()) scene->destroy(*screen);
    // Emptied so that the next opening builds a new screen.
    _screenClone = nullptr;
}

void BoosterButtonUIBase::InstantiateAndSelectBooster() {
    if (CurrentBooster) CurrentBooster->Select();
}

void BoosterButtonUIBase::AbortUse() {
    if (CurrentBooster) CurrentBooster->AbortUse();
}

void BoosterButtonUIBase::SetInteractable(bool interactable) {
    if (auto* button = Button()) button->interactable = interactable;
}

// Changes only whether the button can be pressed; IsDisabled keeps its answer, which follows
// selection and abort.
void BoosterButtonUIBase::OnEnableBoosterButton(bool enable) { SetInteractable(enable); }

void BoosterButtonUIBase::OnBoosterUsageAborted() {
    if (_isBoosterActive) {
        ResetCurrentBooster();
        // Must come before the flag is cleared, because closing does nothing on an inactive
        // button.
        CloseBoosterUsageScreen();
        _isBoosterActive = false;
    } else {
        // This button was not the selected one, so it gets back the presses that OnBoosterSelected
        // took away.
        SetInteractable(true);
    }
    _isDisabled = false;
    if (SignalBus) SignalBus->Fire(signals::OmbSignalBoosterDisabled{false});
}

void BoosterButtonUIBase::OnBoosterSelected(int32_t boosterType) {
    if (_isBoosterActive) return;
    // When the hammer is selected, the hammer's button becomes active here, while the horizontal
    // one goes on to disable itself. A button without a booster treats each selection as
    // another's.
    if (CurrentBooster && boosterType == static_cast<int32_t>(CurrentBooster->BoosterType())) {
        _isBoosterActive = true;
        return;
    }
    SetInteractable(false);
    _isDisabled = true;
    if (SignalBus) SignalBus->Fire(signals::OmbSignalBoosterDisabled{true});
}

}  // namespace ombrix::powerupuistatemachine
