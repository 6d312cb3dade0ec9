/*
 * Builds an effect complete with body name, position and callbacks before a field or a space takes
 * it in. The two overloads that add differ only in the adding call they pass to a shared helper,
 * which makes the effect, looks for its pool and then adds or kills it. Callers therefore get null
 * for an empty name, a killed effect for a template without a pool, and otherwise one that has
 * been added.
 */
#include "match3/presentation/effects/BoardEffectCreator.h"

#include "match3/model/field/Field.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/presentation/effects/BoardEffect.h"
#include "match3/runtime/space/Space.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<Effect> BoardEffectCreator::Emit(const std::string& templateName, platform::Vector2 position,
                                                 Callbacks callbacks) {
    if (templateName.empty()) return nullptr;
    auto effect = std::make_shared<BoardEffect>();
    effect->bodyName = templateName;
    effect->SetPosition(position);
    effect->SetDirection(0.0f);
    // Has to be set before the effect is added: joining a space hands the callbacks to the
    // providers there and then.
    effect->callbacks = std::move(callbacks);
    return effect;
}

std::shared_ptr<Effect> BoardEffectCreator::Emit(Field& field, const std::string& templateName,
                                                 platform::Vector2 position, Callbacks callbacks) {
    // Capturing the field by reference works because EmitInto calls the function before it returns
    // and does not keep it.
    return EmitInto(templateName, position, std::move(callbacks),
                    [&field](const std::shared_ptr<Effect>& effect) { field.AddContent(effect); });
}

std::shared_ptr<Effect> BoardEffectCreator::Emit(Space& space, const std::string& templateName,
                                                 platform::Vector2 position, Callbacks callbacks) {
    return EmitInto(templateName, position, std::move(callbacks),
                    [&space](const std::shared_ptr<Effect>& effect) { space.AddItem(effect); });
}

std::shared_ptr<Effect> BoardEffectCreator::EmitInto(const std::string& templateName, platform::Vector2 position,
                                                     Callbacks callbacks,
                                                     const std::function<void(const std::shared_ptr<Effect>&)>& add) {
    auto effect = Emit(templateName, position, std::move(callbacks));
    if (!effect) return nullptr;
    if (!HasBody(templateName)) {
        effect->Kill();
        return effect;
    }
    add(effect);
    return effect;
}

bool BoardEffectCreator::HasBody(const std::string& templateName) const {
    // An expired container, or one that resolves no pools, counts as having no body, so EmitInto
    // kills the effect.
    const auto instantiator = instantiator_.lock();
    const auto pools = instantiator ? instantiator->tryResolve<LevelContentObjectPoolContainers>() : nullptr;
    return pools && pools->GetOrCreatePool(templateName, templateName) != nullptr;
}

}  // namespace ombrix::gameplay::match3
