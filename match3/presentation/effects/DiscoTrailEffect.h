#pragma once
// The disco's trail and the disco's own body. The trail's moving part flies to its target's body
// in half a second; the disco's body knows its disco.
#include <functional>
#include <memory>

#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/ports/IDiscoTrail.h"
#include "match3/model/ports/INodeBombBody.h"
#include "match3/presentation/effects/EffectBody.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

class DiscoTrailEffect : public platform::Cloneable<DiscoTrailEffect, EffectBody>, public IDiscoTrail {
public:
    // The seconds of one trail's flight.
    static constexpr float duration = 0.5f;

    platform::Ref<platform::Transform> tweenMoveTransform;

    void Setup(std::function<void()> arrival, platform::Vector3 end) override;
    void onCloned(const platform::CloneMap& map) override;
};

class NodeBombBody : public platform::Cloneable<NodeBombBody, SlotContentBody>, public INodeBombBody {
public:
    NodeBombBody() = default;
    // A body made from the template has no disco yet and no listeners of its own.
    NodeBombBody(const NodeBombBody& other) : platform::Cloneable<NodeBombBody, SlotContentBody>(other) {}
    NodeBombBody& operator=(const NodeBombBody&) = delete;

    platform::Event<> OnNodeBombAdded;
    const std::weak_ptr<SlotContent>& disco() const { return disco_; }
    void SetDisco(std::weak_ptr<SlotContent> disco) override;

private:
    std::weak_ptr<SlotContent> disco_;
};

}  // namespace ombrix::gameplay::match3
