#pragma once
// The map's own steps of its two lists, beside the post-level reward flights:
//   "LoadScreen"          300 ms of game time, then the loading screen fades out (both lists);
//   "DecorationTutorial"  the decoration tutorial, when it is the one due for the level;
//   "UpdateController"    "Popup_Update" while the remote value "IsUpdateAvailable" is above 0;
//   "LoginLogoutSequence" the result popup of the last sign-in, sign-out or account deletion;
//   the rewarded-campaign popup (a session and a post-level variant) and the theme campaign's;
//   "MapTutorial"         the map tutorial of the level (last of the list "Map").
// A popup step completes when the popup it opened closes (any other popup closing is ignored);
// one whose popup cannot be found or is refused by the stack completes at once, with a log
// line, rather than hold the list for the rest of the visit. No step here reacts to a kill or to
// the run's cancellation. Each step runs once per map visit: its completion source is made once.
#include <memory>
#include <string>

#include "foundation/config/IRemoteConfig.h"
#include "foundation/data/CoreDataModel.h"
#include "map/sequence/FeaturesWithFlyerSequenceElement.h"
#include "map/sequence/NewSequenceElement.h"
#include "map/sequence/PopupOpening.h"
#include "map/tutorials/TutorialAbstract.h"
#include "map/tutorials/TutorialControllers.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/task/FrameTasks.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {

// The step of a feature this game does not have yet: it keeps the list's order and log lines,
// has nothing to show and completes at once.
class EmptySequenceElement final : public NewSequenceElement {
public:
    explicit EmptySequenceElement(std::string name) : name_(std::move(name)) {}
    std::string Name() const override { return name_; }
    bool HasAction() override { return false; }
    platform::Task<> StartTaskAsync(platform::CancellationToken) override { return platform::completedTask(); }

private:
    std::string name_;
};

// The same for a feature of the flyer group, which still notes its popup being opened.
class EmptyFlyerSequenceElement final : public FeaturesWithFlyerSequenceElement {
public:
    EmptyFlyerSequenceElement(std::string name, std::string popupName,
                              std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager)
        : FeaturesWithFlyerSequenceElement(std::move(popupManager), nullptr),
          name_(std::move(name)),
          popupName_(std::move(popupName)) {}
    std::string Name() const override { return name_; }
    std::string PopupName() const override { return popupName_; }
    bool HasAction() override { return false; }
    platform::Task<> StartTaskAsync(platform::CancellationToken) override { return platform::completedTask(); }

private:
    std::string name_;
    std::string popupName_;
};

// What the rewarded-ad campaigns answer the map. The store's campaign system answers it; a game
// without campaigns has none available.
class IRewardedCampaignSystem {
public:
    virtual ~IRewardedCampaignSystem() = default;
    virtual bool AnyRewardedCampaignAvailable() const = 0;
    // The persisted flag that the current campaign's popup was shown.
    virtual bool IsCurrentCampaignPopupShown() const = 0;
    virtual void SetIsCurrentCampaignPopupShown(bool shown) = 0;
    // How often the player has closed the campaign popup.
    virtual int RewardedCampaignPopupCloseCount() const = 0;
};

class NoRewardedCampaigns final : public IRewardedCampaignSystem {
public:
    bool AnyRewardedCampaignAvailable() const override { return false; }
    bool IsCurrentCampaignPopupShown() const override { return false; }
    void SetIsCurrentCampaignPopupShown(bool) override {}
    int RewardedCampaignPopupCloseCount() const override { return 0; }
};

// The theme-sale campaign's persisted state as the map reads it.
class ICampaignThemeDataModel {
public:
    virtual ~ICampaignThemeDataModel() = default;
    virtual bool IsActive() const = 0;
    virtual bool CanPopupShow() const = 0;
    virtual bool HasPlayerBought() const = 0;
    virtual void SetCanPopupShow(bool value) = 0;
};

class NoCampaignTheme final : public ICampaignThemeDataModel {
public:
    bool IsActive() const override { return false; }
    bool CanPopupShow() const override { return false; }
    bool HasPlayerBought() const override { return false; }
    void SetCanPopupShow(bool) override {}
};

class MapLoadScreenController final : public NewSequenceElement {
public:
    static constexpr const char* kName = "LoadScreen";
    static constexpr int kDelayMS = 300;

    MapLoadScreenController(std::shared_ptr<platform::SignalBus> signalBus, platform::FrameTasks& tasks)
        : _signalBus(std::move(signalBus)), tasks_(tasks) {}
    std::string Name() const override { return kName; }
    bool HasAction() override { return false; }
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::FrameTasks& tasks_;
    // Gone with the step: a wait that ends after its map has gone touches nothing of that map.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Base of the steps that open one popup and wait for it to close.
class PopupSequenceElement : public NewSequenceElement {
public:
    ~PopupSequenceElement() override { watch_.Stop(); }

protected:
    explicit PopupSequenceElement(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager)
        : _popupManager(std::move(popupManager)) {}
    // Opens the popup with the shared background and runs `onClosed` when that very popup closes
    // (the handler is then removed). False, logged, when it cannot be found or does not open.
    bool OpenAndWatch(const std::string& popupName, std::function<void()> onClosed);
    void StopWatching() { watch_.Stop(); }

    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ombrix::ui::popups::Popup> _sequencePopup;

private:
    PopupCloseWatch watch_;
};

class DecorationTutorialSequenceController final : public NewSequenceElement {
public:
    static constexpr const char* kName = "DecorationTutorial";

    DecorationTutorialSequenceController(std::shared_ptr<tutorials::TutorialAbstract> decorationTutorial,
                                         std::shared_ptr<tutorials::TutorialControllerBase> tutorialController)
        : _decorationTutorial(std::move(decorationTutorial)), _tutorialController(std::move(tutorialController)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    std::shared_ptr<tutorials::TutorialAbstract> _decorationTutorial;
    std::shared_ptr<tutorials::TutorialControllerBase> _tutorialController;
    platform::TaskCompletionSource<> _completionSource;
    platform::Connection finished_;
};

class UpdateControllerSequenceElement final : public PopupSequenceElement {
public:
    static constexpr const char* kName = "UpdateController";
    static constexpr const char* kPopup = "Popup_Update";
    static constexpr const char* kRemoteKey = "IsUpdateAvailable";

    UpdateControllerSequenceElement(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                    std::shared_ptr<const config::IRemoteConfig> remoteConfig)
        : PopupSequenceElement(std::move(popupManager)), _remoteConfig(std::move(remoteConfig)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;
    void Dispose() { StopWatching(); }

private:
    std::shared_ptr<const config::IRemoteConfig> _remoteConfig;
};

class LoginLogoutSequenceControllerNew final : public PopupSequenceElement {
public:
    static constexpr const char* kName = "LoginLogoutSequence";
    static constexpr const char* kLoginPopup = "Popup_SignInSuccessful";
    static constexpr const char* kLogoutPopup = "Popup_SignInDisconnect";
    static constexpr const char* kDeletePopup = "Popup_DeleteAccountSuccess";

    explicit LoginLogoutSequenceControllerNew(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager)
        : PopupSequenceElement(std::move(popupManager)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override { return _onLoginSequence || _onLogoutSequence || _onDeleteSequence; }
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

    // Set by the account bridge before it reloads the boot scene; they outlive the scenes.
    static void SetLoginSequence(bool value) { _onLoginSequence = value; }
    static void SetLogoutSequence(bool value) { _onLogoutSequence = value; }
    static void SetDeleteSequence(bool value) { _onDeleteSequence = value; }
    // A new game starts with none pending.
    static void ClearNotices() { _onLoginSequence = _onLogoutSequence = _onDeleteSequence = false; }

private:
    static inline bool _onLoginSequence = false;
    static inline bool _onLogoutSequence = false;
    static inline bool _onDeleteSequence = false;
};

// The rewarded-ad campaign's popup; after an ad was watched in it, the step waits for the
// campaign's reward to have flown into its counter.
class RewardedCampaignSequenceControllerNew : public PopupSequenceElement {
public:
    static constexpr const char* SequencePopup = "Popup_RewardedCampaign";
    // The post-level variant stops showing after this many closings.
    static constexpr int kMapCloseCap = 11;

    ~RewardedCampaignSequenceControllerNew() override { Unsubscribe(); }
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

protected:
    RewardedCampaignSequenceControllerNew(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                          std::shared_ptr<IRewardedCampaignSystem> campaigns,
                                          std::shared_ptr<platform::SignalBus> signalBus)
        : PopupSequenceElement(std::move(popupManager)),
          _campaigns(std::move(campaigns)),
          _signalBus(std::move(signalBus)) {}
    bool CanOpenPopupOnSessionSequence() const;
    bool CanOpenPopupOnMapSequence() const;

    std::shared_ptr<IRewardedCampaignSystem> _campaigns;

private:
    void CompleteSequence();
    void Unsubscribe();

    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::TaskCompletionSource<> _completionSource;
    bool _isRewardedWatched = false;
    platform::SignalSubscription watched_;
    platform::SignalSubscription flightEnded_;
};

class RewardedCampaignSessionSequenceControllerNew final : public RewardedCampaignSequenceControllerNew {
public:
    static constexpr const char* kName = "RewardedCampaignSessionSequence";
    RewardedCampaignSessionSequenceControllerNew(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                                 std::shared_ptr<IRewardedCampaignSystem> campaigns,
                                                 std::shared_ptr<platform::SignalBus> signalBus)
        : RewardedCampaignSequenceControllerNew(std::move(popupManager), std::move(campaigns), std::move(signalBus)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override { return CanOpenPopupOnSessionSequence(); }
};

class RewardedCampaignMapSequenceControllerNew final : public RewardedCampaignSequenceControllerNew {
public:
    static constexpr const char* kName = "RewardedCampaignMapSequence";
    RewardedCampaignMapSequenceControllerNew(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                             std::shared_ptr<IRewardedCampaignSystem> campaigns,
                                             std::shared_ptr<platform::SignalBus> signalBus)
        : RewardedCampaignSequenceControllerNew(std::move(popupManager), std::move(campaigns), std::move(signalBus)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override { return CanOpenPopupOnMapSequence(); }
};

class CampaignThemeSequenceControllerNew final : public PopupSequenceElement {
public:
    static constexpr const char* kName = "CampaignTheme";

    CampaignThemeSequenceControllerNew(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                       std::shared_ptr<ICampaignThemeDataModel> campaignThemeDataModel,
                                       std::shared_ptr<const data::CoreDataModel> coreDataModel)
        : PopupSequenceElement(std::move(popupManager)),
          _campaignThemeDataModel(std::move(campaignThemeDataModel)),
          _coreDataModel(std::move(coreDataModel)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

    std::string SequencePopup = "Popup_CampaignTheme";
    int OpeningLevel = 12;

private:
    std::shared_ptr<ICampaignThemeDataModel> _campaignThemeDataModel;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    platform::TaskCompletionSource<> _completionSource;
};

class MapTutorialSequenceController final : public NewSequenceElement {
public:
    static constexpr const char* kName = "MapTutorial";

    explicit MapTutorialSequenceController(std::shared_ptr<tutorials::TutorialControllerBase> tutorialControllerBase)
        : _tutorialControllerBase(std::move(tutorialControllerBase)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    std::shared_ptr<tutorials::TutorialControllerBase> _tutorialControllerBase;
    platform::TaskCompletionSource<> _completionSource;
    platform::Connection finished_;
};

}  // namespace ombrix::map::sequence
