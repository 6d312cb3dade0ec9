/*
 * Checks how long effects live, which bodies and utilities they use, and what flights, highlights,
 * shards and mix animations do as they play. Most tests enter a template in the pools, attach a
 * utility, emit the effect by name and then count frames or read the body the pool handed out.
 * FramesLogic keeps its length in a static that outlasts a test, so each test that emits an effect
 * with FramesUtil sets it first. The highlight tests also step a second routine by hand, once per
 * frame, beside the one the effect runs itself. The EffectBodies tests need no board, only a
 * scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "EffectBoard.h"
#include "match3/presentation/effects/BoardEffectCreator.h"
#include "match3/presentation/effects/EffectProviders.h"
#include "match3/presentation/effects/ShardParticles.h"
#include "match3/presentation/slots/SlotRenderer.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "platform/anim/AnimationClip.h"
#include "platform/scene/Scene.h"

namespace velmora_test {
using namespace ombrix::gameplay::match3;
namespace {

using platform::Vector2;

// A provider that ends after a set number of frames, and its utility.
struct FramesLogic final : IEffectLogicProvider {
    // Static because the one provider object serves every FramesUtil, so there is no instance on
    // which a test could set its own length.
    static inline int frames = 0;
    static inline int64_t endedIn = -1;
    platform::Routine Logic(std::shared_ptr<LiveContext>, EffectCreator::Callbacks,
                            std::weak_ptr<BoardEffect>) override {
        // Yields once per frame asked for and finishes on the step after that: 0 ends on the first
        // step, 3 on the fourth.
        for (int i = 0; i < frames; ++i) co_yield nullptr;
        endedIn = platform::FrameLoop::main()->time().frameCount();
    }
};
class FramesUtil : public platform::Cloneable<FramesUtil, EffectBodyUtil> {
public:
    bool IsSuitable() const override { return true; }
    IEffectLogicProvider* GetLogicProvider() const override {
        // One provider is shared by a template's utility and those of its copies, so the same
        // pointer can be used to look up the utility in either body.
        static FramesLogic provider;
        return &provider;
    }
};

struct Effects : EffectBoard {
    Effects() { Build("r g b\ng b r\nb r g"); }

    std::shared_ptr<Effect> Emit(const std::string& name, Vector2 at = {}, EffectCreator::Callbacks callbacks = {}) {
        return effects.Emit(*field, name, at, std::move(callbacks));
    }
    int64_t Now() const { return loop.time().frameCount(); }
};

TEST_F(Effects, NoNameGivesNoEffectAndAnUnknownTemplateADeadOne) {
    // The capture has to exist before the first Emit to see the error, which GetOrCreatePool logs
    // with the id in its text.
    platform::LogCapture log;
    EXPECT_EQ(Emit(""), nullptr);
    const auto unknown = Emit("NoSuchEffect");
    ASSERT_NE(unknown, nullptr);
    EXPECT_FALSE(Alive(unknown));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "NoSuchEffect"), 1u);
}

TEST_F(Effects, AnEffectGoesTheFrameAfterEmitOrTwoFramesAfterItsLastProviderEnds) {
    FramesLogic::frames = 0;
    auto& burst = pools->Template("Burst");
    pools->AddUtil<FramesUtil>(burst);
    // With 0 frames the provider ends on its first step, yet the effect is still alive when Emit
    // returns, so a caller can use what it gets back. The next frame removes it and returns its
    // body to the pool.
    const auto effect = Emit("Burst");
    ASSERT_TRUE(Alive(effect)) << "alive when Emit returns";
    auto* body = effect->body();
    ASSERT_NE(body, nullptr);
    Frame();
    EXPECT_FALSE(Alive(effect));
    EXPECT_FALSE(body->gameObject().activeSelf());
    EXPECT_EQ(pools->pools["Burst"]->releases, 1);
    effect->Kill();
    EXPECT_EQ(pools->pools["Burst"]->releases, 1) << "a second kill releases nothing";

    FramesLogic::frames = 3;
    const auto again = Emit("Burst");
    EXPECT_EQ(again->body(), body) << "the pooled body comes back";
    const int frames = FramesUntil([&] { return !Alive(again); });
    // The provider stepped twice inside Emit, then once a frame; its last step ran in frame k and
    // the effect went two frames after.
    EXPECT_EQ(Now(), FramesLogic::endedIn + 2);
    // Traced for 3 frames: the provider needs four steps. Two run inside Emit, the third in frame
    // 1 and the fourth in frame 2, and two frames later, in frame 4, the effect is gone.
    EXPECT_EQ(frames, 4);
}

// An effect body keeps the animator it found, yet answers as getComponent would: an animator
// added to a body without one, the first of two, the next once the first is marked for
// destruction, and a copy its own even when the original was asked before it was copied.
TEST(EffectBodies, TheAnimatorIsTheObjectsFirstLiveOneAsItsComponentsChange) {
    platform::Scene scene("Bodies");
    auto& object = scene.createGameObject("Burst");
    auto& body = object.addComponent<EffectBody>();
    // Asked on purpose before there is an animator: finding none must not be remembered as the
    // answer, or the next check would fail.
    EXPECT_EQ(body.animator(), nullptr);
    auto& first = object.addComponent<ContentAnimator>();
    EXPECT_EQ(body.animator(), &first);
    auto& second = object.addComponent<ContentAnimator>();
    EXPECT_EQ(body.animator(), &first);

    // Copied after the original has found its animator, so a remembered pointer carried over into
    // the copy would show up as &first.
    auto& copy = scene.instantiate(object);
    auto* copied = copy.getComponent<EffectBody>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->animator(), copy.getComponent<ContentAnimator>());
    EXPECT_NE(copied->animator(), &first);

    // No frame runs before the next check, so the body has to pass over an animator that is marked
    // but may not be gone yet.
    scene.destroy(first);
    EXPECT_EQ(body.animator(), &second);
}

// A body's providers are decided once, from its own utilities: a copy of a template that was
// asked first hands out the copy's utility, not the template's.
TEST(EffectBodies, ACopyDecidesItsProvidersFromItsOwnUtilities) {
    platform::Scene scene("Bodies");
    auto& object = scene.createGameObject("Burst");
    auto& body = object.addComponent<EffectBody>();
    auto& util = object.addComponent<FramesUtil>();
    body._effectBodyUtils.emplace_back(util);
    // Asking the template before it is copied makes it settle its providers, so the copy below is
    // made from a body that has already decided.
    ASSERT_EQ(body.GetLogicProviders().size(), 1u);
    const IEffectLogicProvider* provider = body.GetLogicProviders().front();

    auto& copy = scene.instantiate(object);
    auto* copied = copy.getComponent<EffectBody>();
    ASSERT_NE(copied, nullptr);
    ASSERT_EQ(copied->GetLogicProviders().size(), 1u);
    EffectBodyUtil* found = nullptr;
    // The template's provider can be used as the key because FramesUtil returns the same static
    // object for each copy; what must differ is the utility found for it.
    ASSERT_TRUE(copied->GetEffectBodyUtil(provider, found));
    EXPECT_EQ(found, copy.getComponent<FramesUtil>());
    EXPECT_NE(found, &util);
}

TEST_F(Effects, ATransitionArrivesAfterItsPathOverItsSpeed) {
    auto& flight = pools->Template("Flight");
    auto& info = flight.addComponent<TransitionEffectInfo>();
    info.speed = FloatRange(3.5f);
    pools->AddUtil<TransitionEffectBodyUtil>(flight).suitables.emplace_back(&info);

    auto record = std::make_shared<TransitionEffectLogicProvider::Callback>();
    record->destinationPoint = Vector2(7.0f, 0.0f);
    bool landed = false;
    bool setUp = false;
    record->onComplete = [&] { landed = true; };
    record->setupBody = [&](SpaceObject&) { setUp = true; };
    const auto effect = Emit("Flight", {}, {record});
    // The body is set up before Emit returns, without a frame being run.
    EXPECT_TRUE(setUp);
    const int frames = FramesUntil([&] { return landed; });
    // 7 units at 3.5 a second: 2 s, 100 frames of 20 ms.
    EXPECT_NEAR(frames * dt, 2.0f, 2 * dt);
    EXPECT_EQ(effect->position(), Vector2(7.0f, 0.0f));
}

TEST_F(Effects, ATransitionThatCannotMoveArrivesAtOnce) {
    auto& flight = pools->Template("Stuck");
    auto& info = flight.addComponent<TransitionEffectInfo>();
    // At speed 0 the path can never be covered, so path over speed gives no usable time. The
    // effect has to land inside Emit, at the destination and with onComplete called, or whoever
    // waits for the landing would wait for ever.
    info.speed = FloatRange(0.0f);
    pools->AddUtil<TransitionEffectBodyUtil>(flight).suitables.emplace_back(&info);
    auto record = std::make_shared<TransitionEffectLogicProvider::Callback>();
    record->destinationPoint = Vector2(1.0f, 2.0f);
    bool landed = false;
    record->onComplete = [&] { landed = true; };
    const auto effect = Emit("Stuck", {}, {record});
    EXPECT_TRUE(landed);
    EXPECT_EQ(effect->position(), Vector2(1.0f, 2.0f));
    Frame();
    EXPECT_FALSE(Alive(effect));
}

TEST_F(Effects, AnOvershootingEaseClampsThePositionButNotTheSize) {
    auto& flight = pools->Template("Elastic");
    auto& info = flight.addComponent<TransitionEffectInfo>();
    info.speed = FloatRange(7.0f);
    info.easing = EasingFunctions::Easing::OutElastic;
    // A straight line from (0, 0) to (2, 2), so the size equals the eased progress: 1.1 gives 1.1.
    // Running on to 2 leaves room for progress beyond 1 to show in the size.
    info.scale = platform::AnimationCurve{{{0.0f, 0.0f, 1.0f, 1.0f}, {2.0f, 2.0f, 1.0f, 1.0f}}};
    pools->AddUtil<TransitionEffectBodyUtil>(flight).suitables.emplace_back(&info);
    auto record = std::make_shared<TransitionEffectLogicProvider::Callback>();
    record->destinationPoint = Vector2(7.0f, 0.0f);
    const auto effect = Emit("Elastic", {}, {record});
    float furthest = 0.0f, largest = 0.0f;
    // 7 units at 7 a second take 1 s, which is 50 frames of 20 ms, so 60 passes cover the whole
    // flight. Values are read before each Frame, which includes the state right after Emit.
    for (int i = 0; i < 60 && Alive(effect); ++i) {
        furthest = std::max(furthest, effect->position().x);
        largest = std::max(largest, effect->size());
        Frame();
    }
    EXPECT_LE(furthest, 7.0f + 1e-4f);
    EXPECT_GT(largest, 1.0f);
}

TEST_F(Effects, AHighlightShrinksItsTextureAndHoldsMatchingFor04Seconds) {
    // A body that lives long enough, with the renderer a highlight draws on; the highlight's
    // routine is stepped here by hand so its first frame can be read.
    FramesLogic::frames = 100;
    auto& highlight = pools->Template("Highlight");
    highlight.createChild("Tiles").addComponent<SlotRenderer>();
    pools->AddUtil<FramesUtil>(highlight);
    const auto centre = field->slots->all.at({1, 1});
    const std::vector<std::shared_ptr<Slot>> lit{centre, field->slots->all.at({2, 1})};
    const auto effect = std::static_pointer_cast<BoardEffect>(Emit("Highlight", centre->position()));
    ASSERT_TRUE(Alive(effect));

    SlotHighlighterLogic logic;
    auto routine =
        logic.Logic(field->fieldContext,
                    {std::make_shared<SlotHighlighterLogicProvider::Callback>(lit, centre, ItemColorInfo{})}, effect);
    ASSERT_TRUE(routine.MoveNext());
    auto* drawn = effect->body()->gameObject().getComponentInChildren<SlotRenderer>(true);
    const auto material = drawn->InstanceMaterial();
    EXPECT_NEAR(material->getTextureScale("_MainTex").x, 100.0f, 1e-3f);
    EXPECT_FLOAT_EQ(material->color.a, 1.0f);
    // The renderer gets cells relative to the centre: with the centre at (1, 1), cell (2, 1)
    // becomes (1, 0).
    EXPECT_EQ(drawn->GetSlots(), (std::vector<int2>{{0, 0}, {1, 0}}));
    const auto tickets = MatchingPool::Get(field->fieldContext);
    EXPECT_FALSE(tickets->IsEmpty()) << "the board is not matching-stable while it shows";

    float lastScale = 0.0f;
    int frames = 0;
    // The scale is read before each step, so lastScale ends as the value shown just before the
    // final step. The limit of 100 frames only stops a routine that never ends.
    while (frames < 100) {
        lastScale = material->getTextureScale("_MainTex").x;
        Frame();
        ++frames;
        if (!routine.MoveNext()) break;
    }
    EXPECT_NEAR(frames * dt, SlotHighlighterLogic::Duration, dt);
    // The scale has come down from 100 to about 0.5. The tolerance leaves room for the value being
    // read one step before the end.
    EXPECT_NEAR(lastScale, 0.5f, 0.06f);
    EXPECT_TRUE(tickets->IsEmpty());
    EXPECT_TRUE(drawn->builder->vertices.empty()) << "the mesh is cleared at the end";
}

TEST_F(Effects, TwoOverlappingHighlightsClaimTheOverlapOnceAndTheFirstReleasesIt) {
    FramesLogic::frames = 100;
    auto& highlight = pools->Template("Highlight");
    highlight.createChild("Tiles").addComponent<SlotRenderer>();
    pools->AddUtil<FramesUtil>(highlight);
    const auto a = field->slots->all.at({1, 1});
    const auto b = field->slots->all.at({2, 1});
    const auto c = field->slots->all.at({2, 2});
    // Emits a highlight effect and makes a separate routine for it, which the test steps itself.
    // Both are returned, since the test needs the effect's body as well as the routine.
    const auto start = [&](std::vector<std::shared_ptr<Slot>> lit, const std::shared_ptr<Slot>& centre) {
        const auto effect = std::static_pointer_cast<BoardEffect>(Emit("Highlight", centre->position()));
        SlotHighlighterLogic logic;
        auto routine = logic.Logic(
            field->fieldContext,
            {std::make_shared<SlotHighlighterLogicProvider::Callback>(lit, centre, ItemColorInfo{})}, effect);
        return std::pair{effect, std::move(routine)};
    };
    // Reads the claims from the registry in the field's context as plain coordinates. No registry
    // gives an empty set, and slots that no longer exist are left out.
    const auto claimed = [&] {
        std::set<std::pair<int, int>> cells;
        const auto registry = field->fieldContext->GetArgument<SlotHighlighterLogic::Highlighted>();
        if (registry)
            for (const auto& held : registry->slots)
                if (const auto slot = held.lock()) cells.insert({slot->coordinate.X(), slot->coordinate.Y()});
        return cells;
    };

    auto [firstEffect, first] = start({a, b}, a);
    ASSERT_TRUE(Alive(firstEffect));
    ASSERT_TRUE(first.MoveNext());
    // A head start of five frames, 0.1 s, so that the first highlight ends while the second is
    // still running.
    for (int i = 0; i < 5; ++i) {
        Frame();
        ASSERT_TRUE(first.MoveNext());
    }
    auto [secondEffect, second] = start({b, c}, b);
    ASSERT_TRUE(Alive(secondEffect));
    ASSERT_TRUE(second.MoveNext());
    EXPECT_EQ(claimed(), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {2, 2}})) << "the overlap is claimed once";
    auto* drawn = secondEffect->body()->gameObject().getComponentInChildren<SlotRenderer>(true);
    ASSERT_TRUE(drawn);
    // Relative to its own centre b at (2, 1): b itself is (0, 0) and c at (2, 2) is (0, 1).
    EXPECT_EQ(drawn->GetSlots(), (std::vector<int2>{{0, 0}, {0, 1}})) << "the second still draws the overlap";

    // The first ends: the overlap goes with it although the second still shows it.
    bool firstRuns = true, secondRuns = true;
    // Both routines are stepped in each frame to keep their time in line with the board's. The &&
    // keeps a routine that has ended from being stepped again.
    for (int i = 0; i < 100 && firstRuns; ++i) {
        Frame();
        firstRuns = first.MoveNext();
        secondRuns = secondRuns && second.MoveNext();
    }
    ASSERT_FALSE(firstRuns);
    ASSERT_TRUE(secondRuns);
    // Only c is left. The first highlight claimed b and took it along when it ended, so the second
    // holds no claim on a cell it still draws.
    EXPECT_EQ(claimed(), (std::set<std::pair<int, int>>{{2, 2}}));
    for (int i = 0; i < 100 && secondRuns; ++i) {
        Frame();
        secondRuns = second.MoveNext();
    }
    ASSERT_FALSE(secondRuns);
    EXPECT_TRUE(claimed().empty());
}

TEST_F(Effects, ShardInfosMakeTheirCountsOfShards) {
    auto& shards = pools->Template("Shards");
    auto& a = shards.createChild("A");
    auto& b = shards.createChild("B");
    auto& particles = shards.addComponent<ShardParticles>();
    // Three shards of A and none of B: a count of 0 is allowed and adds nothing, so the total is
    // 3.
    particles.particleInfos = {{&a, 3}, {&b, 0}};
    particles.particleLifetime = FloatRange(0.5f);
    pools->AddUtil<ShardParticlesEffectBodyUtil>(shards).suitables.emplace_back(&particles);

    const auto effect = Emit("Shards", {},
                             {std::make_shared<ShardParticelsEffectLogicProvider::Callback>(Vector2(2, 0)),
                              std::make_shared<ShardParticelsEffectLogicProvider::Callback>(Vector2(9, 0))});
    auto* played = effect->body()->gameObject().getComponent<ShardParticles>();
    ASSERT_EQ(played->particles.size(), 3u);
    EXPECT_EQ(played->particles[1]->name(), "A");
    EXPECT_EQ(played->impulse, Vector2(9, 0)) << "the last record counts";
    // The floor of 8 lies a little below the last record's impulse of 9 and far above the first
    // record's 2, so it shows which record drives the shards.
    for (const auto& shard : played->liveParticles) EXPECT_GE(shard.speed.x, 8.0f);
    const int frames = FramesUntil([&] { return !Alive(effect); });
    // A lifetime of 0.5 s is 25 frames of 20 ms. The slack of three frames covers the frames an
    // effect stays after its provider has ended.
    EXPECT_NEAR(frames * dt, 0.5f, 3 * dt);
}

// The mix animation of a combination's effect: the copy the pool hands out is given the
// combination, and the template shows none.
struct MixEffects : EffectBoard {};

TEST_F(MixEffects, TheMixAnimationOfACombinationsEffectBodyIsHandedTheCombination) {
    auto& look = pools->Template("BigExplosion");
    auto& animator = look.addComponent<ContentAnimator>();
    animator.clips.push_back({"Start", false, std::make_shared<platform::AnimationClip>("Start", 1.0f)});
    auto& shown = pools->AddUtil<BoosterMixAnimationEffectBodyUtil>(look);
    shown.suitables.emplace_back(&animator);
    // Bound before Build, so the board's own combination effect comes from these pools. The
    // Effects fixture would not do here, as its constructor builds a board before the test can
    // bind or place anything.
    sceneContainer.rebindInstance<EffectCreator>(std::make_shared<BoardEffectCreator>(instantiator));
    Build("r g b y\ng B B p\nb y p o", {{'B', {Id("Bomb")}}});
    Play();
    ASSERT_TRUE(FallAndSettle());
    // The bombs stand side by side at (1, 1) and (2, 1), so swapping them makes the combination.
    field->core().Run(gameplay->SwapByPlayerRoutine(SlotAt(1, 1), SlotAt(2, 1)));
    // A pool is made on the first request for its id, so its presence shows that the effect has
    // been asked for. Using count and not operator[] keeps the wait from adding an empty entry
    // itself.
    ASSERT_TRUE(RunUntil([&] { return pools->pools.count("BigExplosion") > 0; }, 30));
    const auto& made = pools->pools["BigExplosion"]->made;
    ASSERT_EQ(made.size(), 1u);
    const auto* played = made.front()->getComponent<BoosterMixAnimationEffectBodyUtil>();
    ASSERT_TRUE(played);
    EXPECT_NE(played, &shown);
    EXPECT_TRUE(played->ChipMix()) << "the copy shows the combination";
    EXPECT_FALSE(shown.ChipMix()) << "the template shows none";
}

}  // namespace
}  // namespace velmora_test
