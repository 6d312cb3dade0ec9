/*
 * Builds one detached template per stage and plays the arrival on each copy shown. A template
 * carries the crown picture, the event receiver, the spawner with its gift balls and the motion,
 * all linked to one another before any copy is made. When a copy starts, the motion moves it up,
 * tweens it back down and raises the receiver's arrival event.
 */
#include "features/challenges/crown/CrownArrival.h"

#include <string>

#include "match3/pieces/ports/Crown.h"
#include "match3/pieces/spawning/Match3CrownSpawn.h"
#include "platform/render/Renderers.h"
#include "platform/routine/YieldInstructions.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace ombrix::features::challenges {

namespace {

namespace m3 = gameplay::match3;

constexpr int32_t FirstCrownStage = 1;
constexpr int32_t LastCrownStage = 3;
// The balls sit in a row under the crown, this far apart, in the crown's own units.
constexpr float GiftSpacing = 0.55f;
constexpr float CrownScale = 1.6f;

std::shared_ptr<platform::GameObject> CrownArrivalTemplate(int32_t stage,
                                                           const std::shared_ptr<platform::GameObject>& particle) {
    std::shared_ptr<platform::GameObject> crown =
        platform::GameObject::createDetached("CrownArrival_" + std::to_string(stage));
    crown->transform().setLocalScale({CrownScale, CrownScale, 1.0f});
    crown->addComponent<platform::SpriteRenderer>().sprite = platform::Sprite{"Crown_" + std::to_string(stage)};
    auto& receiver = crown->addComponent<m3::CrownAnimationEventReceiver>();
    auto& spawn = crown->addComponent<m3::Match3CrownSpawn>();
    spawn.crownAnimationEventReceiver = &receiver;
    // The spawner gets a plain pointer here; the shared pointer stored on the motion below is what
    // keeps the particle alive.
    spawn.flyParticlePrefab = particle.get();
    const int32_t gifts = stage + 1;
    for (int32_t i = 0; i < gifts; ++i) {
        auto& ball = crown->createChild("Gift_" + std::to_string(i));
        // Centres the row on the crown: stage 2 has 3 gifts at -0.55, 0 and 0.55, stage 1 has 2 at
        // -0.275 and 0.275.
        const float offset = (static_cast<float>(i) - static_cast<float>(gifts - 1) * 0.5f) * GiftSpacing;
        ball.transform().setLocalPosition({offset, -0.55f, 0.0f});
        ball.transform().setLocalScale({0.4f, 0.4f, 1.0f});
        ball.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite{"CrownGift"};
        spawn.ballObjects.emplace_back(&ball.transform());
    }
    crown->addComponent<CrownArrivalMotion>().particleTemplate = particle;
    return crown;
}

}  // namespace

void CrownArrivalMotion::start() { StartCoroutine(Arrive()); }

platform::Routine CrownArrivalMotion::Arrive() {
    auto& body = transform();
    // The resting place has to be read before the lift, as it is the tween's target.
    const platform::Vector3 place = body.position();
    body.setPosition(place + platform::Vector3(0.0f, fallHeight, 0.0f));
    // The tween manager runs the tween, not this component, so the crown may be gone while it
    // still ticks. Both callbacks check the reference first.
    const platform::Ref<platform::Transform> falling(&body);
    platform::TweenManager::main()
        .to<platform::Vector3>([falling, place] { return falling ? falling->position() : place; },
                               [falling](const platform::Vector3& at) {
                                   if (falling) falling->setPosition(at);
                               },
                               place, duration)
        ->setEase(platform::Ease::OutBack);
    // Waits as long as the tween lasts, so that the gifts are released when the crown has landed.
    // The two durations must stay equal.
    co_yield std::make_shared<platform::WaitForSeconds>(duration);
    if (auto* receiver = gameObject().getComponent<m3::CrownAnimationEventReceiver>())
        receiver->OnArrivalAnimationFinished.raise();
}

std::map<int32_t, std::shared_ptr<const platform::GameObject>> MakeCrownArrivalTemplates() {
    // One particle serves all three templates, each sharing its ownership.
    std::shared_ptr<platform::GameObject> particle = platform::GameObject::createDetached("CrownGiftParticle");
    particle->transform().setLocalScale({0.5f, 0.5f, 1.0f});
    particle->addComponent<platform::SpriteRenderer>().sprite = platform::Sprite{"CrownGift"};
    std::map<int32_t, std::shared_ptr<const platform::GameObject>> templates;
    for (int32_t stage = FirstCrownStage; stage <= LastCrownStage; ++stage)
        templates[stage] = CrownArrivalTemplate(stage, particle);
    return templates;
}

}  // namespace ombrix::features::challenges
