// Effects as the board receives them from the presentation's effect creator.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ContentBoard.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/ports/EffectCreator.h"

using namespace velmora_test;
using namespace ombrix::gameplay::match3;

namespace {

// Makes plain effects and adds them to the field, as the presentation's creator does.
class RecordingEffectCreator final : public EffectCreator {
public:
    // Follows the order a caller relies on: the effect gets its name, position and callbacks first
    // and joins the field last, so it is complete when the board takes it.
    std::shared_ptr<Effect> Emit(Field& field, const std::string& templateName, platform::Vector2 position,
                                 Callbacks given) override {
        // An empty template name yields no effect, and nothing reaches the field or the list.
        if (templateName.empty()) return nullptr;
        auto effect = std::make_shared<Effect>();
        effect->bodyName = templateName;
        effect->SetPosition(position);
        effect->callbacks = std::move(given);
        field.AddContent(effect);
        emitted.push_back(effect);
        return effect;
    }
    // Shares ownership, so the effects stay alive while the creator does.
    std::vector<std::shared_ptr<Effect>> emitted;
};

}  // namespace

// Joins the test base with ContentBoard, so each test gets its own space and field.
struct EffectTest : ::testing::Test, ContentBoard {};

TEST_F(EffectTest, AnEmittedEffectIsALevelContentOfTheBoardCarryingItsCallbacks) {
    RecordingEffectCreator creator;
    EXPECT_EQ(creator.Emit(*field, "", {1, 1}, {}), nullptr);
    const ItemColorInfo red = ItemColorInfo::ByID(3);
    const auto effect = creator.Emit(*field, "LayerDown", {0.35f, 1.05f},
                                     {std::make_shared<RepaintEffectLogicProvider::Callback>(red)});
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetContentBaseType(), std::type_index(typeid(Effect)));
    // The effect refers to its field weakly, so the pointer is locked before comparing.
    EXPECT_EQ(effect->field.lock(), field);
    EXPECT_EQ(effect->bodyName, "LayerDown");
    ASSERT_EQ(effect->callbacks.size(), 1u);
    // The list holds callbacks by their base type; the cast shows that the repaint callback
    // arrived with its colour.
    const auto* repaint = dynamic_cast<const RepaintEffectLogicProvider::Callback*>(effect->callbacks[0].get());
    ASSERT_NE(repaint, nullptr);
    EXPECT_EQ(repaint->info, red);
}
