/*
 * Builds a room object in the scene from its asset: a root with the ConceptController, an optional
 * background, and one child per quest with its renderer, material, variations controller,
 * particles and collider. Pins are added when player data is supplied. Create wires the parts
 * together by pointer, registers each item with the controller under its quest number, and hands
 * over the room asset last.
 */
#include "decoration/object/ConceptObjectFactory.h"

#include <string>
#include <vector>

#include "decoration/placement/PinObjectDialogUIController.h"
#include "decoration/preview/PinObjectUIController.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Collider2D.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::decoration {

namespace {

// The variation shader's range properties, declared for the most variations a room may have
// (again if something declared the shader otherwise since).
void DeclareVariationShader() {
    // The list is the sub-texture alpha followed by one blend property per variation, counted from
    // 1 up to and including MaxVariations.
    std::vector<std::string> ranges{QuestVariationsController::SubTexAlpha};
    for (size_t v = 1; v <= Concept::MaxVariations; ++v)
        ranges.push_back(QuestVariationsController::Blend(static_cast<int>(v)));
    // An identical declaration is left as it stands, so building further rooms does not declare
    // the shader again.
    if (platform::Material::ShaderRangeProperties(ConceptObjectFactory::VariationShader) == ranges) return;
    platform::Material::DeclareShaderRanges(ConceptObjectFactory::VariationShader, std::move(ranges));
}

// The pin stands over the item's top edge, hidden until the decoration view opens.
void AddPin(platform::Scene& scene, platform::GameObject& object, QuestVariationsController& item,
            platform::Vector2 itemSize, const ConceptObjectServices& services) {
    auto& pin = scene.createGameObject("Pin", &object);
    // The position is local to the item, and half its height reaches the top edge when the sprite
    // is centred: a height of 3 puts the pin at y = 1.5.
    pin.transform().setLocalPosition({0.0f, itemSize.y * 0.5f, 0.0f});
    auto& pinRenderer = pin.addComponent<platform::SpriteRenderer>();
    pinRenderer.sprite.name = ConceptObjectFactory::PinSprite;
    pinRenderer.sprite.size = {0.5f, 0.5f};
    pinRenderer.sortingOrder = ConceptObjectFactory::PinSortingOrder;
    auto& circle = scene.createGameObject("GreenCircle", &pin);
    auto& circleRenderer = circle.addComponent<platform::SpriteRenderer>();
    circleRenderer.sprite.name = ConceptObjectFactory::GreenCircleSprite;
    circleRenderer.sprite.size = {0.6f, 0.6f};
    // One order below the pin, so the circle is drawn behind it.
    circleRenderer.sortingOrder = ConceptObjectFactory::PinSortingOrder - 1;
    pin.setActive(false);
    // The circle is a child of the pin but is switched off separately, so activating the pin alone
    // does not reveal it.
    circle.setActive(false);
    auto& controller = object.addComponent<PinObjectUIController>();
    controller._pinObject = &pin;
    controller._greenCircle = &circle;
    controller._questVariationsController = &item;
    controller.Construct(services.signalBus, services.playerData);
    // The second controller drives the same pin and circle and needs both the tutorial model and
    // `roomOnScreen`; without either, the first controller works alone.
    if (!services.tutorialDataModel || !services.roomOnScreen) return;
    auto& afterDialogue = object.addComponent<PinObjectDialogUIController>();
    afterDialogue._pinObject = &pin;
    afterDialogue._greenCircle = &circle;
    afterDialogue._questVariationsController = &item;
    afterDialogue.Construct(services.tutorialDataModel, services.roomOnScreen, services.playerData);
}

}  // namespace

// `room` must not be null, as it is read without a check. The returned reference is to a component
// on the new root object, so it lives no longer than that object.
ConceptController& ConceptObjectFactory::Create(platform::Scene& scene, platform::GameObject* parent,
                                                std::shared_ptr<const Concept> room, int conceptIndex,
                                                const ConceptObjectServices& services) {
    // Done before the item materials below are created from this shader.
    DeclareVariationShader();
    auto& root = scene.createGameObject("Concept_" + std::to_string(conceptIndex), parent);
    auto& controller = root.addComponent<ConceptController>();
    controller.Construct(services.conceptDataModel, services.signalBus, conceptIndex);
    controller._completeConceptDelayTime = room->ConceptController.CompleteConceptDelayTime;

    const auto& layout = room->ConceptController;
    // An empty background name means the room gets no background object at all.
    if (!layout.Background.empty()) {
        auto& background = scene.createGameObject("Background", &root);
        auto& renderer = background.addComponent<platform::SpriteRenderer>();
        renderer.sprite.name = layout.Background;
        renderer.sprite.size = layout.BackgroundSize;
        renderer.sortingOrder = BackgroundSortingOrder;
    }
    for (const Quest& quest : room->Quests) {
        // May be null when the layout has no entry for this quest. The item is then still built,
        // at the root's origin, with size and collider of one unit and sorting order 0.
        const ConceptItemTemplate* placed = layout.ItemOf(quest.QuestIndex);
        auto& object = scene.createGameObject("Quest_" + std::to_string(quest.QuestIndex), &root);
        if (placed) object.transform().setLocalPosition({placed->Position.x, placed->Position.y, 0.0f});
        auto& renderer = object.addComponent<platform::SpriteRenderer>();
        // The first variation's texture names the sprite; a quest without textures gets an empty
        // name, as front() on an empty list is undefined.
        renderer.sprite.name = quest.VariationsTexture.empty() ? std::string() : quest.VariationsTexture.front();
        renderer.sprite.size = placed ? placed->Size : platform::Vector2::one();
        renderer.sortingOrder = placed ? placed->SortingOrder : 0;
        // A new material for each item, because the layer textures differ per quest and a shared
        // one would carry the last item's set to all of them.
        auto material = std::make_shared<platform::Material>(VariationShader, "QuestVariations");
        material->layerTextures = quest.VariationsTexture;
        renderer.sharedMaterial = material;

        auto& item = object.addComponent<QuestVariationsController>();
        item._conceptController = &controller;
        item._spriteRenderer = &renderer;
        auto& particle = scene.createGameObject("CompleteParticle", &object);
        item._particle = &particle.addComponent<platform::ParticleSystem>();
        auto& tail = scene.createGameObject("TailParticle", &object);
        item._tailParticle = &tail.addComponent<platform::ParticleSystem>();
        tail.setActive(false);
        auto& collider = object.addComponent<platform::BoxCollider2D>();
        collider.size = placed ? placed->Collider : platform::Vector2::one();
        if (services.playerData) AddPin(scene, object, item, renderer.sprite.size, services);
        item.SetQuest(quest);
        item.Construct(services.audioController, services.targetProvider, services.signalBus, services.conceptDataModel,
                       services.cameraPosExchanger);
        // Stored by quest number, not by place, so the controller can find the component whatever
        // numbers the quests carry.
        controller.QuestObjects().push_back({quest.QuestIndex, &item});
    }
    // Moved only after the loop, which still reads the quests and `layout` through `room`.
    controller.SetConcept(std::move(room));
    return controller;
}

}  // namespace ombrix::decoration
