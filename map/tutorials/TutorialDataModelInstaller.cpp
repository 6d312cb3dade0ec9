/*
 * Binds one shown-tutorial record so that the concrete type and both of its interfaces lead to the
 * same model.
 */
#include "map/tutorials/TutorialDataModelInstaller.h"

#include "platform/di/DiContainer.h"

namespace ombrix::map::tutorials {

void TutorialDataModelInstaller::InstallBindings(platform::DiContainer& container) {
    const auto provider = std::make_shared<TutorialDataProvider>();
    container.bindInstance(provider);
    // Binds the provider's own model, not a copy, so edits made through the container reach the
    // record the provider holds.
    BindModel(container, provider->Model);
}

void TutorialDataModelInstaller::BindModel(platform::DiContainer& container, std::shared_ptr<TutorialDataModel> model) {
    container.bindInstance(std::move(model));
    container.bindAlias<gameplay::integration::TutorialDataModel, TutorialDataModel>();
    container.bindAlias<utilities::common::ui::statemodifiers::ITutorialShownCheck, TutorialDataModel>();
}

}  // namespace ombrix::map::tutorials
