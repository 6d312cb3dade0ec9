#pragma once
// The colour-clearing power-up (content id "Disco"). Going off it picks one colour (the
// colour of the plain chip it was swapped with, else the most frequent one, the first met in
// cell order on a tie), sends a trail to every piece of that colour, hits them all a moment
// after the last trail has left, and ends by hitting its own cell. The whole board stays locked
// meanwhile, but for the chips of the match its own swap made.
//
// Swapped with another power-up it turns every chip of its colour into such a power-up and sets
// them all off; swapped with a second disco the whole board is hit; swapped through a mix-table
// row with a plain piece it clears that piece's colour. The combinations live beside it.
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/chips/ChipMix.h"
#include "match3/pieces/hits/NodeBombHit.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/powerups/TargetablePowerUp.h"
#include "match3/rules/ports/IDisco.h"

namespace ombrix::gameplay::match3 {

class Effect;

class Disco : public pieces::TargetablePowerUp<pieces::BombChipBase>, public pieces::IMixableChip, public IDisco {
public:
    void Construct(std::shared_ptr<GameplayHapticController> gameplayHapticController) {
        _gameplayHapticController = std::move(gameplayHapticController);
    }

    std::shared_ptr<const dataholders::DiscoData> discoData;
    std::shared_ptr<NodeBombHit> hit;
    std::string discoEffect;
    std::string DiscoDiscoAnimationEffect;
    float DiscoDiscoAnimationWaitTime = 2.0f;
    std::string SpecialGameHapticSo;
    // The colour the piece clears, chosen once for its life.
    ItemColorInfo targetColor = ItemColorInfo::None();
    std::weak_ptr<match3::Chip> secondMixChip;

    // The swap's view: where the trails start and the swapped plain chip's colour.
    void SetTrailPosition(platform::Vector2 position) override { trailEffectPosition = position; }
    platform::Vector2 TrailPosition() const override { return trailEffectPosition; }
    void PrepareMixWith(const std::shared_ptr<match3::Chip>& chip) override;

    int32_t MixPriority() const override { return mixPriority; }
    void SetMixPriority(int32_t value) override { mixPriority = value; }
    void PrepareMixWith(const std::shared_ptr<match3::Chip>& other, pieces::ChipMix& mix) override;
    platform::Routine MixLogic(std::function<void()> unlock, pieces::ChipMix& mix) override;

    // Plain chips of the colour, and the coloured blockers of it.
    bool TargetFilter(const SlotContent& content);
    // Plain chips of the colour whose cells no coming placement has marked.
    bool TargetFilterForBombMix(const SlotContent& content);
    std::vector<std::shared_ptr<SlotContent>> GetNodeTargets();
    std::vector<std::shared_ptr<SlotContent>> GetNodeTargetsForBombMix();
    void OnReachedTheTarget(const std::shared_ptr<Effect>& effect, const std::shared_ptr<Slot>& target,
                            const std::shared_ptr<HitContext>& hit);

    BombHitBase* GetBombHitBase() override { return hit.get(); }
    platform::Routine Exploding() override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    PowerUpKind powerUpKind() const override { return PowerUpKind::Disco; }
    std::string ClassName() const override { return "Disco"; }

protected:
    void OnKill() override;
    // A disco's own body is told its disco.
    void OnSetBody() override;

private:
    static platform::Routine ExplodingRoutine(std::shared_ptr<Disco> self);
    static platform::Routine MixRoutine(std::shared_ptr<Disco> self, std::weak_ptr<pieces::ChipMix> mix);
    platform::Routine MixWithSimpleChip(const std::shared_ptr<match3::Chip>& chip);
    platform::Routine MixWithPowerUp(const std::shared_ptr<pieces::ChipMix>& mix,
                                     const std::shared_ptr<pieces::BombChipBase>& second);
    // Picks the most frequent matchable colour of the board's plain chips, once.
    void ChooseColor();
    std::vector<std::shared_ptr<SlotContent>> TargetsBy(bool (Disco::*filter)(const SlotContent&));
    NodeBombHit::OnReach ReachAction();
    // The "_Hit" trigger and the burst effect on the piece.
    void VisualIssuesForDestroy();
    std::shared_ptr<Slots::SlotLock> LockTargets(const std::vector<std::shared_ptr<SlotContent>>& targets) const;

    int32_t mixPriority = 0;
    platform::Vector2 trailEffectPosition;
    std::shared_ptr<Effect> effect;
    std::weak_ptr<Slot> secondChipSlot;
    std::shared_ptr<GameplayHapticController> _gameplayHapticController;
    platform::Connection specialHaptic;
};

// The disco with another power-up: the power-ups it may turn the chips of its colour into.
class DiscoBoosterMix : public pieces::ChipMix {
public:
    std::shared_ptr<const dataholders::DiscoBoosterMixData> _discoBoosterMixData;
    std::vector<std::string> _discoMixContentInfoIDs;
    // The stored prototypes of those ids, those that exist.
    std::vector<std::shared_ptr<LevelContent>> _contentInfos;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "DiscoBoosterMix"; }
};

// Two swapped discos: every cell of the board that is not hidden is hit once.
class DiscoDiscoMix : public pieces::ChipMix, public ITrackableBomb {
public:
    // Reaches past the edge of any board.
    static constexpr int32_t WholeBoard = 99;

    void Construct(std::shared_ptr<BombReactionTracker> bombReactionTracker) {
        _bombReactionTracker = std::move(bombReactionTracker);
    }

    std::shared_ptr<const dataholders::DiscoDiscoMixData> _discoDiscoMixData;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Routine Logic() override;
    bool HandsToMixBodyInLogic() const override { return true; }
    std::string ClassName() const override { return "DiscoDiscoMix"; }

private:
    static platform::Routine LogicRoutine(std::shared_ptr<DiscoDiscoMix> self);

    std::shared_ptr<BombReactionTracker> _bombReactionTracker;
};

}  // namespace ombrix::gameplay::match3
