#pragma once
// The ingredient: a goal piece that falls with the board like a chip but refuses every hit until
// an exit has claimed it, so no bomb or match can take it on the way down. A hit on it reaches
// the under-collect items beneath it. Seeking pieces are pointed at what stands in its way: the
// cell below it, the portal exit it will come out of, a cage holding an ingredient.
#include <memory>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/pieces/chips/Chip.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class LineCollectData;
}

class LineCollect : public pieces::Chip,
                    public virtual IDestroyable,
                    public IContentRatingProvider,
                    public ISwipeableWithDisco {
public:
    // How long a collected ingredient stays in view after it leaves its cell, in seconds.
    static constexpr float ANIM_TIME = 0.15f;

    std::shared_ptr<const dataholders::LineCollectData> lineCollectData;
    // Claimed by an exit (or a generator gathering missing ingredients): only then may it be hit.
    bool collected = false;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    bool CanHitUnderCollectOnHit() const override { return true; }
    bool CanBeHit(const HitContext& hit) const override;
    void MarkAsCollected() { collected = true; }
    platform::Enumerator Destroying() override;
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    // A disco is never swapped with an ingredient.
    bool CanSwipeableWithDisco() const override { return false; }
    // The ingredient's mission rating for what blocks its way, 0 for the rest.
    int32_t RateContent(SlotContent& content) override;

    std::string ClassName() const override { return "LineCollect"; }

private:
    // Leaves its cell and stays in view for ANIM_TIME.
    static platform::Routine Collecting(std::shared_ptr<LineCollect> self);
    bool IsInItsWay(const Slot& slot) const;

    int32_t scoreReward_ = 0;
};

}  // namespace ombrix::gameplay::match3
