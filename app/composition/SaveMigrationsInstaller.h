#pragma once
// The one-time conversions of what earlier versions of the game saved, in the running game:
// - ConvertOldSaveFiles moves the old save files into "PD" under their short names before the
//   data installer reads the folder (a file the data layer has written already would stop the
//   move), after the app version has been compared, which the star repair reads;
// - SaveMigrationsInstaller, once the player's models are bound, installs the play-on and
//   battle-pass repair and the negative power-up repair (start-up services the boot's checker
//   runs) and makes the star repair, which runs as it is made.
#include <filesystem>

#include "platform/di/Installer.h"

namespace velmora::app {

void ConvertOldSaveFiles(const std::filesystem::path& persistentDataPath);

class SaveMigrationsInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace velmora::app
