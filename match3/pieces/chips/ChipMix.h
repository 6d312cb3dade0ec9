#pragma once
// The combination of two swapped pieces as it plays itself out: it holds the two pieces' slots
// locked, marks the board as mixing, picks the centre piece, shows its effect in the pieces'
// colour, runs one combined explosion and then removes itself and both pieces. The lock, the
// mark and the pieces are given back however its routine ends.
//
// The base preparation lets a mixable centre piece (the disco, the jumping bomb) run the
// combination itself; the other combinations replace preparation and logic with their own blast.
//
// It completes the swap's view of a combination, under the same name in the pieces' namespace.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {
class BombHitBase;
class SlotContent;
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::pieces {

class ChipMix;

// The candidate centre for which the move finder asks a combination's blast.
struct GetMixBombHitParams {
    std::shared_ptr<Slot> CenterSlot;
};

// A piece that runs a combination itself; the lower priority leads.
class IMixableChip {
public:
    virtual ~IMixableChip() = default;
    virtual int32_t MixPriority() const = 0;
    virtual void SetMixPriority(int32_t value) = 0;
    virtual void PrepareMixWith(const std::shared_ptr<match3::Chip>& other, ChipMix& mix) = 0;
    // `unlock` gives the pieces' slots back early, while the combination still runs.
    virtual platform::Routine MixLogic(std::function<void()> unlock, ChipMix& mix) = 0;
};

class ChipMix : public match3::ChipMix {
public:
    void Construct(std::shared_ptr<match3::EffectCreator> effectCreator,
                   std::shared_ptr<GameplayHapticController> gameplayHapticController) {
        EffectCreator = std::move(effectCreator);
        _gameplayHapticController = std::move(gameplayHapticController);
    }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    void PlayBoosterMixHaptic();
    // Gives the pieces' slots back; the second call does nothing.
    void UnlockSlots();
    // The blast the move finder weighs; none for the base combination.
    virtual BombHitBase* GetHitBase(const GetMixBombHitParams&) { return nullptr; }
    // The blast GetHitBase gives for the centre's cell, asked for its cells around it.
    std::vector<std::shared_ptr<Slot>> HitGroupCentredOn(const match3::Slots& allSlots,
                                                         const SlotContent& centre) override;
    virtual void OnCreateEffect(const std::shared_ptr<Effect>&) {}
    // Hands the combination to the mix animation of the effect's body, when it shows one; the
    // combination's own body stands in when the effect's has none. Once per combination.
    void HandToMixBody(const std::shared_ptr<Effect>& effect);
    // A combination whose own logic makes the effect that shows it hands itself over there.
    virtual bool HandsToMixBodyInLogic() const { return false; }
    virtual match3::EffectCreator::Callbacks GetEffectCallbacks() const;
    virtual platform::Routine Logic();

    std::string ClassName() const override { return "ChipMix"; }

    std::shared_ptr<const dataholders::ChipMixData> _chipMixData;
    std::string effectName;
    platform::Event<> OnBoosterMixExplode;
    std::shared_ptr<match3::EffectCreator> EffectCreator;
    IMixableChip* mixable = nullptr;
    bool handedToMixBody = false;
    std::shared_ptr<match3::Chip> center;
    std::shared_ptr<match3::Chip> second;
    std::function<void()> unlockSlot;
    ItemColorInfo colorInfo = ItemColorInfo::None();
    std::string BoosterMixGameHapticSo;

protected:
    // Chip A is the swap's target, chip B the dragged one.
    virtual void Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB);
    void ApplyColor(const SlotContent& first, const SlotContent& second);
    // Adds the pieces' rewards to the level's score, when the board keeps one.
    void AddRewards(const match3::Chip& first, const match3::Chip& second) const;

private:
    static platform::Routine BaseRoutine(std::shared_ptr<ChipMix> self);

    std::shared_ptr<GameplayHapticController> _gameplayHapticController;
    platform::Connection haptic;
};

}  // namespace ombrix::gameplay::match3::pieces
