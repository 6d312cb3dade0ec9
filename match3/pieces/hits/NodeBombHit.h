#pragma once
// The disco's hit: a trail from the disco to every target in a random order, 0.05 s apart, and
// the hit of every target. Going off alone, the disco hits all its targets together a while
// after the last trail has left; in a combination each target is acted on as its trail leaves.
// The hit context it makes covers the epicentre and every target, for the jelly rules.
//
// The hit belongs to its disco and points back at it only weakly; its hit context, which names
// the disco, is let go when the blast is over.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitReason.h"
#include "match3/pieces/hits/BombHitBase.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class AudioController;
class Effect;
class HitContext;
class SlotContent;

class NodeBombHit : public BombHitBase {
public:
    // What reaching one target does: the trail's effect (none), the target cell, the hit context
    // at that moment (none before the blast's context is made).
    using OnReach = std::function<void(const std::shared_ptr<Effect>&, const std::shared_ptr<Slot>&,
                                       const std::shared_ptr<HitContext>&)>;

    // Trails leave this long apart.
    static constexpr float TrailInterval = 0.05f;

    void Construct(std::shared_ptr<EffectCreator> effectCreator,
                   std::shared_ptr<InfectionController> infectionController,
                   std::shared_ptr<AudioController> audioController) {
        _effectCreator = std::move(effectCreator);
        _infectionController = std::move(infectionController);
        _audioController = std::move(audioController);
    }

    void LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) override;
    // The hit builds its group in Prepare.
    std::vector<std::shared_ptr<Slot>> GetHitGroup(const match3::Slots&, const HitEpicenter&,
                                                   const std::shared_ptr<LiveContext>&) override {
        return {};
    }
    void Prepare(const std::vector<std::shared_ptr<SlotContent>>& targetContents, OnReach onReach,
                 brintel::utilities::QRandom* generator, platform::Vector2 trailPosition, bool noMix, HitReason reason,
                 const std::shared_ptr<BombChipBase>& driverBomb);
    platform::Routine Logic(bool isLockSlots) override;
    void CreateHitContext();
    void Clear() override;

    ExplosionParameters explosion;
    std::string discoTrailEffect;
    std::string discoChipEffect;
    float totalDestroyWaitTime = 1.0f;
    bool noMix = false;
    platform::Vector2 trailEffectPosition;
    HitReason hitReason = HitReason::Unknown;
    ItemColorInfo itemColorInfo = ItemColorInfo::None();
    OnReach onReachTarget;
    std::vector<std::shared_ptr<Slot>> targets;
    std::vector<std::weak_ptr<SlotContent>> targetsSlotContents;
    std::vector<std::shared_ptr<Slot>> hitGroup;
    std::shared_ptr<match3::HitContext> hitContext;

private:
    void EmitTrail(Field& board, size_t index);
    // Ties each flash to its cell's end; held as long as the hit or a trail still in the air.
    std::shared_ptr<std::vector<platform::Connection>> flashLinks_ =
        std::make_shared<std::vector<platform::Connection>>();
    void ShockAndReach(Field* board, size_t index);

    brintel::utilities::QRandom* random = nullptr;
    std::weak_ptr<BombChipBase> driverBomb;
    std::shared_ptr<EffectCreator> _effectCreator;
    std::shared_ptr<InfectionController> _infectionController;
    std::shared_ptr<AudioController> _audioController;
};

}  // namespace ombrix::gameplay::match3
