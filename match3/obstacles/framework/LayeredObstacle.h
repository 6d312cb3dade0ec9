#pragma once
// What every layered obstacle answers the same way, on top of its family base (a Block, a
// modifier, an overlay): its layer count, current layer and rewards from its record, its layer
// triggers, the seeking pieces' questions (a live item takes as many flights as it has layers
// left), and the tap animation on the animator of its current layer's visual.
//
// The board's base hit does the wearing down (one layer per accepted hit, the reward of a layer,
// then destruction); a kind adds its own refusals and its Destroying routine.
#include <cstdint>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ContentSubRecords.h"
#include "match3/model/ports/LayerTrigger.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/pieces/powerups/SeekingTargets.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

template <class Base>
class LayeredObstacle : public Base, public virtual ILayered, public IOnClickAnimation, public IJumpingBombTarget {
public:
    // A kind's values before its record and level are read.
    struct Start {
        int32_t scoreReward = 0;
        int32_t layersCount = 0;
        int32_t layer = 0;
        int32_t layerScoreReward = 0;
    };

    LayeredObstacle() = default;
    explicit LayeredObstacle(const Start& start)
        : scoreReward_(start.scoreReward),
          layersCount_(start.layersCount),
          layer_(start.layer),
          layerScoreReward_(start.layerScoreReward) {}

    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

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
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }

    platform::Animator* animator() const { return animator_.get(); }
    void SetAnimator(platform::Animator* value) { animator_ = value; }
    virtual platform::Animator* GetAnimator() {
        return ObstacleAnimatorLookup::LayeredKind(animator_, layerTriggers_, layer_, this->body());
    }
    void DoOnClickAnimation() override {
        if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
    }

    bool CanBeTargeted() const override { return !this->destroying() && !this->GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer_;
        return true;
    }

protected:
    // The layered and destroyable parts of a record that has them. The current layer is not
    // the record's: the level's LayeredVariable or an emitter sets it.
    template <class Record>
    void LoadLayeredParts(const Record& record) {
        if (const auto& layered = record.LayeredData) {
            layersCount_ = layered->LayersCount;
            layerScoreReward_ = layered->LayerScoreReward;
            layerDownEffect_ = layered->LayerDownEffectPrefabName;
        }
        this->LoadOwnDestroyableData(*this, scoreReward_, record.DestroyableData);
    }

    int32_t scoreReward_ = 0;
    int32_t layersCount_ = 0;
    int32_t layer_ = 0;
    int32_t layerScoreReward_ = 0;
    std::string layerDownEffect_;
    std::vector<platform::Ref<LayerTrigger>> layerTriggers_;
    // A destroyed animator reads as none, and is looked up again.
    platform::Ref<platform::Animator> animator_;
};

}  // namespace ombrix::gameplay::match3
