#pragma once
// A flower under the piece of a cell, collected for its goal by clearing what stands on it: the
// cell passes a hit down to it only from a piece that may reach what lies beneath (an ordinary
// chip, a power-up piece, an ingredient), or when nothing stands on it at all. One accepted hit
// collects it.
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/pieces/powerups/SeekingTargets.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class Undercollect1Data;
}

class Undercollect1 : public SlotModifier,
                      public virtual IDestroyable,
                      public IUnderCollect,
                      public IJumpingBombTarget {
public:
    std::shared_ptr<const dataholders::Undercollect1Data> undercollect1Data;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    // Leaves its cell, then gives the board one frame before it is gone from view.
    platform::Enumerator Destroying() override;
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    // It never stands in the way of the hits a cell sends on.
    int32_t GetHitOrdersCount() const override { return 0; }

    bool CanBeTargeted() const override { return !destroying() && !GetIsDestroyed(); }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }

    std::string ClassName() const override { return "Undercollect1"; }

private:
    int32_t scoreReward_ = 0;
};

}  // namespace ombrix::gameplay::match3
