/*
 * Gathers a scene's services into one references bundle and binds it together with the scene's
 * tutorial controller. InstallBindings registers MakeReferences as a single-instance factory, then
 * binds the controller under three types, so that callers can ask for just the interface they
 * need. The bundle resolves its services when it is made, so a service bound after that does not
 * appear in it.
 */
#include "map/tutorials/TutorialControllerInstaller.h"

#include "foundation/data/PlayerData.h"
#include "map/tutorials/Match3TutorialReferences.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::tutorials {

std::shared_ptr<TutorialReferences> TutorialControllerInstaller::MakeReferences(platform::DiContainer& container) {
    auto references = std::make_shared<Match3TutorialReferences>();
    references->popupManager = container.tryResolve<ui::popups::PopupManager>();
    references->playerData = container.tryResolve<data::PlayerData>();
    references->TutorialDataModel = container.tryResolve<TutorialDataModel>();
    references->signalBus = container.tryResolve<platform::SignalBus>();
    // A plain pointer that keeps nothing alive: the bundle must not use it once the container's
    // instantiator is gone.
    references->instantiator = &container.instantiator();
    references->battlePassController = container.tryResolve<gameplay::loop::BattlePassController>();
    // SlideInMetaButtons and SlideOutMetaButtons stay empty: no step reads them, and the map binds
    // no such steps as services.
    references->ConceptSlideListedItems = container.tryResolve<ConceptSlideListedItems>();
    references->PiggyBankController = container.tryResolve<gameplay::loop::PiggyBankController>();
    references->SliderMenuController = container.tryResolve<ui::slider::ISliderMenuController>();
    // The same type as playerData, told apart only by the id; without it the bundle is still
    // returned, with this member empty.
    references->UIPlayerData = container.tryResolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    if (!references->UIPlayerData)
        platform::Log::error(
            "TutorialControllerInstaller | the scene binds no \"UIPlayerData\": gifts shown at once "
            "reach no counter");
    return references;
}

void TutorialControllerInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindFactory<TutorialReferences>([](platform::DiContainer& owner) { return MakeReferences(owner); },
                                              platform::BindOptions{{}, platform::BindLifetime::Single, true});
    // The shared pointer has no owner behind it: releasing it never deletes the controller, and
    // its use count is zero. The controller must therefore outlive its users, and a weak pointer
    // made from it would count as expired at once. The casts below share this property.
    const auto controller = Unowned(tutorialControllerBase);
    container.bindInstance(controller);
    container.bindInstance(std::static_pointer_cast<IGetCurrentTutorial>(controller));
    container.bindInstance(std::static_pointer_cast<gameplay::match3::TutorialControllerAbstract>(controller));
}

}  // namespace ombrix::map::tutorials
