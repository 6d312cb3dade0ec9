#pragma once
// The scene body of a visual effect and what it plays. A body template lists effect body
// utilities, small components that each contribute one logic provider when the body has what
// the provider needs (an animator with a "Start" clip, particle systems, a flight description).
// The body decides its providers once, the first time it is asked; providers are shared, one
// per utility class, and keep every effect's state in the routine they return.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "match3/model/contents/PooledBody.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/render/Renderers.h"
#include "platform/routine/Routine.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::gameplay::match3 {

class LiveContext;
class BoardEffect;
class ContentAnimator;

// What an effect is told when any one of its providers has finished.
struct CompleteCallback final : IEffectCallback {
    std::function<void()> onComplete;
};

class IEffectLogicProvider {
public:
    virtual ~IEffectLogicProvider() = default;
    // The effect's routine for this provider. The routine holds the effect weakly: an effect
    // killed and let go ends it.
    virtual platform::Routine Logic(std::shared_ptr<LiveContext> context, EffectCreator::Callbacks callbacks,
                                    std::weak_ptr<BoardEffect> effect) = 0;
};

// The first callback record of kind T, or none.
template <class T>
std::shared_ptr<T> CastOne(const EffectCreator::Callbacks& callbacks) {
    for (const auto& callback : callbacks)
        if (auto typed = std::dynamic_pointer_cast<T>(callback)) return typed;
    return nullptr;
}

class EffectBodyUtil : public platform::Component {
public:
    virtual bool IsSuitable() const = 0;
    virtual IEffectLogicProvider* GetLogicProvider() const = 0;
};

// A utility that lists components of kind T in the template.
template <class T>
class GenericEffectBodyUtil : public EffectBodyUtil {
public:
    std::vector<platform::Ref<T>> suitables;

    template <class M>
    std::vector<M*> GetSuitables() const {
        std::vector<M*> found;
        for (const auto& suitable : suitables)
            if (auto* typed = dynamic_cast<M*>(suitable.get())) found.push_back(typed);
        return found;
    }
    void onCloned(const platform::CloneMap& map) override {
        for (auto& suitable : suitables) suitable = map.map(suitable);
    }
};

class EffectBody : public platform::Cloneable<EffectBody, SpaceObject>, public PooledBody {
public:
    std::vector<platform::Ref<EffectBodyUtil>> _effectBodyUtils;
    // The sprite the body shows as its flash, named by its template and carried over to every
    // copy, so that a clip fading it has nothing to search for; none when the body shows none.
    platform::Ref<platform::SpriteRenderer> flash;

    // The providers of the suitable utilities, in list order, decided once per body object.
    const std::vector<IEffectLogicProvider*>& GetLogicProviders();
    // The utility of this body that supplied the provider, for providers that need per-body
    // data: the provider itself is shared.
    bool GetEffectBodyUtil(const IEffectLogicProvider* provider, EffectBodyUtil*& util) const;

    // The first content animator of the body's object, as getComponent answers. Each emission
    // asks it, so the answer is kept and looked up again only once the object's components
    // have changed (or on another object: a copy looks for its own).
    ContentAnimator* animator();

    void onCloned(const platform::CloneMap& map) override;

protected:
    void OnKill() override;

private:
    struct FoundAnimator {
        const platform::GameObject* on = nullptr;
        uint32_t changes = 0;
        ContentAnimator* animator = nullptr;
    };

    FoundAnimator foundAnimator_;
    bool decided_ = false;
    std::vector<IEffectLogicProvider*> logicProviders;
    std::map<const IEffectLogicProvider*, platform::Ref<EffectBodyUtil>> _logicProviderToEffectBodyUtils;
};

// Click events that animation clips fire by index.
class AnimationEvent : public platform::Cloneable<AnimationEvent> {
public:
    std::vector<std::vector<std::function<void()>>> emit;

    // An index outside the list does nothing.
    void EmitAnimationEvent(int32_t index);
};

}  // namespace ombrix::gameplay::match3
