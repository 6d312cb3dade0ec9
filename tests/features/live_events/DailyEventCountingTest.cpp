// The daily event's counting on a played board: a match of the event's colour counts its size
// once (its chips' destruction adds nothing) with one "+N" label, another colour counts nothing,
// and a board's win stops the counting until the next board starts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/live_events/daily_event/DailyEventGamePlayController.h"
#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/render/Renderers.h"
#include "platform/render/TextMesh.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/PlayBoard.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;
namespace signals = ombrix::signals;
using platform::Json;

struct DailyEventCounting : PlayBoard {
    void Open(const std::string& type) {
        auto record = std::make_shared<live::DailyEventEventData>();
        const Json steps = Json::array({Json{{"targetAmount", 100}, {"gift", Json::object()}}});
        platform::readJsonValue(Json{{"version", 1},
                                     {"openingLevel", 1},
                                     {"events", Json::array({Json{{"eventTypeString", type},
                                                                  {"eventSteps", steps},
                                                                  {"startDateString", "2026-03-01 00:00"},
                                                                  {"eventDurationDays", 7}}})}},
                                *record);
        core->SetCurrentLevel(5);
        manager = std::make_shared<live::DailyEventManager>(
            std::make_shared<live::DailyEventController>(
                live::DailyEventController::Services{core, std::make_shared<live::DailyEventDataModel>(), types,
                                                     utcClock},
                record),
            nullptr);
        bus->DeclareSignal<signals::OmbSignalOnFieldGameplayStart>();
        bus->DeclareSignal<signals::OmbSignalOnFieldWin>();
        bus->DeclareSignal<signals::IGameplayEvents::OnGameWin>();
        counting = &countingScene.createGameObject(live::DailyEventMatch3GameplayController::ObjectName)
                        .addComponent<live::DailyEventMatch3GameplayController>();
        // The board and the rules share the one table, as the application binds it.
        counting->Construct(bus, manager, types);
    }
    // The level flow puts the board in play into the space's context; this board is built alone.
    void BuildInPlay(const char* drawing) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing));
        space->context()->SetArgument<m3::Field>(field);
    }
    // Plays the board, hears its start (and its win, when asked) and makes the red row of five.
    void PlayTheRedRow(bool wonFirst = false) {
        ASSERT_NO_FATAL_FAILURE(Play());
        bus->Fire(signals::OmbSignalOnFieldGameplayStart{});
        if (wonFirst) bus->Fire(signals::OmbSignalOnFieldWin{});
        ASSERT_TRUE(FallAndSettle());
        field->core().Run(gameplay->SwapByPlayerRoutine(SlotAt(2, 1), SlotAt(2, 0)));
        Frames(60);
        ASSERT_TRUE(FallAndSettle(600));
    }
    int32_t Collected() const { return manager->DailyEventController().TempProgress(); }
    std::vector<std::string> Labels() const {
        std::vector<std::string> texts;
        auto& object = counting->gameObject();
        for (size_t i = 0; i < object.childCount(); ++i)
            if (const auto* text = object.child(i).getComponent<platform::TextMesh>()) texts.push_back(text->text);
        return texts;
    }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<SettableUtcClock> utcClock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 2, 0, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<live::DailyEventTypesPlaceHolder> types = live::DailyEventTypesPlaceHolder::Default();
    std::shared_ptr<live::DailyEventManager> manager;
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    platform::Scene countingScene;
    live::DailyEventMatch3GameplayController* counting = nullptr;
};

// Dragging the middle red down puts five reds in the bottom row.
constexpr const char* RedFive = R"(
    g b y g b
    b y r g y
    r r g r r
)";

TEST_F(DailyEventCounting, ARedMatchOfFiveCountsFiveOnceWithOneLabel) {
    Open("redColor");
    ASSERT_NO_FATAL_FAILURE(BuildInPlay(RedFive));
    ASSERT_NO_FATAL_FAILURE(PlayTheRedRow());
    EXPECT_EQ(Collected(), 5);
    EXPECT_EQ(Labels(), std::vector<std::string>{"+5"});
}

TEST_F(DailyEventCounting, AnotherColoursMatchCountsNothing) {
    Open("colorBlue");
    ASSERT_NO_FATAL_FAILURE(BuildInPlay(RedFive));
    ASSERT_NO_FATAL_FAILURE(PlayTheRedRow());
    EXPECT_EQ(Collected(), 0);
    EXPECT_TRUE(Labels().empty());
}

TEST_F(DailyEventCounting, NothingCountsBetweenABoardsWinAndTheNextStart) {
    Open("redColor");
    ASSERT_NO_FATAL_FAILURE(BuildInPlay(RedFive));
    ASSERT_NO_FATAL_FAILURE(PlayTheRedRow(true));
    EXPECT_EQ(Collected(), 0);
    EXPECT_TRUE(Labels().empty());
}

// The label of a taken batch: the type's picture and "+N", rising while picture and text fade to
// the asset's value, and gone at the end of its time.
TEST_F(DailyEventCounting, TheLabelRisesAndFadesAndThenGoes) {
    Open("redColor");
    counting->parameters = {1.0f, 2.0f, 0.2f};
    counting->InstantiateEventInOut("redColor", {3.0f, 4.0f, 0.0f}, 7);
    ASSERT_EQ(Labels(), std::vector<std::string>{"+7"});
    auto& label = counting->gameObject().child(0);
    const auto* view = label.getComponent<live::DailyEventGameplayInOut>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->sprite->sprite.name, types->GetEventObjectAsString("redColor")->GameplayInOutObject);
    // Half way (on the tween library's default ease) it has risen and faded as far as each other.
    for (int i = 0; i < 50; ++i) platform::TweenManager::main().step(0.01f, 0.01f);
    const float risen = (label.transform().position().y - 4.0f) / 2.0f;
    EXPECT_GT(risen, 0.3f);
    EXPECT_LT(risen, 0.9f);
    EXPECT_NEAR(view->sprite->color.a, 1.0f - 0.8f * risen, 0.01f);
    EXPECT_NEAR(view->GetText()->color.a, 1.0f - 0.8f * risen, 0.01f);
    for (int i = 0; i < 51; ++i) platform::TweenManager::main().step(0.01f, 0.01f);
    EXPECT_NEAR(label.transform().position().y, 6.0f, 1e-4f);
    EXPECT_NEAR(view->GetText()->color.a, 0.2f, 1e-4f);
    countingScene.endFrame();
    EXPECT_TRUE(Labels().empty());
}

// Dragging the bottom row's second red left of the blue makes a square of four reds.
constexpr const char* RedSquare = R"(
    g y b g
    r r b g
    r b r y
)";

TEST_F(DailyEventCounting, APropellerMadeByAMatchCountsOneAndItsChipsNothing) {
    Open("propeller");
    ASSERT_NO_FATAL_FAILURE(BuildInPlay(RedSquare));
    ASSERT_NO_FATAL_FAILURE(Play());
    bus->Fire(signals::OmbSignalOnFieldGameplayStart{});
    ASSERT_TRUE(FallAndSettle());
    field->core().Run(gameplay->SwapByPlayerRoutine(SlotAt(1, 0), SlotAt(2, 0)));
    Frames(60);
    ASSERT_TRUE(FallAndSettle(600));
    EXPECT_EQ(Collected(), 1);
    EXPECT_EQ(Labels(), std::vector<std::string>{"+1"});
}

}  // namespace
}  // namespace velmora_test
