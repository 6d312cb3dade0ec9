/*
 * Passes each of the three map scene objects through one helper that registers its class, injects
 * it by type and then binds it.
 */
#include "map/sequence/MapUIManagerInstaller.h"

#include <memory>
#include <typeindex>

#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "map/sequence/MapButtonSteps.h"
#include "platform/di/DiContainer.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::map::sequence {

namespace {

template <class T>
void InjectMapUIObject(platform::DiContainer& container, T* object) {
    if (!object) return;
    platform::Instantiator& instantiator = container.instantiator();
    instantiator.registerClass<T>();
    instantiator.inject(std::type_index(typeid(T)), object);
    // The aliasing constructor with an empty owner gives a shared_ptr that points at the object
    // but never deletes it, so the object must outlive its use through the container.
    container.bindInstance(std::shared_ptr<T>(std::shared_ptr<void>{}, object));
}

}  // namespace

void MapUIManagerInstaller::InstallBindings(platform::DiContainer& container) {
    InjectMapUIObject(container, _mapButtonDeactivator);
    InjectMapUIObject(container, _mapButtonsActivator);
    InjectMapUIObject(container, _levelButtonActivator);
}

}  // namespace ombrix::map::sequence
