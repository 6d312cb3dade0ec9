#pragma once
// The crown rewards consecutive wins. From the record's opening level on, each won level raises
// the stage by one, 0 up to 3. When the next level starts at stage s >= 1 the board places the
// first s + 1 gifts of the list and the stage is set aside for that level (the saved stage
// becomes 0): winning raises the set-aside stage by one, losing or quitting clears the crown.
//
// Every stage write is clamped to 0..3. A write that keeps the stage is logged and still saves
// the model with Change 0, without OnStageChanged. The set-aside stage lives in memory only: a
// game closed after the gifts were placed starts again at stage 0.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/challenges/crown/CrownDataModel.h"
#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/IHasVersion.h"
#include "match3/pieces/ports/ICrown.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/json/JsonFields.h"

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::signals {
struct SignalLevelQuit;
struct SignalGameQuit;
}  // namespace ombrix::signals

namespace ombrix::features::challenges {

struct CrownRemoteData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Challenges.Crown.CrownRemoteData";

    int32_t _version = 0;
    // The first level at which the crown works.
    int32_t openingLevel = gameplay::match3::ICrown::DefaultMinOpeningLevel;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }
    static const platform::JsonFields<CrownRemoteData>& jsonFields();
};

class CrownInitializer final : public config::RemoteServiceDataInitializer<CrownRemoteData> {
public:
    CrownInitializer(platform::FrameTasks& timers, config::PathData pathData,
                     std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class CrownManager final : public gameplay::match3::ICrown, public platform::IDisposable {
public:
    int32_t MinCrownStage = 0;
    int32_t MaxCrownStage = 3;

    explicit CrownManager(std::vector<std::string> crownGifts);
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<CrownDataModel> crownDataModel, std::shared_ptr<CrownInitializer> crownInitializer);
    void Dispose() override;

    int32_t Stage() const override { return _crownDataModel ? _crownDataModel->Stage : 0; }
    std::optional<int32_t> CachedCrownStage() const override { return _cachedCrownStage; }
    // The record's opening level; 15 while there is none.
    int32_t MinOpeningLevel() const override;
    bool IsCrownTutorialShown() const override { return _crownDataModel && _crownDataModel->TutorialShown(); }
    std::vector<std::string> GetBallsToBeSpawned() override;
    void OnCrownSpawnFinished() override { CacheAndResetCrownStage(); }
    void TrySetCrownStage(int32_t newStage) override;
    void TryIncreaseCrownStage() override;
    void ResetCrownStage() override;

    void CacheAndResetCrownStage();
    void SetCrownRewards(std::vector<std::string> crownGifts) { _crownGifts = std::move(crownGifts); }
    void SetCrownStage(int32_t newStage);
    void OnLevelExit(const signals::SignalLevelQuit& signal);
    void OnGameQuit(const signals::SignalGameQuit& signal);

private:
    int32_t CurrentLevel() const;

    std::vector<std::string> _crownGifts;
    int32_t _cachedCrownStage = 0;
    bool shortGiftListLogged_ = false;
    std::shared_ptr<CrownDataModel> _crownDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<CrownInitializer> _crownInitializer;
    platform::SignalSubscription levelQuit_;
    platform::SignalSubscription gameQuit_;
};

}  // namespace ombrix::features::challenges
