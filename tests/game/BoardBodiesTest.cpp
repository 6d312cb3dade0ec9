// The board in the running game is made of scene bodies from the level-content pools: every piece
// and obstacle a shipped level places gets the body its record names, the cells get their rounded
// slot body, and effects come out of their pools, live their time and go back to be handed out
// again.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/composition/ObjectPoolsInstallers.h"
#include "app/headless/HeadlessGame.h"
#include "foundation/pools/PoolData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/LevelContentObjectPools.h"
#include "gameplay/integration/bodies/BoardBodyTemplates.h"
#include "gameplay/integration/bodies/SceneBodyPools.h"
#include "gameplay/integration/win/GameWinCoinInOut.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentBody.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/presentation/effects/EffectBody.h"
#include "match3/presentation/slots/BoardSlotsBody.h"
#include "platform/base/Log.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Prefabs.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

using namespace velmora::app;
namespace m3 = ombrix::gameplay::match3;
namespace integration = ombrix::gameplay::integration;

constexpr int shippedLevels = 33;

GameOptions BodiesLevel(int level, int64_t seed = 1) {
    GameOptions options;
    options.level = level;
    options.seed = seed;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

std::vector<std::shared_ptr<m3::Field>> BodiesBoards(HeadlessGame& game) {
    const auto carrier =
        game.composition().instantiator->tryResolve<m3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>>();
    return carrier && carrier->Data ? carrier->Data->AllFields : std::vector<std::shared_ptr<m3::Field>>{};
}

void BodiesWalk(const platform::GameObject& object, std::vector<const platform::GameObject*>& out) {
    out.push_back(&object);
    for (size_t i = 0; i < object.childCount(); ++i) BodiesWalk(object.child(i), out);
}

std::vector<const platform::GameObject*> BodiesObjects(const platform::Scene& scene) {
    std::vector<const platform::GameObject*> all;
    for (size_t i = 0; i < scene.rootCount(); ++i) BodiesWalk(scene.root(i), all);
    return all;
}

bool BodiesIsChipParticle(const std::string& name) {
    for (const char* particle : integration::BoardBodyTemplates::ChipParticles)
        if (name == particle) return true;
    return false;
}

// The active destroy particles of the plain chips in the scene.
std::set<const platform::GameObject*> BodiesActiveParticles(const platform::Scene& scene) {
    std::set<const platform::GameObject*> active;
    for (const auto* object : BodiesObjects(scene))
        if (BodiesIsChipParticle(object->name()) && object->activeInHierarchy() &&
            object->getComponent<m3::EffectBody>())
            active.insert(object);
    return active;
}

size_t BodiesNamed(const platform::Scene& scene, const std::string& name) {
    size_t found = 0;
    for (const auto* object : BodiesObjects(scene)) found += object->name() == name ? 1 : 0;
    return found;
}

}  // namespace

// Every level is entered and built; each content it placed on any of its boards shows its
// record's body, and no piece, obstacle or cell body is reported missing.
TEST(BoardBodies, EveryContentOfTheShippedLevelsGetsTheBodyItsRecordNames) {
    for (int level = 1; level <= shippedLevels; ++level) {
        platform::LogCapture log;
        velmora_test::StartAsNewPlayer();  // each game is a first run
        HeadlessGame game(BodiesLevel(level));
        ASSERT_TRUE(game.Load()) << "level " << level << ": " << game.error();
        const auto names = integration::BoardBodyTemplates::Collect(*game.composition().container());
        for (const auto& entry : log.entries())
            for (const auto& name : names.contents)
                EXPECT_EQ(entry.text.find("Could not find prefab with given id: '" + name + "'"), std::string::npos)
                    << "level " << level << ": " << entry.text;
        const auto boards = BodiesBoards(game);
        ASSERT_FALSE(boards.empty()) << "level " << level;
        int shown = 0;
        for (const auto& board : boards) {
            ASSERT_TRUE(board->slots) << "level " << level;
            EXPECT_NE(dynamic_cast<m3::BoardSlotsBody*>(board->slots->slotsBody), nullptr)
                << "level " << level << ": the cells have no slot body";
            for (const auto& slot : board->slots->GetAllVisible())
                for (const auto& content : slot->GetAllContent()) {
                    if (!content || content->bodyName.empty() || content->bodyName == "NULL") continue;
                    ASSERT_NE(content->body(), nullptr)
                        << "level " << level << ": " << content->ID() << " (" << content->bodyName << ") has no body";
                    EXPECT_EQ(content->body()->gameObject().name(), content->bodyName);
                    EXPECT_TRUE(content->body()->gameObject().activeInHierarchy()) << content->ID();
                    ++shown;
                }
        }
        EXPECT_GT(shown, 0) << "level " << level;
    }
}

// Played with the moves player, the levels with the obstacles that name effects in their own
// code (the jar layer 16, the shelf 20, the generators 24, 31 and 32) and those whose power-ups
// fly, trail and sweep (1 and 5) find a template at every emission.
TEST(BoardBodies, InPlayEveryEffectOfTheObstaclesLevelsHasItsTemplate) {
    const std::string missing = "Could not find prefab with given id: '";
    for (const int level : {1, 5, 16, 20, 24, 31, 32}) {
        platform::LogCapture log;
        GameOptions options = BodiesLevel(level);
        options.player = velmora::devtools::PlayerKind::Moves;
        velmora_test::StartAsNewPlayer();  // each game is a first run
        HeadlessGame game(options);
        ASSERT_TRUE(game.Load()) << "level " << level << ": " << game.error();
        EXPECT_FALSE(game.Play().moves.empty()) << "level " << level;
        for (const auto& entry : log.entries())
            EXPECT_EQ(entry.text.find(missing), std::string::npos) << "level " << level << ": " << entry.text;
    }
}

// The first level's cells: a rounded background mesh, a sprite per cell and a border strip; its
// chips show the icon of their colour.
TEST(BoardBodies, TheCellsHaveTheirSlotBodyAndEachChipTheSpriteOfItsColour) {
    platform::LogCapture log;
    HeadlessGame game(BodiesLevel(1));
    ASSERT_TRUE(game.Load()) << game.error();
    auto* board = game.board();
    ASSERT_TRUE(board && board->slots);
    auto* cells = dynamic_cast<m3::BoardSlotsBody*>(board->slots->slotsBody);
    ASSERT_NE(cells, nullptr);
    ASSERT_TRUE(cells->slotRenderer && cells->borderRenderer);
    ASSERT_TRUE(cells->slotRenderer->builder && cells->borderRenderer->builder);
    EXPECT_GT(cells->slotRenderer->builder->vertices.size(), 0u);
    EXPECT_GT(cells->borderRenderer->builder->vertices.size(), 0u);
    const auto visible = board->slots->GetAllVisible();
    size_t activeCells = 0;
    for (const auto& sprite : cells->slots) activeCells += sprite && sprite->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(activeCells, board->slots->all.size());

    const std::set<std::string> chipIcons{"ChipRed", "ChipGreen", "ChipBlue", "ChipYellow", "ChipPurple", "ChipOrange"};
    int chips = 0;
    for (const auto& slot : visible)
        for (const auto& content : slot->GetAllContent()) {
            if (!content || content->ID() != "Chip") continue;
            ASSERT_NE(content->body(), nullptr);
            const auto* sprite = content->body()->gameObject().getComponentInChildren<platform::SpriteRenderer>(true);
            ASSERT_NE(sprite, nullptr);
            EXPECT_TRUE(chipIcons.contains(sprite->sprite.name)) << sprite->sprite.name;
            ++chips;
        }
    EXPECT_GT(chips, 0);
}

// A matched chip's particle is active the frame after it came out of its pool; it goes back when
// it ends and the same object is handed out again by a later match.
TEST(BoardBodies, AMatchedChipsParticleOutlivesItsFrameGoesBackAndIsHandedOutAgain) {
    platform::LogCapture log;
    // Level 1's taught swipe sets off power-ups that end it before a particle comes round again.
    HeadlessGame game(BodiesLevel(2));
    ASSERT_TRUE(game.Load()) << game.error();
    const auto& scene = *game.composition().scene;
    constexpr int bound = 3000;
    std::set<const platform::GameObject*> before = BodiesActiveParticles(scene);
    const platform::GameObject* emitted = nullptr;
    for (int i = 0; i < bound && !emitted && !game.Ended(); ++i) {
        game.Step();
        const auto now = BodiesActiveParticles(scene);
        for (const auto* object : now)
            if (!before.contains(object)) emitted = object;
        before = now;
    }
    ASSERT_NE(emitted, nullptr) << "no chip was matched";
    game.Step();
    EXPECT_TRUE(BodiesActiveParticles(scene).contains(emitted)) << "the particle died in the frame it was emitted";
    const auto* body = emitted->getComponent<m3::EffectBody>();
    ASSERT_NE(body, nullptr);
    EXPECT_FALSE(body->IsInPool());

    int frames = 0;
    while (BodiesActiveParticles(scene).contains(emitted) && frames < bound) {
        game.Step();
        ++frames;
    }
    ASSERT_LT(frames, bound) << "the particle never ended";
    EXPECT_TRUE(body->IsInPool());
    EXPECT_FALSE(emitted->activeSelf());

    bool again = false;
    for (int i = 0; i < bound && !again && !game.Ended(); ++i) {
        game.Step();
        again = BodiesActiveParticles(scene).contains(emitted);
    }
    EXPECT_TRUE(again) << "the pool never handed the particle out again";
    EXPECT_FALSE(body->IsInPool());
}

// The template source's pools: a body taken, given back and taken again is the same object; the
// pool's bodies are made in the scene it is pointed at, and a new scene gets bodies of its own.
TEST(BoardBodies, APoolHandsBackWhatItGotAndMakesItsBodiesInTheSceneItServes) {
    auto templates = std::make_shared<platform::Prefabs>();
    templates->define("Spark", [](platform::GameObject& root) { root.addComponent<m3::EffectBody>(); });
    integration::SceneBodyTemplateSource source(templates);
    EXPECT_TRUE(source.HasTemplate("Spark"));
    EXPECT_FALSE(source.HasTemplate("Ember"));
    EXPECT_EQ(source.MakePool("Ember", 1, true, ombrix::utilities::pooling::PoolPersistence::Temp), nullptr);

    const auto pool = source.MakePool("Spark", 2, true, ombrix::utilities::pooling::PoolPersistence::Persistent);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->Get(), nullptr) << "no scene is served yet";

    auto first = std::make_unique<platform::Scene>("First");
    source.SetScene(first.get(), nullptr);
    auto* typed = dynamic_cast<integration::SceneBodyPool*>(pool.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->made(), 2) << "pre-warmed as the scene was set";
    const platform::Ref<m3::SpaceObject> taken = pool->Get();
    ASSERT_NE(taken, nullptr);
    EXPECT_EQ(taken->gameObject().scene(), first.get());
    EXPECT_TRUE(taken->gameObject().activeSelf());
    taken->Kill();
    EXPECT_FALSE(taken->gameObject().activeSelf());
    EXPECT_TRUE(dynamic_cast<m3::EffectBody*>(taken.get())->IsInPool());
    EXPECT_EQ(pool->Get().get(), taken.get()) << "the body given back is the next handed out";
    EXPECT_EQ(typed->made(), 2);

    source.SetScene(nullptr, nullptr);
    first.reset();
    EXPECT_EQ(pool->Get(), nullptr);
    platform::Scene second("Second");
    source.SetScene(&second, nullptr);
    const auto fresh = pool->Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->gameObject().scene(), &second);
}

// A pool keeps the body it found in each object it made, so taking one again searches nothing;
// yet it hands out what the object's search answers: its first live body, the kept one while
// that stands, the next once the kept one is marked for destruction.
TEST(BoardBodies, APoolHandsOutTheObjectsFirstLiveBodyAfterItsComponentsChange) {
    auto templates = std::make_shared<platform::Prefabs>();
    templates->define("Spark", [](platform::GameObject& root) { root.addComponent<m3::EffectBody>(); });
    integration::SceneBodyTemplateSource source(templates);
    platform::Scene scene("Pools");
    source.SetScene(&scene, nullptr);
    const auto pool = source.MakePool("Spark", 1, true, ombrix::utilities::pooling::PoolPersistence::Temp);
    ASSERT_NE(pool, nullptr);

    const platform::Ref<m3::SpaceObject> kept = pool->Get();
    ASSERT_NE(kept, nullptr);
    platform::GameObject& object = kept->gameObject();
    auto& later = object.addComponent<m3::EffectBody>();
    kept->Kill();
    EXPECT_EQ(pool->Get().get(), kept.get()) << "a body added later comes after the kept one";

    kept->Kill();
    scene.destroy(*kept);
    const platform::Ref<m3::SpaceObject> next = pool->Get();
    EXPECT_EQ(next.get(), &later) << "a body marked for destruction is no longer the object's body";
    EXPECT_FALSE(later.IsInPool());
    EXPECT_EQ(next->gameObject().scene(), &scene);
}

// The move hints' border list as shipped: an entry from level 1, so the first level's hints have
// a template; later entries take over from their level.
TEST(BoardBodies, TheShippedBorderListGivesTheFirstLevelATemplateAndLaterEntriesTakeOver) {
    const auto shipped = ShippedHintBorders();
    EXPECT_EQ(shipped->GetPrefabWithGivenLevel(1), integration::BoardBodyTemplates::MoveHintBorder);
    m3::SlotHintBorderDataSO borders;
    borders.highLightObjectDatas = {{1, 3.0f, 3.0f, "First"}, {30, 3.0f, 3.0f, "Second"}};
    EXPECT_EQ(borders.GetPrefabWithGivenLevel(29), "First");
    EXPECT_EQ(borders.GetPrefabWithGivenLevel(30), "Second");
    EXPECT_EQ(borders.GetPrefabWithGivenLevel(0), "");
}

// Map, game, map, game: each game scene holds one move-hint pool of its own and its board's bodies;
// the pools root the scene asks for is the application's, the same on both visits, and nothing
// of the first visit's pools is left in the second.
TEST(GameScenePools, EachVisitHasItsOwnHintPoolAndBodiesUnderTheApplicationsPoolsRoot) {
    using ombrix::utilities::pooling::ObjectPoolIds;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.Boot());
    const auto root = game.root->Project().resolve<platform::Transform>(std::string(ObjectPoolIds::PoolsRootId));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->gameObject().name(), ObjectPoolsInstallerProject::PoolsRootName);
    EXPECT_EQ(root->gameObject().scene(), &game.root->Persistent());
    EXPECT_EQ(BodiesNamed(game.root->Persistent(), ObjectPoolsInstallerProject::LevelContentHolderName), 1u);

    const auto visit = [&](int number) {
        SCOPED_TRACE("visit " + std::to_string(number));
        auto* scene = game.root->SceneContainer();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->resolve<platform::Transform>(std::string(ObjectPoolIds::PoolsRootId)), root);
        const auto hints = scene->resolve<m3::GenericObjectPool>(std::string(ObjectPoolIds::MoveHintPoolId));
        EXPECT_EQ(scene->resolve<m3::GenericObjectPool>(std::string(ObjectPoolIds::MoveHintPoolId)), hints);
        EXPECT_EQ(BodiesNamed(*game.scene, ObjectPoolsInstallerGame::MoveHintPoolHolder), 1u);
        // The run-long chip pool made its 60 bodies anew in this scene.
        const auto pools = scene->resolve<integration::LevelContentObjectPoolContainers>();
        ASSERT_TRUE(pools->poolContainers().contains("Chip"));
        EXPECT_EQ(pools->poolContainers().at("Chip").persistence,
                  ombrix::utilities::pooling::PoolPersistence::Persistent);
        EXPECT_GE(BodiesNamed(*game.scene, "Chip"), 60u);
        // A marker comes from the scene's pool, in the scene.
        const auto marker = hints->Get();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->gameObject().scene(), game.scene.get());
        hints->Release(*marker);
    };
    visit(1);
    const std::weak_ptr<platform::Scene> first = game.scene;

    game.root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
    for (int i = 0; i < 200 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    EXPECT_TRUE(first.expired());
    const auto source = game.root->Project().resolve<integration::SceneBodyTemplateSource>();
    EXPECT_EQ(source->scene(), nullptr) << "the pools make no bodies between game scenes";

    game.mapPlayer.EnterLevel([&] { game.Frame(); }, 1000);
    ASSERT_TRUE(game.root->InGameScene());
    visit(2);
    EXPECT_EQ(source->scene(), game.scene.get());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "ObjectPoolsInstallerGame"), 0u);
}

// The game's coin pool is the scene's, on its one holder, bound under its id as well; it is not
// the move hints' pool.
TEST(GameScenePools, TheWinCoinsHaveTheirOwnPoolOnOneHolder) {
    using ombrix::utilities::pooling::ObjectPoolIds;
    platform::LogCapture log;
    HeadlessGame game(BodiesLevel(1));
    ASSERT_TRUE(game.Load()) << game.error();
    auto& builder = *game.composition().instantiator;
    const auto coins = builder.resolve<integration::GameWinCoinInOut::Pool>();
    ASSERT_NE(coins, nullptr);
    auto* scene = game.composition().root->SceneContainer();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->resolve<integration::GameWinCoinInOut::Pool>(std::string(ObjectPoolIds::LevelWinCoinInOutPoolId)),
              coins);
    EXPECT_EQ(BodiesNamed(*game.composition().scene, ObjectPoolsInstallerGame::CoinPoolHolder), 1u);
    const auto hints = scene->resolve<m3::GenericObjectPool>(std::string(ObjectPoolIds::MoveHintPoolId));
    EXPECT_NE(static_cast<const void*>(hints.get()), static_cast<const void*>(coins.get()));
}

namespace {

// Every sprite the board's body templates draw, by the template that draws it.
std::vector<std::pair<std::string, std::string>> TemplateSprites(const m3::GameplayPrefabsContainer& container) {
    platform::Prefabs prefabs;
    const auto names = integration::BoardBodyTemplates::Define(prefabs, container);
    std::set<std::string> templates = {integration::BoardBodyTemplates::MoveHintBorder,
                                       integration::BoardBodyTemplates::TutorialMask};
    for (const auto* set :
         {&names.contents, &names.effects, &names.flights, &names.seekers, &names.trails, &names.lines})
        templates.insert(set->begin(), set->end());
    if (!names.slots.empty()) templates.insert(names.slots);
    platform::Scene scene;
    std::vector<std::pair<std::string, std::string>> sprites;
    for (const auto& name : templates) {
        auto* made = prefabs.instantiate(scene, name);
        if (!made) continue;
        for (const auto* renderer : made->getComponentsInChildren<platform::SpriteRenderer>(true))
            if (!renderer->sprite.name.empty()) sprites.emplace_back(name, renderer->sprite.name);
    }
    return sprites;
}

}  // namespace

// Every sprite a body template of the shipped records draws has its picture among the shipped
// sprites, so that the window never draws one as a placeholder.
TEST(BoardBodies, EverySpriteTheShippedBodyTemplatesDrawHasItsPicture) {
    velmora_test::StartAsNewPlayer();
    HeadlessGame game(BodiesLevel(1));
    ASSERT_TRUE(game.Load()) << game.error();
    const auto folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sprites";
    const auto sprites = TemplateSprites(*game.composition().container());
    EXPECT_GT(sprites.size(), 20u);
    for (const auto& [body, sprite] : sprites)
        EXPECT_TRUE(std::filesystem::exists(folder / (sprite + ".png"))) << body << " draws " << sprite;
}

}  // namespace velmora_test
