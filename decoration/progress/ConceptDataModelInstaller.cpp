/*
 * Puts the decoration progress into the container: InstallBindings makes the provider and passes
 * its model to BindModel, which binds the model and its QA reader. BindRooms resolves that model,
 * so a model must be bound before it is called.
 */
#include "decoration/progress/ConceptDataModelInstaller.h"

#include "decoration/progress/ConceptProgressPorts.h"
#include "platform/di/DiContainer.h"

namespace ombrix::decoration {

void ConceptDataModelInstaller::InstallBindings(platform::DiContainer& container) {
    const auto provider = std::make_shared<ConceptDataProvider>();
    container.bindInstance(provider);
    BindModel(container, provider->Model);
}

void ConceptDataModelInstaller::BindModel(platform::DiContainer& container, std::shared_ptr<ConceptDataModel> model) {
    // The reader takes its share of the model before the next line moves the pointer away.
    container.bindInstance<qa::IConceptProgressReader>(std::make_shared<ConceptProgressReader>(model));
    container.bindInstance(std::move(model));
}

void ConceptDataModelInstaller::BindRooms(platform::DiContainer& container,
                                          std::shared_ptr<const systems::bundles::IConceptRooms> catalogue) {
    container.bindInstance<systems::bundles::IConceptRooms>(
        std::make_shared<ConceptRoomsWithProgress>(std::move(catalogue), container.resolve<ConceptDataModel>()));
}

}  // namespace ombrix::decoration
