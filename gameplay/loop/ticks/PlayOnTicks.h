#pragma once
// The lose list's offer of a play-on, and the popup of a level without possible moves. A play-on
// bar tick opens its bar, listens for the bar's outcome and holds the lose list until then:
//   - a success (any success signal it hears) hands the level back: the manager stops the lose
//     list, this tick with it, and runs the play-on-to-game list; the play-on controller closes
//     the bar with every other popup;
//   - a decline (SignalPlayOnFail) closes the bar and lets the lose list go on, except in the
//     light mode's own bar tick, which reloads the light game scene instead.
// A bar that cannot be opened is logged and the list goes on at once, as after a decline. A
// tick runs once per loss; after a play-on a later loss opens the bar again.
#include <memory>
#include <string>

#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::gameplay::match3 {
class Controller;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::loop {

// The shared routine of the normal and the light mode's bar ticks.
class PlayOnBarTickBase : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<platform::SignalBus> signalBus, std::shared_ptr<GameLooperManager> gameLooperManager,
                   std::shared_ptr<HardLevelPlayOnVariant> hardLevelPlayOn);
    platform::Routine Tick() override;

    bool canPass = false;

protected:
    PlayOnBarTickBase(std::string barName, bool hearsBannerPurchase)
        : barName_(std::move(barName)), hearsBannerPurchase_(hearsBannerPurchase) {}
    // The bar's name now; the variant's choice from the last one.
    std::string& BarName() { return barName_; }

private:
    void Listen();
    void StopListening();
    void OnSuccess();
    void OnFail();

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::weak_ptr<GameLooperManager> _gameLooperManager;
    std::shared_ptr<HardLevelPlayOnVariant> _hardLevelPlayOn;
    std::string barName_;
    bool hearsBannerPurchase_;
    platform::SignalSubscription success_;
    platform::SignalSubscription rewarded_;
    platform::SignalSubscription banner_;
    platform::SignalSubscription fail_;
};

// The normal mode's bar: "Bar_PlayOn", "Bar_PlayOn_Hard" or "Bar_PlayOn_SuperHard" by the level's
// hard state; hears the three success signals.
class TickShowPlayOnBar final : public PlayOnBarTickBase {
public:
    TickShowPlayOnBar() : PlayOnBarTickBase("Bar_PlayOn", true) {}
    const std::string& levelPlayOnPopup() { return BarName(); }
};

// The light mode's bar through the same variant, starting from "Bar_GameLitePlayOn"; no banner.
class TickShowGameLitePlayOn final : public PlayOnBarTickBase {
public:
    TickShowGameLitePlayOn() : PlayOnBarTickBase("Bar_GameLitePlayOn", false) {}
    const std::string& barName() { return BarName(); }
};

// The light mode's own bar "Bar_GameLitePlayOn": a decline reloads the light game scene.
class GameLiteTickShowPlayOnBar final : public TickBase {
public:
    // The light game scene's name in this game.
    static constexpr const char* GameLiteSceneName = "GameLite";
    static constexpr const char* barName = "Bar_GameLitePlayOn";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<GameLooperManager> gameLooperManager);
    platform::Routine Tick() override;

    bool canPass = false;

private:
    void StopListening();

    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::weak_ptr<GameLooperManager> _gameLooperManager;
    std::string _gameScene = GameLiteSceneName;
    platform::SignalSubscription success_;
    platform::SignalSubscription rewarded_;
    platform::SignalSubscription fail_;
};

// Opens a named popup and holds its list until that popup (no other) has closed.
class ShowPopupUntilClosedTickBase : public TickBase {
public:
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager);
    platform::Routine Tick() override;

protected:
    explicit ShowPopupUntilClosedTickBase(const char* popupName) : popupName_(popupName) {}

private:
    const char* popupName_;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    bool _canContinue = false;
    platform::Connection closed_;
};

// "Popup_NoPossibleMoves", for a level in which no move is left.
class TickShowNoPossibleMovesPopup final : public ShowPopupUntilClosedTickBase {
public:
    static constexpr const char* NoPossibleMovesPopupName = "Popup_NoPossibleMoves";
    TickShowNoPossibleMovesPopup() : ShowPopupUntilClosedTickBase(NoPossibleMovesPopupName) {}
};

// "Screen_OutOfMoves" at a loss: the notice closes itself after its wait, and only then does the
// lose list go on to offer the play-on.
class TickShowOutOfMovesScreen final : public ShowPopupUntilClosedTickBase {
public:
    static constexpr const char* OutOfMovesScreenName = "Screen_OutOfMoves";
    TickShowOutOfMovesScreen() : ShowPopupUntilClosedTickBase(OutOfMovesScreenName) {}
};

}  // namespace ombrix::gameplay::loop
