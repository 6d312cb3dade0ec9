#include "match3/presentation/effects/DiscoTrailEffect.h"

#include <utility>

#include "platform/tween/TweenManager.h"

namespace ombrix::gameplay::match3 {

void DiscoTrailEffect::Setup(std::function<void()> arrival, platform::Vector3 end) {
    platform::Transform* moving = tweenMoveTransform ? tweenMoveTransform.get() : &transform();
    if (tweenMoveTransform) moving->setLocalPosition(platform::Vector3());
    const platform::Ref<platform::Transform> target = moving;
    // The flight is not stopped with the body: a trail whose effect has ended still arrives, or
    // its target would never be flashed and the disco's haptic never played.
    auto tween = platform::TweenManager::main().to<platform::Vector3>(
        [target] { return target ? target->position() : platform::Vector3(); },
        [target](const platform::Vector3& value) {
            if (auto* held = target.get()) held->setPosition(value);
        },
        end, duration);
    if (arrival) tween->onComplete(std::move(arrival));
}

void DiscoTrailEffect::onCloned(const platform::CloneMap& map) {
    EffectBody::onCloned(map);
    tweenMoveTransform = map.map(tweenMoveTransform);
}

void NodeBombBody::SetDisco(std::weak_ptr<SlotContent> disco) {
    disco_ = std::move(disco);
    OnNodeBombAdded.raise();
}

}  // namespace ombrix::gameplay::match3
