#pragma once
// The window's preview of a map button's reward pop-in, played by its developer key: a feature
// button in the lower right of the screen and a reward icon in the middle that fades in,
// squashes, jumps into the button and bursts there, so the pop-in can be watched in the
// running game. Its canvas is made in the game's scene at the first press and drawn above the
// game's screens; each press puts the icon back in the middle, and a press while a pop-in
// plays does nothing.
#include <memory>

#include "economy/flights/MapButtonInOut.h"
#include "foundation/audio/AudioController.h"
#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace velmora::window {

class MapButtonPreview {
public:
    // Above the game's screens, below the developer popup.
    static constexpr int sortingOrder = 900;

    explicit MapButtonPreview(platform::Scene& scene) : scene_(&scene) {}
    MapButtonPreview(const MapButtonPreview&) = delete;
    MapButtonPreview& operator=(const MapButtonPreview&) = delete;

    void Play();
    bool IsPlaying() const { return playing_; }
    // How many pop-ins ran to their end.
    int finished() const { return finished_; }

    platform::GameObject* button() const;
    platform::GameObject* icon() const;
    platform::UIParticle* burst() const { return burst_.get(); }

private:
    void Build();

    platform::Scene* scene_;
    std::shared_ptr<ombrix::audio::AudioController> sounds_;
    platform::Ref<ombrix::economy::flights::MapButtonInOut> inOut_;
    platform::Ref<platform::Image> icon_;
    platform::Ref<platform::UIParticle> burst_;
    bool playing_ = false;
    int finished_ = 0;
};

}  // namespace velmora::window
