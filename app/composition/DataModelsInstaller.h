#pragma once
// The player's models in the application container, each read from its file in the data folder
// when the container is built and saved on every change, so that a player is kept across runs
// and kills: the inventory ("pyr") with its on-screen copy under "UIPlayerData", the progress
// ("crd") and the settings ("sts") through the player-data installer; the play-on counters
// ("ponc"), the analytics facts ("als"), the shown tutorials ("tol", also under the questions the
// level session and the UI ask of it), the decoration progress ("cpt", also under the room list
// the content downloads read, with its current room), the battle pass ("bps"), the endless
// treasure ("etdm"), the piggy bank ("pgbk") and the tournaments ("tnmt"). Beside them, the
// carrier of the pre-level power-ups chosen on the map ("MenuPlayPowerUps") and the shipped room
// catalogue.
#include "online/composition/OnlineInstallers.h"
#include "platform/di/Installer.h"

namespace velmora::app {

class DataModelsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace velmora::app
