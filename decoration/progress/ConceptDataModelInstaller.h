#pragma once
// The decoration progress for the whole run: the provider, made at once so "cpt" is read before
// anything asks, and its model, also under the questions the QA dump and the content downloads
// ask of it (the current room and its items; the room list with the current room).
#include <memory>

#include "decoration/progress/ConceptDataModel.h"
#include "level_entry/ports/IConceptRooms.h"
#include "platform/di/Installer.h"

namespace ombrix::decoration {

class ConceptDataModelInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;

    // The model and its ports, for a container whose record is made elsewhere (a run that keeps
    // no files binds a record of its own through this).
    static void BindModel(platform::DiContainer& container, std::shared_ptr<ConceptDataModel> model);

    // The rooms the content downloads fetch: the catalogue's list, with the player's current room
    // from the progress model in place of the catalogue's fixed first room.
    static void BindRooms(platform::DiContainer& container,
                          std::shared_ptr<const systems::bundles::IConceptRooms> catalogue);
};

}  // namespace ombrix::decoration
