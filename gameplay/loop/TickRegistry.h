#pragma once
// The tick classes a game-loop template may name, by their class name. Making a tick builds it
// through the scene's instantiator, so its `Construct` receives the scene's services (a missing
// service throws, which refuses the template), then reads its settings from the template entry.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/loop/TickBase.h"
#include "platform/di/Instantiator.h"
#include "platform/json/Json.h"

namespace ombrix::gameplay::loop {

// A tick whose template entry carries settings reads them here; unknown members are passed over.
class ITickSettings {
public:
    virtual ~ITickSettings() = default;
    virtual void ReadSettings(const platform::Json& entry) = 0;
};

class TickRegistry {
public:
    using Factory = std::function<std::shared_ptr<TickBase>(platform::Instantiator&)>;

    template <class T>
    void Register(const std::string& name) {
        factories_[name] = [](platform::Instantiator& instantiator) -> std::shared_ptr<TickBase> {
            instantiator.registerClass<T, TickBase>();
            return instantiator.instantiate<T>();
        };
    }

    bool Has(const std::string& name) const { return factories_.count(name) != 0; }
    std::vector<std::string> Names() const;

    // The tick an entry names ({"tick": "TickDelay", "name": "...", settings...}); none for a name
    // the registry does not know. A tick whose services are missing throws.
    std::shared_ptr<TickBase> Make(const platform::Json& entry, platform::Instantiator& instantiator) const;

    // Every tick class of the game loop.
    static const TickRegistry& Game();

private:
    std::map<std::string, Factory> factories_;
};

// Registers the game's tick classes (each tick family adds its own).
void RegisterUtilityTicks(TickRegistry& registry);
void RegisterFieldTicks(TickRegistry& registry);
void RegisterWaitTicks(TickRegistry& registry);
void RegisterLevelEndTicks(TickRegistry& registry);
void RegisterObstacleResetTicks(TickRegistry& registry);
void RegisterWinScreenTicks(TickRegistry& registry);
void RegisterFieldCreationTicks(TickRegistry& registry);
void RegisterMainLoopTicks(TickRegistry& registry);
void RegisterLevelDifficultyTicks(TickRegistry& registry);
void RegisterReturnToMapTicks(TickRegistry& registry);
void RegisterPlayOnTicks(TickRegistry& registry);
void RegisterLoseTicks(TickRegistry& registry);
void RegisterLevelEventTicks(TickRegistry& registry);
void RegisterWinRewardTicks(TickRegistry& registry);
void RegisterWinPresentationTicks(TickRegistry& registry);
void RegisterGravityHintTicks(TickRegistry& registry);
void RegisterLevelStartTicks(TickRegistry& registry);
void RegisterGameWinActionsTicks(TickRegistry& registry);
void RegisterPowerUpSpawnTicks(TickRegistry& registry);
void RegisterChallengeTicks(TickRegistry& registry);

}  // namespace ombrix::gameplay::loop
