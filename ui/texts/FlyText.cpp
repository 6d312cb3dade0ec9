#include "ui/texts/FlyText.h"

#include "foundation/extensions/ContainerExtensions.h"
#include "platform/base/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::ui::texts {

localization::Localization* FlyText::Localization() {
    if (!localization_) localization_ = gameObject().getComponent<localization::Localization>();
    return localization_.get();
}

void FlyText::ScaleAnimation(float scaleUpDuration, float scaleDownDuration, float scaleSize) {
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
    if (!_animationText || !position.gameObject().scene()) {
        platform::Log::error("FlyTextProvider | no template or scene for \"" + localization + "\".");
        return;
    }
    platform::Transform& made = extentionsassembly::ContainerExtensions::InstantiatePrefab(
        *_instantiator, _animationText->transform(), *position.gameObject().scene(), &position.gameObject());
    auto* fly = made.gameObject().getComponent<FlyText>();
    if (!fly) {
        platform::Log::error("FlyTextProvider | the template carries no FlyText.");
        made.gameObject().destroy();
        return;
    }
    if (auto* label = fly->Localization()) {
        label->SetLocalizedTextKey(localization);
        label->UpdateText();
    }
    fly->ScaleAnimation(scaleUpDuration, scaleDownDuration, scaleSize);
}

}  // namespace ombrix::ui::texts
