#pragma once
// The player's models in the application container: the progress (CoreDataModel), the inventory
// and its on-screen copy (under "UIPlayerData"), the play-on counters, the shown-tutorial record
// (also under the questions the level session and the UI ask of it), and the carrier of the
// pre-level power-ups chosen on the map ("MenuPlayPowerUps"), and the decoration progress (also
// under the room list the content downloads read, with its current room). The settings and the
// play-on counters ("ponc") are read from the player's files and saved on every change. The rest
// of the game of this build plays as a new player on every run, so that a seed replays the same
// game: those models start from their defaults (the inventory from the shipped catalogue's start
// amounts) and are not read from or saved to the player's files (their file handlers are the data
// layer's, tested there).
#include "platform/di/Installer.h"

namespace velmora::app {

class DataModelsInstaller final : public platform::Installer {
public:
    static constexpr const char* UIPlayerDataId = "UIPlayerData";
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace velmora::app
