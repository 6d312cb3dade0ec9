// The field ticks that need no board: the choice of the next field and the camera's pan over
// the fields of a level.
#include <gtest/gtest.h>

#include <memory>

#include "gameplay/loop/ticks/FieldTicks.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;

namespace {

// The frame loop is declared before the scheduler that runs on it, so it is built first and
// destroyed last.
struct FieldTicks : ::testing::Test {
    // The fields of a level, none of them built: these ticks only read the record.
    void Level(int fields) {
        auto record = std::make_shared<GameLoopFieldData>();
        // The maximum is the last valid index and not a count: three fields give 2.
        record->MaxFieldIndex = fields - 1;
        record->AllFields.resize(static_cast<size_t>(fields));
        carrier->Data = record;
    }
    // The local routine ends with this call, so the scheduler is given a share of it. The returned
    // coroutine tells a test whether the tick has ended.
    std::shared_ptr<platform::Coroutine> Run(ITick& tick) {
        auto routine = tick.Tick();
        return scheduler.Start(routine.share());
    }
    platform::Vector3 Camera() const { return rig.transform().position(); }

    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler scheduler{loop};
    std::shared_ptr<platform::Scene> scene = std::make_shared<platform::Scene>();
    platform::GameObject& rig = scene->createGameObject("Camera Rig");
    std::shared_ptr<FieldDataCarrier> carrier = std::make_shared<FieldDataCarrier>();
    // The camera points at the rig's transform, so Camera() reads what the ticks have moved.
    std::shared_ptr<MainCamera> camera = std::make_shared<MainCamera>(MainCamera{&rig.transform()});
    platform::LogCapture log;
};

TEST_F(FieldTicks, ThreeFieldsStartTheCameraAtTwentyAndPanItHomeInTwoSeconds) {
    Level(3);
    TickSetCameraStartPosition place;
    place.Construct(carrier, camera);
    TickMoveCameraToStart pan;
    pan.Construct(carrier, camera);
    // No frame is stepped here: placing the camera has to end in its first step.
    EXPECT_TRUE(Run(place)->done());
    EXPECT_EQ(Camera().x, 20.0f);
    EXPECT_EQ(Camera().y, 0.0f);
    EXPECT_EQ(Camera().z, 0.0f);

    const auto panning = Run(pan);
    // 50 frames of 0.02 s make one second, half of the pan from 20 to 0.
    for (int i = 0; i < 50; ++i) loop.step(0.02f);
    EXPECT_NEAR(Camera().x, 10.0f, 1e-3f) << "a linear pan is half way after a second";
    // Two seconds are 100 frames; the sum of float frame times may land a frame either side.
    for (int i = 0; i < 48; ++i) loop.step(0.02f);
    // 98 frames are 1.96 s, just short of the end.
    EXPECT_FALSE(panning->done());
    EXPECT_GT(Camera().x, 0.0f);
    for (int i = 0; i < 3; ++i) loop.step(0.02f);
    EXPECT_TRUE(panning->done());
    // The comparison is exact, so the pan must finish on the target itself and not merely near it.
    EXPECT_EQ(Camera().x, 0.0f);
}

TEST_F(FieldTicks, AOneFieldLevelLeavesTheCameraAtTheOriginAndThePanEndsAtOnce) {
    Level(1);
    TickSetCameraStartPosition place;
    place.Construct(carrier, camera);
    TickMoveCameraToStart pan;
    pan.Construct(carrier, camera);
    Run(place);
    EXPECT_EQ(Camera().x, 0.0f);
    // Nothing is stepped, so a pan that waited out its two seconds without any distance to cover
    // would fail here.
    EXPECT_TRUE(Run(pan)->done());
}

TEST_F(FieldTicks, EachRunChoosesTheNextFieldAndAnOverRunIsLogged) {
    Level(2);
    // The index lives in the tick, so the same object has to be run again to reach the next field.
    TickInitializeFieldData choose;
    choose.Construct(carrier);
    // A null field is still a valid choice: the index moves on and no error is logged.
    carrier->Data->AllFields[0] = nullptr;
    Run(choose);
    EXPECT_EQ(choose.currentFieldIndex(), 0);
    Run(choose);
    EXPECT_EQ(choose.currentFieldIndex(), 1);
    EXPECT_EQ(log.countAny("TickInitializeFieldData: Could not fetch fields from level data!"), 0u);
    // The last index is 1, so the third run asks for a field past the end.
    Run(choose);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "TickInitializeFieldData: Could not fetch fields from level data!"),
              1u);
}

TEST_F(FieldTicks, WithoutAFieldRecordTheChoiceIsLoggedAndNothingChanges) {
    // Level() is not called, so the carrier holds no record at all.
    TickInitializeFieldData choose;
    choose.Construct(carrier);
    Run(choose);
    EXPECT_FALSE(carrier->Data);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "TickInitializeFieldData: Could not fetch fields from level data!"),
              1u);
}

}  // namespace

}  // namespace velmora_test
