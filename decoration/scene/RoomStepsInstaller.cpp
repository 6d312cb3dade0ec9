#include "decoration/scene/RoomStepsInstaller.h"

#include <string>

#include "decoration/scene/DecorationHudRows.h"
#include "decoration/scene/RoomCompletionRows.h"
#include "decoration/scene/RoomPhotoRows.h"
#include "decoration/scene/RoomUnlockRows.h"
#include "platform/base/Log.h"

namespace ombrix::decoration {

namespace {

// The rows bind into the map's container they were made for; another one would miss the map's
// popups and steps.
bool RoomStepsIntoMapContainer(const map::MapRows& rows, const platform::DiContainer& container,
                               const char* installer) {
    if (&container == &rows.sceneContainer) return true;
    platform::Log::error(std::string(installer) + " | bound into a container other than the map's");
    return false;
}

}  // namespace

void RoomStepsInstaller::InstallBindings(platform::DiContainer& container) {
    if (!RoomStepsIntoMapContainer(rows_, container, "RoomStepsInstaller")) return;
    RoomPhotoRows(rows_);
    DecorationHudRows(rows_);
    RoomUnlockRows(rows_);
}

void RoomCompletionInstaller::InstallBindings(platform::DiContainer& container) {
    if (!RoomStepsIntoMapContainer(rows_, container, "RoomCompletionInstaller")) return;
    RoomCompletionRows(rows_);
}

}  // namespace ombrix::decoration
