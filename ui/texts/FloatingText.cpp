/*
 * Shows short messages that move, scale, recolour or fade as their settings ask.
 * FloatingTextProvider creates one text at a time and passes on its start and completion events.
 * FloatingTextUI fills the label, shifts it into the camera's view and then builds one tween
 * sequence from the enabled effects. The end of that sequence raises the completion event, which
 * frees the provider for the next message.
 */
#include "ui/texts/FloatingText.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "ui/texts/TextInstances.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::ui::texts {

namespace {

using platform::Vector3;

// Shown in place of an empty message, so a missing text is seen in testing.
constexpr const char* kMissingMessage = "Floating Text - Mesaj ayarlanmamış!";
constexpr const char* kSoundBank = "UISounds";

// Moves along one axis and keeps the others: from (10, 20, 0), Up with a distance of 50 gives (10,
// 70, 0).
Vector3 MoveTarget(Vector3 from, Direction direction, float distance) {
    switch (direction) {
        case Direction::Static: return from;
        case Direction::Up: return {from.x, from.y + distance, from.z};
        case Direction::Down: return {from.x, from.y - distance, from.z};
        case Direction::Left: return {from.x - distance, from.y, from.z};
        case Direction::Right: return {from.x + distance, from.y, from.z};
    }
    // Reached only by a value outside the listed directions, such as a number cast to the enum.
    throw std::out_of_range("moveDirection: not a direction");
}

}  // namespace

// Looks the label up on the same object when none is assigned and keeps it for later calls. The
// result is null if the object has no UIText.
platform::UIText* FloatingTextUI::Label() {
    if (!text) text = gameObject().getComponent<platform::UIText>();
    return text.get();
}

void FloatingTextUI::StartTextAnimation(std::shared_ptr<const FloatingTextSettings> floatingTextSettings,
                                        const std::string& message) {
    if (!floatingTextSettings) return;
    platform::UIText* label = Label();
    if (!label) {
        platform::Log::error("FloatingTextUI | the message has no label.");
        return;
    }
    const FloatingTextSettings& settings = *floatingTextSettings;
    label->material = settings.textMaterial;
    label->text = message.empty() ? kMissingMessage : message;
    // Keeps a share of the settings beyond this call, whatever the caller does with its own.
    _floatingTextSettings = floatingTextSettings;

    // Has to run before the effects are set up: the move's target is computed from the position
    // this leaves, and the corners must be measured before the scale is reset.
    ClampToViewport();

    auto sequence = platform::TweenManager::main().sequence();
    // The start event is hooked up only if it has a listener by now, so listeners must connect
    // before this call.
    if (!OnAnimationStart.empty()) {
        // The sequence may outlive the text, so its callbacks hold a reference they can test and
        // not a bare this.
        platform::Ref<FloatingTextUI> self(this);
        sequence->onStart([self] {
            if (self) self->OnAnimationStart.raise();
        });
    }
    platform::Transform& placed = transform();
    if (settings.useScale) {
        placed.setLocalScale({});
        auto scale = tweens::Scale(placed, settings.targetScale, settings.scaleDuration);
        scale->setEase(settings.scaleEase);
        sequence->join(scale);
    }
    if (settings.moveDirection != Direction::Static) {
        const Vector3 to = MoveTarget(placed.localPosition(), settings.moveDirection, settings.moveDistance);
        auto move = tweens::LocalMove(placed, to, settings.moveDuration);
        move->setEase(settings.moveEase);
        sequence->join(move);
    }
    if (settings.useColorChange) {
        label->setColor(settings.startColor);
        auto colour = tweens::ColorTo(*label, settings.endColor, settings.colorChangeDuration);
        colour->setEase(settings.colorEase);
        sequence->join(colour);
    }
    if (settings.useFade) {
        auto fade = tweens::FadeTo(*label, 0.0f, settings.fadeDuration);
        fade->setEase(settings.fadeEase);
        sequence->join(fade);
    }
    if (settings.useAudio && !settings.startSoundKey.empty() && _audioController)
        _audioController->PlayOneShot(kSoundBank, settings.startSoundKey);

    platform::Ref<FloatingTextUI> self(this);
    // Copied so that the callback does not depend on the settings.
    const bool destroyOnComplete = settings.destroyOnComplete;
    sequence->onComplete([self, destroyOnComplete] {
        if (!self) return;
        self->OnAnimationComplete.raise();
        // Tested again because a listener of the completion event may already have destroyed the
        // text.
        if (destroyOnComplete && self) self->gameObject().destroy();
    });
}

// Moves the text just far enough to bring an overhanging edge back to the border of the view.
// Without a UI camera or a RectTransform it stays where it is.
void FloatingTextUI::ClampToViewport() {
    const platform::Camera* camera =
        _uiAndWorldCameraPosExchanger ? _uiAndWorldCameraPosExchanger->GetUICamera() : nullptr;
    auto* rect = gameObject().getComponent<platform::RectTransform>();
    if (!camera || !rect) return;
    // Brings the placement up to date first, since the corners read below depend on it.
    platform::CanvasSystem::RefreshPlacement(gameObject());

    float offsetX = 0.0f;
    float offsetY = 0.0f;
    bool outside = false;
    for (const Vector3& corner : rect->GetWorldCorners()) {
        const Vector3 viewport = camera->WorldToViewportPoint(corner);
        // Viewport coordinates run from 0 to 1, and the largest overhang on a side decides the
        // offset. Corners at x -0.1 and 0.3 give offsetX 0.1; corners at 0.8 and 1.2 give -0.2. A
        // corner exactly on 0 or 1 counts as inside.
        if (viewport.x < 0.0f) offsetX = std::max(offsetX, 0.0f - viewport.x);
        if (viewport.x > 1.0f) offsetX = std::min(offsetX, 1.0f - viewport.x);
        if (viewport.y < 0.0f) offsetY = std::max(offsetY, 0.0f - viewport.y);
        if (viewport.y > 1.0f) offsetY = std::min(offsetY, 1.0f - viewport.y);
        outside = outside || viewport.x < 0.0f || viewport.x > 1.0f || viewport.y < 0.0f || viewport.y > 1.0f;
    }
    if (!outside) return;
    platform::Transform& placed = transform();
    // The offset is a share of the view, so it is turned into world units at the text's own depth.
    // The difference between the shifted point and the centre is the move: where the view is 10
    // units wide, an offset of 0.1 moves the text by 1 unit.
    const float depth = camera->WorldToViewportPoint(placed.position()).z;
    const Vector3 shifted =
        UIAndWorldCameraPosExchanger::ViewportToWorldPoint(*camera, {0.5f + offsetX, 0.5f + offsetY, depth});
    const Vector3 centre = UIAndWorldCameraPosExchanger::ViewportToWorldPoint(*camera, {0.5f, 0.5f, depth});
    placed.setPosition(placed.position() + (shifted - centre));
}

// The container is kept as a plain pointer, so it must outlive the provider.
FloatingTextProvider::FloatingTextProvider(std::shared_ptr<const FloatingTextSettings> defaultSettings,
                                           platform::Transform& generalTextParent, platform::DiContainer& instantiator)
    : _instantiator(&instantiator),
      _defaultSettings(std::move(defaultSettings)),
      _generalTextParent(generalTextParent) {}

void FloatingTextProvider::GenerateText(const std::string& message,
                                        std::shared_ptr<const FloatingTextSettings> floatingTextSettings,
                                        platform::Transform* parent) {
    // While a text is held, a new message is dropped and not queued.
    if (_text) return;
    auto settings = floatingTextSettings ? std::move(floatingTextSettings) : _defaultSettings;
    platform::Transform* under = parent ? parent : _generalTextParent.get();
    if (!settings) return;
    FloatingTextUI* shown =
        InstantiateText<FloatingTextUI>(*_instantiator, settings->text.get(), under, "FloatingTextProvider");
    if (!shown) return;
    _text = shown;
    // Connected before StartTextAnimation, which skips the start event when nobody listens.
    started_ = shown->OnAnimationStart.connect([this] { FloatingTextAnimationStart.raise(); });
    completed_ = shown->OnAnimationComplete.connect([this] {
        FloatingTextAnimationComplete.raise();
        started_.disconnect();
        completed_.disconnect();
        // Released after the completion event is raised, so a listener that calls GenerateText
        // from that event is still turned away.
        _text = nullptr;
    });
    shown->StartTextAnimation(settings, message);
}

}  // namespace ombrix::ui::texts
