/*
 * Turns, scales, moves, fades and scrolls objects by formula instead of by clips. The linear
 * animator records rest values at start and recomputes each channel from them, while the others
 * add a step to what they find. Time comes from the space clock where one is set and from the
 * frame loop otherwise, except that the stepped rotation reads the loop alone. Without either
 * source the deltas are 0 and nothing advances.
 */
#include "match3/runtime/anim/ProceduralAnimators.h"

#include <cmath>

#include "core/random/QRandom.h"
#include "core/random/QRandomExtensionsForUnity.h"
#include "match3/runtime/mesh/Shape2DBehaviour.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

using brintel::utilities::QRandom;
using platform::Quaternion;
using platform::Vector3;

namespace {

const platform::Time* LoopTime() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? &loop->time() : nullptr;
}

// The unscaled flag matters only without a space clock.
float Delta(const std::shared_ptr<SpaceTime>& space, bool unscaled) {
    if (space) return space->Delta;
    const auto* time = LoopTime();
    if (!time) return 0.0f;
    return unscaled ? time->unscaledDeltaTime() : time->deltaTime();
}

float Absolute(const std::shared_ptr<SpaceTime>& space, bool unscaled) {
    if (space) return space->AbsoluteTime;
    const auto* time = LoopTime();
    if (!time) return 0.0f;
    return static_cast<float>(unscaled ? time->unscaledTime() : time->time());
}

}  // namespace

void LinearAnimator::start() {
    graphic = gameObject().getComponent<platform::Graphic>();
    // The random shift goes where update will keep it: local time accumulates in _time, whereas
    // shared time overwrites _time each frame and adds _timeOffset.
    if (randomizeTime) (localTime ? _time : _timeOffset) = QRandom::main().Range(-1000.0f, 0.0f);
    const auto& own = transform();
    // Rest values are taken only for channels switched on by now; Apply lays its waves over them.
    if (rotZ) rotOffset = own.localRotation();
    if (sizeX) sizeXoffset = own.localScale().x;
    if (sizeY) sizeYoffset = own.localScale().y;
    if (posX) posXoffset = own.localPosition().x;
    if (posY) posYoffset = own.localPosition().y;
    if (alpha) {
        if (auto* sprite = spriteRenderer())
            alphaOffset = sprite->color.a;
        else if (graphic)
            alphaOffset = graphic->color().a;
    }
}

void LinearAnimator::update() {
    // Local time adds up only in updates, so it resumes where it stopped. Shared time follows the
    // clock even while this component is off, and keeps objects with equal offsets in step.
    if (localTime)
        _time += Delta(spaceTime, unscaledTime);
    else
        _time = _timeOffset + Absolute(spaceTime, unscaledTime);
    Apply(_time);
}

// Works from the recorded rest values and not from the current pose, so the same t gives the same
// result and rounding does not build up over frames.
void LinearAnimator::Apply(float t) {
    auto& own = transform();
    if (rotZ) {
        // The phase is added to the time and so multiplied by the frequency, unlike the position
        // phases below, which are added in radians. With frequency 2, a phase of 0.5 shifts this
        // sine by 1 radian but a position sine by 0.5.
        const float angle = rotZoffset + t * rotZvelocity + rotZampl * std::sin(rotZfreq * (rotZphase + t));
        own.setLocalRotation(rotOffset * Quaternion::AngleAxis(angle, rotAsix));
    }
    if (sizeX || sizeY) {
        // Read first and written back whole, so axes that are not animated keep what other code
        // gave them.
        Vector3 scale = own.localScale();
        if (sizeX) scale.x = sizeXoffset + sizeXampl * std::sin(sizeXfreq * t);
        if (sizeY) scale.y = sizeYoffset + sizeYampl * std::sin(sizeYfreq * t);
        own.setLocalScale(scale);
    }
    if (posX || posY) {
        Vector3 position = own.localPosition();
        if (posX) position.x = posXoffset + posXampl * std::sin(posXphase + posXfreq * t);
        if (posY) position.y = posYoffset + posYampl * std::sin(posYphase + posYfreq * t);
        own.setLocalPosition(position);
    }
    if (alpha) {
        const float a = alphaOffset + alphaAmpl * std::sin(alphaFreq * (alphaPhase + t));
        if (auto* sprite = spriteRenderer()) sprite->color.a = a;
        if (graphic) {
            platform::Color c = graphic->color();
            c.a = a;
            graphic->setColor(c);
        }
    }
}

// The first material provider ends the search even if its material is null; the object's renderer
// is asked next. With no material at all the component switches itself off.
void MaterialAnimator::onEnable() {
    material = nullptr;
    for (auto* component : gameObject().getComponents<platform::Component>()) {
        if (auto* provider = dynamic_cast<IMaterialProvider*>(component)) {
            material = provider->material();
            break;
        }
    }
    if (!material) {
        if (auto* drawer = renderer()) material = drawer->material();
    }
    if (!material) {
        setEnabled(false);
        return;
    }
    // Scrolling goes on from the material's present offset, so enabling again causes no jump.
    offset = material->getTextureOffset(textureName);
}

void MaterialAnimator::update() { Step(Delta(spaceTime, true)); }

void MaterialAnimator::Step(float delta) {
    if (!material) return;
    offset += offsetSpeed * delta;
    material->setTextureOffset(textureName, offset);
}

void StepRotationAnimator::update() {
    if (const auto* time = LoopTime()) Tick(time->unscaledTime());
}

void StepRotationAnimator::Tick(double now) {
    // Turns at most one step per call and counts from the actual moment, so missed steps are not
    // made up: at frequency 10, a late step at 0.25 s makes the next one due at 0.35 s.
    if (now < lastTime + 1.0 / frequency) return;
    lastTime = now;
    auto& own = transform();
    own.setLocalRotation(own.localRotation() * Quaternion::Euler(0.0f, 0.0f, stepAngle));
}

void RandomRotation::Randomize() {
    auto& random = QRandom::main();
    const auto x = static_cast<float>(random.Range(0, 360));
    const auto y = static_cast<float>(random.Range(0, 360));
    const auto z = static_cast<float>(random.Range(0, 360));
    // Rotating a unit vector gives a random direction that still has length 1, as a rotation axis
    // needs.
    asix = Quaternion::Euler(x, y, z) * Vector3(1.0f, 0.0f, 0.0f);
    speed = brintel::utilities::QRandomExtensionsForUnity::Range(random, speedRange);
}

void RandomRotation::onEnable() {
    if (randomizeOnEnable) Randomize();
}

void RandomRotation::update() { Step(Delta(time, false)); }

void RandomRotation::Step(float delta) {
    auto& own = transform();
    // Adds to the current rotation about an axis in the object's own space; speed 90 and a delta
    // of 0.1 turn it by 9.
    own.setLocalRotation(own.localRotation() * Quaternion::AngleAxis(speed * delta, asix));
}

}  // namespace ombrix::gameplay::match3
