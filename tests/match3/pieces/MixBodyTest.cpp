// The hand-over of a combination to the mix animation of its effect's body: once, to the body of
// the effect the combination makes, and for two discos to the body of the effect their own
// logic makes rather than the one their combination's start makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/Effect.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/chips/IChipMixReceiver.h"
#include "match3/pieces/chips/ChipMix.h"
#include "match3/pieces/powerups/Disco.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

// A mix animation that notes every combination handed to it.
class NotedMixes final : public platform::Cloneable<NotedMixes>, public m3::IChipMixReceiver {
public:
    void ReceiveChipMix(std::shared_ptr<void> mix) override { received.push_back(std::move(mix)); }
    std::vector<std::shared_ptr<void>> received;
};

// Every effect gets a body of its own that shows mixes, in the order the effects were made.
class MixBodies final : public m3::EffectCreator {
public:
    explicit MixBodies(platform::Scene& scene) : scene_(scene) {}
    std::shared_ptr<m3::Effect> Emit(m3::Field&, const std::string& name, platform::Vector2,
                                     Callbacks callbacks) override {
        auto& object = scene_.createGameObject(name);
        auto& body = object.addComponent<m3::SpaceObject>();
        made.push_back({name, &object.addComponent<NotedMixes>()});
        auto effect = std::make_shared<m3::Effect>();
        effect->callbacks = std::move(callbacks);
        effect->SetBody(&body);
        effects.push_back(effect);
        return effect;
    }
    struct Made {
        std::string name;
        NotedMixes* shown;
    };
    std::vector<Made> made;
    std::vector<std::shared_ptr<m3::Effect>> effects;

private:
    platform::Scene& scene_;
};

struct MixBody : PlayBoard {
    MixBody() { sceneContainer.rebindInstance<m3::EffectCreator>(bodies); }
    void SwapAndPlay(const std::string& drawing, int ax, int ay, int bx, int by) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, {{'B', {Id("Bomb")}}, {'D', {Id("Disco")}}}));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        field->core().Run(gameplay->SwapByPlayerRoutine(SlotAt(ax, ay), SlotAt(bx, by)));
        Frames(200);
    }
    // The effects of that template whose bodies were handed a combination, and how often.
    std::vector<size_t> Handed(const std::string& name) const {
        std::vector<size_t> counts;
        for (const auto& made : bodies->made)
            if (made.name == name) counts.push_back(made.shown->received.size());
        return counts;
    }
    std::shared_ptr<MixBodies> bodies = std::make_shared<MixBodies>(*scene);
};

TEST_F(MixBody, TwoSwappedBombsHandTheirCombinationOnceToTheirEffectsBody) {
    ASSERT_NO_FATAL_FAILURE(SwapAndPlay("r g b y\ng B B p\nb y p o", 1, 1, 2, 1));
    ASSERT_EQ(Handed("BigExplosion"), std::vector<size_t>{1});
    const auto& made = *std::find_if(bodies->made.begin(), bodies->made.end(),
                                     [](const MixBodies::Made& m) { return m.name == "BigExplosion"; });
    const auto mix = std::static_pointer_cast<m3::pieces::ChipMix>(made.shown->received.front());
    EXPECT_EQ(mix->effectName, "BigExplosion") << "the body is handed the combination itself";
}

TEST_F(MixBody, TwoSwappedDiscosHandTheirCombinationToTheEffectTheirLogicMakes) {
    ASSERT_NO_FATAL_FAILURE(SwapAndPlay("r g b y p\ng b y p o\nb y D D r\ny p o r g", 2, 1, 3, 1));
    EXPECT_EQ(Handed("DiscoDisco"), (std::vector<size_t>{0, 1}))
        << "the start's effect plays the colour, the logic's the combination";
}

}  // namespace
}  // namespace velmora_test
