#pragma once
// The layered state a kind keeps for itself: how many layers its settings give, how many hits it
// still needs, what a lost layer earns and shows, and the body's layer triggers. The board's base
// hit and the level's layer variable work on it through ILayered; the kind adds what a lost
// layer does to it (OnChangeLayer).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ContentSubRecords.h"

namespace ombrix::gameplay::match3 {

class LayeredItem : public virtual ILayered {
public:
    int32_t layersCount() const override { return layersCount_; }
    void SetLayersCount(int32_t value) override { layersCount_ = value; }
    int32_t layer() const override { return layer_; }
    void SetLayer(int32_t value) override { layer_ = value; }
    int32_t layerScoreReward() const override { return layerScoreReward_; }
    void SetLayerScoreReward(int32_t value) override { layerScoreReward_ = value; }
    std::string layerDownEffect() const override { return layerDownEffect_; }
    void SetLayerDownEffect(std::string value) override { layerDownEffect_ = std::move(value); }
    void OnChangeLayer(int32_t) override {}
    std::vector<platform::Ref<LayerTrigger>>& LayerTriggers() override { return layerTriggers_; }

protected:
    // The settings' layer count, layer reward and layer effect; the current layer is the
    // level's (or the creator's) to give.
    void LoadLayered(const dataholders::LayeredData& data) {
        layersCount_ = data.LayersCount;
        layerScoreReward_ = data.LayerScoreReward;
        layerDownEffect_ = data.LayerDownEffectPrefabName;
    }

private:
    int32_t layersCount_ = 0;
    int32_t layer_ = 0;
    int32_t layerScoreReward_ = 0;
    std::string layerDownEffect_;
    std::vector<platform::Ref<LayerTrigger>> layerTriggers_;
};

}  // namespace ombrix::gameplay::match3
