#pragma once
// The rockets (content ids "RocketH" and "RocketV", the one class `Rocket`) and the combination
// of two swapped pieces of which one is a rocket. A rocket hits its row or column one step at a
// time outward from its slot; unlike the bomb it keeps its reward for the hit that destroys it.
// The combination fires one line blast from the swap's target slot (a cross, or three rows and
// three columns, as its record sets), after a 3 x 3 blast unless both pieces are rockets.
#include <memory>
#include <string_view>

#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/pieces/chips/ChipMix.h"
#include "match3/pieces/hits/LinedBombHit.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/powerups/TargetablePowerUp.h"

namespace ombrix::gameplay::match3 {

class Rocket : public pieces::TargetablePowerUp<pieces::BombChipBase>, public IRatingShapeProvider {
public:
    std::shared_ptr<const dataholders::RocketData> rocketData;
    std::shared_ptr<LinedBombHit> hit;

    BombHitBase* GetBombHitBase() override { return hit.get(); }
    platform::Routine Exploding() override;
    EffectCreator::Callbacks GetDestroyingEffectCallbacks() const override;
    // Where the piece would hit when a seeking piece carries it to each cell of the board.
    std::vector<RatingShape> GetSlotShapes(const Slots& slots) const override;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnStartDestroyingBeforeDelay() override { EnterTracker(); }
    void OnStartDestroying() override;
    PowerUpKind powerUpKind() const override { return PowerUpKind::Rocket; }
    std::string ClassName() const override { return "Rocket"; }

    // The line a key names a rocket by, in each spelling that placements and records use:
    // "HorizontalBomb", "Rocket_H" and "RocketH" the row (Left | Right), "VerticalBomb",
    // "Rocket_V" and "RocketV" the column (Top | Bottom); Null for any other key.
    static Side LineOfKey(std::string_view key);
    // The first stored rocket whose blast runs along exactly that line, whatever its content id;
    // none when no stored rocket does.
    static std::shared_ptr<Rocket> StoredAlong(Side line);

private:
    static platform::Routine ExplodingRoutine(std::shared_ptr<Rocket> self);
};

class LineExplosionMix : public pieces::ChipMix, public ITrackableBomb {
public:
    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    std::shared_ptr<const dataholders::LineExplosionMixData> _lineExplosionMixData;
    std::shared_ptr<LinedBombHit> hit = std::make_shared<LinedBombHit>();
    float AnimationWaitTime = 0.0f;
    float EffectDestroyWaitTime = 0.0f;
    std::shared_ptr<match3::Chip> centerChip;
    std::shared_ptr<match3::Chip> secondChip;

    BombHitBase* GetHitBase(const pieces::GetMixBombHitParams&) override { return hit.get(); }
    match3::EffectCreator::Callbacks GetEffectCallbacks() const override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Routine Logic() override;
    std::string ClassName() const override { return "LineExplosionMix"; }

protected:
    void Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) override;

private:
    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
};

}  // namespace ombrix::gameplay::match3
