#pragma once
// The map's own rows, which need nothing above the map:
// - MapLoadingScreenRow: the cover the map shows while a scene loads;
// - MapPagesRow: the menu's sliding pages (MapPages.h);
// - MapButtonLocksRow: the three switches that lock and free the map's buttons and its level
//   button, holding the buttons of the map's canvas as they are when it runs;
// - MapTutorialControllerRow: the meta tutorial controller, over the schedule's tutorials;
// - UpdateAnnouncementRow: the update announcement's popup and its step for the older lists;
// - MapSequenceRow: the run of the map's steps over the steps bound before it, whose lock reaches
//   the level button; it starts the run when the boot showed the map without a scene load.
#include "map/scene/MapRowInstaller.h"

namespace ombrix::map {

class MapLoadingScreenRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapPagesRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapButtonLocksRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapTutorialControllerRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class UpdateAnnouncementRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

class MapSequenceRow final : public MapRowInstaller {
public:
    void Build(MapRows& rows) override;
};

}  // namespace ombrix::map
