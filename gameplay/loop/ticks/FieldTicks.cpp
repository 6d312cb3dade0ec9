/*
 * Carries a level from one board to the next and moves the camera across them. The steps share one
 * FieldDataCarrier: TickInitializeFieldData writes CurrentField, and the showing and killing steps
 * read it, so a field has to be chosen before it can be shown. The camera steps read MaxFieldIndex
 * from the same record, and the start position has to be set before the pan, which begins from
 * wherever the camera stands. A missing field or camera ends a step early.
 */
#include "gameplay/loop/ticks/FieldTicks.h"

#include <cmath>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/GameLooperManager.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::loop {

namespace m3 = ombrix::gameplay::match3;

namespace {

// One field index apart on the camera's rail.
constexpr float FieldSpacing = 10.0f;
// Closer than this the camera is at the origin already.
constexpr float AtOrigin = 1e-5f;

float FrameTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().deltaTime() : 0.0f;
}

float Length(platform::Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

}  // namespace

void TickInitializeFieldData::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
}

platform::Routine TickInitializeFieldData::Tick() {
    // Advances before the bounds test, so a failed run uses up an index too. With two fields, runs
    // one and two select 0 and 1; a third reaches 2, logs the error and leaves CurrentField on
    // field 1.
    ++_currentFieldIndex;
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    if (!data || _currentFieldIndex < 0 || static_cast<size_t>(_currentFieldIndex) >= data->AllFields.size()) {
        platform::Log::error("TickInitializeFieldData: Could not fetch fields from level data!");
        co_return;
    }
    data->CurrentField = data->AllFields[static_cast<size_t>(_currentFieldIndex)];
    _fieldDataCarrier->Data = data;
}

void TickShowField::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                              std::shared_ptr<GameLooperManager> gameLooperManager,
                              std::shared_ptr<platform::SignalBus> signalBus) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _gameLooperManager = gameLooperManager;
    _signalBus = std::move(signalBus);
}

// The boards of this game join their puzzle space when the build step makes them, so showing
// one here is its showing routine; the space's own add would add it a second time.
platform::Routine TickShowField::Tick() {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    const auto field = data ? data->CurrentField : nullptr;
    if (!field) co_return;
    {
        auto showing = field->Showing();
        co_yield showing;
    }
    // Fired once the showing has ended but before the handlers are set and the field is made
    // active, so listeners must not count on an active field yet.
    if (_signalBus) _signalBus->TryFire(signals::OmbSignalOnFieldChanged{field->Index()});
    if (field->events) {
        // The hub's handlers are replaced outright: an earlier hook must not start a list twice.
        const std::weak_ptr<GameLooperManager> manager = _gameLooperManager;
        // Both handlers hold the manager weakly and lock it per event, so an event that comes
        // after the manager is gone does nothing.
        fieldHandlers_ += field->events->onLevelFailed.Set([manager] {
            if (const auto held = manager.lock()) held->StartLoseActions();
        });
        fieldHandlers_ += field->events->onNoPossibleMoves.Set([manager] {
            if (const auto held = manager.lock()) held->StartNoPossibleMovesActions();
        });
    }
    if (field->gameplay) field->gameplay->InitializeAsActive();
    field->InitializeAsActive();
}

void TickKillField::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
}

platform::Routine TickKillField::Tick() {
    // The space's field is the fallback only for a tick built without a carrier; a carrier whose
    // Data is null yields no field, and nothing is killed.
    const auto field = _fieldDataCarrier ? (_fieldDataCarrier->Data ? _fieldDataCarrier->Data->CurrentField : nullptr)
                                         : m3::PuzzleSpace::CurrentField();
    if (!field || !field->IsAlive()) co_return;
    const auto gameplay = field->gameplay;
    float elapsed = 0.0f;
    while (gameplay && !gameplay->IsStable() && elapsed < MaxStableWait) {
        co_yield nullptr;
        // Added after each yield, so the wait can overrun by part of a frame: at 0.2 seconds a
        // frame the sum goes 0.2, 0.4, 0.6 and the loop ends.
        elapsed += FrameTime();
    }
    {
        auto hiding = field->Hiding(platform::Vector3(-1.0f, 0.0f, 0.0f));
        co_yield hiding;
    }
    field->Kill();
}

void TickSetCameraStartPosition::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                           std::shared_ptr<MainCamera> mainCamera) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _mainCamera = std::move(mainCamera);
}

platform::Routine TickSetCameraStartPosition::Tick() {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    if (!data || !_mainCamera || !_mainCamera->transform) co_return;
    // MaxFieldIndex 2 gives x = 20; 0 puts the camera at the origin, and the later pan then ends
    // at once.
    _mainCamera->transform->setPosition(
        platform::Vector3(FieldSpacing * static_cast<float>(data->MaxFieldIndex), 0.0f, 0.0f));
}

void TickMoveCameraToStart::Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                                      std::shared_ptr<MainCamera> mainCamera) {
    _fieldDataCarrier = std::move(fieldDataCarrier);
    _mainCamera = std::move(mainCamera);
}

platform::Routine TickMoveCameraToStart::Tick() {
    const auto data = _fieldDataCarrier ? _fieldDataCarrier->Data : nullptr;
    if (!_mainCamera || !_mainCamera->transform) co_return;
    auto* camera = _mainCamera->transform;
    const platform::Vector3 start = camera->position();
    if (Length(start) < AtOrigin) co_return;
    // With MaxFieldIndex 2 and a start at x = 20, half a second leaves 0.75 of the way, so x = 15.
    // Without data the duration is zero and the camera jumps straight to the origin.
    const float duration = data ? static_cast<float>(data->MaxFieldIndex) : 0.0f;
    // A linear move: the camera covers the same distance in each second of the pan.
    float elapsed = 0.0f;
    while (elapsed < duration) {
        co_yield nullptr;
        elapsed += FrameTime();
        // The clamp stops the last frame from carrying the camera past the origin when elapsed
        // exceeds the duration.
        const float left = duration > 0.0f ? std::fmax(0.0f, 1.0f - elapsed / duration) : 0.0f;
        camera->setPosition(platform::Vector3(start.x * left, start.y * left, start.z * left));
    }
    camera->setPosition(platform::Vector3());
}

platform::Routine TickResetHitID::Tick() {
    m3::HitContext::HitId = 0;
    co_return;
}

// The names are plain strings, not derived from the types, so renaming a class does not rename its
// registration.
void RegisterFieldTicks(TickRegistry& registry) {
    registry.Register<TickInitializeFieldData>("TickInitializeFieldData");
    registry.Register<TickShowField>("TickShowField");
    registry.Register<TickKillField>("TickKillField");
    registry.Register<TickSetCameraStartPosition>("TickSetCameraStartPosition");
    registry.Register<TickMoveCameraToStart>("TickMoveCameraToStart");
    registry.Register<TickResetHitID>("TickResetHitID");
}

}  // namespace ombrix::gameplay::loop
