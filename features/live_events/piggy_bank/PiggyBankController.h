#pragma once
// The piggy bank's rules, one instance for the whole run. A cycle runs from its start to the first
// Monday 08:00 UTC strictly after it. Won levels drop coins into the current step's piggy (the
// temporary progress) up to its last checkpoint; the shown progress trails it until the popup has
// animated the new coins. A full free step is broken for nothing, a paid step by buying its
// product once it holds its first checkpoint; a break pays the coins collected and the next step
// starts. The bank is complete once the week's last step is broken.
//
// 1. Passive mode: a bank never started, whose week is over or whose steps are all broken does
//    not run; only StartPiggyBank ends it. The check runs at the making and at each map step.
// 2. The map step (SequenceActions) waits for the tutorial "PiggyBank"; it opens the popup when a
//    paid step reached its minimum or any step became full since the popup last showed it. A week
//    over (or a bank never started) pays a full free step left unbroken and starts again at step
//    1; that call opens nothing.
// 3. A break goes through one transaction on the persistent inventory; refused, it changes and
//    raises nothing. The pay-out event and "full" report the broken step, "start" the next one.
// 4. A purchase or restore of the current paid step's product breaks it; other products are left
//    alone.
// 5. Step lookups clamp the step number to 1..StepCount (logged when outside the list), so a
//    completed bank, or a step the test panel set to 0, reads an existing step.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/piggy_bank/PiggyBankData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/base/Event.h"
#include "store/IAPStore.h"

namespace ombrix::features::liveevents {

struct PiggyBankPopupNames {
    static constexpr const char* Popup = "Popup_PiggyBank";
    static constexpr const char* GameWin = "Screen_PiggyBank_GameWin";
    static constexpr const char* Info = "Screen_PiggyBank_Info";
    static constexpr const char* NoConnection = "Popup_NoConnection";
};

class PiggyBankController;

// The analytics context of the popup: one sequence at a time, opened with its source
// ("piggy_map", "piggy_sequence_mid", "piggy_sequence_full"). Open and click raise the
// controller's popup events with [("type", "inapp"), ("item_id", the step's product),
// ("popup_source", source)] and [("step", the current step)]; the purchase adds ("FeatureType",
// "default") and closes the sequence. Without a sequence they send nothing.
class PiggyBankPopupEventProvider {
public:
    explicit PiggyBankPopupEventProvider(PiggyBankController& controller) : controller_(controller) {}

    void StartSequence(const std::string& source);
    void SendOpenEvent();
    void SendClickEvent();
    void SendPurchaseEvent();
    // Empty without a sequence.
    std::string GetSource() const;

private:
    void ReleaseSequence();
    signals::EventListsDataPtr Lists(const std::string& source, bool purchase) const;

    std::vector<std::string> _sequenceStack;
    PiggyBankController& controller_;
};

struct PiggyBankServices {
    std::shared_ptr<data::PlayerData> playerData;
    // The record's loader; without one, `record` is the record in use.
    std::shared_ptr<PiggyBankInitializer> piggyBankInitializer;
    std::shared_ptr<const PiggyBankData> record;
    std::shared_ptr<const PiggyBankConfig> piggyBankConfig;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock;
    // Optional: a run without a store sells no paid step.
    std::shared_ptr<store::IAPStore> iapController;
    std::shared_ptr<PiggyBankDataModel> piggyBankDataModel;
    std::shared_ptr<const data::CoreDataModel> coreDataModel;
    std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel;
};

class PiggyBankController final : public gameplay::loop::PiggyBankController {
public:
    static constexpr const char* TutorialName = "PiggyBank";
    static constexpr const char* RewardSource = "piggy_bank";
    static constexpr const char* MapSource = "piggy_map";
    static constexpr const char* SequenceMidSource = "piggy_sequence_mid";
    static constexpr const char* SequenceFullSource = "piggy_sequence_full";
    static constexpr const char* Coins = "VirtualCurrency";

    explicit PiggyBankController(PiggyBankServices services);
    ~PiggyBankController() override { Dispose(); }
    PiggyBankController(const PiggyBankController&) = delete;
    PiggyBankController& operator=(const PiggyBankController&) = delete;
    void Dispose();

    int32_t StepCount() const { return _piggyBankData->StepCount; }
    const std::shared_ptr<PiggyBankDataModel>& Model() const { return _model; }
    const PiggyBankData& GetPiggyBankData() const { return *_piggyBankData; }
    PiggyBankPopupEventProvider& GetPiggyBankPopupEventProvider() { return _piggyBankPopupEventProvider; }
    bool PiggyBankPurchased() const { return _piggyBankPurchased; }
    void SetPiggyBankPurchased(bool value) { _piggyBankPurchased = value; }

    // Seconds to the end of the cycle, never below 0.
    int64_t RemainingTime() const;
    // The end of a cycle started at `start` (Unix seconds): the first Monday 08:00 UTC after it.
    static int64_t GetNextMonday(int64_t start);
    bool IsPiggyBankActive() const override;
    bool IsPiggyBankCompleted() const override;
    bool IsPiggyBankFinished() const;
    bool IsCurrentStepCompleted() const override;
    bool CheckPointPassed() const;
    int32_t CurrentStep() const { return _model->CurrentStep(); }
    const PiggyBankStep& GetCurrentStepData() const { return GetStepData(_model->CurrentStep()); }
    const PiggyBankStep& GetStepData(int32_t step) const;
    // (progress, the current step's checkpoints).
    std::pair<int32_t, std::vector<int32_t>> GetStepProgress() const;
    // (progress, last checkpoint) and (temp progress, last checkpoint).
    std::pair<int32_t, int32_t> GetProgressBarValuesWithLimit() const;
    std::pair<int32_t, int32_t> GetProgressBarTempValuesWithLimit() const;
    // 2 for the steps StepCount and StepCount - 2, else 1 for a paid step, 0 for a free one.
    int32_t GetCurrentPiggyObjectListIndex(int32_t step) const;
    // The break effect of that step's kind; empty without one.
    std::string GetBreakParticle(int32_t step) const;
    // The piggy picture of that step; empty without one.
    std::string GetPiggyVisual(int32_t step) const;
    std::string PopupSource() const { return _piggyBankPopupEventProvider.GetSource(); }

    void StartPiggyBank() override;
    // The popup the map step opens, if any.
    std::optional<std::string> SequenceActions();
    bool MustOpenPopupAndStartEventOnSequence();
    bool GiveReward();
    int32_t GetProgressAsPossible(int32_t count) override;
    void SynchronizeProgress();
    std::string GetMapButtonPopup();
    void MapButtonActions(const std::string& popup);

    void StartEventSequence(const std::string& source) { _piggyBankPopupEventProvider.StartSequence(source); }
    void SendOpenEvent() { _piggyBankPopupEventProvider.SendOpenEvent(); }
    void SendClickEvent() { _piggyBankPopupEventProvider.SendClickEvent(); }
    void SendPurchaseEvent() { _piggyBankPopupEventProvider.SendPurchaseEvent(); }

    void PurchaseSuccessActions(const store::IAPStore::ProductPtr& product, double price, const std::string& currency);
    void RestoreSuccessActions(const store::IAPStore::PackagePtr& package, const std::string& productId,
                               bool autoRestore);

private:
    void CheckEventIsFinishedOrMustBePassive();
    void CheckMinimumEventAnalytic(int32_t added);
    int32_t CurrentLevel() const;

    std::shared_ptr<const PiggyBankData> _piggyBankData;
    std::shared_ptr<PiggyBankDataModel> _model;
    PiggyBankServices _services;
    bool _passiveMode = false;
    bool _piggyBankPurchased = false;
    PiggyBankPopupEventProvider _piggyBankPopupEventProvider;
    platform::ConnectionList connections_;
};

}  // namespace ombrix::features::liveevents
