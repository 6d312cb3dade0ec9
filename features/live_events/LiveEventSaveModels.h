#pragma once
// The saved state of three live events as far as the cloud save needs it: the battle pass, the
// endless treasure and the piggy bank, each with its cloud-save version, the fields its copy
// takes over, a Set that takes them over and raises the change, and the public property names
// the full backup object writes. The events themselves (their rules, screens and rewards) build
// on these records.
//
// Each record is the player's file through its provider ("bps", "etdm", "pgbk"): read at the
// provider's making when the file is there, else the record of a player who never met the event,
// which writes no file until its first change.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "gameplay/loop/ports/WinRewardServices.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents {

class BattlePassDataModel final : public data::IHasOnChangedEvent<BattlePassDataModel>,
                                  public data::IHasVersion,
                                  public gameplay::loop::BattlePassDataModel {
public:
    // One step's claims: Item1 its free reward, Item2 its paid reward. Files of earlier versions
    // wrote the flags as 0 and 1, which read as false and true.
    struct ClaimedStep {
        bool Item1 = false;
        bool Item2 = false;
        bool operator==(const ClaimedStep&) const = default;
    };

    BattlePassDataModel() = default;
    BattlePassDataModel(const BattlePassDataModel& other);
    BattlePassDataModel& operator=(const BattlePassDataModel&) = delete;

    int Version() const { return _version; }
    int version() const override { return _version; }
    // Every setter raises OnChanged, also when the value is unchanged, so the file is saved.
    int64_t PlayerStartingDate() const { return _playerStartingDate; }
    void SetPlayerStartingDate(int64_t value);
    bool IsOwned() const override { return _isOwned; }
    void SetIsOwned(bool value);
    bool IsBpBuyer() const { return _isBpBuyer; }
    void SetIsBpBuyer(bool value);
    bool SeeFinishedPopup() const { return _seeFinishedPopup; }
    void SetSeeFinishedPopup(bool value);
    int32_t KeyCount() const { return _keyCount; }
    void SetKeyCount(int32_t value);
    int32_t TempKeyCount() const override { return _tempKeyCount; }
    void SetTempKeyCount(int32_t value) override;
    const std::vector<ClaimedStep>& ClaimedList() const { return _claimedList; }
    void SetClaimedList(std::vector<ClaimedStep> value);
    // Replaces one step's claims; an index outside the list changes nothing and raises nothing.
    void SetClaimedStep(size_t index, ClaimedStep value);
    bool BonusBankClaimed() const { return _bonusBankClaimed; }
    void SetBonusBankClaimed(bool value);

    // Takes over the start date, the finished-popup, owned, buyer and bonus-bank flags, both key
    // counts, the claimed steps and the version.
    void Set(const BattlePassDataModel& other);
    OnChangeHandler& OnChanged() override { return onChanged_; }
    platform::Json PropertyJson() const;
    static const platform::JsonFields<BattlePassDataModel>& jsonFields();

private:
    template <class Edit>
    void Change(Edit&& edit);

    int64_t _playerStartingDate = 0;
    bool _seeFinishedPopup = false;
    bool _isOwned = false;
    bool _isBpBuyer = false;
    int32_t _keyCount = 0;
    int32_t _tempKeyCount = 0;
    bool _bonusBankClaimed = false;
    std::vector<ClaimedStep> _claimedList;
    int _version = 0;
    OnChangeHandler onChanged_;
};

// A yes-or-no field that older copies of the save wrote as the integer 0 or 1: either form reads,
// the flag is written as true or false.
struct SavedFlag {
    bool value = false;
};

// The endless treasure's player state ("etdm"). Every setter saves through OnChanged, also when
// the value does not change; a new model is written only at its first change.
class EndlessTreasureDataModel final : public data::IHasOnChangedEvent<EndlessTreasureDataModel>,
                                       public data::IHasVersion {
public:
    EndlessTreasureDataModel() = default;
    EndlessTreasureDataModel(const EndlessTreasureDataModel& other);
    EndlessTreasureDataModel& operator=(const EndlessTreasureDataModel&) = delete;

    int Version() const { return _version; }
    int version() const override { return _version; }
    const std::string& CurrentCustomKey() const { return _currentCustomKey; }
    void SetCurrentCustomKey(std::string value);
    const std::string& CurrentDefaultKey() const { return _currentDefaultKey; }
    void SetCurrentDefaultKey(std::string value);
    int32_t CurrentStepProgress() const { return _currentStepProgress; }
    void SetCurrentStepProgress(int32_t value);
    int64_t CurrentCustomFinishUtcUnixSeconds() const { return _currentCustomFinishUtcUnixSeconds; }
    void SetCurrentCustomFinishUtcUnixSeconds(int64_t value);
    int64_t CurrentDefaultFinishUtcUnixSeconds() const { return _currentDefaultFinishUtcUnixSeconds; }
    void SetCurrentDefaultFinishUtcUnixSeconds(int64_t value);
    int64_t CurrentRewardedStepFinishUtcUnixSeconds() const { return _currentRewardedStepFinishUtcUnixSeconds; }
    void SetCurrentRewardedStepFinishUtcUnixSeconds(int64_t value);
    bool CurrentRewardedStepWatched() const { return _currentRewardedStepWatched.value; }
    void SetCurrentRewardedStepWatched(bool value);
    bool IsEndlessTreasureTutorialPopupShown() const { return _isEndlessTreasureTutorialPopupShown; }
    void SetIsEndlessTreasureTutorialPopupShown(bool value);

    // A new treasure: its key, progress 0, the other kind's finish 0, its finish (four saves).
    // Neither touches the other kind's key, the rewarded wait or the first-show flag.
    void SetNewCustomData(const std::string& currentKey, int64_t finishUnixSeconds);
    void SetNewDefaultData(const std::string& currentKey, int64_t finishUnixSeconds);

    std::unique_ptr<EndlessTreasureDataModel> Copy() const { return std::make_unique<EndlessTreasureDataModel>(*this); }
    // Takes over all nine fields, the version included, with one change event.
    void Set(const EndlessTreasureDataModel& other);
    OnChangeHandler& OnChanged() override { return onChanged_; }
    platform::Json PropertyJson() const;
    static const platform::JsonFields<EndlessTreasureDataModel>& jsonFields();

private:
    template <class Edit>
    void Change(Edit&& edit);

    std::string _currentCustomKey;
    std::string _currentDefaultKey;
    int32_t _currentStepProgress = 0;
    int64_t _currentCustomFinishUtcUnixSeconds = 0;
    int64_t _currentDefaultFinishUtcUnixSeconds = 0;
    int64_t _currentRewardedStepFinishUtcUnixSeconds = 0;
    // A new player's first rewarded step may start its wait.
    SavedFlag _currentRewardedStepWatched{true};
    bool _isEndlessTreasureTutorialPopupShown = false;
    int _version = 0;
    OnChangeHandler onChanged_;
};

class PiggyBankDataModel final : public data::IHasOnChangedEvent<PiggyBankDataModel>, public data::IHasVersion {
public:
    PiggyBankDataModel() = default;
    PiggyBankDataModel(const PiggyBankDataModel& other);
    PiggyBankDataModel& operator=(const PiggyBankDataModel&) = delete;

    int Version() const { return _version; }
    int version() const override { return _version; }
    // Every setter saves through OnChanged, whose old model is a copy without the start level.
    int64_t PlayerStartingDate() const { return _playerStartingDate; }
    void SetPlayerStartingDate(int64_t value);
    int32_t CurrentStep() const { return _currentStep; }
    void SetCurrentStep(int32_t value);
    int32_t CurrentStepProgress() const { return _currentStepProgress; }
    void SetCurrentStepProgress(int32_t value);
    int32_t CurrentStepTempProgress() const { return _currentStepTempProgress; }
    void SetCurrentStepTempProgress(int32_t value);
    int32_t StepStartLevel() const { return _stepStartLevel; }
    void SetStepStartLevel(int32_t value);
    // The persisted fields but the step's start level, which the copy holds as 0.
    std::unique_ptr<PiggyBankDataModel> Copy() const;

    // Takes over the start date, the step, its progress and temporary progress and the version;
    // the step's start level keeps the device's value.
    void Set(const PiggyBankDataModel& other);
    OnChangeHandler& OnChanged() override { return onChanged_; }
    platform::Json PropertyJson() const;
    static const platform::JsonFields<PiggyBankDataModel>& jsonFields();

private:
    template <class Edit>
    void Change(Edit&& edit);

    int64_t _playerStartingDate = 0;
    // A new player starts on the first step.
    int32_t _currentStep = 1;
    int32_t _currentStepProgress = 0;
    int32_t _currentStepTempProgress = 0;
    int32_t _stepStartLevel = 0;
    int _version = 0;
    OnChangeHandler onChanged_;
};

// The three records' file stores: the shared load pattern under the handler's own name.
template <class Model>
class LiveEventDataHandler final : public data::DefaultingDataHandler<Model> {
public:
    LiveEventDataHandler(std::string_view fileName, std::string name)
        : data::DefaultingDataHandler<Model>(fileName), name_(std::move(name)) {}

protected:
    std::string handlerName() const override { return name_; }

private:
    std::string name_;
};

template <class Model>
class LiveEventDataProvider : public data::DataProvider<Model> {
protected:
    LiveEventDataProvider(std::string fileName, std::string handlerName)
        : fileName_(std::move(fileName)), handlerName_(std::move(handlerName)) {}
    void PrepareDataHandler() override {
        this->InitData(std::make_shared<LiveEventDataHandler<Model>>(fileName_, handlerName_));
    }

private:
    std::string fileName_;
    std::string handlerName_;
};

class BattlePassDataProvider final : public LiveEventDataProvider<BattlePassDataModel> {
public:
    static constexpr const char* FILE_NAME = "bps";
    explicit BattlePassDataProvider(std::string fileName = FILE_NAME)
        : LiveEventDataProvider(std::move(fileName), "BattlePassDataHandler") {
        PrepareDataHandler();
    }
};

class EndlessTreasureDataProvider final : public LiveEventDataProvider<EndlessTreasureDataModel> {
public:
    static constexpr const char* FILE_NAME = "etdm";
    explicit EndlessTreasureDataProvider(std::string fileName = FILE_NAME)
        : LiveEventDataProvider(std::move(fileName), "EndlessTreasureDataHandler") {
        PrepareDataHandler();
    }
};

class PiggyBankDataProvider final : public LiveEventDataProvider<PiggyBankDataModel> {
public:
    static constexpr const char* FILE_NAME = "pgbk";
    explicit PiggyBankDataProvider(std::string fileName = FILE_NAME)
        : LiveEventDataProvider(std::move(fileName), "PiggyBankDataHandler") {
        PrepareDataHandler();
    }
};

}  // namespace ombrix::features::liveevents

namespace platform {

template <>
struct JsonCodec<ombrix::features::liveevents::BattlePassDataModel::ClaimedStep> {
    static constexpr const char* kind = "an object of the flags \"Item1\" and \"Item2\"";
    static void write(const ombrix::features::liveevents::BattlePassDataModel::ClaimedStep& value, Json& out);
    // A flag reads from true and false, or from 0 and 1; any other value refuses the step.
    static bool read(const Json& in, ombrix::features::liveevents::BattlePassDataModel::ClaimedStep& value);
};

}  // namespace platform

template <>
struct platform::JsonCodec<ombrix::features::liveevents::SavedFlag> {
    static constexpr std::string_view kind = "true, false, 0 or 1";
    static void write(const ombrix::features::liveevents::SavedFlag& flag, Json& out) { out = flag.value; }
    static bool read(const Json& in, ombrix::features::liveevents::SavedFlag& flag) {
        if (in.is_boolean()) {
            flag.value = in.get<bool>();
            return true;
        }
        const auto whole = jsonWholeNumber(in);
        if (!whole || (*whole != 0 && *whole != 1)) return false;
        flag.value = *whole == 1;
        return true;
    }
};
