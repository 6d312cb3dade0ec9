#pragma once
// Motion made by code rather than clips: sine motions of rotation, scale, position and alpha,
// texture scrolling, a ticking rotation and a spin about a random axis. Each steps by its
// space's time once the space hands it over, else by the engine's frame time.
#include <limits>
#include <memory>
#include <string>

#include "core/ranges/FloatRange.h"
#include "match3/runtime/anim/ITimeSensitiveComponent.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/render/Graphic.h"
#include "platform/render/Material.h"

namespace ombrix::gameplay::match3 {

class LinearAnimator : public platform::Cloneable<LinearAnimator, BaseBehaviour>, public ITimeSensitiveComponent {
public:
    bool localTime = false;
    bool randomizeTime = false;
    bool unscaledTime = true;
    float _time = 0.0f;
    float _timeOffset = 0.0f;

    bool rotZ = false;
    float rotZampl = 0.0f;
    float rotZfreq = 0.0f;
    platform::Quaternion rotOffset = platform::Quaternion::identity();
    float rotZphase = 0.0f;
    float rotZvelocity = 0.0f;
    float rotZoffset = 0.0f;
    platform::Vector3 rotAsix{0.0f, 0.0f, 1.0f};

    bool sizeX = false;
    float sizeXampl = 0.0f;
    float sizeXfreq = 0.0f;
    float sizeXoffset = 1.0f;
    bool sizeY = false;
    float sizeYampl = 0.0f;
    float sizeYfreq = 0.0f;
    float sizeYoffset = 1.0f;

    bool posX = false;
    float posXampl = 0.0f;
    float posXfreq = 0.0f;
    float posXphase = 0.0f;
    float posXoffset = 1.0f;
    float posXvelocity = 0.0f;  // kept in designer data; moves nothing
    bool posY = false;
    float posYampl = 0.0f;
    float posYfreq = 0.0f;
    float posYphase = 0.0f;
    float posYoffset = 1.0f;
    float posYvelocity = 0.0f;  // kept in designer data; moves nothing

    bool alpha = false;
    float alphaAmpl = 0.0f;
    float alphaFreq = 0.0f;
    float alphaOffset = 1.0f;
    float alphaPhase = 0.0f;

    platform::Ref<platform::Graphic> graphic;
    std::shared_ptr<SpaceTime> spaceTime;

    void OnChangeTime(std::shared_ptr<SpaceTime> time) override { spaceTime = std::move(time); }
    // Shows the motions at time t.
    void Apply(float t);

protected:
    void start() override;
    void update() override;
};

// Scrolls a texture of the object's material.
class MaterialAnimator : public platform::Cloneable<MaterialAnimator, BaseBehaviour>, public ITimeSensitiveComponent {
public:
    std::shared_ptr<platform::Material> material;
    std::string textureName = "_MainTex";
    platform::Vector2 offsetSpeed{0.0f, 1.0f};
    platform::Vector2 offset;
    std::shared_ptr<SpaceTime> spaceTime;

    void OnChangeTime(std::shared_ptr<SpaceTime> time) override { spaceTime = std::move(time); }
    void Step(float delta);

protected:
    void onEnable() override;
    void update() override;
};

// Turns the object about its z axis by a fixed angle, `frequency` times a second of real time.
class StepRotationAnimator : public platform::Cloneable<StepRotationAnimator, BaseBehaviour> {
public:
    float stepAngle = 30.0f;
    float frequency = 1.0f;
    double lastTime = -std::numeric_limits<double>::max();

    void Tick(double now);

protected:
    void update() override;
};

class RandomRotation : public platform::Cloneable<RandomRotation, BaseBehaviour>, public ITimeSensitiveComponent {
public:
    FloatRange speedRange{90.0f, 90.0f};
    bool randomizeOnEnable = false;
    float speed = 0.0f;
    platform::Vector3 asix{1.0f, 0.0f, 0.0f};
    std::shared_ptr<SpaceTime> time;

    void OnChangeTime(std::shared_ptr<SpaceTime> value) override { time = std::move(value); }
    // A new axis (the x axis turned by three random whole angles) and a new speed.
    void Randomize();
    void Step(float delta);

protected:
    void awake() override { Randomize(); }
    void onEnable() override;
    void update() override;
};

}  // namespace ombrix::gameplay::match3
