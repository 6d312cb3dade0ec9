#pragma once
// The testers' panel of a scene. An ordinary player never sees it:
// 1. presses on two hidden buttons are recorded, and once the twelve most recent presses equal
//    the configured sequence the open button ("Show Ombrix Test") is drawn;
// 2. the open button shows the window, locked behind a password (its MD5 digest in Base64 is
//    the setting devtools.PasswordTestHash; the shipped empty digest unlocks nothing);
// 3. the right password unlocks the cheat area and makes the player a test user, a flag of the
//    player's progress that the game server's sign-in, the content path and the clock read.
// A test user's panel starts unlocked in every scene. CloseTests leaves test mode; the panel then
// stays hidden until the next scene builds a new one.
//
// The cheats are methods bound to the panel's controls; each reads at most one input field and
// writes its reply ("Done") back into it. A cheat whose service the scene does not bind logs one
// line naming the service and does nothing.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/time/TestUserTimeOption.h"
#include "platform/base/Event.h"
#include "platform/base/SystemLanguage.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Camera;
class DiContainer;
class InputField;
class SignalBus;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::bundles {
class CustomUrlEvaluator;
class LevelNumberValidator;
}  // namespace ombrix::systems::bundles

namespace ombrix::utilities::common {
class IInitializeAsync;
class INetworkTimeManager;
}  // namespace ombrix::utilities::common

namespace ombrix::gameplay::integration {
class AnalyticsUserProperty;
class LevelDifficultyDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::features::tournaments::endless1d {
class TE1DTestPanel;
}  // namespace ombrix::features::tournaments::endless1d

namespace ombrix::economy::lives {
class LifeController;
}  // namespace ombrix::economy::lives

namespace ombrix::devtools {

class SpriteRendererMaterialFinder;

class TestPopupManager final : public platform::Cloneable<TestPopupManager> {
public:
    static constexpr const char* OpenButtonLabel = "Show Ombrix Test";
    static constexpr int OpenButtonWidth = 200;
    static constexpr int OpenButtonHeight = 100;
    static constexpr const char* WrongPasswordText = " WRONG PASSWORD! \nPlease try again..";
    static constexpr size_t PasswordLength = 32;
    static constexpr const char* TimeOptionIndexKey = "testTimeOptionIndex";
    static constexpr const char* TestAdsStatusKey = "TestAdsStatus";
    static constexpr const char* PasswordHashSetting = "devtools.PasswordTestHash";
    static constexpr const char* SequenceSetting = "devtools.buttonSequence";
    static constexpr size_t SequenceLength = 12;

    // The most recently made panel; null once it is gone.
    static TestPopupManager* Instance();

    // The scene's services; any may be missing, and the cheats that need it then say so.
    void Construct(platform::DiContainer& container);

    // --- access ---
    void PressTestButton(int index);
    // The open button is drawn (and clicking it calls OpenPopup).
    bool IsOpenButtonShown() const;
    void OpenPopup();
    void ClosePopup();
    void ActiveTest();
    bool IsPasswordCorrect() const;
    void CloseTests();
    void CloseTestUser();
    void OpenGivenFeatureActionsArea(size_t area);
    void CloseAllFeatureArea();
    void ToggleNetworkDeviceTime();
    void SetTestAdsStatus();
    // Flips the frame-rate monitor's visibility; nothing before the unlock made one.
    void ToggleFrameRateMonitor();
    // In a level, writes the board's state to the log as an error first, so the console shows it.
    void OpenLogConsole();
    static int TimeOptionIndex();
    static void SetTimeOptionIndex(int index);
    static utilities::common::TestUserTimeOption CurrentTimeOption();

    // --- level play, progress, lives, difficulty ---
    void GameWin();
    void GameLose();
    void NoPossibleMoves();
    void SetRemainingMoves();
    void SetRemainingMovesTo1();
    void SetCoin();
    void SetStar();
    void CompleteXLevels();
    void AddUnlimitedLife();
    void AddSingleLife();
    void SpendSingleLife();
    void ResetUnlimitedLife();
    void SetDifficulty();
    void IncreaseDifficulty();
    void DecreaseDifficulty();
    void ResetDifficulty();
    static std::string DifficultyLevelText(int32_t level);
    // The language of the dropdown's entry (6 and 8 are both Portuguese, past 11 Italian): its
    // texts are loaded and every active localized text of the scene is written again.
    void SetLanguage(int32_t index);
    // SetLanguage with the dropdown's index as the field holds it.
    void SetLanguageFromDropdown();
    static platform::SystemLanguage LanguageOfDropdown(int32_t index);
    platform::SystemLanguage systemLanguage() const { return systemLanguage_; }

    // --- ads, purchases, live features, tournaments (TestPopupFeatureCheats.cpp) ---
    void SetGameTimeSpent();
    void SetShownInterstitialCount();
    void SetRemoveAdsFalse();
    void SetIsBuyerFalse();
    void OpenMorningRewardedCampaign();
    void OpenAfternoonRewardedCampaign();
    void OpenNightRewardedCampaign();
    void OpenMondayAfternoonRewardedCampaign();
    void OpenMondayNightRewardedCampaign();
    void OpenNewWeekRewardedCampaign();
    void OpenRemoveAdsCampaignPopup1();
    void OpenRemoveAdsCampaignPopup2();
    void OpenRemoveAdsCampaignPopup3();
    void OpenRemoveAdsCampaignPopup4();
    void ResetBattlePass();
    void ResetPiggyBank();
    void SetNextEndlessTreasure();
    void CloseCrown();
    void ResetTutorialProgress();
    static constexpr int32_t CrownClosingLevel = 150000;
    void ResetDailyRewardIndex();
    void SetDailyRewardIndex();
    void SetCrownStage();
    void ResetCrownStage();
    void BattlePassSetKeyCount();
    void BattlePassAddKey();
    void PiggyBankSetStep();
    void PiggyBankSetProgress();
    void SetDailyEventStep();
    void SetDailyEventProgress();
    void DailyEventResetData();
    void SetDailyStepToLast();
    void SetEndlessTreasureProgress();
    void SetWinStreakProgress();
    void SetWinStreakLife();
    void ResetWinStreakDataAndUIData();
    void X1Set();
    void X5Set();
    void X10Set();
    void X20Set();
    void X100Set();
    void TE1DProgressBarSetIndex();
    // The one-day tournament's sample board of 36 fixed players, while the tournament runs.
    void OpenTE1DSampleBoard();
    // The one-day tournament's testers' panel, which the streak and progress cheats drive.
    void UseOneDayPanel(features::tournaments::endless1d::TE1DTestPanel& oneDay);
    // The field the offers' own switches read the tier from (the panel's field is copied in).
    void UseOfferTierField(platform::InputField& field);
    void Tournament2DEndlessAddCup();
    void Tournament15LevelUnlimitedLevelUp();
    void ResetC7L1D();
    void SetC7L1DStage();
    void ShopRewardsResetClaimData();
    // A new shop track for today from step 1.
    void ShopRewardsReset();
    // --- offers and banners ---
    // The offer kind's type name ("TraditionalController", ...) becomes the active offer at the
    // tier of offersTierInputField: a whole number (strict), from 1 to 4 since no kind sells
    // another tier. The offers' own testers' switches do the work, and the banner switches too.
    void SetCurrentOffer(const std::string& offerType);
    void SetNormalLowBanner();
    void SetNormalBigBanner();
    void SetHardLevelLowBanner();
    void SetHardLevelBigBanner();
    void SetVeryHardLevelLowBanner();
    void SetVeryHardLevelBigBanner();
    // --- tutorials, vibration (TestPopupRoomCheats.cpp) ---
    // Relabels tutorialsEnabledText only; the tutorials themselves are not switched.
    void DisableTutorials(bool disabled);
    // DisableTutorials with the toggle as its field holds it ("1"/"true" or "0"/"false").
    void DisableTutorialsFromToggle();
    // Each vibration field that holds a decimal number overwrites its value of the first entry of
    // the UI's click pattern, for the rest of the run.
    void SetVibrationValues();
    // --- decoration rooms (TestPopupRoomCheats.cpp) ---
    void CompleteRoom();
    void SetConcept();
    void CompleteQuest();
    void ResetRoom();
    void ResetAllRoomData();
    // --- board, camera, debug clicker (TestPopupBoardCheats.cpp) ---
    void AddBombToBoard();
    void AddDiscoToBoard();
    void AddHorizontalRocketToBoard();
    void AddVerticalRocketToBoard();
    void AddMissileToBoard();
    void AddChipToBoard(int32_t colorId);
    // The pointer's release may lie this far (world units) from a slot's centre to pick it.
    static constexpr float SlotPickDistance = 0.7f;
    // How long the placed piece shows before the panel comes back, in seconds.
    static constexpr float PlacedPieceShowSeconds = 0.5f;
    static constexpr float ZoomedOutSize = 32.0f;
    // Between the main camera's first size and 32; the button's label names the next way.
    void CameraZoomInOut();
    void ToggleRightClicker();
    // How many of the panel's asynchronous cheats (rooms, tournaments) have not ended yet, over
    // every panel: a cheat may outlive the scene that started it.
    static int RunningCheatTasks();
    // Counts one running cheat while it lives.
    struct RunningTask {
        RunningTask();
        ~RunningTask();
        RunningTask(const RunningTask&) = delete;
        RunningTask& operator=(const RunningTask&) = delete;
    };
    // The material finder beside the panel: the first sprite renderer's material named in
    // materialFinderInputField becomes its target, and the scene is searched for it.
    void FindSpriteRenderersWithMaterial();
    void UseMaterialFinder(SpriteRendererMaterialFinder& finder);
    // Whether the placing routine runs (the hint shown, gameplay paused).
    bool IsPlacingPiece() const { return placing_; }
    // The placing routine's end: the panel comes back.
    void FinishPlacing();
    // --- stored data ---
    // Deletes every preference, then each file directly in the data folder and in its server
    // backup folder "Nkmbckp"; the player's model files in PD/ and other folders stay.
    void ClearDeviceData();
    // Deletes the saved session's account on the game server; once the server has deleted it,
    // wipes the device as ClearDeviceData does and asks the game to quit. Any failure (no saved
    // session included) is logged as an error and the device data stays.
    void DeleteNakamaAllData();
    static constexpr int32_t PiggyBankStepCap = 16;
    static constexpr int32_t DailyRewardCycle = 7;

    // The panel's state as the window draws it.
    bool mainPanelShown = false;
    bool popupContainerShown = false;
    bool lockPasswordShown = false;
    bool testPanelShown = false;
    bool timeSpentShown = false;
    bool logConsoleShown = false;
    bool frameRateMonitorShown = false;
    bool frameRateMonitorMade = false;
    bool logConsoleOpen = false;
    std::string passwordInput;
    std::string lockStatusText;
    std::string timeToggleLabel;
    std::string testAdsLabel;
    std::string difficultyLevelText;
    std::vector<std::string> featureAreas{"Level",
                                          "Progress",
                                          "Lives",
                                          "Difficulty",
                                          "Clock and ads",
                                          "Live events",
                                          "Tournaments",
                                          "Challenges and shop",
                                          "Stored data and test mode",
                                          "Board",
                                          "Rooms",
                                          "Offers and banners"};
    size_t visibleFeatureArea = NoArea;
    static constexpr size_t NoArea = static_cast<size_t>(-1);

    // Input fields the cheats read and answer in.
    std::string coinInputField;
    std::string completeLevelInputField;
    std::string lifeInputField;
    std::string levelDifficultyInputField;
    std::string interstitialInputField;
    std::string battlePassInputField;
    std::string crownStageInputField;
    std::string dailyEventInputField;
    std::string piggyBankInputField;
    std::string winStreakStepProgressInputField;
    std::string winStreakLifeInputField;
    std::string dailyRewardInputField;
    std::string endlessTreasureStepProgressInputField;
    std::string c7L1DStageInputField;
    std::string tournament2dEndlessInputField;
    std::string tournament15LevelInputField;
    std::string te1dProgressBarInputField;
    std::string languageDropdown;
    std::string offersTierInputField = "1";
    std::string roomInputField;
    std::string vibrationAmplitude;
    std::string vibrationFreq;
    std::string vibrationDuration;
    std::string disableTutorialsToggle;
    // The slot the next piece goes on, "x,y": the release is taken there instead of waiting for
    // the pointer (the headless game has none). Empty: the tester points at the board.
    std::string boardCellInputField;
    std::string materialFinderInputField;
    std::string tutorialsEnabledText = "ENABLED";
    std::array<float, 3> tutorialsEnabledColour{0.15f, 0.5f, 0.15f};
    // Shown while a piece waits for its slot.
    bool addPowerupTextShown = false;
    bool debugClickerTextShown = false;
    std::string debugClickerLabel = "<color=white>Debug Clicker:<color=#9a9a9a> OFF </color>";
    std::string zoomButtonLabel = "Zoom Out";

    const std::vector<int>& buttonSequenceExpected() const { return _buttonSequenceExpected; }
    bool passwordActive() const { return _passwordActive; }

    // The configured sequence: twelve entries of 1 or 2, or none when the setting is not that.
    static std::vector<int> ReadSequence(const std::string& text);

protected:
    void awake() override;
    void start() override;
    void onEnable() override { CloseAllFeatureArea(); }
    void onDestroy() override;

private:
    void ActiveTestButtons();
    void SetTestUser(bool value);
    void UpdateNetworkTimeTestButton(int index);
    void CheckIfTestAvailable();
    bool InLevelScene() const;
    void ReloadMap();
    void SetInventoryItem(const char* name, int64_t amount, const char* successLine);
    void Missing(const char* service) const;
    void ConstructFeatures(platform::DiContainer& container);
    void SetStreakIndex(int32_t index);
    void OpenRewardedCampaignTest(const char* campaign);
    void OpenRemoveAdsCampaign(int index);
    void StartPlacing(const std::string& key, int32_t colorId);
    void LoadMap();
    template <class Controller>
    void LevelUpTournament(const std::shared_ptr<Controller>& controller, std::string TestPopupManager::*field,
                           int32_t levels);

    std::vector<int> _buttonSequenceActual;
    std::vector<int> _buttonSequenceExpected;
    std::string _passwordTestHash;
    platform::SystemLanguage systemLanguage_ = platform::SystemLanguage::English;
    bool _isShow = false;
    bool _passwordActive = false;

    std::shared_ptr<data::CoreDataModel> coreData_;
    std::shared_ptr<data::PlayerData> playerData_;
    std::shared_ptr<data::PlayerData> uiPlayerData_;
    std::shared_ptr<systems::bundles::CustomUrlEvaluator> urls_;
    std::shared_ptr<systems::bundles::LevelNumberValidator> levels_;
    std::shared_ptr<utilities::common::IInitializeAsync> analyticsStart_;
    std::shared_ptr<gameplay::integration::AnalyticsUserProperty> userProperties_;
    std::shared_ptr<utilities::common::INetworkTimeManager> networkTime_;
    std::shared_ptr<gameplay::integration::LevelDifficultyDataModel> difficulty_;
    std::shared_ptr<economy::lives::LifeController> lives_;
    std::shared_ptr<systems::SceneLoader> sceneLoader_;
    std::shared_ptr<platform::SignalBus> bus_;
    // A copy of the panel (a scene's clone) listens on its own.
    struct OwnConnection {
        platform::Connection connection;
        OwnConnection() = default;
        OwnConnection(const OwnConnection&) {}
        OwnConnection& operator=(const OwnConnection&) { return *this; }
    };
    OwnConnection difficultyChanged_;
    // The placing routine and the debug clicker.
    platform::DiContainer* container_ = nullptr;
    platform::Ref<features::tournaments::endless1d::TE1DTestPanel> oneDayPanel_;
    platform::Ref<platform::InputField> offerTierField_;
    platform::Ref<SpriteRendererMaterialFinder> materialFinder_;
    std::shared_ptr<platform::Camera> camera_;
    bool placing_ = false;
    bool rightClickerOn_ = false;
    float smallestCameraSize_ = -1.0f;

    // The feature services, each where the scene binds it.
    struct FeatureServices;
    std::shared_ptr<FeatureServices> features_;
};

}  // namespace ombrix::devtools
