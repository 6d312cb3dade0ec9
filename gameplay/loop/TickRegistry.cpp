/*
 * Turns template entries into ready ticks by looking up a factory under the class name. Make
 * builds the tick, names it and then lets it read its settings, while Game holds the one registry
 * filled by every tick family.
 */
#include "gameplay/loop/TickRegistry.h"

namespace ombrix::gameplay::loop {

// The names come out in alphabetical order, because the factories sit in a std::map.
std::vector<std::string> TickRegistry::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, factory] : factories_) names.push_back(name);
    return names;
}

std::shared_ptr<TickBase> TickRegistry::Make(const platform::Json& entry, platform::Instantiator& instantiator) const {
    // A malformed entry gives null, just as an unknown class name does, so callers must check the
    // result.
    if (!entry.is_object() || !entry.contains("tick") || !entry["tick"].is_string()) return nullptr;
    const std::string kind = entry["tick"].get<std::string>();
    const auto found = factories_.find(kind);
    if (found == factories_.end()) return nullptr;
    auto tick = found->second(instantiator);
    const auto named = entry.find("name");
    // An entry with only "tick": "TickDelay" yields a tick named TickDelay.
    tick->SetName(named != entry.end() && named->is_string() ? named->get<std::string>() : kind);
    // Settings are optional: a tick that does not also derive from ITickSettings is returned as
    // built.
    if (auto* settings = dynamic_cast<ITickSettings*>(tick.get())) settings->ReadSettings(entry);
    return tick;
}

const TickRegistry& TickRegistry::Game() {
    // Filled once, on the first call, and const afterwards. Registering a name twice keeps the
    // later factory.
    static const TickRegistry registry = [] {
        TickRegistry made;
        RegisterUtilityTicks(made);
        RegisterFieldTicks(made);
        RegisterWaitTicks(made);
        RegisterLevelEndTicks(made);
        RegisterObstacleResetTicks(made);
        RegisterWinScreenTicks(made);
        RegisterFieldCreationTicks(made);
        RegisterMainLoopTicks(made);
        RegisterReturnToMapTicks(made);
        RegisterPlayOnTicks(made);
        RegisterLoseTicks(made);
        RegisterLevelEventTicks(made);
        RegisterWinRewardTicks(made);
        RegisterLevelDifficultyTicks(made);
        RegisterWinPresentationTicks(made);
        RegisterGravityHintTicks(made);
        RegisterLevelStartTicks(made);
        RegisterGameWinActionsTicks(made);
        RegisterPowerUpSpawnTicks(made);
        RegisterChallengeTicks(made);
        return made;
    }();
    return registry;
}

}  // namespace ombrix::gameplay::loop
