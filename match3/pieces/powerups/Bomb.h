#pragma once
// The area bomb (content id "Bomb") and the combination of two swapped bombs. The bomb hits
// every slot within its distance at once, pays its own reward with its blast rather than to the
// hit that destroys it, and stays in the register of reacting pieces until its blast has run.
// Two swapped bombs make one wider blast around the swap's target slot.
#include <memory>

#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/pieces/chips/ChipMix.h"
#include "match3/pieces/hits/BombHit.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/powerups/TargetablePowerUp.h"

namespace ombrix::gameplay::match3 {

// A hit made through the board's container, so that it gets its services; a plain one when the
// container cannot make it.
template <class H>
std::shared_ptr<H> MakeHit(const std::shared_ptr<platform::Instantiator>& instantiator) {
    if (instantiator && instantiator->isRegistered(typeid(H)))
        if (auto made = instantiator->instantiate<H>()) return made;
    return std::make_shared<H>();
}

class Bomb : public pieces::TargetablePowerUp<pieces::BombChipBase>, public IRatingShapeProvider {
public:
    std::shared_ptr<const dataholders::BombData> _bombData;
    int32_t scorePoints = 0;
    std::shared_ptr<BombHit> hit;

    BombHitBase* GetBombHitBase() override { return hit.get(); }
    platform::Routine Exploding() override;
    // Where the piece would hit when a seeking piece carries it to each cell of the board.
    std::vector<RatingShape> GetSlotShapes(const Slots& slots) const override;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    void OnStartDestroyingBeforeDelay() override { EnterTracker(); }
    void OnStartDestroying() override;
    PowerUpKind powerUpKind() const override { return PowerUpKind::Bomb; }
    std::string ClassName() const override { return "Bomb"; }

private:
    static platform::Routine ExplodingRoutine(std::shared_ptr<Bomb> self);
};

class BombBombMix : public pieces::ChipMix, public ITrackableBomb {
public:
    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    std::shared_ptr<const dataholders::BombBombMixData> _bombBombMixData;
    std::shared_ptr<BombHit> hit = std::make_shared<BombHit>();
    float AnimationWaitTime = 0.0f;
    std::shared_ptr<match3::Chip> centerChip;

    BombHitBase* GetHitBase(const pieces::GetMixBombHitParams&) override { return hit.get(); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Routine Logic() override;
    std::string ClassName() const override { return "BombBombMix"; }

protected:
    void Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) override;

private:
    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
};

}  // namespace ombrix::gameplay::match3
