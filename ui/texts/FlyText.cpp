/*
 * Spawns a localized word under a given transform and lets it run its own course: the provider
 * clones the template, sets the key and starts the animation, whose grow tween starts the shrink
 * tween, which ends by destroying the object. The provider keeps no reference to the word, so each
 * call makes a separate one.
 */
#include "ui/texts/FlyText.h"

#include "platform/scene/Transform.h"
#include "ui/texts/TextInstances.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::ui::texts {

localization::Localization* FlyText::Localization() {
    if (!localization_) localization_ = gameObject().getComponent<localization::Localization>();
    return localization_.get();
}

void FlyText::ScaleAnimation(float scaleUpDuration, float scaleDownDuration, float scaleSize) {
    // The callbacks hold a checked Ref because the object may be destroyed while a tween is still
    // running.
    platform::Ref<FlyText> self(this);
    auto grow = tweens::Play(tweens::Scale(transform(), platform::Vector3::one() * scaleSize, scaleUpDuration));
    grow->onComplete([self, scaleDownDuration] {
        if (!self) return;
        auto shrink = tweens::Play(tweens::Scale(self->transform(), platform::Vector3(), scaleDownDuration));
        shrink->onComplete([self] {
            if (self) self->gameObject().destroy();
        });
    });
}

void FlyTextProvider::InstantiateAnimationText(platform::Transform& position, const std::string& localization,
                                               float scaleUpDuration, float scaleDownDuration, float scaleSize) {
    FlyText* fly = InstantiateText<FlyText>(*_instantiator, _animationText.get(), &position, "FlyTextProvider");
    if (!fly) return;
    if (auto* label = fly->Localization()) {
        label->SetLocalizedTextKey(localization);
        label->UpdateText();
    }
    fly->ScaleAnimation(scaleUpDuration, scaleDownDuration, scaleSize);
}

}  // namespace ombrix::ui::texts
