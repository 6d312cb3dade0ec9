#include "match3/presentation/effects/BoardEffect.h"

#include "match3/presentation/effects/EffectBody.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

namespace {

// Steps the providers side by side. Each runs its first step as it is wrapped; the first step
// then drops the ended ones and steps the rest once more, so a body whose providers all end at
// once ends here, inside the emit, and its effect goes on the next frame. Later, the frame that
// finds every provider ended still counts as a frame of the effect: it goes two frames after
// the frame its last provider ended in.
platform::Routine Together(std::vector<platform::Enumerator> logic) {
    std::vector<CoroutineCore::RoutinePtr> running;
    for (auto& routine : logic)
        running.push_back(
            CoroutineCore::Routine::Create(std::move(routine), CoroutineOptions::Default, CoroutineCore::Loop::Update));
    for (bool first = true;; first = false) {
        std::erase_if(running, [](const auto& routine) { return routine->IsComplete(); });
        if (running.empty()) {
            if (!first) co_yield nullptr;
            co_return;
        }
        for (auto& routine : running) routine->Update();
        co_yield nullptr;
    }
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
    space.core->Run(CoroutineExtensions::ContinueWith(Together(std::move(logic)).share(), [self] {
        if (const auto effect = self.lock()) effect->Kill();
    }));
}

}  // namespace ombrix::gameplay::match3
