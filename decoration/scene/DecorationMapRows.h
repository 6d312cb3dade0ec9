#pragma once
// The decoration's rows of the map scene:
// - ConceptMapRow: the current room in the world behind the map's interface, bound for the map's
//   steps and the testers' cheats through their ports; its first-placement particles fly to the
//   star counter, so it comes after the top bar's counters;
// - RoomStepsMapRow: the room's photos, sharing, rating offer, meta rewards, decoration view and
//   moves between rooms (RoomStepsInstaller), once the room is there;
// - DialogueMapRow: the dialogues (the shipped database and its checker, the room's key from the
//   saved progress unless the room binds its own, "Screen_Dialogue" in the map's catalogue) and the
//   dialogue step for the room's dialogue-and-reward list;
// - RoomCompletionMapRow: the room's completion and dialogue lists (RoomCompletionInstaller), once
//   the dialogues and the run of the map's steps are there.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::decoration {

class ConceptMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class RoomStepsMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class DialogueMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

class RoomCompletionMapRow final : public map::MapRowInstaller {
public:
    void Build(map::MapRows& rows) override;
};

}  // namespace ombrix::decoration
