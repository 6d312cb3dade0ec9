#pragma once
// What the layered multi-slot kinds share: the layer count and score of their record, the
// current layer the level gives them, the goal of their own content id that some of them feed
// layer by layer, and their answers to seeking pieces (one flight per layer left, over all their
// slots together). Each kind adds only the guards of its hit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/field/Field.h"
#include "match3/pieces/SeekingTargets.h"
#include "match3/rules/ContentCollectionGoal.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/anim/Animator.h"

namespace ombrix::gameplay::match3 {

template <class Base>
class LayeredBigBlock : public Base, public ILayered, public IJumpingBombTarget {
public:
    int32_t layersCount() const override { return layersCount_; }
    void SetLayersCount(int32_t value) override { layersCount_ = value; }
    int32_t layer() const override { return layer_; }
    void SetLayer(int32_t value) override {
        layer_ = value;
        this->BoardChanged();
    }
    int32_t layerScoreReward() const override { return layerScoreReward_; }
    void SetLayerScoreReward(int32_t value) override { layerScoreReward_ = value; }
    std::string layerDownEffect() const override { return layerDownEffect_; }
    void SetLayerDownEffect(std::string value) override { layerDownEffect_ = std::move(value); }
    void OnChangeLayer(int32_t) override {}
    std::vector<platform::Ref<LayerTrigger>>& LayerTriggers() override { return layerTriggers_; }

    bool CanBeTargeted() const override { return !this->destroying() && !this->GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer_;
        return true;
    }

protected:
    // The layered part of the kind's own record, once the kind has checked its class.
    template <class Record>
    void LoadLayered(const Record& own) {
        if (!own.LayeredData) return;
        layersCount_ = own.LayeredData->LayersCount;
        layerScoreReward_ = own.LayeredData->LayerScoreReward;
        layerDownEffect_ = own.LayeredData->LayerDownEffectPrefabName;
    }

    // The first content goal of the board that collects this item's content id, found on first
    // use and kept while it lives.
    ContentCollectionGoal* Goal() {
        if (auto kept = goal_.lock(); kept && kept->IsAlive()) return kept.get();
        goal_.reset();
        const auto board = this->field.lock();
        if (!board || !board->fieldContext) return nullptr;
        for (const auto& candidate : board->fieldContext->template GetAll<ContentCollectionGoal>()) {
            if (!candidate || candidate->contentID != this->ID()) continue;
            goal_ = candidate;
            return candidate.get();
        }
        return nullptr;
    }
    // Tells the goal that one of this item's layers is on its way to it.
    void StartCollecting(ContentCollectionGoal& goal, const std::shared_ptr<HitContext>& hit) {
        goal.OnStartCollecting(*this, hit.get(), {});
    }

private:
    int32_t layersCount_ = 0;
    int32_t layer_ = 0;
    int32_t layerScoreReward_ = 0;
    std::string layerDownEffect_;
    std::vector<platform::Ref<LayerTrigger>> layerTriggers_;
    std::weak_ptr<ContentCollectionGoal> goal_;
};

}  // namespace ombrix::gameplay::match3
