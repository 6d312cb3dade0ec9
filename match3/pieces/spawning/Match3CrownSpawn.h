#pragma once
// The crown's gifts reach the board: the component on the crown's animation body chooses one
// target cell per gift as it is made (marked and locked until the last gift lands, so the
// board's own routines keep off them), and once the crown has arrived shrinks its gift balls one
// after the other and flies a particle from each ball to its cell, where the gift's power-up is
// placed. When every gift is placed or dropped, it tells the crown manager and anyone listening
// and removes its object.
//
// A gift whose cell no longer holds a plain chip takes one replacement cell; a gift without a
// cell (fewer free cells than gifts, or no ball for it) is dropped. The finish counts the gifts
// handled rather than the particles in flight, so it comes exactly once whatever the timings.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/slots/Slots.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
}  // namespace platform

namespace ombrix::gameplay::match3 {

class PowerUpSpawner;
class Slot;
class UIAndWorldCameraPosExchanger;

class Match3CrownSpawn final : public platform::Cloneable<Match3CrownSpawn, CrownSpawn> {
public:
    Match3CrownSpawn() = default;
    // The scene data of the template; a copy has made no choice yet.
    Match3CrownSpawn(const Match3CrownSpawn& other);

    // Takes the stage and its gifts and chooses, marks and locks the targets; the crown
    // manager is injected first, through the base.
    void Construct(std::shared_ptr<PowerUpSpawner> powerUpSpawner,
                   std::shared_ptr<UIAndWorldCameraPosExchanger> uiAndWorldCameraPosExchanger,
                   std::shared_ptr<ICrown> crownDataModel);

    void onCloned(const platform::CloneMap& map) override;

    // Raised once, when the last gift has landed or been dropped.
    static inline platform::Event<> OnCrownSpawnFinished;

    platform::Ref<CrownAnimationEventReceiver> crownAnimationEventReceiver;
    platform::Ref<platform::Animator> animator;
    std::vector<platform::Ref<platform::Transform>> ballObjects;
    // A template outside the scene; each flight flies a copy of it.
    platform::Ref<platform::GameObject> flyParticlePrefab;
    float ballScaleDuration = 0.1f;
    float particleFlightDuration = 0.25f;
    float delayBetweenFlyParticles = 0.05f;

    const std::vector<std::shared_ptr<Slot>>& targetSlots() const { return _targetSlots; }
    int32_t flyingParticleCount() const { return _flyingParticleCount; }

protected:
    void OnAnimationFinished() override;
    void onDestroy() override;

private:
    platform::Routine BallRoutine();
    // Ball i has shrunk: its gift flies to its cell, or is dropped.
    void HandleBall(size_t index);
    void Land(const std::string& key, const std::shared_ptr<Slot>& target);
    // One gift is placed or dropped; the last one finishes the crown.
    void CompletePiece();
    // The cell of gift i, a replacement when it no longer holds a plain chip; none to drop it.
    std::shared_ptr<Slot> TargetOf(size_t index);
    size_t PieceCount() const { return static_cast<size_t>(_crownStage) + 1; }

    std::shared_ptr<PowerUpSpawner> _powerUpSpawner;
    std::shared_ptr<UIAndWorldCameraPosExchanger> _uiAndWorldCameraPosExchanger;
    std::shared_ptr<ICrown> _crownDataModel;
    std::vector<std::string> _chipsToBeSpawned;
    int32_t _crownStage = 0;
    std::vector<std::shared_ptr<Slot>> _targetSlots;
    int32_t _flyingParticleCount = 0;
    size_t _completedPieces = 0;
    bool _finished = false;
    std::shared_ptr<Slots::SlotLock> _slotsLock;
    platform::Connection _arrival;
};

}  // namespace ombrix::gameplay::match3
