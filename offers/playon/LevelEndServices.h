#pragma once
// What the game scene adds for a level's end and its costs: the level and win screens, with the
// life banner and the remove-ads popups that join them, in the catalog of the scene's one popup
// stack; the play-on services, bars and records (read through the run's remote configuration);
// the pre-level power-ups' provider and the pre-level rewarded bar; and what a win pays. The
// scene takes each feature the run binds, and a stand-in that plays as for a player to whom the
// feature is not open where it binds none:
//   hard levels     the run's lists, else none: every level is in the normal state (3);
//   crowns          the board's crown, else none (a scene built without a board);
//   tournaments     the run's controllers, else never joined, joining nothing, scoring nothing;
//   rewarded ads    the player's segment's record, else the build's own: every win offers the
//                   multiplier bar (the ads service itself is the run's, over the device's
//                   rewarded-ad substitute);
//   level reach     the run's controller, else one of this scene.
// The shown tutorials and the pre-level power-ups' tutorial level are the run's. The level flow's
// attribution events go to the application's attribution adapter.
// Everything is bound in the game scene's container by type, for the level flow's ticks.
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/qa/CorvaneLogger.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/integration/playon/Match3PlayOnController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnRecords.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/integration/win/WinCoins.h"
#include "gameplay/loop/OnGameWinGiveCoins.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "level_entry/screens/LevelScreens.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/pieces/spawning/MPPowerUpsToSpawnProviderMatch3.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Scene.h"
#include "platform/task/Cancellation.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class FrameLoop;
}  // namespace platform

namespace ombrix::playon {

// The level of the tutorial of the pre-level power-ups in the remote tutorial schedule bound in
// the container or above, -1 for none; throws the container's error when no schedule is bound.
int32_t PreLevelTutorialLevel(platform::DiContainer& container);

struct LevelSessionServices {
    platform::Scene* scene = nullptr;
    platform::FrameLoop* loop = nullptr;
    std::shared_ptr<platform::SignalBus> bus;
    platform::DiContainer* project = nullptr;
    std::shared_ptr<ombrix::gameplay::integration::GameStateManager> gameState;
    std::shared_ptr<ombrix::gameplay::integration::GameInputManager> input;
    std::shared_ptr<ombrix::gameplay::integration::Match3GameplayDataController> gameplayData;
    std::shared_ptr<ombrix::gameplay::integration::NoPossibleMovesController> refund;
    // The scene's one popup stack and its catalog, which the level screens join.
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog;
    // The boards' hub of the play-on signals, which the bus's signals reach after the play-on
    // controller has set the moves.
    std::shared_ptr<ombrix::gameplay::match3::PlayOnSignals> playOnSignals;
};

class LevelEndServices {
public:
    // The tutorial whose level the pre-level power-ups' provider is given.
    static constexpr const char* PreLevelPowerUpTutorial = "MenuPlayPowerUps";

    using PreLevelProvider = ombrix::gameplay::match3::MPPowerUpsToSpawnProviderMatch3<
        ombrix::gameplay::integration::MPPowerUpsToSpawnProviderBase>;

    LevelEndServices(const LevelSessionServices& session, platform::DiContainer& sceneContainer);
    ~LevelEndServices();
    LevelEndServices(const LevelEndServices&) = delete;
    LevelEndServices& operator=(const LevelEndServices&) = delete;

    ombrix::ui::popups::PopupManager& popups() { return *popups_; }
    ombrix::ui::popups::PopupCatalog& catalog() { return *catalog_; }
    ombrix::gameplay::integration::Match3PlayOnExtraMoveController& playOnMoves() { return *playOnMoves_; }
    const std::shared_ptr<PreLevelProvider>& preLevelPowerUps() const { return preLevelPowerUps_; }
    ombrix::gameplay::loop::OnGameWinGiveCoins& giveWinCoins() { return *giveWinCoins_; }
    // What this level paid so far.
    const ombrix::data::ConsumableData& gameWinRewards() const { return *gameWinRewards_->bundle; }
    // What the level's screens asked to hear.
    const ombrix::gameplay::loop::SceneSounds& sounds() const { return *sounds_; }
    // The same, for a reader that outlives the game scene.
    std::shared_ptr<const ombrix::gameplay::loop::SceneSounds> soundsHandle() const { return sounds_; }

private:
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog_;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups_;
    std::unique_ptr<ombrix::systems::levels::LevelScreenButtons> buttons_;
    std::unique_ptr<platform::FrameTasks> tasks_;
    std::shared_ptr<ombrix::gameplay::integration::PlayOnInitializer> prices_;
    std::shared_ptr<ombrix::gameplay::integration::PlayOnConfigInitializer> playOnConfig_;
    std::shared_ptr<ombrix::gameplay::integration::ConsumablePriceInitializer> consumablePrices_;
    std::vector<platform::Task<>> started_;
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnExtraMoveController> playOnMoves_;
    std::shared_ptr<ombrix::gameplay::integration::Match3PlayOnController> playOnController_;
    std::shared_ptr<PreLevelProvider> preLevelPowerUps_;
    std::shared_ptr<ombrix::gameplay::loop::GameWinRewards> gameWinRewards_ =
        std::make_shared<ombrix::gameplay::loop::GameWinRewards>();
    std::shared_ptr<ombrix::gameplay::integration::LevelReachInitializer> levelReach_;
    std::shared_ptr<ombrix::gameplay::loop::OnGameWinGiveCoins> giveWinCoins_;
    std::vector<platform::SignalSubscription> toBoards_;
    std::shared_ptr<ombrix::gameplay::loop::SceneSounds> sounds_ =
        std::make_shared<ombrix::gameplay::loop::SceneSounds>();
    // Cancels the win coins' pre-warm with the scene.
    platform::CancellationTokenSource poolsRootLife_;
    std::unique_ptr<ombrix::gameplay::loop::WinScreenWiring> winScreens_;
};

}  // namespace ombrix::playon
