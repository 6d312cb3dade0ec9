#pragma once
// The line blast: from the epicentre along one or more directions, each any number of slots
// wide, one step outward every 0.05 s of board time until the board's edge. A hole is passed
// over and the line goes on beyond it; nothing on the board stops it. It is the rockets' blast,
// that of their combinations and of the line boosters.
//
// The epicentre's own cells stand in the blast once: the lines' first step reaches them again,
// and a layered content there would otherwise lose two layers to one blast.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/model/field/Field.h"
#include "match3/pieces/hits/BombHitBase.h"

namespace ombrix::gameplay::match3 {

class HitContext;

struct LineInfo {
    // The sideways shift of the line as a grid vector.
    int2 offset;
    // The farthest step at which the line found a slot.
    int32_t size = 0;
    match3::Side side = match3::Side::Null;

    bool Equal(match3::Side otherSide, int32_t otherOffset) const;
};

class LinedBombHit : public BombHitBase {
public:
    static constexpr float hitSpeed = 0.05f;

    struct Line {
        match3::Side direction = match3::Side::Null;
        int32_t offset = 0;
    };

    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    void LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) override;
    std::vector<std::shared_ptr<Slot>> GetHitGroup(const match3::Slots& allSlots, const HitEpicenter& epicenter,
                                                   const std::shared_ptr<LiveContext>& context) override;
    void Prepare(bool hitSelf);
    platform::Routine Logic(bool isLockSlots) override;
    // The lines the wave effect draws.
    EffectCreator::Callbacks GetDestroyingEffectCallbacks() const override;
    void Clear() override {
        hitGroup.clear();
        hitContext.reset();
        jellyWaitScope_.reset();
    }

    float extraWait = 0.2f;
    ExplosionParameters explosion;
    int32_t waveOffset = 0;
    match3::Side side = match3::Side::Null;
    std::vector<std::shared_ptr<Slot>> hitGroup;
    std::shared_ptr<std::vector<LineInfo>> lineInfos = std::make_shared<std::vector<LineInfo>>();
    std::shared_ptr<match3::HitContext> hitContext;
    bool hitSelf = false;

private:
    std::vector<Line> Lines() const;
    // The slots of the group at this step from the centre, taken out of it in group order.
    std::vector<std::shared_ptr<Slot>> TakeStep(int2 centre, int32_t step);
    void HitSlot(Slot& slot) const;
    void ReportJelly() const;

    std::shared_ptr<InfectionController> _infectionController;
    // This blast's claim on the jelly its waves lay as they arrive; gone with the blast, so no
    // later blast fills slots this one never reached.
    mutable std::shared_ptr<const int> jellyWaitScope_;
};

// The effect callback that carries a line blast's lines to its wave effect; it shares the
// hit's list, so lines found later are seen.
struct LinedExplosionCallback final : IEffectCallback {
    std::shared_ptr<const std::vector<LineInfo>> lines;
};

}  // namespace ombrix::gameplay::match3
