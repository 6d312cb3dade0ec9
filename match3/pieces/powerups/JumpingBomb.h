#pragma once
// The seeking power-up (placed on boards as the propeller, content id "Propeller") and the
// combination of two swapped seeking pieces. Going off, the piece hits the cells around itself
// with an ordinary area blast, then takes off as a flying effect, homes in on the best-rated
// target of the board and hits the one cell where it lands. At the centre of a combination it
// carries a fresh copy of the other power-up to its target and sets it off there; the
// combination of two sends several flights at once, three frames apart. The paper-plane
// combination is that carrying flight dressed in a look of its own.
//
// The flight outlives the piece (the piece is gone the frame after take-off), so the landing
// takes its values with it, and the register of reacting pieces keeps the flight listed until
// it lands.
#include <memory>
#include <string>

#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/field/Field.h"
#include "match3/pieces/chips/ChipMix.h"
#include "match3/pieces/hits/BombHit.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/powerups/SeekingFlight.h"
#include "match3/pieces/powerups/TargetablePowerUp.h"

namespace ombrix::gameplay::match3 {

class JumpingBomb : public pieces::TargetablePowerUp<pieces::BombChipBase>, public pieces::IMixableChip {
public:
    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    std::shared_ptr<const dataholders::JumpingBombData> _jumpingBombData;
    ExplosionParameters startExplosion;
    ExplosionParameters endExplosion;
    std::string jumpingEffectName;
    std::string jumpingExplosionEffectName;
    std::string hitEffectName;
    // Where the last flight of the piece alone landed.
    std::weak_ptr<Slot> targetSlot;
    std::shared_ptr<BombHit> hit;
    // In a combination: the fresh copy of the other power-up that the flight carries.
    std::shared_ptr<pieces::BombChipBase> mixedChip;
    std::string mixedChipSoundString;

    int32_t MixPriority() const override { return mixPriority; }
    void SetMixPriority(int32_t value) override { mixPriority = value; }
    void PrepareMixWith(const std::shared_ptr<match3::Chip>& other, pieces::ChipMix& mix) override;
    platform::Routine MixLogic(std::function<void()> unlock, pieces::ChipMix& mix) override;

    BombHitBase* GetBombHitBase() override { return hit.get(); }
    platform::Routine Exploding() override;
    // A chain reaching the piece leaves its own delay alone.
    bool KeepsOwnDestroyingDelay() const override { return true; }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    PowerUpKind powerUpKind() const override { return PowerUpKind::JumpingBomb; }
    std::string ClassName() const override { return "JumpingBomb"; }

    // The flight of the piece alone, from its cell; `completion` runs where it landed.
    std::shared_ptr<SeekingFlight> MakeFlight(std::string ticketSource, SeekingFlight::Landing completion) const;

private:
    static platform::Routine ExplodingRoutine(std::shared_ptr<JumpingBomb> self);
    static platform::Routine MixRoutine(std::shared_ptr<JumpingBomb> self, std::function<void()> unlock,
                                        std::weak_ptr<pieces::ChipMix> mix);
    // The landing of the piece alone: the landing shock wave and one hit on the cell.
    static void Land(const SeekingFlight& flight, const std::shared_ptr<Slot>& slot, const ExplosionParameters& wave,
                     bool infected, const std::shared_ptr<InfectionController>& jelly,
                     const std::shared_ptr<match3::AudioController>& audio);
    void OnJump();

    int32_t mixPriority = 0;
    std::shared_ptr<InfectionController> _infectionController;
};

// The jumping bomb as boards place it.
class Propeller : public JumpingBomb {
public:
    std::string ClassName() const override { return "Propeller"; }
};

class JumpingMix : public pieces::ChipMix, public ITrackableBomb {
public:
    void Construct(std::shared_ptr<InfectionController> infectionController,
                   std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _infectionController = std::move(infectionController);
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    std::shared_ptr<const dataholders::JumpingMixData> _jumpingMixData;
    ItemColorInfo flightColor = ItemColorInfo::None();
    int32_t count = 3;
    std::string nodeEffectName;
    std::string hitEffectName;
    ExplosionParameters startExplosion;
    ExplosionParameters endExplosion;
    std::weak_ptr<Slot> centerSlot;
    std::shared_ptr<JumpingBomb> jumpingBomb;
    std::shared_ptr<BombHit> centreHit;

    BombHitBase* GetHitBase(const pieces::GetMixBombHitParams& params) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Routine Logic() override;
    std::string ClassName() const override { return "JumpingMix"; }

protected:
    void Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) override;

private:
    static platform::Routine LogicRoutine(std::shared_ptr<JumpingMix> self);
    std::shared_ptr<SeekingFlight> MakeFlight();

    std::shared_ptr<InfectionController> _infectionController;
    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
};

// The propeller's combination as a paper plane: the base combination lets the propeller carry
// the other power-up, and the plane's look replaces both pieces, so their own bodies go dark the
// moment it starts.
class PaperPlaneBoosterMix : public pieces::ChipMix {
public:
    std::shared_ptr<const dataholders::PaperPlaneBoosterMixData> _paperPlaneBoosterMixData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "PaperPlaneBoosterMix"; }

protected:
    void Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) override;

private:
    void CloseCenterAndSecond();
};

}  // namespace ombrix::gameplay::match3
