/*
 * Binds what the piggy bank needs into the container: the piggies' designer data, the record's
 * loader, the controller and the holder of the coins won. The controller is built by a factory
 * that collects its services from the container, so the bindings it resolves must be there by the
 * time it is made.
 */
#include "features/live_events/piggy_bank/PiggyBankInstallers.h"

#include <memory>
#include <utility>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/di/DiContainer.h"

namespace ombrix::features::liveevents {

// The word struct is needed because the class has a field named PiggyBankConfig, which hides the
// type of that name.
struct PiggyBankConfig PiggyBankConfigInstaller::ShippedConfig() {
    struct PiggyBankConfig config;
    // Three looks repeat along the week: the small pink, the paid golden and the big jewelled.
    for (int step = 1; step <= 16; ++step) {
        // Big is tested before paid, so step 16 is big although it divides by 4. Steps 4, 8 and 12
        // come out paid, 14 and 16 big and the rest free; step 4's picture lies at index 3.
        const bool big = step == 16 || step == 14;
        const bool paid = step % 4 == 0;
        config.PiggyBanks.push_back(big    ? "PiggyBank_Piggy_Big"
                                    : paid ? "PiggyBank_Piggy_Paid"
                                           : "PiggyBank_Piggy_Free");
    }
    // The order is the piggy kind used as index, so it must stay free, paid, big.
    config.PiggyBankParticles = {"PiggyBank_Break_Free", "PiggyBank_Break_Paid", "PiggyBank_Break_Big"};
    return config;
}

void PiggyBankConfigInstaller::InstallBindings(platform::DiContainer& container) {
    // The type with struct, the field without. The container gets its own copy, so later changes
    // to the field do not reach it.
    container.bindInstance(std::make_shared<struct PiggyBankConfig>(PiggyBankConfig));
}

void PiggyBankControllerInstaller::InstallBindings(platform::DiContainer& container) {
    namespace loop = gameplay::loop;
    config::BindConfigRecord<PiggyBankInitializer>(container, PiggyBankInitializer::Row);
    container.bindFactory<PiggyBankController>(
        [](platform::DiContainer& owner) {
            PiggyBankServices services;
            services.playerData = owner.resolve<data::PlayerData>();
            services.piggyBankInitializer = owner.resolve<PiggyBankInitializer>();
            services.piggyBankConfig = owner.resolve<PiggyBankConfig>();
            services.clock = owner.resolve<utilities::common::IDateTimeNowProvider>();
            // Services fetched with tryResolve are optional; those fetched with resolve are
            // required.
            services.iapController = owner.tryResolve<store::IAPStore>();
            services.piggyBankDataModel = owner.resolve<PiggyBankDataModel>();
            services.coreDataModel = owner.tryResolve<data::CoreDataModel>();
            services.tutorialDataModel = owner.tryResolve<map::tutorials::TutorialDataModel>();
            return std::make_shared<PiggyBankController>(std::move(services));
        },
        {.id = {}, .lifetime = platform::BindLifetime::Single, .eager = true});
    // Two different classes share this name: the level flow's port and the controller here. The
    // alias leads both to the one single instance.
    container.bindAlias<loop::PiggyBankController, PiggyBankController>();

    // One holder under both names: the win step fills it by its type, the map reads it by id.
    const auto coinsWon = std::make_shared<loop::GameWinPiggyBankReward>();
    container.bindInstance(coinsWon);
    container.rebindInstance<data::DataCarrier<int32_t>>(coinsWon, signals::DataCarrierIds::GameWinPiggyBankRewardId);
}

}  // namespace ombrix::features::liveevents
