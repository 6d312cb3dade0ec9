// The one wiring of a board: what it binds when the caller gives nothing but its own parts, that
// a service the caller gives replaces the stand-in, and that the scene's components take their
// frame updates from the caller's loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/pieces/BoardWiring.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;

class CountedUpdates : public platform::Cloneable<CountedUpdates> {
public:
    void update() override { ++updates; }
    int updates = 0;
};

class StandInChip : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return typeid(StandInChip); }
};

struct Wiring : ::testing::Test {
    // The class list is process-wide: the registrations of this test go when it ends.
    ~Wiring() override { LevelContentTypes::Restore(std::move(savedKinds)); }

    std::vector<LevelContentTypes::Entry> savedKinds = LevelContentTypes::Snapshot();
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();
};

TEST_F(Wiring, EveryServiceABoardAsksForHasAStandInAndTheClassesAreKnown) {
    Bind(sceneContainer, BoardServices{});
    EXPECT_TRUE(std::dynamic_pointer_cast<RecordingAudio>(instantiator.tryResolve<AudioController>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<NoEffects>(instantiator.tryResolve<EffectCreator>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<NoBodyPools>(instantiator.tryResolve<LevelContentPools>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<NoObjectPools>(instantiator.tryResolve<LevelContentObjectPoolContainers>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<NoInfectionController>(instantiator.tryResolve<InfectionController>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<NoTopBar>(instantiator.tryResolve<GameTopBarMissionController>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<RecordingInput>(instantiator.tryResolve<GameInputManager>()));
    EXPECT_TRUE(std::dynamic_pointer_cast<MatchThreeBoardColors>(instantiator.tryResolve<IBoardColorsMaker>()));
    // The container hands itself to what it builds.
    EXPECT_EQ(instantiator.tryResolve<platform::Instantiator>().get(), &instantiator);
    // The records' names find the real pieces and the rules' classes.
    for (const char* name :
         {"SimpleChip", "SpecialChip", "RealisticChipPhysic", "MatchThreeGameplay", "LevelMovements"})
        EXPECT_TRUE(LevelContentTypes::Find(name)) << name;
    EXPECT_TRUE(instantiator.derivesFrom<LevelGameplay>(typeid(MatchThreeGameplay)));
}

TEST_F(Wiring, TheCallersServicesAndPiecesStandInPlaceOfTheDefaults) {
    BoardServices services;
    services.contentClasses = [] { LevelContentTypes::Register<StandInChip>("SimpleChip"); };
    auto audio = std::make_shared<RecordingAudio>();
    services.audio = audio;
    Bind(sceneContainer, services);
    EXPECT_EQ(instantiator.tryResolve<AudioController>(), audio);
    const auto* chip = LevelContentTypes::Find("SimpleChip");
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->type, std::type_index(typeid(StandInChip))) << "the real chip does not come back over the stand-in";
}

TEST_F(Wiring, TheScenesComponentsTakeTheirFrameUpdatesFromTheCallersLoop) {
    platform::FrameLoop loop;
    BoardServices services;
    services.scene = std::make_shared<platform::Scene>();
    services.loop = &loop;
    Bind(sceneContainer, services);
    auto& counted = services.scene->createGameObject("body").addComponent<CountedUpdates>();
    loop.step(0.02f);
    loop.step(0.02f);
    EXPECT_EQ(counted.updates, 2);
    EXPECT_EQ(instantiator.tryResolve<platform::Scene>(), services.scene);
}

TEST(RecordingAudio, CountsASoundByItsWholeNameInAnyCategory) {
    RecordingAudio audio;
    audio.PlayOneShot("GamePlaySounds", "Swap");
    audio.PlayOneShot("UISounds", "Swap");
    audio.PlayOneShot("GamePlaySounds", "BadSwap");
    EXPECT_EQ(audio.played,
              (std::vector<std::string>{"GamePlaySounds/Swap", "UISounds/Swap", "GamePlaySounds/BadSwap"}));
    EXPECT_EQ(audio.Count("Swap"), 2);
    EXPECT_EQ(audio.Count("BadSwap"), 1);
    EXPECT_EQ(audio.Count("Sounds/Swap"), 0);
}

}  // namespace

// The board's sound record of a long headless run stays bounded, keeps the latest sounds and
// counts the rest, and every sound still reaches the game's sound interface.
TEST(BoardWiring, TheRecordedSoundsOfALongRunStayBounded) {
    RecordingAudio audio;
    size_t forwarded = 0;
    audio.forward = [&](const std::string&, const std::string&) { ++forwarded; };
    const size_t played = 3 * RecordingAudio::playedKept + 5;
    for (size_t i = 0; i < played; ++i) audio.PlayOneShot(BoardSoundBank, i + 1 == played ? "Last" : "Land");
    EXPECT_EQ(forwarded, played);
    EXPECT_LE(audio.played.size(), 2 * RecordingAudio::playedKept);
    EXPECT_EQ(audio.playedDropped + audio.played.size(), played);
    EXPECT_EQ(audio.played.back(), "GamePlaySounds/Last");
    EXPECT_EQ(audio.Count("Last"), 1);
}

}  // namespace velmora_test
