// Duration texts in the game's forms, and the consumable labels that count down once a second,
// read their values again when a countdown ends and may show "Full".
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Clock.h"
#include "platform/canvas/UIText.h"
#include "tests/support/Inventory.h"
#include "tests/ui/EnglishTexts.h"
#include "tests/ui/UiScene.h"
#include "ui/timers/ConsumableTimers.h"
#include "ui/timers/GenericTimer.h"
#include "ui/timers/TimerFormatter.h"

namespace velmora_test {
namespace {

using namespace ombrix::ui::timers;
using ombrix::data::ConsumableItem;
using ombrix::data::PlayerData;

// One row of the table below: std::function lets three different formatter lambdas sit in the same
// array.
struct FormatCase {
    std::function<std::string(int64_t)> format;
    int64_t seconds;
    const char* expected;
};

TEST(TimerFormatterTest, WritesDurationsInTheGamesForms) {
    EnglishTexts texts;
    const auto timer = [](int64_t s) { return TimerFormatter::GetFormattedTimerString(s); };
    const auto hourMinute = [](int64_t s) { return TimerFormatter::GetFormatTimeToHourMinute(s); };
    const auto reward = [](int64_t s) { return TimerFormatter::GetFormattedTimeForReward(s); };
    // The rows sit on the edges where a form changes. The timer form drops the clock at 86400 s,
    // one second after "23:59:59". The hour-minute form gains its hour field at 3600 s and never
    // turns hours into days, so 108000 s is "30:00:00". The reward form takes the largest unit
    // that divides the time evenly: 5400 s is one and a half hours, so it becomes "90m", and 90 s
    // stays in seconds.
    const FormatCase cases[] = {
        {timer, 3 * 3600 + 5 * 60 + 9, "03:05:09"},
        {timer, 86399, "23:59:59"},
        {timer, 86400, "1d"},
        {timer, 90000, "1d 1h"},
        {timer, 2 * 86400 + 5 * 3600 + 59 * 60, "2d 5h"},  // no minutes once a day is reached
        {hourMinute, 899, "14:59"},
        {hourMinute, 3599, "59:59"},
        {hourMinute, 3600, "01:00:00"},
        {hourMinute, 108000, "30:00:00"},
        {reward, 7200, "2h"},
        {reward, 3600, "1h"},
        {reward, 5400, "90m"},
        {reward, 60, "1m"},
        {reward, 59, "59s"},
        {reward, 90, "90s"},
        {reward, 0, "0s"},
    };
    // The seconds are streamed into the failure message because the rows share one assertion and
    // the line number alone would not tell them apart.
    for (const FormatCase& c : cases) EXPECT_EQ(c.format(c.seconds), c.expected) << c.seconds;
}

TEST(TimerFormatterTest, UnitWordsComeFromTheLocalizedTexts) {
    // These pairs replace the unit words for day and hour. 90000 s is 86400 + 3600, one of each,
    // so both replacements must appear.
    EnglishTexts texts({{std::string("d"), std::string("g")}, {std::string("h"), std::string("sa")}});
    EXPECT_EQ(TimerFormatter::GetFormattedTimerString(90000), "1g 1sa");
}

// Stands in for the source of the refill time. The field is public so that a test can change the
// answer in the middle of a countdown; the starting -1 means that no refill is pending.
class LifeCooldown final : public ILifeCooldownSource {
public:
    int64_t GetLifeCooldownDuration() override { return seconds; }
    int64_t seconds = -1;
};

class ConsumableTimerTest : public ::testing::Test {
protected:
    // Both inventories start with 4 lives out of 5, one short of full. They are filled separately
    // because the energy timer is given both, while the tests change only the shown one.
    ConsumableTimerTest() {
        shown->playerData->consumableData()->ConsumableItems = Inventory({{"Energy", 4, 5}}).ConsumableItems;
        persistent->consumableData()->ConsumableItems = Inventory({{"Energy", 4, 5}}).ConsumableItems;
    }

    // A label whose timer starts with the scene's next frame.
    template <class Timer>
    Timer& Make(const std::function<void(Timer&)>& setUp) {
        platform::GameObject& object = ui.Rect("Timer");
        // The object stays inactive until the label, the data and the test's own set-up are in
        // place, so that enabling the timer finds them all there.
        object.setActive(false);
        auto& text = object.addComponent<platform::UIText>();
        auto& timer = object.addComponent<Timer>();
        timer._timerText = text;
        // The call is qualified because a timer such as EnergyTimer has a Construct of its own,
        // with other parameters, which hides the base's. Both have to run for that timer.
        timer.ConsumableTimerBase::Construct(shown);
        setUp(timer);
        object.setActive(true);
        ui.Step();
        return timer;
    }
    EnergyTimer& Lives(bool canBeFull) {
        return Make<EnergyTimer>([&](EnergyTimer& timer) {
            timer._canBeFull = canBeFull;
            timer.Construct(persistent, life);
        });
    }
    // Refers to the label's live text, so every call sees what is displayed at that moment; a test
    // that needs an earlier text has to copy it.
    static const std::string& Shown(const ConsumableTimerBase& timer) { return timer._timerText->text; }
    // Looks in the inventory the labels read, not in the persistent one, so a change made through
    // the result is what a timer finds at its next reading.
    std::shared_ptr<ConsumableItem> UiItem(const std::string& name) {
        return (*shown->playerData->consumableData())[name];
    }

    EnglishTexts texts;
    platform::FakeClock clock;
    // Member order matters here: the clock must exist before it is put to use, and the scene
    // declared after it is destroyed while the fake clock is still in force.
    platform::ScopedClock useClock{clock};
    UiScene ui;
    std::shared_ptr<UIPlayerData> shown = std::make_shared<UIPlayerData>(UIPlayerData{std::make_shared<PlayerData>()});
    std::shared_ptr<PlayerData> persistent = std::make_shared<PlayerData>();
    std::shared_ptr<LifeCooldown> life = std::make_shared<LifeCooldown>();
};

TEST_F(ConsumableTimerTest, ACountdownAtOneShowsZeroOnItsLastTickThenTheNewValues) {
    life->seconds = 1;
    EnergyTimer& timer = Lives(true);
    EXPECT_EQ(Shown(timer), "00:01");
    // The starting value stays up for the whole first second; zero comes only with the tick after
    // it.
    ui.Seconds(1.0f);
    EXPECT_EQ(Shown(timer), "00:01");
    // The refill lands: the lives are full and no further refill is pending.
    life->seconds = -1;
    UiItem("Energy")->SetAmount(5);
    std::vector<std::string> atReread;
    // The handler copies the label at the moment the timer asks for new values, which is the only
    // chance to see "00:00" before "Full" replaces it.
    auto reread = timer.ShouldValuesUpdate.connect([&] { atReread.push_back(Shown(timer)); });
    ui.Seconds(1.0f);
    ASSERT_FALSE(atReread.empty());
    EXPECT_EQ(atReread.front(), "00:00");
    EXPECT_EQ(Shown(timer), "Full");
    EXPECT_LT(timer.RemainingTime, 0);
    // The number of readings so far is the baseline: three more seconds must not add one, or an
    // ended countdown would read its values again on every tick.
    const size_t rereads = atReread.size();
    ui.Seconds(3.0f);  // the countdown rests below zero
    EXPECT_EQ(atReread.size(), rereads);
    EXPECT_EQ(Shown(timer), "Full");
}

// Both labels read the same 5 of 5 lives with no refill pending, so _canBeFull alone decides
// between "Full" and the plain count.
TEST_F(ConsumableTimerTest, FullLivesShowFullOnlyWhenTheLabelMayAndTheCountIsAtItsLimit) {
    UiItem("Energy")->SetAmount(5);
    EnergyTimer& full = Lives(true);
    EXPECT_EQ(Shown(full), "Full");
    EnergyTimer& plain = Lives(false);
    EXPECT_EQ(Shown(plain), "5");
    ui.Seconds(2.0f);
    EXPECT_EQ(Shown(full), "Full");
    EXPECT_EQ(Shown(plain), "5");
}

TEST_F(ConsumableTimerTest, UnlimitedLivesCountDownTheirPeriodAndAnInventoryChangeRereads) {
    auto unlimited = std::make_shared<ConsumableItem>("UnlimitedEnergy", 0);
    unlimited->SetIsUnlimited(true);
    const int64_t now = clock.wallMicros() / 1'000'000;
    // For an unlimited item the amount is the end of its period in wall-clock seconds, not a
    // count. 3600 + 61 s from now leaves 1 hour, 1 minute and 1 second.
    unlimited->SetAmount(now + 3600 + 61);
    shown->playerData->consumableData()->ConsumableItems.push_back(unlimited);
    // A refill is pending as well, but the running unlimited period goes first; these 600 s appear
    // as "10:00" only once that period is over.
    life->seconds = 600;
    EnergyTimer& timer = Lives(true);
    EXPECT_EQ(Shown(timer), "01:01:01");
    unlimited->SetAmount(now - 5);  // the period ends early
    // Adding to the inventory makes the label read again at once: no scene step lies between this
    // call and the check.
    shown->playerData->consumableData()->Add(Inventory({{"Energy", 1}}));
    EXPECT_EQ(Shown(timer), "10:00");  // now the next refill
}

TEST_F(ConsumableTimerTest, APowerUpWhoseUnlimitedTimeEndedShowsItsCountAndTellsItsButton) {
    // The period ended 10 s ago, so the item is still in the inventory but must not hide the
    // ordinary count of 2.
    auto unlimited = std::make_shared<ConsumableItem>("MPPowerUpUnlimited1", clock.wallMicros() / 1'000'000 - 10);
    unlimited->SetIsUnlimited(true);
    AddItems(*shown->playerData->consumableData(), {{"MPPowerUp1", 2}});
    shown->playerData->consumableData()->ConsumableItems.push_back(unlimited);
    std::vector<bool> owned;
    // Declared outside the set-up lambda so that the connection outlives it. It is made before the
    // timer is enabled, which is how the very first report is caught too.
    platform::Connection heard;
    MPPowerUp1Timer& timer = Make<MPPowerUp1Timer>(
        [&](MPPowerUp1Timer& t) { heard = t.UpdateRocket().connect([&](bool any) { owned.push_back(any); }); });
    EXPECT_EQ(Shown(timer), "2");
    EXPECT_EQ(owned, std::vector<bool>{true});
    UiItem("MPPowerUp1")->SetAmount(0);
    ombrix::data::ConsumableData none;
    // An empty addition still counts as an inventory change, which makes the timer notice the
    // amount set to 0 just before.
    shown->playerData->consumableData()->Add(none);
    EXPECT_EQ(Shown(timer), "0");
    EXPECT_EQ(owned.back(), false);
}

TEST_F(ConsumableTimerTest, ACopyOfATemplateCountsDownTheTemplatesInventoryOnItsOwnLabel) {
    auto unlimited = std::make_shared<ConsumableItem>("MPPowerUpUnlimited1", clock.wallMicros() / 1'000'000 + 125);
    unlimited->SetIsUnlimited(true);
    shown->playerData->consumableData()->ConsumableItems.push_back(unlimited);
    std::shared_ptr<platform::GameObject> original = platform::GameObject::createDetached("Timer");
    auto& templateText = original->addComponent<platform::UIText>();
    auto& templateTimer = original->addComponent<MPPowerUp1Timer>();
    templateTimer._timerText = templateText;
    // Only the template is given the inventory. The copy must carry that over, yet have its label
    // reference point to its own text: 125 s gives "02:05" there while the template's text stays
    // empty.
    templateTimer.ConsumableTimerBase::Construct(shown);
    auto& copy = ui.scene.instantiate(*original, &ui.Canvas());
    ui.Step();
    auto* label = copy.getComponent<platform::UIText>();
    EXPECT_EQ(label->text, "02:05");
    EXPECT_EQ(templateText.text, "");
}

// A time source that is already 30 s past its end, to feed the timer a negative span.
class PassedTime final : public platform::Cloneable<PassedTime, ombrix::utilities::common::TimeSpanProviderBehaviour> {
public:
    platform::TimeSpan time() const override { return platform::TimeSpan::FromSeconds(-30); }
};

TEST(GenericTimerTest, ATimeThatHasPassedShowsZero) {
    UiScene ui;
    platform::GameObject& object = ui.Rect("Generic");
    auto& text = object.addComponent<platform::UIText>();
    auto& timer = object.addComponent<GenericTimer>();
    timer.source = object.addComponent<PassedTime>();
    timer.textTimer = text;
    // Called directly, without a scene step. The negative span is held at zero instead of being
    // written with a minus sign, and the hour field stays.
    timer.UpdateText();
    EXPECT_EQ(text.text, "00:00:00");
}

}  // namespace
}  // namespace velmora_test
