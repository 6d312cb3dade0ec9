/*
 * Plays out the crown's gifts from the choice of cells to the finish. Construct fixes the number
 * of gifts and reserves their cells; the arrival event then starts BallRoutine, whose tweens lead
 * on to HandleBall when a ball has shrunk and to Land when a particle arrives. Gifts overlap in
 * time, so the index ties a ball, a cell and a key together across these callbacks. Whether a gift
 * lands or is dropped, it must reach CompletePiece once, because that count alone releases the
 * lock and removes the object.
 */
#include "match3/pieces/spawning/Match3CrownSpawn.h"

#include <fmt/format.h>

#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/ports/CameraConversionPort.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::match3 {

// The stage, targets, slot lock, counters and arrival connection stay at their defaults, so a copy
// shares no reservation with its source and needs its own Construct.
Match3CrownSpawn::Match3CrownSpawn(const Match3CrownSpawn& other)
    : platform::Cloneable<Match3CrownSpawn, CrownSpawn>(other),
      crownAnimationEventReceiver(other.crownAnimationEventReceiver),
      animator(other.animator),
      ballObjects(other.ballObjects),
      flyParticlePrefab(other.flyParticlePrefab),
      ballScaleDuration(other.ballScaleDuration),
      particleFlightDuration(other.particleFlightDuration),
      delayBetweenFlyParticles(other.delayBetweenFlyParticles) {}

void Match3CrownSpawn::onCloned(const platform::CloneMap& map) {
    // The copied references still point at the source's objects; each is moved to its counterpart
    // in the copy, or the copy would shrink the source's balls.
    crownAnimationEventReceiver = map.map(crownAnimationEventReceiver);
    animator = map.map(animator);
    for (auto& ball : ballObjects) ball = map.map(ball);
}

void Match3CrownSpawn::Construct(std::shared_ptr<PowerUpSpawner> powerUpSpawner,
                                 std::shared_ptr<UIAndWorldCameraPosExchanger> uiAndWorldCameraPosExchanger,
                                 std::shared_ptr<ICrown> crownDataModel) {
    _powerUpSpawner = std::move(powerUpSpawner);
    _uiAndWorldCameraPosExchanger = std::move(uiAndWorldCameraPosExchanger);
    _crownDataModel = std::move(crownDataModel);

    // Stages count from zero, so there is one gift more than the stage number: stage 2 asks for 3
    // cells and waits for 3 pieces.
    _crownStage = _crownDataModel ? _crownDataModel->Stage() : 0;
    if (_crownManager) _chipsToBeSpawned = _crownManager->GetBallsToBeSpawned();
    if (_powerUpSpawner) {
        auto chosen = _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(_crownStage + 1, true, true, true);
        if (chosen) _targetSlots = std::move(*chosen);
        // Marking follows the choice because the search skips marked cells. From here on a later
        // search that checks marks, such as the one in TargetOf, passes over these cells.
        _powerUpSpawner->MarkTargetSlotsForPowerUpSpawns(_targetSlots);
    }
    if (const auto board = PowerUpSpawner::CurrentField(); board && board->slots)
        _slotsLock = board->slots->Lock(_targetSlots);
    // The handler captures this as a plain pointer, so the connection has to be cut in onDestroy.
    if (auto* receiver = crownAnimationEventReceiver.get())
        _arrival = receiver->OnArrivalAnimationFinished.connect([this] { OnAnimationFinished(); });
}

void Match3CrownSpawn::onDestroy() {
    _arrival.disconnect();
    CrownSpawn::onDestroy();
}

void Match3CrownSpawn::OnAnimationFinished() { StartCoroutine(BallRoutine()); }

platform::Routine Match3CrownSpawn::BallRoutine() {
    if (auto* clip = animator.get()) clip->setEnabled(false);
    const platform::Ref<Match3CrownSpawn> self(this);
    // The loop runs over gifts, not balls, so that a missing ball still adds to the finish count.
    // With the default times three balls start to shrink at about 0, 0.05 and 0.1 seconds, and the
    // last particle lands at about 0.45 (0.1 + 0.1 shrinking + 0.25 flying).
    for (size_t i = 0; i < PieceCount(); ++i) {
        auto* ball = i < ballObjects.size() ? ballObjects[i].get() : nullptr;
        if (ball) {
            const platform::Ref<platform::Transform> shrinking(ball);
            platform::TweenManager::main()
                .to<platform::Vector3>(
                    [shrinking] { return shrinking ? shrinking->localScale() : platform::Vector3::zero(); },
                    [shrinking](const platform::Vector3& scale) {
                        if (shrinking) shrinking->setLocalScale(scale);
                    },
                    platform::Vector3::zero(), ballScaleDuration)
                ->setEase(platform::Ease::InBack)
                .onComplete([self, shrinking, i] {
                    // HandleBall reads the ball's position as the start of the flight, so it has
                    // to run before the ball is destroyed.
                    if (auto* crown = self.get()) crown->HandleBall(i);
                    if (shrinking) shrinking->gameObject().destroy();
                });
        } else {
            // A gift without a ball has nothing to fly from.
            CompletePiece();
        }
        auto pause = std::make_shared<platform::WaitForSeconds>(delayBetweenFlyParticles);
        co_yield pause;
    }
}

std::shared_ptr<Slot> Match3CrownSpawn::TargetOf(size_t index) {
    if (index >= _targetSlots.size()) return nullptr;
    const auto& target = _targetSlots[index];
    if (std::dynamic_pointer_cast<SimpleChip>(target->GetCurrentContent())) return target;
    if (!_powerUpSpawner) return nullptr;
    const auto replacement = _powerUpSpawner->GetTargetSlotsForPowerUpSpawns(1, true, true, true);
    return replacement && !replacement->empty() ? replacement->front() : nullptr;
}

void Match3CrownSpawn::HandleBall(size_t index) {
    auto* ball = index < ballObjects.size() ? ballObjects[index].get() : nullptr;
    auto* scene = gameObject().scene();
    auto* prefab = flyParticlePrefab.get();
    if (!ball || !scene || !prefab) {
        CompletePiece();
        return;
    }
    const auto toUI = [this](platform::Vector3 world) {
        return _uiAndWorldCameraPosExchanger ? _uiAndWorldCameraPosExchanger->ConvertWorldToUIWorldCameraPos(world)
                                             : world;
    };
    const platform::Vector3 start = toUI(ball->position());
    platform::GameObject& particle = scene->instantiate(*prefab);
    particle.transform().setPosition(start);
    ++_flyingParticleCount;

    const auto target = TargetOf(index);
    if (!target) {
        particle.destroy();
        --_flyingParticleCount;
        CompletePiece();
        return;
    }
    // The particle flies to the cell first chosen, even when the gift lands on a replacement.
    const auto first = index < _targetSlots.size() ? _targetSlots[index] : target;
    const platform::Vector3 end = toUI(first->WorldPosition());
    const std::string key = index < _chipsToBeSpawned.size() ? _chipsToBeSpawned[index] : std::string();
    const platform::Ref<platform::GameObject> flying(&particle);
    const platform::Ref<Match3CrownSpawn> self(this);
    platform::TweenManager::main()
        .to<platform::Vector3>([flying, start] { return flying ? flying->transform().position() : start; },
                               [flying](const platform::Vector3& at) {
                                   if (flying) flying->transform().setPosition(at);
                               },
                               end, particleFlightDuration)
        ->setEase(platform::Ease::Linear)
        .onComplete([self, flying, key, target] {
            // Once the crown is gone the gift is not placed, but its particle is still removed.
            if (auto* crown = self.get()) crown->Land(key, target);
            if (flying) flying->destroy();
        });
}

void Match3CrownSpawn::Land(const std::string& key, const std::shared_ptr<Slot>& target) {
    // HandleBall has already dropped gifts without a target, so the last argument, which only
    // guides a free choice of cell, has no effect here.
    if (_powerUpSpawner) _powerUpSpawner->SpawnPowerUp(key, target, true);
    platform::Log::info(fmt::format(fmt::runtime("Spawned crown powerup on slot: {0}"), target->coordinate.ToString()));
    --_flyingParticleCount;
    CompletePiece();
}

void Match3CrownSpawn::CompletePiece() {
    ++_completedPieces;
    if (_finished || _completedPieces < PieceCount()) return;
    // Set before the event goes out, so a listener that leads back here cannot finish the crown
    // twice. The cells stay locked until the listeners and the manager have been told.
    _finished = true;
    OnCrownSpawnFinished.raise();
    if (_crownManager) _crownManager->OnCrownSpawnFinished();
    if (_slotsLock) _slotsLock->Dispose();
    _slotsLock.reset();
    gameObject().destroy();
}

}  // namespace ombrix::gameplay::match3
