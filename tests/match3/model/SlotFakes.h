#pragma once
// Stand-ins for the content families the pieces and obstacles provide: each answers the filing
// rank, base type and uniqueness its family carries, and counts the hits that reach it.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/ports/chips/ChipPort.h"

namespace velmora_test {

namespace m3 = ombrix::gameplay::match3;

// The destroyable part every fake shares: its reward and how often a hit reached it.
template <class Base>
class Destroyable : public Base, public m3::IDestroyable {
public:
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return reward; }
    void SetScoreReward(int32_t value) override { reward = value; }
    int32_t Hit(const std::shared_ptr<m3::HitContext>& hit) override {
        ++hits;
        return Base::Hit(hit);
    }

    int32_t reward = 10;
    int hits = 0;
};

class FakeChip : public Destroyable<m3::Chip>, public m3::IColored {
public:
    bool CanHitUnderCollectOnHit() const override { return hitsUnderCollect; }
    m3::ItemColorInfo colorInfo() const override { return SlotContent::colorInfo(); }
    void SetColorInfo(m3::ItemColorInfo value) override { SlotContent::SetColorInfo(value); }
    std::string ClassName() const override { return "FakeChip"; }

    bool hitsUnderCollect = false;
};

class FakeBlock : public Destroyable<m3::Block> {
public:
    std::string ClassName() const override { return "FakeBlock"; }
};

class FakeOverlay : public Destroyable<m3::SlotOverlay> {
public:
    std::string ClassName() const override { return "FakeOverlay"; }
};

// An overlay that blocks, filed under its own base type (as covers are).
class FakeCover : public Destroyable<m3::SlotOverlay>, public m3::IBlock {
public:
    std::type_index GetContentBaseType() const override { return typeid(FakeCover); }
    std::string ClassName() const override { return "FakeCover"; }
};

class FakeModifier : public Destroyable<m3::SlotModifier> {
public:
    std::string ClassName() const override { return "FakeModifier"; }
};

class FakeUnderCollect : public Destroyable<m3::SlotModifier>, public m3::IUnderCollect {
public:
    std::string ClassName() const override { return "FakeUnderCollect"; }
};

class FakeGenerator : public Destroyable<m3::ChipGenerator> {
public:
    std::string ClassName() const override { return "FakeGenerator"; }
};

// Unranked and unique, as portals are.
class FakePortal : public Destroyable<m3::SlotContent> {
public:
    bool IsUniqueContent() const override { return true; }
    std::type_index GetContentBaseType() const override { return typeid(FakePortal); }
    std::string ClassName() const override { return "FakePortal"; }
};

// Unranked and not unique, as the thrown-object blockers are.
class FakeThrowBlocker : public Destroyable<m3::SlotContent> {
public:
    bool IsUniqueContent() const override { return false; }
    std::type_index GetContentBaseType() const override { return typeid(FakeThrowBlocker); }
    std::string ClassName() const override { return "FakeThrowBlocker"; }
};

// A block with layers that records what its layer changes told it.
class FakeLayeredBlock : public m3::Block, public m3::ILayered {
public:
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return reward; }
    void SetScoreReward(int32_t value) override { reward = value; }
    int32_t layersCount() const override { return count; }
    void SetLayersCount(int32_t value) override { count = value; }
    int32_t layer() const override { return current; }
    void SetLayer(int32_t value) override { current = value; }
    int32_t layerScoreReward() const override { return layerReward; }
    void SetLayerScoreReward(int32_t value) override { layerReward = value; }
    std::string layerDownEffect() const override { return downEffect; }
    void SetLayerDownEffect(std::string value) override { downEffect = std::move(value); }
    void OnChangeLayer(int32_t value) override { changes.push_back(value); }
    std::vector<platform::Ref<m3::LayerTrigger>>& LayerTriggers() override { return triggers; }
    std::string ClassName() const override { return "FakeLayeredBlock"; }

    int32_t reward = 50;
    int32_t count = 3;
    int32_t current = 3;
    int32_t layerReward = 5;
    std::string downEffect = "LayerDown";
    std::vector<int32_t> changes;
    std::vector<platform::Ref<m3::LayerTrigger>> triggers;
};

class SquareShape final : public m3::BigShape {
public:
    std::vector<m3::int2> GetCoords() const override { return {{0, 0}, {1, 0}, {0, 1}, {1, 1}}; }
    platform::Vector2 GetCenterPosition() const override { return {0.35f, 0.35f}; }
};

// A 2 by 2 block whose centre is its lower left cell.
class FakeBigBlock : public Destroyable<m3::Block>, public m3::IBigSlotContent {
public:
    std::shared_ptr<m3::BigShape> GetBigShape() override { return std::make_shared<SquareShape>(); }
    std::string ClassName() const override { return "FakeBigBlock"; }
};

}  // namespace velmora_test
