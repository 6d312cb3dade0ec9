/*
 * Builds the tutorial hand as a plain scene object with a sprite and an animator, and puts its
 * maker into the scene's container. The maker refers to the scene weakly, so both creating and
 * destroying check first that the scene is still there.
 */
#include "map/tutorials/TutorialHand.h"

#include <string>

#include "map/tutorials/steps/BoardTutorialSteps.h"
#include "platform/anim/Animator.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::map::tutorials {

namespace {

namespace tut = ombrix::map::tutorials;

// Above the board's pieces and effects.
constexpr int TutorialHandSortingOrder = 500;

class SceneTutorialHand final : public tut::TutorialHandMaker {
public:
    // A weak pointer keeps the maker from prolonging the scene's life, however long the container
    // holds the maker.
    explicit SceneTutorialHand(std::weak_ptr<platform::Scene> scene) : scene_(std::move(scene)) {}

    platform::GameObject* CreateHand(const std::string& templateName, const platform::Vector3& worldPosition) override {
        const auto scene = scene_.lock();
        // Callers must be ready for null, which means the scene has already gone.
        if (!scene) return nullptr;
        auto& hand = scene->createGameObject(templateName);
        hand.transform().setPosition(worldPosition);
        auto& sprite = hand.addComponent<platform::SpriteRenderer>();
        // The template name serves both as the object's name and as the sprite's name; no template
        // object is cloned here.
        sprite.sprite.name = templateName;
        sprite.sprite.size = platform::Vector2(0.8f, 0.8f);
        sprite.sortingOrder = TutorialHandSortingOrder;
        auto& animator = hand.addComponent<platform::Animator>();
        // The names come from the step class's own constants, so the animator and the step cannot
        // drift apart on spelling.
        for (const char* trigger :
             {tut::TutorialStepSwipeChips::SwipeUpTrigger, tut::TutorialStepSwipeChips::SwipeDownTrigger,
              tut::TutorialStepSwipeChips::SwipeLeftTrigger, tut::TutorialStepSwipeChips::SwipeRightTrigger,
              tut::TutorialStepSwipeChips::TapTrigger})
            animator.addTrigger(trigger);
        return &hand;
    }

    void DestroyHand(platform::GameObject& hand) override {
        // Once the scene is gone the reference is not touched, as the hand may have gone with it.
        if (const auto scene = scene_.lock()) scene->destroy(hand);
    }

private:
    std::weak_ptr<platform::Scene> scene_;
};

}  // namespace

void BindTutorialHand(platform::DiContainer& sceneContainer, const std::shared_ptr<platform::Scene>& scene) {
    sceneContainer.bindInstance<tut::TutorialHandMaker>(std::make_shared<SceneTutorialHand>(scene));
}

}  // namespace ombrix::map::tutorials
