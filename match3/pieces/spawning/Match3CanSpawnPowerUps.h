#pragma once
// Whether the level-start steps may place their power-ups now, and for which source: the
// rewarded-video reward, the crown's gifts, the pre-level power-ups. A placement needs a board
// at rest in the match-three mode with collection goals, a free plain chip, and no hard
// tutorial about to take over; the sources then share the free cells, so that the pre-level
// power-ups only come when the cells promised to the others leave one more.
#include <cstdint>
#include <memory>
#include <optional>

#include "match3/pieces/spawning/PowerUpSpawner.h"

namespace ombrix::gameplay::match3 {

class ICrown;
class TutorialControllerAbstract;

enum class MPPowerUpSource : int32_t { None = -1, RewardedVideo = 0, Crown = 1, MenuPlay = 2 };

// What the level-start steps ask before they place.
class ICanSpawnPowerUps {
public:
    virtual ~ICanSpawnPowerUps() = default;
    virtual bool CanSpawnPowerUps(int32_t count) = 0;
    virtual bool IsSpawningPowerUps() const = 0;
    virtual void SetIsSpawningPowerUps(bool value) = 0;
    virtual bool WillSpawn(MPPowerUpSource source) = 0;
};

class Match3CanSpawnPowerUps final : public ICanSpawnPowerUps {
public:
    // The most cells any question counts: more than any source places at level start.
    static constexpr int32_t MaxTargetCount = 20;

    Match3CanSpawnPowerUps(std::shared_ptr<TutorialControllerAbstract> tutorialControllerBase,
                           std::shared_ptr<PowerUpSpawner> powerUpSpawner, std::shared_ptr<ICrown> crownDataModel);

    bool CanSpawnPowerUps(int32_t count) override;
    bool IsSpawningPowerUps() const override { return _isSpawningPowerUps; }
    void SetIsSpawningPowerUps(bool value) override { _isSpawningPowerUps = value; }
    // Idle, a free cell, no hard tutorial due, and the source's share of the cells.
    bool WillSpawn(MPPowerUpSource source) override;

    bool AnySpawnTargetFound(bool checkIfMarked, bool considerPossibleMoves);
    // As WillSpawn, whatever the board and the tutorials do now.
    bool WillEverSpawn(MPPowerUpSource source);
    // Counts the free cells, up to MaxTargetCount.
    void SetSpawnTargetsMaxCount();

    // Set by each spawn step as it starts; the crown and pre-level steps clear theirs when done.
    bool willSpawnRewarded = false;
    bool willSpawnCrown = false;
    bool willSpawnMenuPlay = false;
    int32_t SpawnTargetsMaxCount = 0;

private:
    // A board in play that a placement may touch now.
    bool IsIdle() const;
    bool IsHardTutorialDue() const;
    // The free cells of a placement with every check on; none unless at least one was found and
    // none of them is promised already.
    std::optional<PowerUpSpawner::SlotList> FreeTargets(int32_t count);
    // Throws std::out_of_range naming "source" for a value outside the three sources.
    bool CheckForSource(MPPowerUpSource source, const PowerUpSpawner::SlotList& slots) const;

    std::shared_ptr<TutorialControllerAbstract> tutorialControllerBase;
    std::shared_ptr<PowerUpSpawner> _powerUpSpawner;
    std::shared_ptr<ICrown> _crownDataModel;
    bool _isSpawningPowerUps = false;
};

}  // namespace ombrix::gameplay::match3
