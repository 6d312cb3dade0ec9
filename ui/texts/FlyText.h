#pragma once
// The flying word: a localized text popped on a given transform that grows, shrinks back to
// nothing and removes itself (the last-move notice, the rewarded-ad button).
#include <memory>
#include <string>

#include "foundation/localization/Localization.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace platform {
class DiContainer;
class Transform;
}  // namespace platform

namespace ombrix::ui::texts {

class FlyText final : public platform::Cloneable<FlyText> {
public:
    // The localized label of the template, found on the same object.
    localization::Localization* Localization();

    // Grows to scaleSize over scaleUpDuration, then to nothing over scaleDownDuration, then
    // destroys its object.
    void ScaleAnimation(float scaleUpDuration, float scaleDownDuration, float scaleSize);

private:
    platform::Ref<localization::Localization> localization_;
};

class FlyTextProvider {
public:
    FlyTextProvider(std::shared_ptr<const platform::GameObject> animationText, platform::DiContainer& instantiator)
        : _animationText(std::move(animationText)), _instantiator(&instantiator) {}

    void InstantiateAnimationText(platform::Transform& position, const std::string& localization,
                                  float scaleUpDuration = 0.8f, float scaleDownDuration = 0.5f, float scaleSize = 1.5f);

private:
    std::shared_ptr<const platform::GameObject> _animationText;
    platform::DiContainer* _instantiator;
};

}  // namespace ombrix::ui::texts
