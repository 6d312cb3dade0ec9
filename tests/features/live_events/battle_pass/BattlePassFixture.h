#pragma once
// A battle pass as the tests drive it: a record of 31 steps (ten keys each unless the test says
// otherwise, ten coins free and one booster paid per step, a bank of 5000 coins, the product
// "com.velmora.battle_pass"), a fresh progress model, a player whose inventory holds the items,
// its interface copy, the tutorial "BattlePass" seen, a settable clock in March 2026 and a
// store stand-in that raises purchases as the store would.
#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "store/IAPStore.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {

class BattlePassTestTutorials final : public ombrix::gameplay::integration::TutorialDataModel {
public:
    bool HasShownGivenTutorial(const std::string& name) const override { return shown.count(name) != 0; }
    void ShownTutorialsAdd(const std::string& name) override { shown.insert(name); }
    std::set<std::string> shown{"BattlePass"};
};

class BattlePassTestStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return initialized; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return "4.99 USD"; }
    bool GetProductDefaultPrice(const std::string&, float& price) const override {
        price = catalogued ? 4.99f : 0.0f;
        return catalogued;
    }
    void OnPurchaseClicked(const ProductPtr& product) override { clicked.push_back(product->ProductID); }
    void OnPurchaseClicked(const std::string& id, PackagePtr) override { clicked.push_back(id); }
    bool DeliveryGranted() const override { return true; }

    void Succeed(const std::string& id) {
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = id;
        OnPurchaseSucceededAction.raise(product, 4.99, "USD");
    }
    void Fail(const std::string& id) {
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = id;
        OnPurchaseFailedAction.raise(product, "UserCancelled", "");
    }

    std::vector<std::string> clicked;
    bool initialized = true;
    // Whether the catalogue has a default price for the products.
    bool catalogued = true;
};

inline constexpr const char* BattlePassTestProduct = "com.velmora.battle_pass";

inline std::shared_ptr<ombrix::features::liveevents::BattlePassData> BattlePassTestRecord(int32_t keyCount = 10,
                                                                                          int32_t bonusBank = 5000) {
    auto record = std::make_shared<ombrix::features::liveevents::BattlePassData>();
    for (int step = 0; step < 31; ++step) {
        ombrix::features::liveevents::BattlePassStep entry;
        entry.FreeReward = SharedInventory({{"VirtualCurrency", 10}});
        entry.PaidReward = SharedInventory({{"GPBooster1", 1}});
        entry.KeyCount = keyCount;
        record->Steps.push_back(entry);
    }
    record->BonusBank = bonusBank;
    record->BattlePassProductID.ProductIdAndroid = BattlePassTestProduct;
    return record;
}

struct BattlePassRig {
    explicit BattlePassRig(
        std::shared_ptr<ombrix::features::liveevents::BattlePassData> record = BattlePassTestRecord(),
        std::vector<int32_t> reminders = {})
        : record(std::move(record)) {
        config->ReminderPopupCheckPoints = std::move(reminders);
        config->ChestSprites = {"Chest_Small", "Chest_Big"};
    }

    // Made at the first use, so a test may set the saved state first, as a new run finds it.
    ombrix::features::liveevents::BattlePassController& controller() {
        if (!controller_) {
            ombrix::features::liveevents::BattlePassServices services;
            services.playerData = player;
            services.uiPlayerData = uiPlayer;
            services.playerDataSynchronizer = std::make_shared<ombrix::data::PlayerDataSynchronizer>();
            services.record = record;
            services.battlePassConfig = config;
            services.clock = clock;
            services.iapController = store;
            services.battlePassDataModel = model;
            services.tutorialDataModel = tutorials;
            controller_ = std::make_unique<ombrix::features::liveevents::BattlePassController>(std::move(services));
        }
        return *controller_;
    }
    // The next run: a new controller over the same saved state.
    void Restart() { controller_.reset(); }

    int64_t Amount(const ombrix::data::ConsumableData& of, const std::string& name) const {
        const auto item = of[name];
        return item ? item->amount() : -1;
    }
    int64_t Amount(const ombrix::data::PlayerData& of, const std::string& name) const {
        return Amount(*of.consumableData(), name);
    }

    std::shared_ptr<ombrix::features::liveevents::BattlePassData> record;
    std::shared_ptr<ombrix::features::liveevents::BattlePassConfig> config =
        std::make_shared<ombrix::features::liveevents::BattlePassConfig>();
    std::shared_ptr<ombrix::data::PlayerData> player =
        PlayerWithItems({{"VirtualCurrency", 0}, {"GPBooster1", 0}, {"UnlimitedEnergy", 0}});
    std::shared_ptr<ombrix::data::PlayerData> uiPlayer =
        PlayerWithItems({{"VirtualCurrency", 0}, {"GPBooster1", 0}, {"UnlimitedEnergy", 0}});
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 3, 10, 12, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<BattlePassTestStore> store = std::make_shared<BattlePassTestStore>();
    std::shared_ptr<ombrix::features::liveevents::BattlePassDataModel> model =
        std::make_shared<ombrix::features::liveevents::BattlePassDataModel>();
    std::shared_ptr<BattlePassTestTutorials> tutorials = std::make_shared<BattlePassTestTutorials>();

private:
    std::unique_ptr<ombrix::features::liveevents::BattlePassController> controller_;
};

}  // namespace velmora_test
