#pragma once
// Makes a room object from a room asset: a root with the room controller, the room's background,
// and one object per item placed as the room's scene says, each with its sprite renderer over a
// layered material (one layer per variation picture), its item component, its completion
// particle, its tail particle (hidden until a first placement), the box a tap picks it by, and its
// pin with the green circle (hidden until the decoration view opens). The objects are constructed
// with the room's number and services, as the room loader and the preview need them.
#include <memory>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/object/ConceptController.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/audio/AudioController.h"

namespace platform {
class GameObject;
class Scene;
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class TutorialDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::decoration {

class IRoomOnScreen;

struct ConceptObjectServices {
    std::shared_ptr<ConceptDataModel> conceptDataModel;
    platform::SignalBus* signalBus = nullptr;
    std::shared_ptr<audio::AudioController> audioController;
    std::shared_ptr<ITargetProvider> targetProvider;                             // optional
    std::shared_ptr<const ui::UIAndWorldCameraPosExchanger> cameraPosExchanger;  // optional
    // The stars the pins compare; without it the items get no pins.
    std::shared_ptr<data::PlayerData> playerData;
    // With both, a pin also returns after a dialogue (the map's room); optional.
    std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel;
    const IRoomOnScreen* roomOnScreen = nullptr;
};

class ConceptObjectFactory {
public:
    // The shader of an item's layered material; its range properties are the layer opacity and
    // one switch per variation.
    static constexpr const char* VariationShader = "Decoration/Variations";
    static constexpr int BackgroundSortingOrder = -100;
    static constexpr const char* PinSprite = "DecorationPin";
    static constexpr const char* GreenCircleSprite = "DecorationPinGreenCircle";
    // Pins draw over every item.
    static constexpr int PinSortingOrder = 1000;

    // The room controller of the new object, under `parent` (or at the scene's root).
    static ConceptController& Create(platform::Scene& scene, platform::GameObject* parent,
                                     std::shared_ptr<const Concept> room, int conceptIndex,
                                     const ConceptObjectServices& services);
};

}  // namespace ombrix::decoration
