/*
 * Builds treasure records from a string of step letters and runs the real controllers over them,
 * with one shared save, clock and store. A record is turned to text, put into the event list as
 * default or dated entry, and read back by the live-event reader the data controller is built on;
 * the system controller is built on that controller in turn. Both controllers are made at first
 * use and then kept, so a test sets the list, the dates and the save before it first asks for one,
 * or calls Restart() to have them made again.
 */
#pragma once
// An endless treasure as the tests drive it: a live-event list whose current and default entries
// the test sets (the dates of a dated entry too), a treasure record built in code, a fresh
// player state, the store stand-in of the battle pass's tests, a settable clock, the player at
// the level of the tutorial "Endless" (20) with coins in the inventory, and a bus that carries
// the earn and popup signals.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/endless_treasure/EndlessTreasureDataController.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/di/SignalBus.h"
#include "tests/features/live_events/battle_pass/BattlePassFixture.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test::treasure {

namespace live = ombrix::features::liveevents;
using live::EndlessTreasureStepType;

// Both are in seconds, to be added to and taken from Unix times.
constexpr int64_t Hour = 3600;
constexpr int64_t Day = 86400;
constexpr int32_t OpeningLevel = 20;

inline platform::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return platform::DateTime(year, month, day, hour, minute, 0, platform::DateTimeKind::Utc);
}
// The controller's own conversion is used, so an expected finish and a stored one are worked out
// the same way and can be compared exactly.
inline int64_t Unix(const platform::DateTime& date) { return live::EndlessTreasureDataController::UnixSeconds(date); }

// Each named item is given with an amount of 10. An empty list makes a step without rewards, and
// the default wait is 0.
inline live::EndlessTreasureStepDataModel Step(EndlessTreasureStepType type,
                                               std::vector<std::string> items = {"VirtualCurrency"}, int64_t wait = 0,
                                               const std::string& product = "") {
    live::EndlessTreasureStepDataModel step;
    step.StepType = type;
    step.BeforeItBeginsDuration = wait;
    for (const auto& name : items)
        step.ConsumableDataRewards.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>(name, 10));
    step.EndlessTreasureProductID.ProductIdAndroid = product;
    return step;
}

// A treasure of the key and layout whose steps are typed by the letters: F free, R rewarded, P
// paid (product "com.velmora.et_<order>").
inline live::EndlessTreasureData Treasure(const std::string& key, const std::string& steps, int32_t layout = 3) {
    live::EndlessTreasureData treasure;
    treasure.Key = key;
    treasure.HeaderLocalizationKey = "Title_" + key;
    treasure.SloganLocalizationKey = "Slogan_" + key;
    treasure.LayoutType = layout;
    // One colour for each place, since a record with fewer colours than places is refused. Red
    // grows by 0.1 a place, so place 5 has 0.5 and no two places look alike.
    for (int32_t i = 0; i < layout; ++i)
        treasure.StepBgColorsList.push_back(platform::Color{0.1f * static_cast<float>(i), 0.0f, 0.0f, 1.0f});
    for (size_t order = 0; order < steps.size(); ++order) {
        const char kind = steps[order];
        // Any letter other than P and R makes a free step, so a mistyped letter passes without an
        // error.
        const auto type = kind == 'P'   ? EndlessTreasureStepType::IAP
                          : kind == 'R' ? EndlessTreasureStepType::Rewarded
                                        : EndlessTreasureStepType::Free;
        // The number in a product is the step's index from 0: "FRP" has its paid step at 2, with
        // the product "com.velmora.et_2".
        treasure.TreasureDataModelList.push_back(
            Step(type, {"VirtualCurrency"}, 0, kind == 'P' ? "com.velmora.et_" + std::to_string(order) : ""));
    }
    return treasure;
}

// Tests hand over text, not the record, so the reader's parsing and checks run on every treasure.
inline std::string TreasureText(std::vector<live::EndlessTreasureData> treasures) {
    live::EndlessTreasure record;
    record.EndlessTreasureDatas = std::move(treasures);
    return platform::toJsonText(record);
}

// Whether dated is set decides what the list answers. Without it the default entry is current and
// has no dates, even if start and finish still hold values.
class TreasureList final : public live::ILiveEventProvider {
public:
    std::shared_ptr<const live::ILiveEventData> DefaultLiveEvent() const override { return defaultEvent; }
    std::shared_ptr<const live::ILiveEventData> CurrentLiveEventData() const override {
        return dated ? dated : defaultEvent;
    }
    std::optional<platform::DateTime> CurrentLiveEventStartDate() const override {
        return dated ? start : std::nullopt;
    }
    std::optional<platform::DateTime> CurrentLiveEventFinishDate() const override {
        return dated ? finish : std::nullopt;
    }
    // The date asked for is ignored: the answer is the current entry at any time, so only the
    // clock and the entry's dates shape the schedule.
    std::shared_ptr<const live::ILiveEventData> GetLiveEventDataOrDefault(const platform::DateTime&) const override {
        return CurrentLiveEventData();
    }
    std::shared_ptr<const live::ScheduledLiveEventData> GetScheduledLiveEventData(
        const platform::DateTime&) const override {
        return nullptr;
    }

    // Two treasures, with three and six places, so the weekly default has something to alternate
    // between.
    std::shared_ptr<live::LiveEventData> defaultEvent = std::make_shared<live::LiveEventData>(
        live::LiveEventDataKeyToAddressDictionary(),
        TreasureText({Treasure("Three", "FRPFRP"), Treasure("Six", "FFRPFFRP", 6)}));
    std::shared_ptr<live::LiveEventData> dated;
    // Can be reset while dated stays set, which gives a current entry that has lost its dates.
    std::optional<platform::DateTime> start;
    std::optional<platform::DateTime> finish;
};

struct TreasureRig {
    // The default time is noon on a Sunday, when a new player gets "Three" until Monday 08:00. The
    // same hours on Monday morning would leave the chain shut.
    explicit TreasureRig(platform::DateTime now = Utc(2027, 1, 10, 12))
        : clock(std::make_shared<SettableUtcClock>(now)) {
        // The body runs after all the members below have been made, so core and bus can be used
        // here although they are declared further down.
        core->SetCurrentLevel(OpeningLevel);
        bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        bus->DeclareSignal<ombrix::signals::IAnalyticPopupEvents::PopupOpen>();
        bus->DeclareSignal<ombrix::signals::IAnalyticPopupEvents::PopupClick>();
    }

    // Made at the first use, so a test may set the list and the saved state first.
    live::EndlessTreasureDataController& chain() {
        // Later calls return the same controller, so a change to the list after the first one is
        // not seen until the controller reads the list again.
        if (!chain_)
            chain_ = std::make_shared<live::EndlessTreasureDataController>(
                std::make_shared<live::EndlessTreasureLiveEvent>(list), model, clock, store);
        return *chain_;
    }
    live::EndlessTreasureSystemController& rules() {
        if (!rules_) {
            // Makes chain_ first; without this the copy taken below could be null. The system
            // controller then works on the very chain that the test looks at.
            chain();
            live::EndlessTreasureServices services;
            services.dataController = chain_;
            services.model = model;
            services.clock = clock;
            services.store = store;
            services.coreDataModel = core;
            // A second reader over the same list, apart from the one the chain holds.
            services.liveEvent = std::make_shared<live::EndlessTreasureLiveEvent>(list);
            services.openingLevel = [] { return OpeningLevel; };
            rules_ = std::make_shared<live::EndlessTreasureSystemController>(std::move(services));
        }
        return *rules_;
    }
    std::shared_ptr<live::EndlessTreasureSystemController> sharedRules() {
        rules();
        return rules_;
    }
    // A new run of the game over the same saved state.
    void Restart() {
        // Only the controllers go; list, save, clock and store stay. A reference taken from
        // chain() or rules() before this must not be used after it, unless a shared pointer from
        // sharedRules() still holds the object.
        rules_.reset();
        chain_.reset();
    }
    // Sets the entry and both dates together but tells no controller, so it belongs before the
    // first use of chain().
    void Dated(const std::string& text, platform::DateTime from, platform::DateTime to) {
        list->dated = std::make_shared<live::LiveEventData>(live::LiveEventDataKeyToAddressDictionary(), text);
        list->start = from;
        list->finish = to;
    }
    int64_t Coins() const {
        const auto item = (*player->consumableData())["VirtualCurrency"];
        // A missing item gives -1, which can't be mistaken for a balance of 0.
        return item ? item->amount() : -1;
    }

    std::shared_ptr<TreasureList> list = std::make_shared<TreasureList>();
    std::shared_ptr<live::EndlessTreasureDataModel> model = std::make_shared<live::EndlessTreasureDataModel>();
    std::shared_ptr<SettableUtcClock> clock;
    std::shared_ptr<BattlePassTestStore> store = std::make_shared<BattlePassTestStore>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<ombrix::data::PlayerData> player =
        PlayerWithItems({{"VirtualCurrency", 100}, {"GPBooster1", 0}, {"GPBooster2", 0}});
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();

private:
    std::shared_ptr<live::EndlessTreasureDataController> chain_;
    std::shared_ptr<live::EndlessTreasureSystemController> rules_;
};

}  // namespace velmora_test::treasure
