#pragma once
// One part of the map scene, built into the scene as it loads: a feature's button, popups and
// map steps, or one of the map's own parts. Each row lives in the lowest library that sees what
// it builds (a feature's row in the feature's library) and the map scene builds them in one
// ordered list (app/map/MapScene.cpp says why the order is what it is). A row that finds what it
// needs missing (its controller not bound in this run, no map canvas) builds nothing.
#include <memory>
#include <string>

#include "map/scene/MapRows.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::economy::flights {
class InOutAssets;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::map {

class MapRowInstaller {
public:
    virtual ~MapRowInstaller() = default;
    virtual void Build(MapRows& rows) = 0;
};

// The map's canvas ("MapCanvas"), where the level button and the features' buttons are; null
// before the level entry has made it.
platform::GameObject* MapCanvas(MapRows& rows);

// The run's flight style: the run's one default flight asset, made at the first visit. The screen
// styles (claim, successive, chest) are made with it, over its visuals.
std::shared_ptr<economy::flights::InOutAssets> MapFlightAssets(platform::DiContainer& project);

// The floating texts a feature's popups raise on the stack's layer (an object named `name`, a
// line of title ink that floats up); null when the stack has no layer yet.
std::shared_ptr<ui::texts::FloatingTextProvider> MapFlyTexts(ui::popups::PopupManager& popups,
                                                             platform::DiContainer& project, const std::string& name);

}  // namespace ombrix::map
