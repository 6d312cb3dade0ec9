/*
 * The cross-fade is a routine that SetOverlay starts and update steps once a frame. The routine
 * and the component share `sprite` as the target and the routine rereads it after each wait, so a
 * new overlay needs no restart. Enabling and disabling drop the routine and set the renderer at
 * once.
 */
#include "match3/pieces/chips/ContentOverlay.h"

#include "platform/base/Mathf.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderers.h"

namespace ombrix::gameplay::match3 {

namespace {

bool None(const platform::Sprite& sprite) { return sprite.name.empty(); }

float UnscaledDelta() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    return loop ? loop->time().unscaledDeltaTime() : 0.0f;
}

}  // namespace

void ContentOverlay::SetOverlay(const platform::Sprite& overlay) {
    sprite = overlay;
    if (!spriteChanger) spriteChanger = ChangeSprite();
}

void ContentOverlay::onEnable() {
    spriteChanger = {};
    if (platform::SpriteRenderer* shown = spriteRenderer()) {
        shown->sprite = sprite;
        shown->color.a = None(sprite) ? 0.0f : alpha;
    }
}

void ContentOverlay::onDisable() {
    spriteChanger = {};
    sprite = {};
    if (platform::SpriteRenderer* shown = spriteRenderer()) {
        shown->color.a = 0.0f;
        shown->sprite = {};
    }
}

void ContentOverlay::update() {
    if (spriteChanger && !spriteChanger.MoveNext()) spriteChanger = {};
}

// The routine belongs to the component and dies with it, so it may hold on to `this`; the
// renderer may go first.
platform::Routine ContentOverlay::ChangeSprite() {
    const platform::Ref<platform::SpriteRenderer> renderer(spriteRenderer());
    if (!renderer) co_return;
    // Nothing visible to fade out: clearing both skips the fade-out loop and lets the new sprite
    // rise from zero.
    if (renderer->color.a <= 0.0f || None(renderer->sprite)) {
        renderer->color.a = 0.0f;
        renderer->sprite = {};
    }
    while (renderer->sprite != sprite) {
        // Also ends when the target returns to the sprite still shown. With `alpha` 0.5 and the
        // fade at 0.3, the opacity then climbs back from 0.3.
        while (renderer->color.a > 0.0f && !None(renderer->sprite) && renderer->sprite != sprite) {
            renderer->color.a = platform::Mathf::MoveTowards(renderer->color.a, 0.0f, UnscaledDelta());
            co_yield nullptr;
            if (!renderer) co_return;
        }
        renderer->sprite = sprite;
        // No overlay wanted, so no fade-in; the outer test now finds both sprites equal and ends.
        if (None(sprite)) continue;
        while (renderer->color.a != alpha && renderer->sprite == sprite) {
            renderer->color.a = platform::Mathf::MoveTowards(renderer->color.a, alpha, UnscaledDelta());
            co_yield nullptr;
            if (!renderer) co_return;
        }
    }
}

}  // namespace ombrix::gameplay::match3
