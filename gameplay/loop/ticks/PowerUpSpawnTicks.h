#pragma once
// The level start's power-ups: the pre-level power-ups the player chose, the power-up of the
// rewarded ad watched before the level, and the crown's gifts. None is waited for; each runs
// beside the level start:
//   1. it ends at once when it has nothing to place, else marks its source pending;
//   2. it waits for three stable frames in a row on a board with a free plain chip;
//   3. it ends early when its source could never get its cells (its pending mark cleared, so
//      the other sources stop holding cells back for it);
//   4. it waits for its turn: the coordinator lets one source place at a time and shares the
//      free cells between the pending ones;
//   5. it pauses the game, switches the booster and settings buttons off and joins the
//      "PowerUpSpawning" interactions;
//   6. it places its pieces on free plain chips (the crown through its animation object);
//   7. the last one to finish gives the buttons back and, with no popup open, the game.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "gameplay/integration/InteractionManager.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/RewardedAdPrePlay.h"
#include "gameplay/loop/ticks/WaitTicks.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/spawning/Match3CanSpawnPowerUps.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/di/Instantiator.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Scene;
class SignalBus;
}  // namespace platform

namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::gameplay::match3 {
class Field;
class Slot;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::loop {

// The steps every source shares.
class TickSpawnPowerUpsBase : public TickBase {
public:
    static constexpr const char* InteractionGroup = "PowerUpSpawning";
    static constexpr int32_t StableFramesNeeded = 3;
    static constexpr float SlotSearchInterval = 0.1f;

    bool willWait() const override { return false; }
    platform::Routine Tick() override;

protected:
    void ConstructBase(std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
                       std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                       std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                       std::shared_ptr<platform::SignalBus> signalBus,
                       std::shared_ptr<ui::popups::PopupManager> popupManager,
                       std::shared_ptr<integration::InteractionManager> interactionManager);

    virtual match3::MPPowerUpSource Source() const = 0;
    virtual bool HasSomethingToSpawn() = 0;
    virtual void SetPending(bool value) = 0;
    // Menu-play and crown count the free cells only when nobody has yet.
    virtual bool RefreshMaxCountAlways() const { return false; }
    virtual int32_t SlotsToAsk() const = 0;
    // Step 5 in the source's own order; false ends the tick there.
    virtual bool Begin() = 0;
    // Places on the found cells; true when the source is done at once.
    virtual bool Spawn(const std::vector<std::shared_ptr<match3::Slot>>& slots) = 0;
    virtual const char* EndLine() const = 0;

    void PauseAndSwitchButtonsOff(bool stopHintBeforeSettings);
    void SetSpawningFlag();
    void SetStateFlag();
    void JoinInteraction();
    // Step 7, with the end line.
    void Finish();
    // The board in play, per the level's field record.
    std::shared_ptr<match3::Field> CurrentField() const;

    std::shared_ptr<match3::ICanSpawnPowerUps> _canSpawnPowerUps;
    std::shared_ptr<match3::Match3CanSpawnPowerUps> _coordinator;
    std::shared_ptr<match3::PowerUpSpawner> _powerUpSpawner;
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<integration::InteractionManager> _interactionManager;
    double _startTime = 0.0;

private:
    // The tick's entry in the interaction group.
    int32_t InteractionId() const { return -100 - static_cast<int32_t>(Source()); }
};

class TickSpawnMenuPlayPowerUps final : public TickSpawnPowerUpsBase {
public:
    void Construct(std::shared_ptr<integration::MPPowerUpsToSpawnProviderBase> menuPlayPowerUpsToSpawnProvider,
                   std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
                   std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                   std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<integration::InteractionManager> interactionManager,
                   std::shared_ptr<integration::MenuPlayPowerUpsCarrier> menuPlayPowerUps,
                   std::shared_ptr<integration::IsMPPowerUpsSpawnedCarrier> isMPPowerUpsSpawned);

protected:
    match3::MPPowerUpSource Source() const override { return match3::MPPowerUpSource::MenuPlay; }
    bool HasSomethingToSpawn() override { return _ballsToBeSpawned && !_ballsToBeSpawned->empty(); }
    void SetPending(bool value) override;
    int32_t SlotsToAsk() const override;
    bool Begin() override;
    bool Spawn(const std::vector<std::shared_ptr<match3::Slot>>& slots) override;
    const char* EndLine() const override {
        return "Menuplay powerups spawn finished.({0})   |   (Total duration: {1})";
    }

private:
    std::shared_ptr<integration::MPPowerUpsToSpawnProviderBase> _provider;
    std::shared_ptr<integration::MenuPlayPowerUpsCarrier> _menuPlayPowerUps;
    std::shared_ptr<integration::IsMPPowerUpsSpawnedCarrier> _isMPPowerUpsSpawned;
    std::optional<std::vector<std::pair<std::string, std::string>>> _ballsToBeSpawned;
};

class TickSpawnRewardedVideoPowerUps final : public TickSpawnPowerUpsBase {
public:
    void Construct(std::shared_ptr<RewardedAdPrePlay> rewardedAdPrePlay,
                   std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
                   std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                   std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<integration::InteractionManager> interactionManager);

protected:
    match3::MPPowerUpSource Source() const override { return match3::MPPowerUpSource::RewardedVideo; }
    bool HasSomethingToSpawn() override;
    void SetPending(bool value) override;
    bool RefreshMaxCountAlways() const override { return true; }
    int32_t SlotsToAsk() const override { return 1; }
    bool Begin() override;
    bool Spawn(const std::vector<std::shared_ptr<match3::Slot>>& slots) override;
    const char* EndLine() const override {
        return "Rewarded preplay powerup spawn finished. ({0})   |   (Total duration: {1})";
    }

private:
    std::shared_ptr<RewardedAdPrePlay> _rewardedAdPrePlay;
};

// The crown's part of the scene: the animation template of each stage, where the bottom booster
// bar stands (in the UI camera's world) and the scene the crown plays in.
struct CrownSpawnScene {
    std::map<int32_t, std::shared_ptr<const platform::GameObject>> animationPrefabs;
    platform::Vector3 bottomBoostersBarPosition;
    platform::Scene* scene = nullptr;
    // From the UI camera's world to the world camera's; none: the same space.
    std::function<platform::Vector3(platform::Vector3)> convertUIWorldToWorldCameraPos;
};

class TickSpawnCrownBoosters final : public TickSpawnPowerUpsBase, public ITickSettings {
public:
    static constexpr const char* ArrivalSoundBank = "GamePlaySounds";
    static constexpr const char* ArrivalSound = "CrownArrivalSound";

    float yPositionOffset = 0.0f;

    void Construct(std::shared_ptr<match3::ICrown> crownManager, std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<CrownSpawnScene> crownScene,
                   std::shared_ptr<match3::ICanSpawnPowerUps> canSpawnPowerUps,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<integration::InteractionManager> interactionManager,
                   std::shared_ptr<match3::PowerUpSpawner> powerUpSpawner,
                   std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> levelDataCarrier,
                   std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<match3::ICrown> crownDataModel,
                   std::shared_ptr<audio::AudioController> audioController);
    void ReadSettings(const platform::Json& entry) override;
    bool WillSpawn() const;

protected:
    match3::MPPowerUpSource Source() const override { return match3::MPPowerUpSource::Crown; }
    bool HasSomethingToSpawn() override;
    void SetPending(bool value) override;
    int32_t SlotsToAsk() const override;
    bool Begin() override;
    bool Spawn(const std::vector<std::shared_ptr<match3::Slot>>& slots) override;
    const char* EndLine() const override { return "Crown spawn finished.({0})   |   (Total duration: {1})"; }

private:
    void OnCrownSpawnFinished();

    std::shared_ptr<match3::ICrown> _crownManager;
    std::shared_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<CrownSpawnScene> _crownScene;
    std::shared_ptr<match3::DataCarrier<match3::ScriptableLevel>> _levelDataCarrier;
    std::shared_ptr<match3::ICrown> _crownDataModel;
    std::shared_ptr<audio::AudioController> _audioController;
    int32_t _stage = 0;
    std::shared_ptr<const platform::GameObject> _template;
    platform::Vector3 _barPosition;
    platform::Connection finished_;
};

}  // namespace ombrix::gameplay::loop
