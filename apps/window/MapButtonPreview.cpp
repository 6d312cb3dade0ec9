#include "apps/window/MapButtonPreview.h"

#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace velmora::window {

namespace {

// A blue feature button, a gold reward icon and a burst of the icon's colour.
constexpr platform::Color previewButtonColour{0.2f, 0.45f, 0.85f, 1.0f};
// Canvas units: the button in the lower right corner, the icon over the middle of the screen.
constexpr platform::Vector2 previewButtonAt{-90, 90};
constexpr platform::Vector2 previewButtonSize{110, 110};
constexpr platform::Vector2 iconSize{64, 64};
constexpr platform::Vector2 burstSize{110, 110};
// The jump's arc in world units, which the canvas maps one to one onto screen pixels.
constexpr float jumpPower = 120.0f;

}  // namespace

void MapButtonPreview::Build() {
    platform::GameObject& root = scene_->createGameObject("MapButtonPreviewCanvas");
    root.addComponent<platform::RectTransform>();
    root.addComponent<platform::UICanvas>().sortingOrder = sortingOrder;

    platform::GameObject& button = scene_->createGameObject("PreviewMapButton", &root);
    ombrix::ui::PinScreenPart(button, {1, 0}, previewButtonAt, previewButtonSize);
    button.addComponent<platform::Image>().setColor(previewButtonColour);
    platform::GameObject& burst = scene_->createGameObject("PreviewBurst", &button);
    ombrix::ui::PinScreenPart(burst, {0.5f, 0.5f}, {0, 0}, burstSize);
    auto& particle = burst.addComponent<platform::UIParticle>();
    particle.setColor(ombrix::ui::palette::Lit);
    particle.raycastTarget = false;
    particle.radius = burstSize.x * 0.6f;
    particle.sparkSize = 14.0f;
    burst_ = particle;

    platform::GameObject& icon = scene_->createGameObject("PreviewRewardIcon", &root);
    ombrix::ui::PinScreenPart(icon, {0.5f, 0.5f}, {0, 0}, iconSize);
    auto& image = icon.addComponent<platform::Image>();
    image.setColor(ombrix::ui::palette::Lit);
    image.raycastTarget = false;
    icon_ = image;
    icon.setActive(false);

    sounds_ = std::make_shared<ombrix::audio::NullAudioController>(nullptr);
    auto& inOut = button.addComponent<ombrix::economy::flights::MapButtonInOut>();
    inOut.Construct(sounds_);
    inOut._inOutObjectTransform = &icon.transform();
    inOut._inOutObjectImage = &image;
    inOut._particle = &particle;
    inOut.jumpPower = jumpPower;
    inOut_ = inOut;
}

platform::GameObject* MapButtonPreview::button() const { return inOut_ ? &inOut_->gameObject() : nullptr; }

platform::GameObject* MapButtonPreview::icon() const { return icon_ ? &icon_->gameObject() : nullptr; }

void MapButtonPreview::Play() {
    if (!inOut_) Build();
    if (playing_ || !inOut_) return;
    // The scene's starting pose of the icon: in the middle, unscaled and see-through.
    auto& rect = *icon_->gameObject().getComponent<platform::RectTransform>();
    rect.anchoredPosition = {0, 0};
    rect.syncPlacement();
    icon_->transform().setLocalScale({1, 1, 1});
    platform::Color clear = ombrix::ui::palette::Lit;
    clear.a = 0.0f;
    icon_->setColor(clear);
    playing_ = true;
    inOut_->StartInOut([this] {
        playing_ = false;
        ++finished_;
    });
}

}  // namespace velmora::window
