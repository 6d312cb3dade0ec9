#pragma once
// The base of every power-up piece: a chip that never matches by colour and goes off instead,
// hitting the slots around it. It keeps from its record which player actions may set it off, its
// overlay, its reward and its destroying delay; it spares the piece that its own swap created;
// and its destruction runs its explosion, shown with its effect first, under a matching ticket so
// that the board is not stable while it goes off.
//
// It completes the board's view of a power-up, under the same name in the pieces' namespace.
#include <memory>
#include <string>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/pieces/chips/Chip.h"
#include "match3/pieces/hits/BombHitBase.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3::pieces {

class BombChipBase : public Chip, public match3::BombChipBase, public virtual IDestroyable, public ITrackableBomb {
public:
    // A power-up falls straight and along both lower diagonals, as the ordinary chip does.
    static constexpr Side PowerUpGravityFlags = Side::Bottom | Side::BottomRight | Side::BottomLeft;

    BombChipBase();

    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    std::shared_ptr<const dataholders::BombChipBaseData> _bombChipBaseData;
    std::string overlayID;
    platform::Event<> OnNodeBombHit;

    // The jelly flag is carried by the piece and by its hit.
    void SetIsInfected(bool value) override;
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }
    // Runs the explosion under the ticket "BombChipBase_Destroying".
    platform::Enumerator Destroying() override;
    virtual BombHitBase* GetBombHitBase() = 0;
    // The piece's own hit, asked for the cells around the centre's cell.
    std::vector<std::shared_ptr<Slot>> HitGroupCentredOn(const match3::Slots& allSlots,
                                                         const SlotContent& centre) override;
    virtual platform::Routine Exploding() = 0;

    bool CanHitUnderCollectOnHit() const override { return true; }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    // The effect is shown first, so that it starts with the explosion.
    platform::Routine TryPlayDestroyAnimAndParticle(bool fromMergeForPowerUp, IDestroyable& destroyable) override;
    std::string ClassName() const override { return "BombChipBase"; }

protected:
    // The blast of the piece that its own swap set off spares the piece that swap created.
    bool CanBeHit(const HitContext& hit) const override;
    // Enters the scene's register of reacting pieces until LeaveTracker or the piece's death.
    void EnterTracker();
    void LeaveTracker() { reaction.reset(); }
    // The piece, or its board, died while it was going off: its blast stops.
    bool BlastCut() const;
    void OnKill() override;

    std::shared_ptr<BombReactionTracker> _bombReactionTracker;

private:
    static platform::Routine DestroyingRoutine(std::shared_ptr<BombChipBase> self);

    int32_t scoreReward_ = 0;
    std::unique_ptr<BombReactionTracker::Hold> reaction;
};

}  // namespace ombrix::gameplay::match3::pieces
