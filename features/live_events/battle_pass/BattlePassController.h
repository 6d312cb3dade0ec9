#pragma once
// The battle pass's rules, one instance for the whole run. A pass runs from its start until 08:00
// UTC on day 1 of the next calendar month. Won levels add keys to the temporary key count; each
// of the record's steps needs its KeyCount keys on top of the steps before it, and holds a free
// reward and a paid one (the paid one for a player who bought the pass this month). Beyond the
// last step, ten keys make a bank step of BonusBank / 50 coins; the owner takes the whole bank
// once it is full. The key count trails the temporary one until the pass's screen has shown the
// new keys.
//
// 1. Passive mode: a pass that never started, whose end popup was chosen, or whose time is up
//    when the controller is made (or when it finishes) counts as not running for this run; only
//    StartBattlePass ends it.
// 2. The map step's popup (GetSequencePopup) waits for the tutorial "BattlePass": the bank, a
//    reminder to buy, the end screens, or the start of a new pass, at most one, chosen on the
//    state as it was before the choice's own changes.
// 3. Grants go through one transaction on the persistent inventory each. A reward already
//    claimed, a step the record lacks, and a bank that is not the owner's, not full or already
//    paid are refused with one log line, so a restore or a second purchase never pays twice.
// 4. A purchase or restore of the pass's product owns the pass and pays the paid reward of the
//    first step; other products leave the pass alone.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassData.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/base/Event.h"
#include "store/IAPStore.h"

namespace ombrix::features::liveevents {

// The popups and screens the pass opens by name.
struct BattlePassPopupNames {
    static constexpr const char* Screen = "Screen_BattlePass";
    static constexpr const char* BonusBank = "Screen_BattlePass_BonusBank";
    static constexpr const char* UnclaimedRewards = "Screen_BattlePass_UnclaimedRewards";
    static constexpr const char* Purchase = "Screen_BattlePass_Purchase";
    static constexpr const char* Start = "Popup_BattlePass_Start";
    static constexpr const char* Reminder = "Popup_BattlePass_Reminder";
    static constexpr const char* Finished = "Popup_BattlePass_Finished";
    static constexpr const char* FinishedReminder = "Popup_BattlePass_Finished_Reminder";
    static constexpr const char* InfoPopup = "Screen_BattlePass_Info";
    static constexpr const char* PurchasePopup = "Popup_BattlePass_Purchase";
    static constexpr const char* PurchaseForPlayOnPopup = "Popup_BattlePass_PurchaseForPlayOn";
};

class BattlePassController;

// The analytics context of the pass's popups: one sequence at a time, opened with its source
// ("bp_map", "bp_start", "bp_tutorial" ...). Open, click and purchase raise the controller's
// popup events with [("type", "inapp"), ("item_id", the pass's product), ("popup_source",
// source), ("FeatureType", "default")] and [("step", the temporary step)]; the purchase closes
// the sequence. Without a sequence they send nothing.
class BattlePassPopupEventProvider {
public:
    explicit BattlePassPopupEventProvider(BattlePassController& battlePassController)
        : _battlePassController(battlePassController) {}

    void StartSequence(const std::string& source);
    void ReleaseSequence();
    void SendOpenEvent();
    void SendClickEvent();
    void SendPurchaseEvent();
    // Empty without a sequence.
    std::string GetSource() const;
    size_t SequenceCount() const { return _sequenceStack.size(); }

private:
    struct AnalyticSequence {
        std::string Source;
    };
    signals::EventListsDataPtr Lists(const AnalyticSequence& sequence) const;

    std::vector<AnalyticSequence> _sequenceStack;
    BattlePassController& _battlePassController;
};

struct BattlePassServices {
    std::shared_ptr<data::PlayerData> playerData;
    // The interface's copy ("UIPlayerData").
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<const data::PlayerDataSynchronizer> playerDataSynchronizer;
    // The record's loader; without one, `record` is the record in use.
    std::shared_ptr<BattlePassInitializer> battlePassInitializer;
    std::shared_ptr<const liveevents::BattlePassData> record;
    std::shared_ptr<const BattlePassConfig> battlePassConfig;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> clock;
    // Optional: a run without a store sells no pass.
    std::shared_ptr<store::IAPStore> iapController;
    std::shared_ptr<BattlePassDataModel> battlePassDataModel;
    std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel;
};

class BattlePassController final : public gameplay::loop::BattlePassController, public playon::IPlayOnBattlePass {
public:
    static constexpr int32_t BattlePassStepCount = 31;
    // Keys of one bank step; bank coins are paid out in fifty steps.
    static constexpr int32_t BankStepKeys = 10;
    static constexpr int32_t BankStepDivisor = 50;
    // The paid reward of the bank, as the analytics count it after the 31 steps.
    static constexpr int32_t BankRewardStep = 32;
    static constexpr const char* RewardSource = "battle_pass";
    static constexpr const char* TutorialName = "BattlePass";
    static constexpr const char* MapSource = "bp_map";

    explicit BattlePassController(BattlePassServices services);
    ~BattlePassController() override { Dispose(); }
    BattlePassController(const BattlePassController&) = delete;
    BattlePassController& operator=(const BattlePassController&) = delete;
    void Dispose();

    bool IsBattlePassActive() const override;
    bool IsBattlePassFinished() const;
    bool IsBattlePassCompleted() const override;
    bool IsBattlePassStepsCompleted() const;
    bool IsActiveWithStepsLeft() const override { return IsBattlePassActive() && !IsBattlePassStepsCompleted(); }
    int64_t RemainingTime() const;

    int32_t GetCurrentStep() const { return GetCurrentStep(_model->KeyCount()); }
    int32_t GetCurrentStepTemp() const { return GetCurrentStep(_model->TempKeyCount()); }
    int32_t GetCurrentStep(int32_t keyCount) const;
    int32_t GetStepProgress(int32_t step, int32_t keyCount) const;
    int32_t GetCurrentStepProgress() const { return GetStepProgress(GetCurrentStep(), _model->KeyCount()); }
    int32_t GetCurrentTempStepProgress() const { return GetStepProgress(GetCurrentStepTemp(), _model->TempKeyCount()); }
    int32_t GetPlayerStepProgress() const { return GetCurrentStepTemp() - GetCurrentStep(); }
    // Null for an index the record lacks (the step after the last among them).
    const BattlePassStep* GetStepData(int32_t index) const;
    const BattlePassStep* GetCurrentStepData() const { return GetStepData(GetCurrentStep()); }
    // (completed bank steps, keys into the current bank step).
    std::pair<int32_t, int32_t> GetBankProgress(int32_t keyCount) const;
    std::pair<int32_t, int32_t> GetCurrentBankProgress() const { return GetBankProgress(_model->KeyCount()); }
    std::pair<int32_t, int32_t> GetCurrentTempBankProgress() const { return GetBankProgress(_model->TempKeyCount()); }
    int32_t GetPlayerBankStepProgress() const;
    // The map button's bar: (current, target).
    std::pair<int32_t, int32_t> GetProgressBarValues(int32_t keyCount) const;
    int32_t GetBonusBankTarget() const { return Data().BonusBank; }
    int32_t GetBankStepRewardCoinCount() const { return Data().BonusBank / BankStepDivisor; }
    int32_t GetBonusBankKeyCount() const;
    int32_t MaxKeyCount() const { return _maxKeyCount; }
    // An empty reward (logged) for a step the record lacks.
    std::shared_ptr<const data::ConsumableData> GetStepReward(int32_t step, bool paidReward) const;
    std::shared_ptr<const data::ConsumableData> GetBonusBankReward() const;
    bool GiveReward(int32_t step, bool paidReward, bool updateUI);
    bool GiveBonusBankReward();
    int32_t UnclaimedRewardCount() const;
    std::shared_ptr<data::ConsumableData> GetUnclaimedRewards() const;
    bool GiveUnclaimedRewards();
    void SynchronizeKeyCount();

    void StartBattlePass() override;
    std::optional<std::string> GetSequencePopup();
    std::string GetMapButtonPopup();

    void StartEventSequence(const std::string& source) override { _battlePassPopupEventProvider.StartSequence(source); }
    void SendOpenEvent() override { _battlePassPopupEventProvider.SendOpenEvent(); }
    void SendClickEvent() { _battlePassPopupEventProvider.SendClickEvent(); }
    void SendPurchaseEvent() { _battlePassPopupEventProvider.SendPurchaseEvent(); }
    std::string PopupSource() const { return _battlePassPopupEventProvider.GetSource(); }

    // The store's reports.
    void PurchaseSuccessActions(const store::IAPStore::ProductPtr& product, double localizedPrice,
                                const std::string& currencyCode);
    void RestoreSuccessActions(const store::IAPStore::PackagePtr& package, const std::string& productId,
                               bool automatic);

    int32_t StepCount() const { return BattlePassStepCount; }
    const std::vector<std::pair<int32_t, std::string>>& ChestSpritesDict() const { return _chestSpritesDict; }
    bool BattlePassPurchasedSession() const { return _battlePassPurchasedSession; }
    void SetBattlePassPurchasedSession(bool value) { _battlePassPurchasedSession = value; }
    const liveevents::BattlePassData& BattlePassData() const { return Data(); }
    // The pass's product id for the running store.
    std::string ProductId() const { return Data().BattlePassProductID.GetProductID(); }
    const std::shared_ptr<BattlePassDataModel>& Model() const { return _model; }
    BattlePassPopupEventProvider& PopupEventProviderOfPass() { return _battlePassPopupEventProvider; }

    // After a start.
    platform::Event<> OnBattlePassStart;

private:
    const liveevents::BattlePassData& Data() const { return *_battlePassData; }
    int32_t StepKeySum(int32_t stepsBefore) const;
    bool IsClaimed(int32_t step, bool paidReward) const;
    int32_t ReachedClaimableSteps() const;
    bool IsBankDue() const;
    void AdoptInitializedRecord();
    void CheckEventIsFinishedOrMustBePassive();
    void CalculateChestRowIndexes();
    void FinishedActions();
    void OwnPurchasedPass(const std::string& productId, const char* operation, const char* success);

    std::shared_ptr<const liveevents::BattlePassData> _battlePassData;
    std::shared_ptr<BattlePassDataModel> _model;
    BattlePassServices _services;
    bool _passiveMode = false;
    bool _battlePassPurchasedSession = false;
    std::vector<std::pair<int32_t, std::string>> _chestSpritesDict;
    int32_t _maxKeyCount = 0;
    BattlePassPopupEventProvider _battlePassPopupEventProvider;
    platform::ConnectionList connections_;
    platform::Connection initialized_;
};

}  // namespace ombrix::features::liveevents
