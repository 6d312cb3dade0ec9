/*
 * Drives a tester's cheat panel: a run of button presses reveals the open button, a password
 * checked against a configured digest unlocks the panel, and the cheats then change currencies,
 * level play, lives, language and difficulty. Construct has to run before start, because start
 * reads the resolved services and unlocks the panel at once for a player already marked as test
 * user. A service may be absent from the scene, so the handlers test for null before use. Input is
 * read from text fields, and results are left in labels and visibility flags rather than drawn
 * here.
 */
#include "devtools/test_panel/TestPopupManager.h"

#include <algorithm>
#include <charconv>
#include <exception>
#include <string_view>

#include "devtools/helpers/EnumExtensions.h"
#include "economy/lives/LifeController.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "foundation/localization/Localization.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/NetworkTimeManager.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/ports/AnalyticsUserProperty.h"
#include "level_entry/bundles/CustomUrlEvaluator.h"
#include "level_entry/bundles/LevelNumberValidator.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::devtools {

namespace {

using utilities::common::TestUserTimeOption;
using Difficulty = gameplay::integration::LevelDifficultyDataModel;

// Returned by reference so that awake and onDestroy can assign the pointer as well as read it. It
// does not own the panel.
TestPopupManager*& instance() {
    static TestPopupManager* panel = nullptr;
    return panel;
}

// A whole number as a tester types it: blanks around it and a sign allowed.
std::optional<int64_t> ParseWhole(std::string_view text) {
    // Text made of blanks alone leaves here, before npos could be used as an offset in the substr
    // below.
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // from_chars accepts a minus sign but not a plus, so a leading plus is dropped first: " +25 "
    // is trimmed to "+25", then "25", and gives 25. A lone "+" becomes empty, which from_chars
    // reports as an error.
    if (text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed. The error code catches text without digits and values beyond int64_t,
    // while the end check catches trailing characters: "12a" parses as 12 without an error but
    // stops at the "a", so it is refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int32_t> ParseInt(std::string_view text) {
    const auto value = ParseWhole(text);
    // The range is checked on the 64-bit value, before the cast: 2147483648 is refused here
    // instead of turning into a negative number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*value);
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t\r\n\v\f") - first + 1));
}

const char* TimeOptionLabel(TestUserTimeOption option) {
    switch (option) {
        case TestUserTimeOption::NetworkTime: return "NetworkTime";
        case TestUserTimeOption::DeviceTime: return "DeviceTime";
        case TestUserTimeOption::DeviceTimeAsNetworkTime: return "DeviceTime as NetworkTime";
    }
    // Reached only when the value matches no enumerator, such as a cast from a bad number. With no
    // default case in the switch, a compiler can still warn when a new option lacks a label.
    return "NetworkTime";
}

}  // namespace

// Null until a panel has run awake, and again once the registered panel is destroyed, so callers
// have to check it.
TestPopupManager* TestPopupManager::Instance() { return instance(); }

namespace {
// The cheats' tasks run on the main thread's frame tasks.
int runningCheatTasks = 0;
}  // namespace

int TestPopupManager::RunningCheatTasks() { return runningCheatTasks; }
// The count follows the lifetime of RunningTask objects, so a cheat task that holds one is counted
// until it ends, even if it leaves early or by an exception.
TestPopupManager::RunningTask::RunningTask() { ++runningCheatTasks; }
TestPopupManager::RunningTask::~RunningTask() { --runningCheatTasks; }

// An empty result means the text was refused, as there is no partial sequence. Commas and spaces
// are skipped, so "1,2" and "12" both read as 1 then 2. Another character, or a count of digits
// other than SequenceLength, rejects the whole text.
std::vector<int> TestPopupManager::ReadSequence(const std::string& text) {
    std::vector<int> sequence;
    for (const char c : text) {
        if (c == ',' || c == ' ') continue;
        if (c != '1' && c != '2') return {};
        sequence.push_back(c - '0');
    }
    if (sequence.size() != SequenceLength) return {};
    return sequence;
}

// The panel that woke last is the one Instance returns.
void TestPopupManager::awake() { instance() = this; }

void TestPopupManager::onDestroy() {
    // The handler connected in start captures this, so the connection must end before the panel
    // does.
    difficultyChanged_.connection.disconnect();
    // A newer panel may have registered itself before this one is destroyed; clearing the pointer
    // without the check would unregister that newer panel.
    if (instance() == this) instance() = nullptr;
}

void TestPopupManager::Construct(platform::DiContainer& container) {
    coreData_ = container.tryResolve<data::CoreDataModel>();
    playerData_ = container.tryResolve<data::PlayerData>();
    // A second PlayerData, bound under its own id. SetInventoryItem writes to it after the main
    // one so that the two hold the same amounts.
    uiPlayerData_ = container.tryResolve<data::PlayerData>(data::PlayerData::UIPlayerDataId);
    urls_ = container.tryResolve<systems::bundles::CustomUrlEvaluator>();
    levels_ = container.tryResolve<systems::bundles::LevelNumberValidator>();
    analyticsStart_ = container.tryResolve<utilities::common::IInitializeAsync>("FirebaseInitializer");
    userProperties_ = container.tryResolve<gameplay::integration::AnalyticsUserProperty>();
    networkTime_ = container.tryResolve<utilities::common::NetworkTimeManager>();
    difficulty_ = container.tryResolve<Difficulty>();
    lives_ = container.tryResolve<economy::lives::LifeController>();
    sceneLoader_ = container.tryResolve<systems::SceneLoader>();
    bus_ = container.tryResolve<platform::SignalBus>();
    // The board's services come with the level, after the scene's panel: they are asked for when
    // a cheat needs them.
    container_ = &container;
    camera_ = container.tryResolve<platform::Camera>();
    ConstructFeatures(container);
    // Configuration, never code: a deployment sets its own sequence and digest.
    const std::string sequence = platform::Settings::getOr(SequenceSetting, "");
    _buttonSequenceExpected = ReadSequence(sequence);
    // A refused setting leaves the expected sequence empty, and PressTestButton matches nothing
    // against an empty one. A bad value therefore keeps this way in closed instead of opening it.
    if (_buttonSequenceExpected.empty())
        platform::Log::warning(std::string("TestPopupManager | ") + SequenceSetting +
                               " is not twelve presses of 1 or 2: the panel cannot be opened");
    _passwordTestHash = platform::Settings::getOr(PasswordHashSetting, "");
}

void TestPopupManager::start() {
    if (levels_) completeLevelInputField = std::to_string(levels_->Max);
    const bool testUser = coreData_ && coreData_->isTestUser();
    timeSpentShown = testUser;
    logConsoleShown = testUser;
    // A known test user skips both the presses and the password. ActiveTestButtons sees that the
    // flag is already set and does not set it again, so the sign-in that listens for the change is
    // not triggered by each start.
    if (testUser) {
        _isShow = true;
        _passwordActive = true;
        ActiveTestButtons();
    }
    if (difficulty_) {
        difficultyChanged_.connection = difficulty_->OnChanged().connect([this](Difficulty& model, const Difficulty&) {
            difficultyLevelText = DifficultyLevelText(model.DifficultyLevel());
        });
        // The handler above runs on changes, so the label gets its first text here.
        difficultyLevelText = DifficultyLevelText(difficulty_->DifficultyLevel());
    }
}

// Returns void, which lets a void handler log and leave in a single statement: return
// Missing("...").
void TestPopupManager::Missing(const char* service) const {
    platform::Log::warning(std::string("TestPopupManager | ") + service + " is not bound in this scene");
}

// --- access ---

void TestPopupManager::PressTestButton(int index) {
    // The buffer is a sliding window over the latest presses, so a wrong press needs no reset.
    // Were the length 3 and the sequence 1,2,1, the presses 2,1,2,1 would match: the fourth drops
    // the leading 2 and leaves 1,2,1. The oldest press is dropped before the new one is added,
    // which keeps the size equal to what ReadSequence guarantees for the expected side.
    const size_t expected = SequenceLength;
    while (_buttonSequenceActual.size() >= expected) _buttonSequenceActual.erase(_buttonSequenceActual.begin());
    _buttonSequenceActual.push_back(index);
    if (!_buttonSequenceExpected.empty() && _buttonSequenceActual == _buttonSequenceExpected) _isShow = true;
}

bool TestPopupManager::IsOpenButtonShown() const { return _isShow && gameObject().activeSelf(); }

void TestPopupManager::CheckIfTestAvailable() { timeSpentShown = coreData_ && coreData_->isTestUser(); }

void TestPopupManager::OpenPopup() {
    CheckIfTestAvailable();
    mainPanelShown = true;
    // Exactly one of the two panels is shown. ClosePopup leaves _passwordActive alone, so
    // reopening an unlocked panel does not ask for the password again.
    lockPasswordShown = !_passwordActive;
    testPanelShown = _passwordActive;
    popupContainerShown = true;
}

void TestPopupManager::ClosePopup() {
    mainPanelShown = false;
    popupContainerShown = false;
}

bool TestPopupManager::IsPasswordCorrect() const {
    // An empty digest is what ships: nothing can match it.
    if (_passwordTestHash.empty()) return false;
    // The text is cut to PasswordLength before it is trimmed, so leading blanks use up part of
    // that length. substr accepts an input shorter than the limit.
    const std::string typed = Trim(std::string_view(passwordInput).substr(0, PasswordLength));
    // The comparison is exact, so the configured digest must have the same text form as CreateMD5
    // returns, letter case included.
    return utilities::encryption::EncryptionTool().CreateMD5(typed) == _passwordTestHash;
}

void TestPopupManager::ActiveTest() {
    if (IsPasswordCorrect()) {
        ActiveTestButtons();
        return;
    }
    passwordInput.clear();
    lockStatusText = WrongPasswordText;
}

void TestPopupManager::SetTestUser(bool value) {
    // A call made before analytics has initialized is dropped, not queued for later.
    if (!analyticsStart_ || !analyticsStart_->IsInitialized() || !userProperties_) return;
    userProperties_->SetUserProperty("isTestUser", value ? "True" : "False");
}

void TestPopupManager::ActiveTestButtons() {
    // The monitor that runs already is kept; the first unlock makes it.
    if (!frameRateMonitorMade) {
        frameRateMonitorMade = true;
        frameRateMonitorShown = true;
    }
    logConsoleShown = true;
    timeSpentShown = true;
    // Read once, before anything changes the flag, because it decides both the analytics property
    // here and the account switch at the end of the method.
    const bool wasTestUser = coreData_ && coreData_->isTestUser();
    if (!wasTestUser) SetTestUser(true);
    passwordInput.clear();
    testPanelShown = true;
    lockPasswordShown = false;
    // Pushes the stored time choice to the label and to the time manager; until the panel is
    // unlocked, this class does not apply the preference.
    UpdateNetworkTimeTestButton(TimeOptionIndex());
    testAdsLabel = platform::PlayerPrefs::GetInt(TestAdsStatusKey, 0) > 0 ? "TestAds Enabled" : "TestAds Disabled";
    _passwordActive = true;
    if (!wasTestUser && coreData_) {
        // The game server's sign-in hears the change and starts a fresh account.
        coreData_->SetIsTestUser(true);
        // Runs after the flag is set, the same order as in CloseTests, so that the refresh follows
        // the change of user kind.
        if (urls_) urls_->RefreshRemotePath();
    }
}

void TestPopupManager::CloseTests() {
    if (coreData_) coreData_->SetIsTestUser(false);
    if (urls_) urls_->RefreshRemotePath();
    SetTestUser(false);
    ClosePopup();
    gameObject().setActive(false);
    _isShow = false;
}

// Clears the flag alone and leaves the panel as it is, whereas CloseTests also closes the popup,
// deactivates the object and hides the open button.
void TestPopupManager::CloseTestUser() {
    if (coreData_ && coreData_->isTestUser()) {
        coreData_->SetIsTestUser(false);
        return;
    }
    platform::Log::info("TestManager | Test User Settings | You aren't already TestUser!");
}

// A single index records what is visible, so opening one area closes the previous one. An index
// out of range closes whichever area was open.
void TestPopupManager::OpenGivenFeatureActionsArea(size_t area) {
    visibleFeatureArea = area < featureAreas.size() ? area : NoArea;
}

void TestPopupManager::CloseAllFeatureArea() { visibleFeatureArea = NoArea; }

int TestPopupManager::TimeOptionIndex() { return platform::PlayerPrefs::GetInt(TimeOptionIndexKey, 0); }

void TestPopupManager::SetTimeOptionIndex(int index) { platform::PlayerPrefs::SetInt(TimeOptionIndexKey, index); }

// The preference stores a position in the list from Elements, not an enumerator's value, so a
// change in that list's order changes what saved preferences mean. A position outside the list,
// such as -1, gives NetworkTime.
TestUserTimeOption TestPopupManager::CurrentTimeOption() {
    const int index = TimeOptionIndex();
    const auto options = EnumExtensions::Elements<TestUserTimeOption>();
    return index >= 0 && static_cast<size_t>(index) < options.size() ? options[static_cast<size_t>(index)]
                                                                     : TestUserTimeOption::NetworkTime;
}

void TestPopupManager::ToggleNetworkDeviceTime() {
    const int count = static_cast<int>(EnumExtensions::Elements<TestUserTimeOption>().size());
    const int stored = TimeOptionIndex();
    // The inner steps bring a stored number into 0..count-1 before one is added, since % keeps a
    // negative sign in C++. With three options, 2 wraps to 0, 7 counts as 1 and moves to 2, and -1
    // counts as 2 and moves to 0.
    const int next = ((stored % count + count) % count + 1) % count;
    SetTimeOptionIndex(next);
    UpdateNetworkTimeTestButton(next);
}

void TestPopupManager::UpdateNetworkTimeTestButton(int index) {
    const auto options = EnumExtensions::Elements<TestUserTimeOption>();
    // A stored index the options do not hold (a hand-edited preference) reads as the first.
    const auto option = index >= 0 && static_cast<size_t>(index) < options.size() ? options[static_cast<size_t>(index)]
                                                                                  : TestUserTimeOption::NetworkTime;
    timeToggleLabel = TimeOptionLabel(option);
    if (networkTime_) networkTime_->SetTestUserTimeOption(option);
}

void TestPopupManager::SetTestAdsStatus() {
    // Values below 1 count as off, the same rule ActiveTestButtons uses for the label, so even a
    // negative stored value switches to 1.
    const int next = platform::PlayerPrefs::GetInt(TestAdsStatusKey, 0) < 1 ? 1 : 0;
    platform::PlayerPrefs::SetInt(TestAdsStatusKey, next);
    testAdsLabel = next > 0 ? "TestAds Enabled" : "TestAds Disabled";
}

void TestPopupManager::ToggleFrameRateMonitor() {
    // Has no effect until ActiveTestButtons has made the monitor.
    if (frameRateMonitorMade) frameRateMonitorShown = !frameRateMonitorShown;
}

void TestPopupManager::OpenLogConsole() {
    if (utility::SceneManagerEvents::ActiveSceneName() == "Game") {
        // The board can be absent even in the right scene, and it may lack a gameplay object, so
        // both are tested. The state is logged before the console is marked open.
        const auto field = gameplay::match3::PuzzleSpace::CurrentField();
        if (field && field->gameplay) platform::Log::error(field->gameplay->GetStateLog());
    }
    logConsoleOpen = true;
}

// --- level play ---

bool TestPopupManager::InLevelScene() const {
    // Compares whole names. NoPossibleMoves and SetRemainingMovesTo1 look for "Game" anywhere in
    // the name instead, so they also act in other scenes whose name contains it.
    const std::string& scene = utility::SceneManagerEvents::ActiveSceneName();
    return scene == "Game" || scene == "GameLite";
}

void TestPopupManager::GameWin() {
    if (!InLevelScene()) return;
    const auto field = gameplay::match3::PuzzleSpace::CurrentField();
    // A missing board is logged and the popup stays open; it closes only after the level has been
    // told to end. Outside a level scene the button does nothing and logs nothing.
    if (!field || !field->gameplay) return Missing("LevelGameplay");
    field->gameplay->ForceWinLevel();
    ClosePopup();
}

void TestPopupManager::GameLose() {
    if (!InLevelScene()) return;
    const auto field = gameplay::match3::PuzzleSpace::CurrentField();
    if (!field || !field->gameplay) return Missing("LevelGameplay");
    field->gameplay->ForceLoseLevel();
    ClosePopup();
}

void TestPopupManager::NoPossibleMoves() {
    if (utility::SceneManagerEvents::ActiveSceneName().find("Game") == std::string::npos) return;
    const auto field = gameplay::match3::PuzzleSpace::CurrentField();
    if (!field || !field->gameplay) return Missing("LevelGameplay");
    field->gameplay->ForceNoPossibleMoves();
    ClosePopup();
}

void TestPopupManager::SetRemainingMoves() {
    if (!InLevelScene()) return;
    const auto moves = ParseInt(coinInputField);
    if (!moves) return;
    const auto movements = gameplay::match3::LevelMovements::GetInstance();
    if (!movements) return Missing("LevelMovements");
    // Raises anything below 2 to 1, so 0 and -5 both leave one move while 7 stays 7.
    movements->SetMovesLeft(*moves < 2 ? 1 : *moves);
    // "Done" is not a number, so pressing the button again without typing a new value fails the
    // parse and changes nothing.
    coinInputField = "Done";
}

void TestPopupManager::SetRemainingMovesTo1() {
    if (utility::SceneManagerEvents::ActiveSceneName().find("Game") == std::string::npos) return;
    if (const auto movements = gameplay::match3::LevelMovements::GetInstance()) movements->SetMovesLeft(1);
}

// --- progress ---

void TestPopupManager::SetInventoryItem(const char* name, int64_t amount, const char* successLine) {
    if (!playerData_) return Missing("PlayerData");
    // The edit is made on a copy and reaches the player's data through the transaction. The amount
    // replaces the old one rather than adding to it, and is not range-checked here.
    const auto copy = playerData_->consumableData()->Copy();
    const auto item = (*copy)[name];
    // An unknown item name ends the cheat without a log line.
    if (!item) return;
    item->SetAmount(amount);
    data::Transaction<data::ConsumableData> transaction(*playerData_->consumableData());
    if (!transaction.SetThenCommit(*copy)) return;
    // Comes after the commit so that the UI's data does not take an amount the transaction
    // refused.
    if (uiPlayerData_) uiPlayerData_->consumableData()->Set(*copy);
    if (successLine) platform::Log::info(successLine);
}

void TestPopupManager::SetCoin() {
    const auto coins = ParseWhole(coinInputField);
    if (!coins) {
        platform::Log::info("Coin value couldn't parse check value");
        return;
    }
    // Shows that the number was read. The success line is logged later, after the commit has gone
    // through.
    coinInputField = "Done";
    SetInventoryItem("VirtualCurrency", *coins, "Coin value set, from test popup");
}

void TestPopupManager::SetStar() {
    const auto stars = ParseWhole(completeLevelInputField);
    if (!stars) {
        platform::Log::info("Coin value couldn't parse check value");
        return;
    }
    coinInputField = "Done";
    SetInventoryItem("MetaCurrency", *stars, "Coin value set, from test popup");
}

void TestPopupManager::ReloadMap() {
    // The map reloads itself directly, while another scene asks for the change by signal. Each
    // branch checks only the service it uses, so a missing SceneLoader does not stop the return
    // from a level.
    if (utility::SceneManagerEvents::ActiveSceneName().find("Map") != std::string::npos) {
        if (!sceneLoader_) return Missing("SceneLoader");
        sceneLoader_->LoadScene("Map");
        return;
    }
    if (!bus_) return Missing("SignalBus");
    // The level scene stops its loop, removes the board and goes back to the map.
    bus_->Fire(signals::OmbSignalLoadScene{});
}

void TestPopupManager::CompleteXLevels() {
    const auto level = ParseInt(completeLevelInputField);
    if (!level) {
        platform::Log::info("Level value couldn't parse check value");
        return;
    }
    // Both services are checked before anything is written, so a missing one leaves the player's
    // level unchanged.
    if (!coreData_) return Missing("CoreDataModel");
    if (!levels_) return Missing("LevelNumberValidator");
    coreData_->SetCurrentLevel(levels_->GetClampedLevel(*level));
    completeLevelInputField = "Done";
    // Comes last, so the map is loaded after the new level has been stored.
    ReloadMap();
}

// --- lives ---

void TestPopupManager::AddUnlimitedLife() {
    const auto seconds = ParseWhole(lifeInputField);
    if (!seconds) {
        platform::Log::info("Level value couldn't parse check value");
        return;
    }
    if (!lives_) return Missing("LifeController");
    // The typed number goes to the controller without a range check. A refusal thrown as a
    // std::exception becomes a warning here instead of escaping from the button handler.
    try {
        lives_->AddUnlimitedLife(*seconds, true);
    } catch (const std::exception& refused) {
        platform::Log::warning(std::string("TestPopupManager | unlimited lives refused: ") + refused.what());
    }
}

void TestPopupManager::AddSingleLife() {
    if (!lives_) return Missing("LifeController");
    lives_->AddLife(int64_t{1}, true, std::string(), false);
}

void TestPopupManager::SpendSingleLife() {
    if (!lives_) return Missing("LifeController");
    lives_->TrySpendLife(true);
}

void TestPopupManager::ResetUnlimitedLife() {
    if (!lives_) return Missing("LifeController");
    lives_->ResetUnlimitedLife(true);
}

// --- language ---

platform::SystemLanguage TestPopupManager::LanguageOfDropdown(int32_t index) {
    using L = platform::SystemLanguage;
    // The position in this table is the dropdown index, from 0 to 11, so the order matters and the
    // repeated Portuguese entry holds a place: without it, German would move from 9 to 8 and the
    // later languages with it. Any other index, such as 12 or -1, gives Italian.
    static constexpr L languages[] = {L::English,    L::Turkish, L::Chinese,    L::French, L::Spanish, L::Japanese,
                                      L::Portuguese, L::Korean,  L::Portuguese, L::German, L::Arabic,  L::Russian};
    return index >= 0 && static_cast<size_t>(index) < std::size(languages) ? languages[index] : L::Italian;
}

void TestPopupManager::SetLanguage(int32_t index) {
    systemLanguage_ = LanguageOfDropdown(index);
    // A missing table falls back to English and says so.
    localization::LocalizationEditorClasses::LoadLocalization(systemLanguage_);
    platform::Scene* scene = gameObject().scene();
    // Without a scene the new table stays loaded but no text is refreshed. With one, the loop
    // reaches only texts under the roots of the panel's own scene.
    if (!scene) return;
    for (size_t i = 0; i < scene->rootCount(); ++i)
        for (auto* text : scene->root(i).getComponentsInChildren<localization::Localization>()) {
            text->ByPassUpdateOnce();
            text->UpdateText();
        }
}

void TestPopupManager::SetLanguageFromDropdown() {
    if (const auto index = ParseInt(languageDropdown)) SetLanguage(*index);
}

// --- difficulty ---

std::string TestPopupManager::DifficultyLevelText(int32_t level) {
    // Min and Max exclude each other, but Default is tested separately and can join either. If the
    // lowest and the initial level were both 0, the text would be "0 (Min, Default)"; a level with
    // no note is just its number.
    std::vector<std::string> notes;
    if (level == Difficulty::MinDifficultyLevel)
        notes.emplace_back("Min");
    else if (level == Difficulty::MaxDifficultyLevel)
        notes.emplace_back("Max");
    if (level == Difficulty::InitialDifficultyLevel) notes.emplace_back("Default");
    std::string text = std::to_string(level);
    if (notes.empty()) return text;
    text += " (";
    // The parentheses are needed because + binds tighter than ?:. The separator goes before each
    // note except the first, so none trails at the end.
    for (size_t i = 0; i < notes.size(); ++i) text += (i ? ", " : "") + notes[i];
    return text + ")";
}

void TestPopupManager::SetDifficulty() {
    const auto level = ParseInt(levelDifficultyInputField);
    if (!level) return;
    if (!difficulty_) return Missing("LevelDifficultyDataModel");
    levelDifficultyInputField = "Done";
    // The label is not updated here: difficultyLevelText follows through the OnChanged handler
    // connected in start. The typed level is passed on without a bounds check.
    difficulty_->SetDifficultyLevel(*level);
}

void TestPopupManager::IncreaseDifficulty() {
    if (!difficulty_) return Missing("LevelDifficultyDataModel");
    levelDifficultyInputField = "Done";
    // Steps from the model's current level, not from the text field, and leaves the limits to
    // SetDifficultyLevel; DecreaseDifficulty works the same way.
    difficulty_->SetDifficultyLevel(difficulty_->DifficultyLevel() + 1);
}

void TestPopupManager::DecreaseDifficulty() {
    if (!difficulty_) return Missing("LevelDifficultyDataModel");
    levelDifficultyInputField = "Done";
    difficulty_->SetDifficultyLevel(difficulty_->DifficultyLevel() - 1);
}

void TestPopupManager::ResetDifficulty() {
    if (!difficulty_) return Missing("LevelDifficultyDataModel");
    levelDifficultyInputField = "Done";
    // Goes through the same setter as the other difficulty cheats, so a change reaches the label
    // by the same handler.
    difficulty_->SetDifficultyLevel(Difficulty::InitialDifficultyLevel);
}

}  // namespace ombrix::devtools
