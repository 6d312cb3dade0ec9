// The disco's trails with bodies: each trail flies to its target's body in half a second and
// lands there with the target's flash and the disco's haptic; a flash goes with its cell. The
// disco's own body is told its disco.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EffectBoard.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "match3/presentation/effects/DiscoTrailEffect.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "platform/anim/AnimationClip.h"

namespace velmora_test {
namespace {

namespace m3 = ombrix::gameplay::match3;

// The board's effects, noted with the board time they were made at.
class TimedEffects final : public m3::EffectCreator {
public:
    explicit TimedEffects(std::weak_ptr<platform::Instantiator> instantiator) : made_(std::move(instantiator)) {}
    // Passes the call on, then notes the result with the board time at that moment. The result is
    // not looked at, so a null or dead effect is noted as well.
    std::shared_ptr<m3::Effect> Emit(m3::Field& field, const std::string& name, platform::Vector2 at,
                                     Callbacks callbacks) override {
        auto effect = made_.Emit(field, name, at, std::move(callbacks));
        emitted.push_back({name, clock ? clock() : 0.0f, effect});
        return effect;
    }
    // Owns the effect, so a test can still ask whether it is alive after the game has let it go.
    struct Emitted {
        std::string name;
        float time;
        std::shared_ptr<m3::Effect> effect;
    };
    // Returns copies in the order of emission, which lets a test pair the entries of two names by
    // index.
    std::vector<Emitted> Named(const std::string& name) const {
        std::vector<Emitted> found;
        for (const auto& one : emitted)
            if (one.name == name) found.push_back(one);
        return found;
    }
    std::function<float()> clock;
    std::vector<Emitted> emitted;

private:
    m3::BoardEffectCreator made_;
};

class CountedHaptics final : public m3::GameplayHapticController {
public:
    // Counts by source alone: the haptic's name is ignored, and other sources leave the count as
    // it is.
    void StartConstant(const std::string&, m3::GameplayHapticSource source) override {
        if (source == m3::GameplayHapticSource::DiscoBase) ++special;
    }
    int special = 0;
};

struct DiscoTrails : EffectBoard {
    DiscoTrails() {
        // The trail: its moving part flies; the flash stays up long enough to see it go.
        auto& trail = scene->createGameObject("DiscoTrail");
        // Set up by hand and not through pools->Template, which would add a plain EffectBody as
        // well. The object still has to be inactive and entered in templates under the id it is
        // asked for by.
        auto& body = trail.addComponent<m3::DiscoTrailEffect>();
        body.tweenMoveTransform = &trail.createChild("Spark").transform();
        trail.setActive(false);
        pools->templates["DiscoTrail"] = &trail;
        auto& flash = pools->Template("DiscoMark");
        auto& animator = flash.addComponent<m3::ContentAnimator>();
        animator.clips.push_back({"Start", false, std::make_shared<platform::AnimationClip>("Start", 5.0f)});
        pools->AddUtil<m3::AnimationEffectBodyUtil>(flash).suitables.emplace_back(&animator);
        // Read at each emission and not here: there is no field until a test builds the board, and
        // until it has a time the clock gives 0.
        effects->clock = [this] { return field && field->slots->time() ? field->slots->time()->AbsoluteTime : 0.0f; };
        // Both bindings are replaced in the constructor so that they are in place before a test
        // calls Build.
        sceneContainer.rebindInstance<m3::EffectCreator>(effects);
        sceneContainer.rebindInstance<m3::GameplayHapticController>(haptics);
    }
    // Hides EffectBoard's own effects member. Member initialisers run before the constructor body,
    // so both objects exist when it binds them.
    std::shared_ptr<TimedEffects> effects = std::make_shared<TimedEffects>(instantiator);
    std::shared_ptr<CountedHaptics> haptics = std::make_shared<CountedHaptics>();
};

TEST_F(DiscoTrails, EachTrailLandsWithItsFlashAndHapticHalfASecondAfterItLeavesAndTheFlashGoesWithItsCell) {
    // Red stands in three corners, (0, 2), (2, 2) and (0, 0), and no three chips of one colour lie
    // in a row, so the board has no match of its own before the disco is hit.
    ASSERT_NO_FATAL_FAILURE(Build("r g r\ng D b\nr b y", {{'D', {Id("Disco")}}}));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto disco = ContentAt<m3::Disco>(1, 1);
    ASSERT_TRUE(disco);
    // The chips stand as bodies where their cells are, so the trails have somewhere to fly to.
    std::vector<std::shared_ptr<m3::SimpleChip>> reds;
    for (const auto& [coordinate, slot] : field->slots->all) {
        const auto chip = std::dynamic_pointer_cast<m3::SimpleChip>(slot->GetCurrentContent());
        if (!chip || chip->body()) continue;
        auto& object = scene->createGameObject("ChipBody");
        chip->SetBody(&object.addComponent<m3::SpaceObject>());
        object.transform().setPosition(platform::Vector3(slot->position().x, slot->position().y, 0.0f));
    }
    // Only a disco that came without a body is given one here. The listener is connected before
    // SetBody because the event fires during that call.
    if (!disco->body()) {
        auto& own = scene->createGameObject("DiscoBody").addComponent<m3::NodeBombBody>();
        int told = 0;
        const auto heard = own.OnNodeBombAdded.connect([&told] { ++told; });
        disco->SetBody(&own);
        EXPECT_EQ(told, 1);
    }
    const auto* shown = disco->body()->gameObject().getComponent<m3::NodeBombBody>();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->disco().lock(), std::static_pointer_cast<m3::SlotContent>(disco)) << "its body knows it";

    disco->SpecialGameHapticSo = "DiscoBuzz";
    SlotAt(1, 1)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(1, 1), m3::HitReason::Player));
    // Waits for flashes and not for trails, since a flash is made at the landing. Asking for at
    // least three lets a surplus flash in the same frame end the wait and then fail the exact
    // count below.
    ASSERT_TRUE(RunUntil([&] { return effects->Named("DiscoMark").size() >= 3; }, 200));
    const auto trails = effects->Named("DiscoTrail");
    const auto flashes = effects->Named("DiscoMark");
    ASSERT_EQ(trails.size(), 3u) << "one trail for each red chip";
    ASSERT_EQ(flashes.size(), 3u);
    for (size_t i = 0; i < trails.size(); ++i) {
        // Pairing by index works because the flights last equally long, so trails land in the
        // order they left. One frame of slack is allowed: with frames of 20 ms, a trail that left
        // at 1.00 s may flash between 1.48 s and 1.52 s.
        EXPECT_NEAR(flashes[i].time - trails[i].time, m3::DiscoTrailEffect::duration, dt + 1e-4f) << "trail " << i;
        EXPECT_TRUE(Alive(flashes[i].effect));
    }
    EXPECT_EQ(haptics->special, 3) << "a haptic with each landing";

    // A flash still up goes when its cell does.
    const auto flash = flashes.front().effect;
    const auto position = flash->position();
    std::shared_ptr<m3::Slot> cell;
    // Finds the flash's cell by position, taking a slot whose centre lies within a thousandth of a
    // unit.
    for (const auto& [coordinate, slot] : field->slots->all)
        if ((slot->position() - position).magnitude() < 1e-3f) cell = slot;
    ASSERT_TRUE(cell);
    // No frame runs between Kill and the check, so the flash has to go within the call itself and
    // cannot simply have played out its 5 second clip.
    cell->Kill();
    EXPECT_FALSE(Alive(flash));
}

}  // namespace
}  // namespace velmora_test
