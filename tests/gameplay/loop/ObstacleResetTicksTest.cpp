// The obstacle reset ticks share one body: each made without its controller (a scene of a
// level without that obstacle) says so once by its own class name and still ends in its first
// step, where some of them used to reach through the missing controller.
#include <gtest/gtest.h>

#include <string>

#include "gameplay/loop/ticks/ObstacleResetTicks.h"
#include "platform/base/Log.h"

namespace velmora_test {

namespace {

namespace loop = ombrix::gameplay::loop;

template <class Tick>
void ExpectMissingControllerIsLoggedAndTheTickEnds() {
    SCOPED_TRACE(Tick::ClassName);
    Tick tick;
    tick.Construct(nullptr);
    platform::LogCapture log;
    auto routine = tick.Tick();
    EXPECT_FALSE(routine.MoveNext()) << "the tick ends in its first step";
    EXPECT_EQ(log.count(platform::LogLevel::Warning, std::string(Tick::ClassName) + ": no controller to reset"), 1u);
}

template <class... Ticks>
void ExpectEachLogsAndEnds() {
    (ExpectMissingControllerIsLoggedAndTheTickEnds<Ticks>(), ...);
}

}  // namespace

TEST(ObstacleResetTickBodies, EachTickWithoutItsControllerLogsItsNameAndEnds) {
    ExpectEachLogsAndEnds<
        loop::TickSeamlessControllerClear, loop::TickSeamlessItemsSetLooking, loop::TickSackControllerClear,
        loop::TickInfectionControllerClear, loop::TickShelfItemControllerClear, loop::TickSoilControllerClear,
        loop::TickSoilControllerResetFieldSpecificData, loop::TickSoilSetLooking, loop::TickPrepareCurtainItem,
        loop::TickCurtainControllerClear, loop::TickConveyorControllerClear>();
}

TEST(ObstacleResetTickBodies, TheRegistryKnowsEachTickByItsClassName) {
    const auto& registry = loop::TickRegistry::Game();
    for (const char* name : {loop::TickSeamlessControllerClear::ClassName, loop::TickSoilSetLooking::ClassName,
                             loop::TickConveyorControllerClear::ClassName, "TickPrepareCurtainItem"}) {
        EXPECT_TRUE(registry.Has(name)) << name;
    }
}

}  // namespace velmora_test
