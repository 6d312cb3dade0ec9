// The board's body templates are read off the gameplay records: a piece's body, the cells' body,
// the bursts a piece leaves and the flights of goal items, each name once and of one kind, and a
// template for each that makes the body the board asks for.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "gameplay/integration/bodies/BoardBodyTemplates.h"
#include "gameplay/integration/bodies/BodyDrawOrder.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/presentation/slots/BoardSlotsBody.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace {

namespace m3 = ombrix::gameplay::match3;
namespace dh = ombrix::gameplay::match3::dataholders;
using ombrix::gameplay::integration::BoardBodyTemplates;

// A chip bursting into "ChipBurst", a box that leaves "BoxBreak" and flies to its goal as
// "FlyToGoal", a record whose body is "NULL", and the gameplay record naming the cells' body.
std::shared_ptr<m3::GameplayPrefabsContainer> TemplatesRecords() {
    auto container = std::make_shared<m3::GameplayPrefabsContainer>();
    auto chip = std::make_shared<dh::SimpleChipData>();
    chip->ID = "Chip";
    chip->BodyPrefabName = "Chip";
    chip->Icons = {"ChipRed", "ChipGreen"};
    chip->DestroyableData = std::make_shared<dh::DestroyableData>();
    chip->DestroyableData->DestroyingEffectName = "ChipBurst";
    auto box = std::make_shared<dh::BoxData>();
    box->ID = "Box";
    box->BodyPrefabName = "Box";
    box->FlyingEffectPrefabName = "FlyToGoal";
    box->DestroyableData = std::make_shared<dh::DestroyableData>();
    // A burst named like a piece's body is that body, not a second template.
    box->DestroyableData->DestroyingEffectName = "Chip";
    auto hidden = std::make_shared<dh::BoxData>();
    hidden->ID = "Hidden";
    hidden->BodyPrefabName = "NULL";
    auto gameplay = std::make_shared<dh::MatchThreeGameplayData>();
    gameplay->ID = "MatchThreeGameplay";
    gameplay->SlotsBodyPrefabName = "SlotsBody";
    // A generator whose thrown piece flies as "ThrowLine".
    auto generator = std::make_shared<dh::P_Gen3_Match2Data>();
    generator->ID = "Generator";
    generator->BodyPrefabName = "Generator";
    generator->NodeEffectPrefabName = "ThrowLine";
    container->scriptables = {
        {"Chip", chip}, {"Box", box}, {"Hidden", hidden}, {"MatchThreeGameplay", gameplay}, {"Generator", generator}};
    return container;
}

}  // namespace

TEST(BoardBodyTemplates, EachNameTheRecordsGiveIsOneKindOfBody) {
    const auto names = BoardBodyTemplates::Collect(*TemplatesRecords());
    EXPECT_EQ(names.contents, (std::set<std::string>{"Chip", "Box", "Generator"}));
    EXPECT_EQ(names.slots, "SlotsBody");
    // The goal item's flight, the generator's throw and the throws the generators name in code.
    EXPECT_EQ(names.flights,
              (std::set<std::string>{"FlyToGoal", "ThrowLine", m3::Genx_Undercollect2_22::SheetEffect,
                                     m3::Gen4_Match2_22::ChocolateEffect, m3::Gen3_Linecollect_22::TeddyEffect}));
    // The particles the obstacles name in code: the shelf's jar and the jar layer of each colour.
    EXPECT_TRUE(names.effects.contains(m3::Groupblock_Divided::HitParticle));
    for (int32_t colour = 0; colour < 6; ++colour)
        EXPECT_TRUE(names.effects.contains(m3::C_Match3::GetLayerEffect(colour))) << colour;
    EXPECT_TRUE(names.effects.contains("ChipBurst"));
    EXPECT_FALSE(names.effects.contains("Chip"));
    EXPECT_FALSE(names.effects.contains("NULL"));
    for (const char* particle : BoardBodyTemplates::ChipParticles) EXPECT_TRUE(names.effects.contains(particle));
}

TEST(BoardBodyTemplates, TheTemplatesMakeTheBodiesTheBoardAsksFor) {
    platform::Prefabs prefabs;
    BoardBodyTemplates::Define(prefabs, *TemplatesRecords());
    platform::Scene scene;

    auto* chip = prefabs.instantiate(scene, "Chip");
    ASSERT_NE(chip, nullptr);
    EXPECT_NE(chip->getComponent<m3::SlotContentBody>(), nullptr);
    EXPECT_NE(chip->getComponent<ombrix::gameplay::integration::BodyDrawOrder>(), nullptr);
    const auto* repaint = chip->getComponentInChildren<m3::SetSpriteRepaint>(true);
    ASSERT_NE(repaint, nullptr);
    EXPECT_EQ(repaint->GetSprite(1).name, "ChipGreen") << "a chip shows the icon of its colour";

    auto* burst = prefabs.instantiate(scene, "ChipBurst");
    ASSERT_NE(burst, nullptr);
    auto* effect = burst->getComponent<m3::EffectBody>();
    ASSERT_NE(effect, nullptr);
    ASSERT_EQ(effect->GetLogicProviders().size(), 1u) << "a burst plays its clip and ends with it";

    for (const char* name : {"FlyToGoal", "ThrowLine", m3::Gen3_Linecollect_22::TeddyEffect}) {
        auto* flight = prefabs.instantiate(scene, name);
        ASSERT_NE(flight, nullptr) << name;
        EXPECT_NE(flight->getComponent<m3::TransitionEffectInfo>(), nullptr) << name << " travels";
    }

    auto* cells = prefabs.instantiate(scene, "SlotsBody");
    ASSERT_NE(cells, nullptr);
    const auto* slots = cells->getComponent<m3::BoardSlotsBody>();
    ASSERT_NE(slots, nullptr);
    EXPECT_TRUE(slots->slotRenderer && slots->borderRenderer && slots->slotBackground)
        << "the copy draws with its own parts";
    EXPECT_EQ(slots->slotRenderer->gameObject().parent(), cells);
    EXPECT_EQ(slots->borderRenderer->gameObject().parent(), cells);

    EXPECT_FALSE(prefabs.has("NULL"));
    auto* marker = prefabs.instantiate(scene, BoardBodyTemplates::MoveHintBorder);
    ASSERT_NE(marker, nullptr);
    EXPECT_NE(marker->getComponent<m3::MoveHintUI>(), nullptr);
}

}  // namespace velmora_test
