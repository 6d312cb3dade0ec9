#pragma once
// The shown-tutorial record for the whole run: the provider, made at once so the record is read
// before anything asks it, and its model, also under the two questions the board's level session
// and the UI ask of it.
#include <memory>

#include "map/tutorials/TutorialDataModel.h"
#include "platform/di/Installer.h"

namespace ombrix::map::tutorials {

class TutorialDataModelInstaller final : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;

    // The model and its ports, for a container whose record is made elsewhere (a run that keeps
    // no files binds a record of its own through this).
    static void BindModel(platform::DiContainer& container, std::shared_ptr<TutorialDataModel> model);
};

}  // namespace ombrix::map::tutorials
