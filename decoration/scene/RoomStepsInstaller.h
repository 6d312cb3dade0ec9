#pragma once
// The decoration's parts of the map scene, bound where the map binds its installers. Once the
// room is in the map, RoomStepsInstaller adds the room's photos, sharing, rating offer and meta
// rewards (RoomPhotoRows), the decoration view (DecorationHudRows) and the moves between rooms
// (RoomUnlockRows); once the dialogues and the run of the map's steps are there,
// RoomCompletionInstaller adds the room's completion and dialogue lists (RoomCompletionRows).
// Both bind into the map's own container, the one the rows were made for.
#include "map/scene/MapRows.h"
#include "platform/di/Installer.h"

namespace ombrix::decoration {

class RoomStepsInstaller final : public platform::Installer {
public:
    explicit RoomStepsInstaller(map::MapRows& rows) : rows_(rows) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    map::MapRows& rows_;
};

class RoomCompletionInstaller final : public platform::Installer {
public:
    explicit RoomCompletionInstaller(map::MapRows& rows) : rows_(rows) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    map::MapRows& rows_;
};

}  // namespace ombrix::decoration
