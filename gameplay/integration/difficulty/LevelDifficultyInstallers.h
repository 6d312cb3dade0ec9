#pragma once
// The two installers of the dynamic difficulty.
//
// LevelDifficultyInstaller (application start-up) binds, in this order: the remote record's
// initializer, whose load starts at once; the system's bounds, copied into the model's statics
// before any model is loaded; the persisted model through its provider; and the absence
// adjuster, which eases the level once at start.
//
// LevelDifficultyMatch3Installer (a scene whose parent is the application container) chooses the
// strategy the level loader gets. It binds from the decision the preference "ldlas" remembers,
// so the choice holds before remote configuration has arrived, and rebinds once when the settled
// remote switch says otherwise: later resolutions get the new strategy, a holder keeps its own.
#include <cstdint>
#include <memory>

#include "platform/base/Event.h"
#include "platform/di/Installer.h"

namespace platform {
class DiContainer;
}

namespace ombrix::gameplay::integration {

class DefaultDifficulty;
class Match3LevelDifficultyInitializer;
struct LevelDifficultyConfig;

class LevelDifficultyInstaller final : public platform::Installer {
public:
    int32_t minDifficultyLevel = 0;
    int32_t maxDifficultyLevel = 4;
    int32_t initialDifficultyLevel = 2;

    void InstallBindings(platform::DiContainer& container) override;
};

class LevelDifficultyMatch3Installer final : public platform::Installer {
public:
    static constexpr const char* k_LevelDifficultyLastActiveStateID = "ldlas";
    static constexpr const char* ProjectDefaultId = "ProjectDefault";
    static constexpr const char* NoDifficultyId = "NoDifficulty";

    LevelDifficultyMatch3Installer(std::shared_ptr<LevelDifficultyConfig> noDifficultyConfig,
                                   std::shared_ptr<LevelDifficultyConfig> defaultDifficultyConfig);
    ~LevelDifficultyMatch3Installer() override;

    // Absent counts as active.
    static bool SystemWasActiveInPref();
    static void SetSystemWasActiveInPref(bool value);

    // Binds into the parent of the given container; without one it binds nothing. A second
    // call does nothing.
    void InstallBindings(platform::DiContainer& container) override;

    // The active strategy it had the container make, if any.
    const std::shared_ptr<DefaultDifficulty>& defaultDifficulty() const { return *made_; }

private:
    void BindSystem(bool active);
    void OnFetchCompleted();

    std::shared_ptr<LevelDifficultyConfig> noDifficultyConfig;
    std::shared_ptr<LevelDifficultyConfig> defaultDifficultyConfig;
    platform::DiContainer* parent_ = nullptr;
    std::shared_ptr<Match3LevelDifficultyInitializer> _initializer;
    platform::Connection initialized_;
    // Filled by the container's factory, which may run after this installer is gone.
    std::shared_ptr<std::shared_ptr<DefaultDifficulty>> made_ = std::make_shared<std::shared_ptr<DefaultDifficulty>>();
    bool _isInitialized = false;
};

}  // namespace ombrix::gameplay::integration
