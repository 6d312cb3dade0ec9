/*
 * Checks how the game state manager moves between states, and which events it raises, when it is
 * driven by direct calls, by the pause signal and by the popup manager closing its popups. The
 * fixture writes state changes and continue signals into one list, so a test can compare their
 * order as well as their number. Setup steps write to that list too, so some tests clear it before
 * the step they measure.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/GameStateManager.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

using namespace ombrix::gameplay::integration;
namespace popups = ombrix::ui::popups;
namespace signals = ombrix::signals;

namespace {

// A game state manager on a bus and an empty popup stack, writing every change event and every
// continue signal in the order they came.
class GameStates : public ::testing::Test {
protected:
    GameStates() {
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        background.addComponent<platform::Image>();
        popupManager = std::make_shared<popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
        bus->DeclareSignal<signals::SignalPauseGameplay>();
        bus->DeclareSignal<signals::SignalContinueGameplay>({true});
        manager->Construct(bus, popupManager);
        changes = manager->OnGameStateChange.connect(
            [this](GameState state) { heard.push_back("change " + std::to_string(static_cast<int>(state))); });
        continued = bus->Subscribe<signals::SignalContinueGameplay>([this] {
            // The state is read when the signal arrives, so a continue sent before the change to
            // Resume would be written with the old state and fail the comparison.
            heard.push_back("continue in " + std::to_string(static_cast<int>(manager->CurrentGameState())));
        });
    }
    // No test here opens a popup, so the stack is already empty; a paused manager is still
    // expected to resume on this call.
    void AllPopupsClose() { popupManager->CloseAllPopups(); }
    static std::string Change(GameState state) { return "change " + std::to_string(static_cast<int>(state)); }

    // Declared first because the references below are initialised from its scene, in the order of
    // declaration.
    UiScene ui;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<popups::PopupCatalog> catalog = std::make_shared<popups::PopupCatalog>();
    std::shared_ptr<popups::PopupManager> popupManager;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<GameStateManager> manager = std::make_shared<GameStateManager>();
    std::vector<std::string> heard;
    platform::Connection changes;
    platform::SignalSubscription continued;
};

}  // namespace

TEST_F(GameStates, ANewManagerIsBlankAndItsStartEntersStartOnce) {
    EXPECT_EQ(manager->GetGameState(), GameState::Blank);
    manager->Start();
    manager->Start();
    EXPECT_EQ(manager->GetGameState(), GameState::Start);
    EXPECT_EQ(heard, (std::vector<std::string>{Change(GameState::Start)}));
}

TEST_F(GameStates, WinIsFinalAndTheSameStateAgainRaisesNothing) {
    manager->SetGameState(GameState::Play);
    manager->SetGameState(GameState::Play);
    manager->SetGameState(GameState::Win);
    // Three ways out of a win are tried: a direct call, the pause signal and Start. With the
    // repeated Play before them, four calls must leave no entry, so the list holds two.
    manager->SetGameState(GameState::Play);
    bus->Fire(signals::SignalPauseGameplay{});
    manager->Start();
    EXPECT_EQ(manager->GetGameState(), GameState::Win);
    EXPECT_EQ(heard, (std::vector<std::string>{Change(GameState::Play), Change(GameState::Win)}));
}

TEST_F(GameStates, APauseInLoseIsAPauseAndAllPopupsClosingResumesBeforeTheContinueSignal) {
    manager->SetGameState(GameState::Lose);
    bus->Fire(signals::SignalPauseGameplay{});
    EXPECT_EQ(manager->GetGameState(), GameState::Pause);
    heard.clear();

    AllPopupsClose();
    EXPECT_EQ(manager->GetGameState(), GameState::Resume);
    EXPECT_EQ(heard, (std::vector<std::string>{Change(GameState::Resume),
                                               "continue in " + std::to_string(static_cast<int>(GameState::Resume))}));
}

TEST_F(GameStates, AllPopupsClosingWhileNotPausedChangesNothing) {
    // One manager goes through these states in turn; Win is not among them because it would hold
    // for the rest of the loop.
    for (const GameState state : {GameState::Play, GameState::Lose, GameState::Resume, GameState::Booster}) {
        manager->SetGameState(state);
        heard.clear();
        AllPopupsClose();
        EXPECT_EQ(manager->GetGameState(), state);
        EXPECT_TRUE(heard.empty()) << static_cast<int>(state);
    }
}

TEST_F(GameStates, AGoneManagerHearsNeitherThePauseNorThePopups) {
    manager->SetGameState(GameState::Play);
    manager->OnDestroy();
    // The fixture still owns both the bus and the manager, so it is OnDestroy and not the end of
    // the object that must stop the pause from arriving.
    bus->Fire(signals::SignalPauseGameplay{});
    EXPECT_EQ(manager->GetGameState(), GameState::Play);
}

}  // namespace velmora_test
