#pragma once
// The level's top bar in the game scene: a band across the top of the screen with the goal
// widgets on the left (made by the level start, one per goal type, side by side), the moves
// counter on the right, the "Last_Move" warning that flies in under it, and the win's coin
// counter in the middle, hidden until the win opens the reward bar. The player's coins sit under
// the moves: a tap on them opens the store screen "Screen_InApp"
// over whatever is open. The bar's other graphics take no touches and the band has no backdrop:
// the board below it plays as before.
//
// The goals' own flights still aim at no widget (the board's binding stays the no-top-bar one):
// the bar's widgets live in screen space and the board in world space.
#include <memory>

#include "foundation/pools/ObjectPoolContainers.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/topbar/GameTopBarLevelWin.h"
#include "gameplay/integration/topbar/GameTopBarMissionController.h"
#include "gameplay/integration/topbar/GameplayMoveText.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "ui/texts/FlyText.h"

namespace ombrix::economy::topbar {

class GameTopBar {
public:
    static constexpr int sortingOrder = 100;
    // The band's share of the screen's height, from its top edge.
    static constexpr float barShare = 0.18f;
    static constexpr float goalWidth = 96.0f;
    static constexpr const char* coinCounterName = "CoinCounter";
    // The win's flights over the board (its coins and the moves' particles) draw above every
    // layer the board's pieces use.
    static constexpr int flightSortingLayer = 1 << 20;

    // Builds the bar in the scene and binds its services in the scene's container: the goal and win
    // controllers and the last-move warning. `texts` (the application's container) makes the
    // warning's word and holds the coins the counter shows; the scene's popup stack opens the
    // store. `coinPool` is the scene's pool of the win's flying coins, drawn on flightSortingLayer.
    GameTopBar(platform::Scene& scene, platform::DiContainer& sceneContainer, std::shared_ptr<platform::SignalBus> bus,
               std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider> levels,
               std::shared_ptr<ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::match3::ScriptableLevel>> level,
               std::shared_ptr<ombrix::gameplay::integration::GameStateManager> gameState, platform::DiContainer& texts,
               std::shared_ptr<ombrix::gameplay::integration::GameWinCoinInOut::Pool> coinPool);
    ~GameTopBar();
    GameTopBar(const GameTopBar&) = delete;
    GameTopBar& operator=(const GameTopBar&) = delete;

    const std::shared_ptr<ombrix::gameplay::integration::GameTopBarMissionController>& missions() const {
        return missions_;
    }
    ombrix::gameplay::integration::RewardObjectUI* reward() const { return reward_.get(); }
    ombrix::gameplay::integration::GameplayMoveText* moves() const { return moves_.get(); }
    platform::GameObject* root() const { return root_.get(); }
    // Where the win's coins land and where the moves are shown.
    platform::Transform* coinTransform() const;
    platform::Transform* moveTextTransform() const;
    // The win's flying coins, one taken for each coin the win flies.
    const std::shared_ptr<ombrix::gameplay::integration::GameWinCoinInOut::Pool>& coinPool() const { return coinPool_; }

private:
    std::shared_ptr<ombrix::gameplay::integration::GameTopBarMissionController> missions_;
    std::shared_ptr<ombrix::gameplay::integration::GameTopBarLevelWinController> win_;
    std::shared_ptr<ombrix::ui::texts::FlyTextProvider> flyTexts_;
    std::shared_ptr<ombrix::gameplay::integration::LastMoveController> lastMove_;
    platform::Ref<ombrix::gameplay::integration::RewardObjectUI> reward_;
    platform::Ref<ombrix::gameplay::integration::GameplayMoveText> moves_;
    platform::Ref<platform::GameObject> root_;
    std::shared_ptr<ombrix::gameplay::integration::GameWinCoinInOut::Pool> coinPool_;
};

}  // namespace ombrix::economy::topbar
