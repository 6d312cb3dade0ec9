// The gravity arrows of a board: when they show, how each is turned, and the waves they move in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/common/CoroutineRunner.h"
#include "gameplay/integration/gravity/GravityHintsManager.h"
#include "platform/base/Log.h"
#include "platform/render/Renderers.h"
#include "tests/ui/UiScene.h"

namespace velmora_test {

namespace {

namespace m3 = ombrix::gameplay::match3;
using ombrix::gameplay::integration::GravityHintsManager;

// Arrows of cells on a fake-timed scene, and a manager whose routines run there.
class GravityHints : public ::testing::Test {
protected:
    GravityHints() {
        auto& runner = ui.scene.createGameObject("Runner").addComponent<ombrix::utilities::common::CoroutineRunner>();
        settings.StartDelay = 0.5f;
        settings.Duration = 0.2f;
        settings.MoveOffset = 0.3f;
        // A repeat entry holds the wait before a wave and the wave's number of passes, so with
        // passes of 0.2 s this one makes a wave of 0.1 + 1 * 0.2 = 0.3 s.
        settings.repeatData = {{0.1f, 1}};
        // Shares no ownership: the pointer is built on an empty owner, so it is not null but never
        // deletes the component, which belongs to its game object.
        runnerHandle = std::shared_ptr<ombrix::utilities::common::CoroutineRunner>(std::shared_ptr<void>{}, &runner);
    }

    // The arrow's object takes the turn and its child sprite does the sliding, so a slide along
    // the sprite's local axis follows the turn. The object starts inactive, so an arrow found
    // active was switched on by the manager. Start and end colour differ in alpha alone, which
    // makes the colour change a fade.
    m3::GravityHintUI& Arrow(m3::int2 cell) {
        auto& object = ui.scene.createGameObject("Arrow");
        object.setActive(false);
        auto& arrow = object.addComponent<m3::GravityHintUI>();
        auto& sprite = ui.scene.createGameObject("Sprite", &object);
        arrow.spriteTransform = &sprite.transform();
        arrow.sprite = &sprite.addComponent<platform::SpriteRenderer>();
        arrow.startColor = platform::Color(1.0f, 1.0f, 1.0f, 1.0f);
        arrow.endColor = platform::Color(1.0f, 1.0f, 1.0f, 0.0f);
        arrow.SlotCoordinates = cell;
        arrows.emplace_back(&arrow);
        return arrow;
    }

    // The settings and the arrow list are handed over here, so a test changes the settings and
    // makes its arrows before this call.
    void Start(const std::vector<std::pair<m3::int2, m3::Side>>& directions) {
        auto data = std::make_shared<GravityHintsManager::GravityData>();
        for (const auto& [cell, side] : directions) (*data)[cell] = side;
        manager = std::make_shared<GravityHintsManager>(runnerHandle, settings);
        manager->SetGravityHintData(data, arrows);
        manager->TryStartGravityHintsAnimation();
    }

    UiScene ui;
    m3::GravityHintAnimationSettings settings;
    std::shared_ptr<ombrix::utilities::common::CoroutineRunner> runnerHandle;
    GravityHintsManager::GravityHints arrows;
    std::shared_ptr<GravityHintsManager> manager;
};

float ZAngle(const m3::GravityHintUI& arrow) { return arrow.transform().rotation().eulerAngles().z; }

}  // namespace

TEST(GravityHintRules, OnlyASidewaysOrUpwardCellShowsArrowsAndOnlyStraightSidesTurn) {
    // Straight down, diagonally down and no side at all: none of these asks for arrows, so the one
    // sideways or upward cell added below decides the answer.
    GravityHintsManager::GravityData down;
    down[m3::int2(0, 0)] = m3::Side::Bottom;
    down[m3::int2(1, 0)] = m3::Side::BottomLeft;
    down[m3::int2(2, 0)] = m3::Side::Null;
    EXPECT_FALSE(GravityHintsManager::ShouldShowGravityHints(nullptr));
    EXPECT_FALSE(GravityHintsManager::ShouldShowGravityHints(&down));
    for (const m3::Side side : {m3::Side::Right, m3::Side::Left, m3::Side::Top}) {
        auto sideways = down;
        sideways[m3::int2(3, 0)] = side;
        EXPECT_TRUE(GravityHintsManager::ShouldShowGravityHints(&sideways)) << static_cast<int>(side);
    }
    struct Turn {
        m3::Side side;
        float degrees;
    };
    // The angle turns the downward arrow counterclockwise: 90 points it right, 180 up and 270
    // left.
    for (const Turn turn : {Turn{m3::Side::Bottom, 0.0f}, Turn{m3::Side::Right, 90.0f}, Turn{m3::Side::Left, 270.0f},
                            Turn{m3::Side::Top, 180.0f}})
        EXPECT_EQ(GravityHintsManager::GetRotationZ(turn.side), turn.degrees);
    EXPECT_THROW(GravityHintsManager::GetRotationZ(m3::Side::TopRight), std::out_of_range);
    EXPECT_THROW(GravityHintsManager::GetRotationZ(m3::Side::Null), std::out_of_range);
}

TEST_F(GravityHints, ABoardFallingOnlyDownLosesEveryArrowAndStartsNothing) {
    Arrow(m3::int2(0, 0));
    Arrow(m3::int2(1, 0));
    Start({{m3::int2(0, 0), m3::Side::Bottom}, {m3::int2(1, 0), m3::Side::Bottom}});
    // Twice the start delay, so an animation begun by mistake would be running by now.
    ui.Seconds(1.0f);
    for (const auto& arrow : arrows) EXPECT_EQ(arrow.get(), nullptr);
    EXPECT_EQ(platform::TweenManager::main().activeCount(), 0u);
}

TEST_F(GravityHints, OneCellFallingRightTurnsAndAnimatesEveryKnownArrowAndLogsTheRest) {
    // The first wave waits until the first pass is over, so the sample below sees that pass.
    settings.repeatData = {{0.5f, 1}};
    auto& down = Arrow(m3::int2(0, 0));
    auto& right = Arrow(m3::int2(1, 0));
    auto& left = Arrow(m3::int2(2, 0));
    auto& up = Arrow(m3::int2(3, 0));
    // This cell gets no direction in the map below, while the diagonal one gets a side that has no
    // angle. Both end the same way, logged and left hidden.
    auto& missing = Arrow(m3::int2(4, 0));
    auto& diagonal = Arrow(m3::int2(5, 0));
    platform::LogCapture log;
    Start({{m3::int2(0, 0), m3::Side::Bottom},
           {m3::int2(1, 0), m3::Side::Right},
           {m3::int2(2, 0), m3::Side::Left},
           {m3::int2(3, 0), m3::Side::Top},
           {m3::int2(5, 0), m3::Side::TopLeft}});

    EXPECT_NEAR(ZAngle(down), 0.0f, 1e-3f);
    EXPECT_NEAR(ZAngle(right), 90.0f, 1e-3f);
    EXPECT_NEAR(ZAngle(left), 270.0f, 1e-3f);
    EXPECT_NEAR(ZAngle(up), 180.0f, 1e-3f);
    for (auto* shown : {&down, &right, &left, &up}) EXPECT_TRUE(shown->gameObject().activeSelf());
    EXPECT_FALSE(missing.gameObject().activeSelf());
    EXPECT_FALSE(diagonal.gameObject().activeSelf());
    EXPECT_NEAR(ZAngle(diagonal), 0.0f, 1e-3f);
    EXPECT_EQ(log.countAny("EXCEPTION! GravityHintsManager.TryStartGravityHintsAnimation: Could not find given slot "
                           "coordinates '(4, 0)'!"),
              1u);
    EXPECT_EQ(log.countAny("Could not find given slot coordinates '(5, 0)'!"), 1u);

    // Nothing moves before the start delay; then the sprite slides along its local down axis.
    ui.Seconds(0.4f);
    EXPECT_EQ(right.spriteTransform->localPosition(), platform::Vector3());
    // Now at 0.6 s, inside the first pass, which runs from 0.5 to 0.7 s.
    ui.Seconds(0.2f);
    // The arrow without a direction is hidden but moves like the others, so the animation is
    // started for it too.
    for (auto* moving : {&down, &right, &missing}) {
        EXPECT_LT(moving->spriteTransform->localPosition().y, 0.0f);
        EXPECT_GE(moving->spriteTransform->localPosition().y, -settings.MoveOffset - 1e-4f);
        EXPECT_LT(moving->sprite->color.a, 1.0f);
    }
    // The turned arrow moves to the right in the world, the way its pieces fall.
    const platform::Vector3 world = right.spriteTransform->position() - right.transform().position();
    // A quarter turn carries local down, (0, -1), to world right, (1, 0).
    EXPECT_GT(world.x, 0.0f);
}

TEST_F(GravityHints, WavesPlayInOrderAndTheLastRepeatsForEver) {
    settings.repeatData = {{0.1f, 1}, {0.2f, 2}, {0.3f, 1}};
    auto& arrow = Arrow(m3::int2(0, 0));
    Start({{m3::int2(0, 0), m3::Side::Right}});
    std::vector<float> waves;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        ui.Step();
        const float delay = arrow.RepeatDataInForce().RepeatDelay;
        // Adds a delay only when it differs from the last one, so repeats of a wave count once.
        // Going back to the first wave would add a fourth entry of 0.1, so a list of three shows
        // that the last wave is the one that repeats.
        if (arrow.animSequence && (waves.empty() || waves.back() != delay)) waves.push_back(delay);
    }
    EXPECT_EQ(waves, (std::vector<float>{0.1f, 0.2f, 0.3f}));
    // 0.5 s delay, then waves of 0.3, 0.6 and 0.5 s: well over five waves in eight seconds.
    EXPECT_GT(arrow.RepeatDataCount(), 5);
}

TEST_F(GravityHints, AOneWaveListRepeatsThatWave) {
    auto& arrow = Arrow(m3::int2(0, 0));
    Start({{m3::int2(0, 0), m3::Side::Top}});
    ui.Seconds(3.0f);
    // After the 0.5 s delay there is room for seven or more waves of 0.3 s. The count goes past
    // the list's length of one, so it is not an index into the list.
    EXPECT_GT(arrow.RepeatDataCount(), 3);
    EXPECT_EQ(arrow.RepeatDataInForce().RepeatDelay, 0.1f);
    EXPECT_TRUE(arrow.animSequence && arrow.animSequence->isPlaying());
}

TEST_F(GravityHints, DisablingAnArrowKillsTheSequenceItStartedLast) {
    auto& arrow = Arrow(m3::int2(0, 0));
    Start({{m3::int2(0, 0), m3::Side::Left}});
    ui.Seconds(0.6f);
    // Kept apart from the arrow, so the sequence can still be asked after the switch-off, whatever
    // the arrow does with its own handle.
    const auto last = arrow.animSequence;
    ASSERT_TRUE(last && last->isPlaying());
    arrow.SetActive(false);
    EXPECT_TRUE(last->isKilled());
}

TEST_F(GravityHints, TurningAnArrowKeepsItsTilt) {
    auto& arrow = Arrow(m3::int2(0, 0));
    arrow.transform().setRotation(platform::Quaternion::Euler(30.0f, 15.0f, 45.0f));
    // Sets the z angle and does not add to it: 45 becomes 180, not 225.
    arrow.RotateZ(180.0f);
    const platform::Vector3 angles = arrow.transform().rotation().eulerAngles();
    EXPECT_NEAR(angles.x, 30.0f, 1e-3f);
    EXPECT_NEAR(angles.y, 15.0f, 1e-3f);
    EXPECT_NEAR(angles.z, 180.0f, 1e-3f);
}

}  // namespace velmora_test
