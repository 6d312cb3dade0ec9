#pragma once
// The floating message: one short text at a time (a reward that cannot be claimed yet, an input
// error) that rises, scales, recolours and fades as its settings say, kept inside the screen.
// The provider shows nothing while its message still shows; a message destroyed early (with
// its popup) no longer blocks it.
#include <memory>
#include <string>

#include "foundation/audio/AudioController.h"
#include "platform/base/Color.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"

namespace platform {
class DiContainer;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::ui::texts {

enum class Direction { Static = 0, Up = 1, Down = 2, Left = 3, Right = 4 };

struct FloatingTextSettings {
    // The message template: a canvas label carrying a FloatingTextUI.
    std::shared_ptr<const platform::GameObject> text;
    std::shared_ptr<platform::Material> textMaterial;
    Direction moveDirection = Direction::Up;
    float moveDistance = 150.0f;
    float moveDuration = 2.0f;
    platform::Ease moveEase = platform::Ease::OutQuad;
    bool useFade = true;
    float fadeDuration = 2.0f;
    platform::Ease fadeEase = platform::Ease::InQuad;
    bool useScale = true;
    platform::Vector3 targetScale = platform::Vector3::one();
    float scaleDuration = 0.5f;
    platform::Ease scaleEase = platform::Ease::OutBack;
    bool useColorChange = false;
    platform::Color startColor = platform::Color::white();
    platform::Color endColor{1.0f, 0.0f, 0.0f, 1.0f};
    float colorChangeDuration = 2.0f;
    platform::Ease colorEase = platform::Ease::Linear;
    bool useAudio = false;
    // A sound of the bank "UISounds".
    std::string startSoundKey;
    // Not applied by the animation.
    float volume = 1.0f;
    bool destroyOnComplete = true;
};

class FloatingTextUI final : public platform::Cloneable<FloatingTextUI> {
public:
    FloatingTextUI() = default;
    FloatingTextUI(const FloatingTextUI& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<UIAndWorldCameraPosExchanger> uiAndWorldCameraPosExchanger) {
        _audioController = std::move(audioController);
        _uiAndWorldCameraPosExchanger = std::move(uiAndWorldCameraPosExchanger);
    }

    platform::Event<> OnAnimationStart;
    platform::Event<> OnAnimationComplete;
    // Found on the same object when not set.
    platform::Ref<platform::UIText> text;

    void StartTextAnimation(std::shared_ptr<const FloatingTextSettings> floatingTextSettings,
                            const std::string& message);
    // Moves the label's rectangle back inside the UI camera's view; nothing without that camera.
    void ClampToViewport();

private:
    platform::UIText* Label();

    std::shared_ptr<const FloatingTextSettings> _floatingTextSettings;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<UIAndWorldCameraPosExchanger> _uiAndWorldCameraPosExchanger;
};

class FloatingTextProvider {
public:
    FloatingTextProvider(std::shared_ptr<const FloatingTextSettings> defaultSettings,
                         platform::Transform& generalTextParent, platform::DiContainer& instantiator);

    // Shows a message unless this provider's last one still shows; none settings or parent take
    // the defaults.
    void GenerateText(const std::string& message,
                      std::shared_ptr<const FloatingTextSettings> floatingTextSettings = nullptr,
                      platform::Transform* parent = nullptr);
    // The message now showing, or none.
    FloatingTextUI* CurrentText() const { return _text.get(); }

    platform::Event<> FloatingTextAnimationStart;
    platform::Event<> FloatingTextAnimationComplete;

private:
    platform::DiContainer* _instantiator;
    std::shared_ptr<const FloatingTextSettings> _defaultSettings;
    platform::Ref<platform::Transform> _generalTextParent;
    platform::Ref<FloatingTextUI> _text;
    platform::Connection started_;
    platform::Connection completed_;
};

}  // namespace ombrix::ui::texts
