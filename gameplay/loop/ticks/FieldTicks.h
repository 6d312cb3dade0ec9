#pragma once
// The ticks that prepare the boards of a level: choose the next field, show it and hook its end
// events to the manager, remove a finished one, place and pan the camera over the fields of a
// multi-field level, and reset the hit numbering. All are waited for.
#include <cstdint>
#include <memory>

#include "gameplay/loop/ticks/WaitTicks.h"
#include "platform/base/Event.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::loop {

class GameLooperManager;

// The scene's camera as the ticks move it. The scene outlives the level, so the transform
// outlives every tick that holds this.
struct MainCamera {
    platform::Transform* transform = nullptr;
};

// Moves on to the next field of the level (the first run selects field 0).
class TickInitializeFieldData final : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier);
    platform::Routine Tick() override;
    int32_t currentFieldIndex() const { return _currentFieldIndex; }

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    int32_t _currentFieldIndex = -1;
};

// Shows the current field, announces it on the scene's bus and hands its fail and no-moves events
// to the manager.
class TickShowField final : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                   std::shared_ptr<GameLooperManager> gameLooperManager,
                   std::shared_ptr<platform::SignalBus> signalBus);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::weak_ptr<GameLooperManager> _gameLooperManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    // The handlers given to the shown fields: they live as long as the tick.
    platform::ConnectionList fieldHandlers_;
};

// Waits (up to half a second) for the field in play to be stable, hides it to the left and
// kills it. With the level's field record given, the field in play is the record's current
// field, so at the head of the field creation the first pass (no field chosen yet) kills nothing
// and every later pass takes away the finished field before the next is shown; without it, the
// space's field.
class TickKillField final : public TickBase {
public:
    // However busy the field still is, it goes after this long.
    static constexpr float MaxStableWait = 0.5f;
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
};

// Puts the camera 10 units along x per field index of the level's last field.
class TickSetCameraStartPosition final : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<MainCamera> mainCamera);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<MainCamera> _mainCamera;
};

// Brings the camera back to the origin, linearly, in MaxFieldIndex seconds.
class TickMoveCameraToStart final : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<MainCamera> mainCamera);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<MainCamera> _mainCamera;
};

// The next hit gets id 1.
class TickResetHitID final : public TickBase {
public:
    platform::Routine Tick() override;
};

}  // namespace ombrix::gameplay::loop
