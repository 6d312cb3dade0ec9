#pragma once
// What a collector's body shows: the icon of the goal it stands for, the number of items still
// missing, and how long its finishing animation runs. The drill and curtain collectors carry the
// same component. It sits on the body beside the slot-content body the board gives every item.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/render/Renderers.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class CollectorSlotContentBody final : public platform::Cloneable<CollectorSlotContentBody> {
public:
    platform::Ref<platform::SpriteRenderer> collectImage;
    platform::Ref<platform::TextMesh> collectText;
    // Seconds.
    float destroyAnimationTime = 0.0f;

    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }

    void SetSprite(const platform::Sprite& sprite) {
        if (collectImage) collectImage->sprite = sprite;
    }
    void SetText(const std::string& text) {
        if (collectText) collectText->text = text;
    }
    float GetDestroyAnimationTime() const { return destroyAnimationTime; }

    // A cloned body points at its own image, text and animator, not the template's.
    void onCloned(const platform::CloneMap& map) override {
        collectImage = map.map(collectImage);
        collectText = map.map(collectText);
        animator_ = map.map(animator_);
    }

private:
    platform::Ref<platform::Animator> animator_;
};

// The sounds of a collector's body, each played from the board's bank "GamePlaySounds".
class CollectorSoundContainer final : public platform::Cloneable<CollectorSoundContainer> {
public:
    // An item was counted.
    std::string CollectGoalSound;
    // Both played by the curtain collector only.
    std::string CollectDoneSound;
    std::string ChainDestroySound;
};

}  // namespace ombrix::gameplay::match3
