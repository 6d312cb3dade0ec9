#pragma once
// The flower emitter: a layered chip-like item that, when its last layer breaks, scatters flowers
// ("UnderCollect1") under the pieces of the three-by-three square centred on itself, skipping
// cells that already hold a live flower or whose block refuses them. While it stands, the
// flowers' goal knows more are to come; each flower it throws makes the goal ask for one more.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/blocks/layers/LayeredItem.h"
#include "match3/obstacles/collectors/IDynamicGoal.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class CountController;
class Field;

class Genx_Undercollect1 : public Match1, public LayeredItem, public IDynamicGoal {
public:
    std::shared_ptr<const dataholders::Genx_Undercollect1Data> genx_Undercollect1Data;

    std::string emitContentID = "UnderCollect1";
    // The square of target cells spans the offsets -1 to emitCount - 1 around the emitter.
    int32_t emitCount = 2;
    // Throws not yet landed.
    int32_t throwingCount = 0;
    std::shared_ptr<ContentInfo> emitContentInfo;
    std::shared_ptr<CountController> countController;
    // The flower thrown last.
    std::weak_ptr<SlotContent> content;
    std::weak_ptr<HitContext> lastHitContext;
    std::weak_ptr<Field> startField;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    platform::Enumerator Destroying() override;
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = layer();
        return true;
    }
    platform::Animator* GetAnimator() override;

    bool IsDynamic() const override { return true; }
    std::shared_ptr<SlotContent> TryIncreaseGoal(const std::shared_ptr<SlotContent>& piece,
                                                 const std::shared_ptr<Slot>& slot) override;
    std::vector<std::shared_ptr<Slot>> GetTargetChip() override;
    bool IsReplaceableSlot(const Slot& slot) const;
    static bool IsSlotHasFlower(const Slot& slot);
    // Throws one flower under the pieces of the slot (none: nothing).
    void Emit(const std::shared_ptr<Slot>& slot);

    std::string ClassName() const override { return "Genx_Undercollect1"; }

private:
    void Generate();

    platform::Connection fieldInitialized_;
};

}  // namespace ombrix::gameplay::match3
