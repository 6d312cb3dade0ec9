#pragma once
// Two copies of an inventory holding the lives' items and the coins, a fake clock that both the
// game clock and the inventory's own stamps read, and a lives controller over them.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/lives/LifeController.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/DefaultDateTimeNowProvider.h"
#include "platform/base/Clock.h"
#include "platform/di/SignalBus.h"
#include "tests/support/Inventory.h"

namespace velmora_test {

struct LivesState {
    int64_t lives = 5;
    int64_t limit = 5;
    // Seconds before now the refill period began; unset: the full marker.
    int64_t refillStartedAgo = -1;
    // Seconds from now the unlimited lives end (negative: already over).
    int64_t unlimitedEndsIn = -3600;
    int64_t bank = 0;
    int64_t coins = 0;
};

class LivesRig {
public:
    LivesRig() = default;

    std::shared_ptr<ombrix::data::PlayerData> inventory(const LivesState& state) const {
        namespace names = ombrix::data;
        auto model = std::make_shared<ombrix::data::PlayerData>();
        auto& items = model->consumableData()->ConsumableItems;
        auto energy = std::make_shared<ombrix::data::ConsumableItem>(names::ConsumableItemNames::Energy, state.lives,
                                                                     state.limit);
        energy->SetLastConsumeTime(state.refillStartedAgo < 0 ? ombrix::economy::lives::LifeController::FullMarker
                                                              : now() - state.refillStartedAgo);
        items.push_back(energy);
        auto unlimited = std::make_shared<ombrix::data::ConsumableItem>(names::ConsumableItemNames::UnlimitedEnergy,
                                                                        now() + state.unlimitedEndsIn);
        unlimited->SetIsUnlimited(true);
        items.push_back(unlimited);
        AddItems(*model->consumableData(), {{names::ConsumableItemNames::EnergyBank, state.bank},
                                            {names::ConsumableItemNames::VirtualCurrency, state.coins}});
        return model;
    }

    // Both copies from one state; the controller hears the bus when one is given.
    ombrix::economy::lives::LifeController& make(const LivesState& state,
                                                 std::shared_ptr<platform::SignalBus> bus = nullptr) {
        model = inventory(state);
        ui = inventory(state);
        controller = std::make_unique<ombrix::economy::lives::LifeController>(
            std::make_shared<ombrix::economy::lives::LifePlayerDataProvider>(model, ui), gameClock, std::move(bus));
        return *controller;
    }

    // Both copies' lives and refill start, without a change event: a state the controller has
    // not processed yet.
    void setLives(int64_t lives, int64_t refillStartedAgo) {
        for (const auto& data : {model, ui}) {
            auto energy = (*data->consumableData())[ombrix::data::ConsumableItemNames::Energy];
            energy->SetAmount(lives);
            energy->SetLastConsumeTime(now() - refillStartedAgo);
        }
    }

    int64_t now() const { return gameClock->utcNowTimestamp(); }
    static int64_t amount(const ombrix::data::PlayerData& data, const char* name) {
        return (*data.consumableData())[name]->amount();
    }
    int64_t lives() const { return amount(*model, ombrix::data::ConsumableItemNames::Energy); }
    int64_t uiLives() const { return amount(*ui, ombrix::data::ConsumableItemNames::Energy); }
    int64_t refillClock() const {
        return (*model->consumableData())[ombrix::data::ConsumableItemNames::Energy]->lastConsumeTime();
    }
    int64_t uiRefillClock() const {
        return (*ui->consumableData())[ombrix::data::ConsumableItemNames::Energy]->lastConsumeTime();
    }

    platform::FakeClock clock;
    platform::ScopedClock ambient{clock};
    std::shared_ptr<ombrix::utilities::common::DefaultDateTimeNowProvider> gameClock =
        std::make_shared<ombrix::utilities::common::DefaultDateTimeNowProvider>(&clock);
    std::shared_ptr<ombrix::data::PlayerData> model;
    std::shared_ptr<ombrix::data::PlayerData> ui;
    std::unique_ptr<ombrix::economy::lives::LifeController> controller;
};

}  // namespace velmora_test
