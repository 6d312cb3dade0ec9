// The board's body templates are read off the gameplay records: a piece's body, the cells' body,
// the bursts a piece leaves and the flights of goal items, each name once and of one kind, and a
// template for each that makes the body the board asks for.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <set>
#include <string>

#include "gameplay/integration/bodies/BoardBodyTemplates.h"
#include "gameplay/integration/bodies/BodyDrawOrder.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/collectors/Cover_Collector.h"
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"
#include "match3/presentation/effects/DiscoTrailEffect.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/presentation/effects/FlyEffect.h"
#include "match3/presentation/effects/LinedExplosionEffect.h"
#include "match3/presentation/slots/BoardSlotsBody.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/rules/hints/MoveHintUI.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "platform/anim/Animator.h"
#include "platform/render/Renderers.h"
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

// A record of the type with its id and body name.
template <class Record>
std::shared_ptr<Record> BodyRecord(const char* id, const char* body) {
    auto record = std::make_shared<Record>();
    record->ID = id;
    record->BodyPrefabName = body;
    return record;
}

// The power-ups' own effects: the propeller's flight "Fly", the disco's trail "Trail", its flash
// "Mark" and burst "Burst", a line combination's "Cross"; the colour goal's item flight "Spark"
// and the curtain's body "Curtain", beside the chip whose icons its stone shows.
std::shared_ptr<m3::GameplayPrefabsContainer> PowerUpRecords() {
    auto container = TemplatesRecords();
    auto propeller = BodyRecord<dh::PropellerData>("Propeller", "Propeller");
    propeller->JumpingEffectPrefabName = "Fly";
    auto disco = BodyRecord<dh::DiscoData>("Disco", "Disco");
    disco->Hit->DiscoTrailEffectName = "Trail";
    disco->Hit->DiscoChipEffectName = "Mark";
    disco->DiscoEffectPrefabName = "Burst";
    auto cross = BodyRecord<dh::LineExplosionMixData>("Cross", "CrossMix");
    cross->EffectPrefabName = "Cross";
    auto goal = BodyRecord<dh::ColorCollectionGoalData>("ColorCollectionGoal", "NULL");
    goal->CollectingEffectName = "Spark";
    auto curtain = BodyRecord<dh::Cover_CollectorData>("Curtain", "Curtain");
    for (const auto& record :
         std::initializer_list<std::shared_ptr<dh::LevelContentData>>{propeller, disco, cross, goal, curtain})
        container->scriptables.emplace_back(record->ID, record);
    return container;
}

}  // namespace

TEST(BoardBodyTemplates, ThePowerUpsEffectsAndTheCurtainGetBodiesWithTheirOwnLogic) {
    const auto container = PowerUpRecords();
    const auto names = BoardBodyTemplates::Collect(*container);
    EXPECT_EQ(names.seekers, (std::set<std::string>{"Fly"}));
    EXPECT_EQ(names.trails, (std::set<std::string>{"Trail"}));
    EXPECT_EQ(names.lines, (std::set<std::string>{"Cross"}));
    EXPECT_TRUE(names.flights.contains("Spark"));
    EXPECT_TRUE(names.effects.contains("Burst") && names.effects.contains("Mark"));
    for (const char* name : {"Fly", "Trail", "Cross", "Spark"}) EXPECT_FALSE(names.effects.contains(name)) << name;

    platform::Prefabs prefabs;
    BoardBodyTemplates::Define(prefabs, *container);
    platform::Scene scene;
    const auto logic = [](platform::GameObject* made) {
        auto* body = made ? made->getComponent<m3::EffectBody>() : nullptr;
        return body ? body->GetLogicProviders().size() : 0u;
    };
    auto* fly = prefabs.instantiate(scene, "Fly");
    ASSERT_NE(fly, nullptr);
    const auto* info = fly->getComponent<m3::FlyEffectInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Animator.get(), fly->getComponent<platform::Animator>()) << "the copy blends on its own animator";
    EXPECT_EQ(logic(fly), 1u);
    auto* trail = prefabs.instantiate(scene, "Trail");
    ASSERT_NE(trail, nullptr);
    const auto* spark = trail->getComponent<m3::DiscoTrailEffect>();
    ASSERT_NE(spark, nullptr);
    ASSERT_TRUE(spark->tweenMoveTransform);
    EXPECT_EQ(spark->tweenMoveTransform->gameObject().parent(), trail) << "the copy's own spark flies";
    EXPECT_EQ(logic(trail), 1u);
    auto* lines = prefabs.instantiate(scene, "Cross");
    ASSERT_NE(lines, nullptr);
    const auto* waves = lines->getComponent<m3::LinedExplosionEffect>();
    ASSERT_TRUE(waves && waves->rightWave);
    EXPECT_NE(waves->rightWave->gameObject().getComponent<m3::SlotRenderer>(), nullptr) << "a wave draws its cells";
    EXPECT_EQ(logic(lines), 1u);

    auto* curtain = prefabs.instantiate(scene, "Curtain");
    ASSERT_NE(curtain, nullptr);
    const auto* roll = curtain->getComponent<m3::Cover_CollectorSlotContentBody>();
    ASSERT_TRUE(roll && roll->MoveObject);
    const auto* holder = curtain->getComponent<m3::Cover_CollectorBodyHolder>();
    ASSERT_TRUE(holder && holder->collectItems);
    ASSERT_TRUE(holder->curtainChainDictionary.contains(4)) << "a curtain four rows high has its stone";
    const auto* stone = holder->curtainChainDictionary.at(4)->getComponent<m3::Cover_CollectorChainBodyHolder>();
    ASSERT_TRUE(stone && stone->chainStoneSpriteRenderer && stone->chainCollectText && stone->animator);
    ASSERT_TRUE(stone->curtainChainStoneSpriteDictionary.contains(1));
    EXPECT_EQ(stone->curtainChainStoneSpriteDictionary.at(1).name, "ChipGreen") << "a colour's stone shows its chip";
}

// The bursts of the two combinations whose effect plays where the pair met: the two bombs'
// "Big" and the two discos' "Party" (the disco's own record names it for its logic).
TEST(BoardBodyTemplates, TheBombsAndTheDiscosCombinationsGetTheirBurstsBodies) {
    auto container = TemplatesRecords();
    auto bombs = BodyRecord<dh::BombBombMixData>("BombBombMix", "BombBombMix");
    bombs->EffectPrefabName = "Big";
    auto disco = BodyRecord<dh::DiscoData>("Disco", "Disco");
    disco->DiscoDiscoAnimationEffectPrefabName = "Party";
    for (const auto& record : std::initializer_list<std::shared_ptr<dh::LevelContentData>>{bombs, disco})
        container->scriptables.emplace_back(record->ID, record);
    const auto names = BoardBodyTemplates::Collect(*container);
    platform::Prefabs prefabs;
    BoardBodyTemplates::Define(prefabs, *container);
    platform::Scene scene;
    for (const char* burst : {"Big", "Party"}) {
        EXPECT_TRUE(names.effects.contains(burst)) << burst;
        auto* made = prefabs.instantiate(scene, burst);
        ASSERT_NE(made, nullptr) << burst;
        EXPECT_NE(made->getComponent<m3::EffectBody>(), nullptr) << burst;
    }
}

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
    // Its clip grows the body and fades the flash of its sprite, which sits on a child.
    const auto* animator = burst->getComponent<m3::ContentAnimator>();
    ASSERT_TRUE(animator && !animator->clips.empty());
    const auto& clip = *animator->clips.front().clip;
    auto* sprite = burst->getComponentInChildren<platform::SpriteRenderer>(true);
    ASSERT_TRUE(sprite && &sprite->gameObject() != burst);
    clip.sampler(burst, 0.0f);
    const float full = sprite->color.a;
    ASSERT_GT(full, 0.0f);
    clip.sampler(burst, clip.length / 2.0f);
    EXPECT_NEAR(sprite->color.a, full / 2.0f, 1e-5f);
    EXPECT_GT(burst->transform().localScale().x, 1.0f);
    clip.sampler(burst, clip.length);
    EXPECT_NEAR(sprite->color.a, 0.0f, 1e-6f);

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

// A burst's clip and a disco trail's fade the flash their copy names (its own sprite, not the
// template's); once that flash is going, the clip fades the first sprite left in the tree.
TEST(BoardBodyTemplates, ABurstFadesTheFlashItsCopyNamesAndTheFirstSpriteLeftOnceThatGoes) {
    platform::Prefabs prefabs;
    BoardBodyTemplates::Define(prefabs, *PowerUpRecords());
    platform::Scene scene;
    for (const char* name : {"ChipBurst", "Trail"}) {
        auto* made = prefabs.instantiate(scene, name);
        ASSERT_NE(made, nullptr) << name;
        auto* body = made->getComponent<m3::EffectBody>();
        ASSERT_TRUE(body && body->flash) << name;
        platform::SpriteRenderer& flash = *body->flash;
        EXPECT_EQ(flash.gameObject().parent(), made) << name << ": the copy's own flash";
        const auto* animator = made->getComponent<m3::ContentAnimator>();
        ASSERT_TRUE(animator && !animator->clips.empty()) << name;
        const auto& clip = *animator->clips.front().clip;
        clip.sampler(made, 0.0f);
        const float full = flash.color.a;
        ASSERT_GT(full, 0.0f) << name;
        clip.sampler(made, clip.length / 2.0f);
        EXPECT_NEAR(flash.color.a, full / 2.0f, 1e-5f) << name;

        auto& other = made->createChild("Other").addComponent<platform::SpriteRenderer>();
        other.color.a = 1.0f;
        scene.destroy(flash);
        clip.sampler(made, clip.length / 2.0f);
        EXPECT_NEAR(other.color.a, full / 2.0f, 1e-5f) << name << ": the flash going, the next sprite fades";
    }
}

}  // namespace velmora_test
