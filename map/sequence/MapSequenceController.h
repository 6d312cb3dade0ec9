#pragma once
// The map's run of steps when the map scene has loaded: after the boot scene ("Main", or no
// scene before) the list "Session", after a level the list "Map". Before the run the steps are
// asked in order whether they have something to show, up to the first that has; if one has, the
// map's buttons and the menu's swipes are locked for the run (a MapButtonActivate signal frees
// them early). Otherwise the run leaves them free, the player starting a level cancels it, and a
// decoration inspection kills the running step once the run has frozen. However the run ends -
// completed, cancelled or failed - the buttons are freed, OnMapSequenceComplete is raised and
// the run's subscriptions are removed.
//
// MapSequenceFreezeMiddleMan freezes a run with nothing mandatory while the player is busy
// elsewhere and lets it go on afterwards:
//   a popup opens           -> frozen until all popups are closed, 100 ms of real time, no flight
//                              in the air, then 350 ms of game time;
//   the menu leaves page 1  -> frozen until it is back on page 1, no flight, then 350 ms;
//   a decoration inspection -> frozen (the step is killed) until it ends, then 350 ms.
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "economy/store/StoreRoute.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/sequence/FeaturesWithFlyerSequenceController.h"
#include "map/sequence/GameWinRewardSteps.h"
#include "map/sequence/MapSessionSteps.h"
#include "map/sequence/SequenceControllerBase.h"
#include "map/sequence/SequenceManager.h"
#include "platform/base/Event.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/FrameTasks.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::sequence {

class MapSequenceController;

// The mark on a map button that the run locks.
class MapButtonEffectedBySequence final : public platform::Cloneable<MapButtonEffectedBySequence> {
public:
    void Construct(MapSequenceController& mapSequenceController);
    platform::Button* Button();

private:
    MapSequenceController* mapSequenceController = nullptr;
    platform::Ref<platform::Button> _button;
};

class MapSequenceController final : public SequenceControllerBase {
public:
    static constexpr const char* kSessionScene = "Main";
    static constexpr const char* kSessionList = "Session";
    static constexpr const char* kMapList = "Map";

    // The steps of both lists; a step of a feature that does not exist is an empty one of its name.
    struct Steps {
        std::shared_ptr<NewSequenceElement> gameWinRewarMetaCurrencyController;
        std::shared_ptr<NewSequenceElement> gameWinRewardVirtualCurrencySequenceController;
        std::shared_ptr<NewSequenceElement> levelReachRewardSequenceController;
        std::shared_ptr<NewSequenceElement> dailyEventSequenceStarter;
        std::shared_ptr<NewSequenceElement> rewardedCampaignMapSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> rewardedCampaignSessionSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> endlessTreasureMapSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> endlessTreasureSessionSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> mapTutorialSequenceController;
        std::shared_ptr<NewSequenceElement> decorationTutorialSequenceController;
        std::shared_ptr<NewSequenceElement> flyerSequenceController;
        std::shared_ptr<NewSequenceElement> dailyRewardSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> campaignThemeSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> updateControllerSequenceElement;
        std::shared_ptr<NewSequenceElement> loginLogoutSequenceController;
        std::shared_ptr<NewSequenceElement> mapLoadScreenController;
        std::shared_ptr<NewSequenceElement> crossPromoSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> offersAvailabilityControlSequenceNew;
        std::shared_ptr<NewSequenceElement> offersSequenceControllerNew;
        std::shared_ptr<NewSequenceElement> c7L1DMapSequence;
        std::shared_ptr<NewSequenceElement> welcomePackSequenceController;
    };

    MapSequenceController(std::shared_ptr<SequenceManager> sequenceManager,
                          std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader, const Steps& steps,
                          std::shared_ptr<economy::store::ISliderMenuController> sliderMenuController);
    ~MapSequenceController() override { Dispose(); }
    MapSequenceController(const MapSequenceController&) = delete;
    MapSequenceController& operator=(const MapSequenceController&) = delete;

    void OnSceneLoaded(const ombrix::systems::SceneLoadEventArgs& args);
    void StartSequence(const std::string& name, std::shared_ptr<SequenceElements> sequenceElements) override;
    void CancelSequence() override;
    void ActivateMapButtons() { SetButtonState(true); }
    void SetButtonState(bool buttonState);
    bool AnyMandatoryFeatureOpen(const SequenceElements& sequenceElements);
    void AddElementToMapButtons(MapButtonEffectedBySequence& button);
    void OnDecorationInspectStarted();
    void Dispose();

    const std::shared_ptr<platform::CancellationTokenSource>& cancellationTokenSource() const override {
        return cancellationTokenSource_;
    }
    void SetCancellationTokenSource(std::shared_ptr<platform::CancellationTokenSource> source) override {
        cancellationTokenSource_ = std::move(source);
    }
    const std::shared_ptr<SequenceElements>& SequenceElementsList() const override { return sequenceElementsList_; }
    void SetSequenceElementsList(std::shared_ptr<SequenceElements> elements) override {
        sequenceElementsList_ = std::move(elements);
    }
    const std::shared_ptr<SequenceElements>& SessionSequenceElementsList() const {
        return sessionSequenceElementsList_;
    }
    bool IsRunning() const { return running_; }

    platform::Event<bool> OnMapSequenceStart;
    platform::Event<> OnMapSequenceComplete;

private:
    platform::Task<> Run(std::string name, std::shared_ptr<SequenceElements> sequenceElements);
    void EndRun();
    platform::Task<> KillWhenFrozen();

    std::vector<platform::Ref<MapButtonEffectedBySequence>> mapButtons;
    std::shared_ptr<SequenceManager> _sequenceManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ombrix::systems::SceneLoader> _sceneLoader;
    std::shared_ptr<economy::store::ISliderMenuController> _sliderMenuController;
    std::shared_ptr<platform::CancellationTokenSource> cancellationTokenSource_;
    std::shared_ptr<SequenceElements> sequenceElementsList_;
    std::shared_ptr<SequenceElements> sessionSequenceElementsList_;
    platform::Connection sceneLoaded_;
    platform::SignalSubscription cancelOnStartGame_;
    platform::SignalSubscription killOnInspect_;
    platform::SignalSubscription activateButtons_;
    bool running_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

class MapSequenceFreezeMiddleMan final {
public:
    static constexpr int kAllPopupsClosedWaitMS = 100;
    static constexpr int kContinueDelayMS = 350;
    static constexpr int kMainPage = 1;

    // Without a map sequence controller (a scene other than the map) it does nothing at all.
    MapSequenceFreezeMiddleMan(std::shared_ptr<SequenceManager> sequenceManager,
                               std::shared_ptr<platform::SignalBus> signalBus,
                               std::shared_ptr<MapSequenceController> mapSequenceOrganizer,
                               std::shared_ptr<economy::flights::InOutControllerReferences> inOutControllerReferences,
                               std::shared_ptr<economy::store::ISliderMenuController> sliderMenuController,
                               std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                               platform::FrameTasks& tasks);
    ~MapSequenceFreezeMiddleMan() { Dispose(); }
    MapSequenceFreezeMiddleMan(const MapSequenceFreezeMiddleMan&) = delete;
    MapSequenceFreezeMiddleMan& operator=(const MapSequenceFreezeMiddleMan&) = delete;

    void MapSequenceStarted(bool mandatoryFeatureOpen);
    void DecorationInspectStarted();
    void DecorationInspectCompleted();
    void OnScreenSlided(int previousTab, int currentTab);
    void OnPopupOpened();
    void OnAllPopupsClosed();
    void CheckInOutAndContinue();
    void FreezeSequence();
    void Dispose();

private:
    platform::Task<> AllPopupsClosedAsync();
    platform::Task<> WaitInOutCompleteBeforeContinueSequence();
    platform::Task<> ContinueSequence();

    std::shared_ptr<SequenceManager> _sequenceManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<MapSequenceController> _mapSequenceOrganizer;
    std::shared_ptr<economy::flights::InOutControllerReferences> _inOutControllerReferences;
    std::shared_ptr<economy::store::ISliderMenuController> _sliderMenuController;
    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;
    platform::FrameTasks& tasks_;
    platform::Connection started_;
    platform::Connection completed_;
    platform::Connection slided_;
    platform::Connection popupOpened_;
    platform::Connection allPopupsClosed_;
    platform::SignalSubscription inspectStarted_;
    platform::SignalSubscription inspectCompleted_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::map::sequence
