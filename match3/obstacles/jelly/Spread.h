#pragma once
// The jelly: a modifier under the piece of a cell that takes no hits and never leaves for the
// rest of the level. The level record lays some; the jelly controller lays more as it spreads.
// Once it stands in its cell on a board it registers in the controller's jelly map, which counts
// it for the jelly goal; then it plays its creation sound and haptic and, when it was spread
// during play, its appearing particle.
#include <cstdint>
#include <memory>
#include <string>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/pieces/SeekingTargets.h"
#include "platform/base/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {
namespace dataholders {
class SpreadData;
}
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::match3::obstacles {

class InfectionController;

// The creation sound a jelly body carries.
class InfectionSoundContainer final : public platform::Cloneable<InfectionSoundContainer, SlotContentSoundContainer> {
public:
    std::string createSound;
};

// The jelly body's appearing particle, off until the piece was spread during play.
class InfectionAddParticle final : public platform::Cloneable<InfectionAddParticle> {
public:
    platform::Ref<platform::GameObject> addParticle;

    void PlayAddParticle() {
        if (addParticle) addParticle->setActive(true);
    }
};

class Spread : public SlotModifier, public virtual IDestroyable, public IJumpingBombTarget {
public:
    void Construct(std::shared_ptr<InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }

    std::shared_ptr<const dataholders::SpreadData> spreadData;
    std::string SpecialGameHapticSo;
    // Raised as the creation sound plays; the special haptic follows it.
    platform::Event<> OnInfectionItemCreate;

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    platform::Enumerator Destroying() override;
    int32_t scoreReward() const override { return scoreReward_; }
    void SetScoreReward(int32_t value) override { scoreReward_ = value; }

    // Jelly takes no hits and is worth nothing as a target of its own.
    bool CanBeHit(const HitContext&) const override { return false; }
    int32_t Hit(const std::shared_ptr<HitContext>&) override { return 0; }
    int32_t GetRating(bool) const override { return 0; }
    bool CanBeTargeted() const override { return true; }
    bool CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const override {
        maxHitCount = 1;
        return true;
    }

    bool PlayAddParticle() const { return playAddParticle_; }
    void SetPlayAddParticle(bool value) { playAddParticle_ = value; }
    // Whether the piece stands in the controller's jelly map.
    bool registered() const { return registered_; }
    void PlaySpecialHaptic();

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    std::string ClassName() const override { return "Spread"; }

private:
    static platform::Routine Registering(std::weak_ptr<Spread> weak);
    void Register(Slot& slot);
    void SubscribeToSpecialHaptic();
    void UnSubscribeToSpecialHaptic() { specialHaptic_.disconnect(); }

    // Held weakly: the controller keeps this kind's prototype, which is injected too.
    std::weak_ptr<InfectionController> _infectionController;
    int32_t scoreReward_ = 0;
    bool playAddParticle_ = false;
    bool registered_ = false;
    platform::Connection specialHaptic_;
};

}  // namespace ombrix::gameplay::match3::obstacles
