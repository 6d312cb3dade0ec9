#pragma once
// The overlay sprite above a chip body. A new overlay does not pop in: the one shown fades out,
// then the new one fades in to `alpha`, at one unit of opacity per second of real time so a
// slowed board does not slow it. The target may change half-way; the fade follows it.
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/render/Sprite.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class ContentOverlay final : public platform::Cloneable<ContentOverlay, BaseBehaviour> {
public:
    ContentOverlay() = default;
    // A copy shows the original's overlay but runs no fade of its own.
    ContentOverlay(const ContentOverlay& other)
        : platform::Cloneable<ContentOverlay, BaseBehaviour>(other), alpha(other.alpha), sprite(other.sprite) {}

    // Opacity of a shown overlay.
    float alpha = 0.5f;
    // The overlay to show; an empty name is none.
    platform::Sprite sprite;
    // The running cross-fade; empty when none runs.
    platform::Routine spriteChanger;

    void SetOverlay(const platform::Sprite& overlay);

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    platform::Routine ChangeSprite();
};

}  // namespace ombrix::gameplay::match3
