#pragma once
// The battle pass's and the piggy bank's bridges:
//   BattlePassLifeSystemMiddleMan  a bought pass raises the lives' limit to 8 (on screen too), its
//                                  end sets it back to 5; lives added become an earned-currency
//                                  signal with their source and change set;
//   BattlePassEventHandler         the pass's rewards and popups become the analytics signals
//                                  (earned currency, popup open, popup click, purchase);
//   PiggyBankMiddleMan             the same for the bank's rewards and popups, and each step of its
//                                  progress becomes the analytics event "PiggyBank".
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/LiveEventSaveModels.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/LifePort.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents {

class BattlePassLifeSystemMiddleMan final : public platform::IDisposable {
public:
    static constexpr int32_t BattlePassMaxLife = 8;
    static constexpr int32_t DefaultMaxLife = 5;

    BattlePassLifeSystemMiddleMan(std::shared_ptr<ombrix::gameplay::loop::BattlePassController> battlePassController,
                                  std::shared_ptr<platform::SignalBus> signalBus,
                                  std::shared_ptr<ombrix::gameplay::integration::LifeController> lifeController);
    void Dispose() override;

private:
    std::shared_ptr<ombrix::gameplay::loop::BattlePassController> _battlePassController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ombrix::gameplay::integration::LifeController> _lifeController;
    platform::ConnectionList heard_;
};

class BattlePassEventHandler final : public platform::IDisposable {
public:
    BattlePassEventHandler(std::shared_ptr<ombrix::gameplay::loop::BattlePassController> battlePassController,
                           std::shared_ptr<platform::SignalBus> signalBus);
    void Dispose() override;

private:
    std::shared_ptr<ombrix::gameplay::loop::BattlePassController> _battlePassController;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::ConnectionList heard_;
};

class PiggyBankMiddleMan final : public platform::IDisposable {
public:
    static constexpr const char* PiggyBankEvent = "PiggyBank";

    // Turns what the bank raises into analytics: the "PiggyBank" event and the signals.
    class PiggyBankAnalyticsEventHandler {
    public:
        PiggyBankAnalyticsEventHandler(
            std::shared_ptr<const ombrix::features::liveevents::PiggyBankDataModel> piggyBankDataModel,
            std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
            std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> analytics,
            std::shared_ptr<platform::SignalBus> signalBus,
            std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock);
        void SendPiggyBankEvent(const std::string& status) const;
        void GiveReward(const std::string& source, const ombrix::data::ConsumableData& consumables,
                        const ombrix::signals::EventListsDataPtr& lists) const;
        void PopupOpen(const ombrix::signals::EventListsDataPtr& lists) const;
        void PopupClick(const ombrix::signals::EventListsDataPtr& lists) const;
        void Purchase(const ombrix::signals::EventListsDataPtr& lists) const;

    private:
        std::shared_ptr<const ombrix::features::liveevents::PiggyBankDataModel> _piggyBankDataModel;
        std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
        std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> _analytics;
        std::shared_ptr<platform::SignalBus> _signalBus;
        std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock_;
    };

    // `clock` gives the device's local date, whose day of the week the event carries.
    PiggyBankMiddleMan(std::shared_ptr<ombrix::gameplay::loop::PiggyBankController> piggyBankController,
                       std::shared_ptr<const ombrix::features::liveevents::PiggyBankDataModel> piggyBankDataModel,
                       std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                       std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> analytics,
                       std::shared_ptr<platform::SignalBus> signalBus,
                       std::shared_ptr<const ombrix::utilities::common::IDateTimeNowProvider> clock);
    void Dispose() override;

private:
    std::shared_ptr<ombrix::gameplay::loop::PiggyBankController> _piggyBankController;
    PiggyBankAnalyticsEventHandler handler_;
    platform::ConnectionList heard_;
};

}  // namespace ombrix::features::liveevents
