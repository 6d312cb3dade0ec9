#include "match3/presentation/effects/BoardEffect.h"

#include "match3/presentation/effects/EffectBody.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

namespace {

// Steps the providers side by side, then kills the effect. Each runs its first step as it is
// wrapped; the first step then drops the ended ones and steps the rest once more, so a body
// whose providers all end at once goes on the next frame. Later, the frame that finds every
// provider ended still counts as a frame of the effect: it goes two frames after the frame its
// last provider ended in. Either way the kill comes one step after the step that found them all
// ended. The routine kills the effect itself: one routine a played effect, not the providers'
// wrapped in a second that waits for them.
platform::Routine Together(std::vector<platform::Enumerator> logic, std::weak_ptr<BoardEffect> effect) {
    std::vector<CoroutineCore::RoutinePtr> running;
    for (auto& routine : logic)
        running.push_back(
            CoroutineCore::Routine::Create(std::move(routine), CoroutineOptions::Default, CoroutineCore::Loop::Update));
    for (;;) {
        std::erase_if(running, [](const auto& routine) { return routine->IsComplete(); });
        if (running.empty()) {
            co_yield nullptr;
            break;
        }
        for (auto& routine : running) routine->Update();
        co_yield nullptr;
    }
    if (const auto held = effect.lock()) held->Kill();
}

}  // namespace

// Asked at every emission and by the providers' routines: the cast's answer is kept per class.
EffectBody* BoardEffect::effectBody() const { return CachedCast<EffectBody>(body()); }

void BoardEffect::OnAddToSpace(Space& space) {
    Effect::OnAddToSpace(space);
    auto* body = effectBody();
    if (!body) {
        Kill();
        return;
    }
    const std::weak_ptr<BoardEffect> self = std::static_pointer_cast<BoardEffect>(shared_from_this());
    std::vector<platform::Enumerator> logic;
    for (auto* provider : body->GetLogicProviders()) logic.push_back(provider->Logic(context(), callbacks, self));
    space.core->Run(Together(std::move(logic), self));
}

}  // namespace ombrix::gameplay::match3
