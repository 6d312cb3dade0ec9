#include "match3/presentation/effects/EffectBody.h"

#include "match3/runtime/anim/ContentAnimator.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

const std::vector<IEffectLogicProvider*>& EffectBody::GetLogicProviders() {
    if (decided_) return logicProviders;
    decided_ = true;
    for (const auto& util : _effectBodyUtils) {
        if (!util) continue;
        auto* provider = util->GetLogicProvider();
        // Two utilities of one class on one body are a template error: the first one counts.
        if (!provider || _logicProviderToEffectBodyUtils.contains(provider)) continue;
        _logicProviderToEffectBodyUtils.emplace(provider, util);
        if (util->IsSuitable()) logicProviders.push_back(provider);
    }
    return logicProviders;
}

bool EffectBody::GetEffectBodyUtil(const IEffectLogicProvider* provider, EffectBodyUtil*& util) const {
    util = nullptr;
    const auto found = _logicProviderToEffectBodyUtils.find(provider);
    if (found == _logicProviderToEffectBodyUtils.end() || !found->second) return false;
    util = found->second.get();
    return true;
}

ContentAnimator* EffectBody::animator() {
    const platform::GameObject& object = gameObject();
    const uint32_t changes = object.componentChanges();
    if (foundAnimator_.on != &object || foundAnimator_.changes != changes)
        foundAnimator_ = {&object, changes, object.getComponent<ContentAnimator>()};
    return foundAnimator_.animator;
}

void EffectBody::onCloned(const platform::CloneMap& map) {
    SpaceObject::onCloned(map);
    for (auto& util : _effectBodyUtils) util = map.map(util);
    // A copy decides its providers from its own utilities: a template asked before it was copied
    // would otherwise hand the copy's effects the template's utilities.
    decided_ = false;
    logicProviders.clear();
    _logicProviderToEffectBodyUtils.clear();
    flash = map.map(flash);
    foundAnimator_ = {};
}

void EffectBody::OnKill() {
    if (!ReleaseToParentPool(*this)) SpaceObject::OnKill();
}

void AnimationEvent::EmitAnimationEvent(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= emit.size()) return;
    for (const auto& handler : emit[static_cast<size_t>(index)])
        if (handler) handler();
}

}  // namespace ombrix::gameplay::match3
