#pragma once
// Parts of a layered content's body that follow its layer count (a crack sprite, a shown layer).
// Each trigger stands for one layer of the item (`layer`, set on the body by the designers) and
// compares it with the item's current layer whenever the board tells it: its own layer below the
// current one, equal to it, or above it. The obstacles implement the triggers' looks; the board
// tells them the layer.
#include <cstdint>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class LayerTrigger : public platform::Component {
public:
    // The item's current layer; the first call comes as the item enters play.
    virtual void SetLayer(int32_t current, bool firstTime) {
        firstTimeSetLayer = firstTime;
        if (layer < current) {
            OnLayerBelow();
        } else if (layer > current) {
            OnLayerAbove();
        } else {
            OnLayer();
        }
    }
    virtual void OnLayerBelow() {}
    virtual void OnLayer() {}
    virtual void OnLayerAbove() {}

    int32_t layer = 1;
    bool firstTimeSetLayer = false;
};

struct LayerTriggerFinder {
    using Triggers = std::vector<platform::Ref<LayerTrigger>>;

    // An empty list becomes every trigger under the object, inactive ones included; then each
    // trigger is told the layer. Answers the list.
    static Triggers Trigger(Triggers triggers, platform::GameObject* object, int32_t layer, bool firstTimeSetLayer) {
        if (triggers.empty() && object != nullptr) Collect(*object, triggers);
        for (const auto& trigger : triggers)
            if (trigger) trigger->SetLayer(layer, firstTimeSetLayer);
        return triggers;
    }

private:
    static void Collect(const platform::GameObject& object, Triggers& into) {
        for (LayerTrigger* own : object.getComponents<LayerTrigger>()) into.emplace_back(own);
        for (size_t i = 0; i < object.childCount(); ++i) Collect(object.child(i), into);
    }
};

}  // namespace ombrix::gameplay::match3
