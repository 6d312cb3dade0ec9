#pragma once
// The reward pop-in of a map button. When a finished level brought something for a feature, a
// small icon appears over its button, fades in, squashes twice, jumps into the button and
// bursts, and then the button may update its own display. The pop-in, in order (seconds with
// the default numbers):
//   1. the icon is shown and "MapButtonInoutPop" plays;
//   2. its alpha fades to 1 over 0.2 while it squashes and restores once [0 - 0.2];
//   3. a pause of 0.1, a second squash and restore [0.3 - 0.6];
//   4. it narrows to 0.9 while jumping onto the animator's own object [0.6 - 0.95];
//   5. landed: the burst and "MapButtonInoutTouch" play, the icon is hidden [0.95];
//   6. 0.15 s later the callback runs [1.1].
// `GetInOutTime` answers longer than that (1.3667 s by default) so the button's own follow-up
// has time too. The pose at the start comes from the scene; at the end the icon is left hidden
// at the button with alpha 1, vertical scale 1 and horizontal scale 0.9. The pop-in runs on the
// animator's object: deactivating or destroying it stops the pop-in, and the callback never
// runs. The jump's own sound is never played: the sequence keeps one end action, the landing.
#include <functional>
#include <memory>

#include "foundation/audio/AudioController.h"
#include "platform/canvas/UIParticle.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "platform/scene/Transform.h"

namespace ombrix::economy::flights {

class MapButtonInOut : public platform::Cloneable<MapButtonInOut, platform::RoutineBehaviour> {
public:
    static constexpr const char* kSoundBank = "InOutSounds";
    static constexpr const char* kPopSound = "MapButtonInoutPop";
    static constexpr const char* kTouchSound = "MapButtonInoutTouch";
    // The fade-in, the pause between the squashes and the wait after the landing.
    static constexpr float kFadeSeconds = 0.2f;
    static constexpr float kPauseSeconds = 0.1f;
    static constexpr float kAfterLandingSeconds = 0.15f;
    static constexpr float kLandedScaleX = 0.9f;

    void Construct(std::shared_ptr<ombrix::audio::AudioController> audioController) {
        _audioController = std::move(audioController);
    }

    virtual float GetInOutTime();
    // Starts the pop-in and returns at once; `callBack` may be empty.
    virtual void StartInOut(std::function<void()> callBack);

    platform::Ref<platform::Transform> _inOutObjectTransform;
    platform::Ref<platform::Image> _inOutObjectImage;
    platform::Ref<platform::UIParticle> _particle;
    float jumpDuration = 0.35f;
    float jumpPower = 0.8f;
    float stretchDuration = 0.3f;
    float stretchYValue = 0.9f;

private:
    platform::Routine InOutRoutine(std::function<void()> callBack);
    void PlaySound(const char* sound) const;

    std::shared_ptr<ombrix::audio::AudioController> _audioController;
};

}  // namespace ombrix::economy::flights
