// The game's composition root on its frame loop: the boot scene waits for the application's
// start-up services (then at least the minimum delay) before the match-3 scene, the application's bus holds
// the declarations, and the level record's carrier is the one the boards read.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <regex>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "app/composition/GameSceneInstaller.h"
#include "app/headless/HeadlessGame.h"
#include "app/middlemen/AdsMiddleMen.h"
#include "decoration/photos/NativeShare.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/rateus/RateUs.h"
#include "decoration/stages/RoomStage.h"
#include "devtools/players/MapPlayer.h"
#include "devtools/players/MonkeyTouchReader.h"
#include "devtools/players/RandomPlayer.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "economy/flights/ChestInOutController.h"
#include "features/live_events/LiveEventBundleDownloader.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassIAPSuccessPopupHandler.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "features/live_events/battle_pass/BattlePassRows.h"
#include "features/live_events/battle_pass/BattlePassScreenUI.h"
#include "foundation/async/IInitializeAsync.h"
#include "foundation/audio/BankAudioController.h"
#include "foundation/audio/GameAudioAsset.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/data/Transaction.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/DayChangeListenerUtc.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "gameplay/integration/GameSceneUIInstaller.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "gameplay/integration/unlock/LevelUnlockManager.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/WinRewardTicks.h"
#include "level_entry/bundles/BundleDownloaderCollection.h"
#include "level_entry/bundles/IBundleDownloader.h"
#include "level_entry/bundles/LevelNumberValidator.h"
#include "level_entry/loading/ILevelRecordSource.h"
#include "level_entry/opener/OpenLevelPlayPopupButtonListener.h"
#include "level_entry/popups/LevelEntryPopups.h"
#include "level_entry/popups/LevelPopups.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "level_entry/screens/LoadingToGameManager.h"
#include "map/sequence/MapSessionSteps.h"
#include "map/tutorials/TutorialDataModel.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/level/Match3Initializer.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "online/migrations/SaveMigrations.h"
#include "platform/audio/RecordingAudioEngine.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/json/Json.h"
#include "platform/loop/FrameLoop.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/task/FrameTasks.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "tests/support/Inventory.h"
#include "tests/support/MapVisits.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

namespace {

using velmora::app::GameComposition;
using velmora::app::GameRoot;

constexpr float frame = 0.02f;

class TimedService final : public ombrix::utilities::common::IInitializeAsync {
public:
    explicit TimedService(platform::Task<> start) : start_(std::move(start)) {}
    bool IsInitialized() const override { return start_.isCompletedSuccessfully(); }
    platform::Task<> InitializeAsync() override { return start_; }

private:
    platform::Task<> start_;
};

struct Root : ::testing::Test {
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture quiet;
    GameRoot root{loop};

    // The boot ends in the map, from which the player enters a level.
    std::optional<double> secondsToMapScene() {
        root.StartBoot();
        for (int i = 1; i <= 1000; ++i) {
            loop.step(frame);
            if (root.InMapScene()) return i * static_cast<double>(frame);
        }
        return std::nullopt;
    }
};

// The content download is the game's one start-up service so far: with no content server set
// it ends at once, and the boot waits only its minimum delay.
TEST_F(Root, WithoutAContentServerTheBootWaitsOnlyItsMinimumDelay) {
    const auto seconds = secondsToMapScene();
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 1.0);
    EXPECT_LT(*seconds, 1.2);
    EXPECT_TRUE(root.Bus().IsSignalDeclared<ombrix::signals::OmbSignalLoadScene>());
    EXPECT_NE(root.Project().tryResolve<ombrix::systems::SceneLoader>(), nullptr);
}

TEST_F(Root, AStartUpServiceOfTheApplicationHoldsTheBootUntilItEnds) {
    platform::FrameTasks timers(loop);
    root.Project().bindInstance<ombrix::utilities::common::IInitializeAsync>(
        std::make_shared<TimedService>(timers.delay(3.0, platform::DelayType::Realtime)));
    const auto seconds = secondsToMapScene();
    ASSERT_TRUE(seconds.has_value());
    EXPECT_GE(*seconds, 3.0);
    EXPECT_LT(*seconds, 3.2);
}

// The run's services over sound and time are made with the application's container, before any
// scene: the bank controller with the level music on the game scene, the day-change listener on
// the game clock, and the level time counted while the game scene is the active one.
TEST_F(Root, TheApplicationMakesTheSoundTheDayChangeAndTheLevelTimeServices) {
    using namespace ombrix;
    auto& project = root.Project();
    EXPECT_TRUE(std::dynamic_pointer_cast<audio::BankAudioController>(project.tryResolve<audio::AudioController>()));
    const auto day = project.tryResolve<utilities::common::DayChangeListenerUtc>();
    ASSERT_TRUE(day);
    EXPECT_EQ(day->gameObject().scene()->name(), "DontDestroyOnLoad");
    const auto counter = project.tryResolve<utilities::common::GamePlaySessionTimeSpentCounter>();
    ASSERT_TRUE(counter);
    EXPECT_FALSE(counter->IsInLevelScene());
    ASSERT_TRUE(secondsToMapScene().has_value());
    EXPECT_FALSE(counter->IsInLevelScene());
    root.Scenes().loadSceneAsync(GameRoot::GameSceneName);
    for (int i = 0; i < 10 && !root.InGameScene(); ++i) loop.step(frame);
    ASSERT_TRUE(root.InGameScene());
    EXPECT_TRUE(counter->IsInLevelScene());
}

// The root alone is the game: its installer list binds the templates, the level records, the
// pools and the middle men, and the map's road into a level ends in the game scene its own
// installer builds, with the level the map offered; leaving disposes that visit.
TEST_F(Root, TheRootAloneEntersTheMapsLevelIntoTheGameSceneItsInstallerBuilds) {
    namespace m3 = ombrix::gameplay::match3;
    auto& project = root.Project();
    ASSERT_TRUE(root.Templates());
    EXPECT_EQ(project.tryResolve<m3::GameplayPrefabsContainer>(), root.Templates());
    EXPECT_TRUE(project.tryResolve<ombrix::systems::levels::ILevelRecordSource>());
    EXPECT_TRUE(project.tryResolve<m3::LevelContentObjectPoolContainers>());
    EXPECT_TRUE(project.tryResolve<velmora::app::SoundControllerForAdsMiddleMan>());
    ASSERT_TRUE(secondsToMapScene().has_value());
    const int32_t level = project.resolve<ombrix::data::CoreDataModel>()->currentLevel();
    velmora::devtools::MapPlayer player(root);
    ASSERT_TRUE(player.EnterLevel([this] { loop.step(frame); }, 15000));
    ASSERT_TRUE(root.InGameScene());
    auto& scene = root.GameScene();
    EXPECT_EQ(scene.gameScenesBuilt, 1);
    ASSERT_TRUE(scene.carrier->Data);
    EXPECT_EQ(scene.carrier->Data->LevelNumber, level);
    EXPECT_TRUE(scene.topBar) << scene.sceneBuildError;
    EXPECT_EQ(root.SceneContainer()->tryResolve<ombrix::gameplay::loop::GameLooperManager>(), scene.gameLoop);
    ASSERT_TRUE(scene.gameLoop);
    for (const auto type :
         {ombrix::gameplay::loop::GameLoopType::Default, ombrix::gameplay::loop::GameLoopType::GameLite})
        EXPECT_EQ(scene.gameLoop->gameLoopPrefabs.count(type), 1u) << "the shipped loop templates are the scene's";
    root.Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
    for (int i = 0; i < 600 && !root.InMapScene(); ++i) loop.step(frame);
    EXPECT_TRUE(root.InMapScene());
    EXPECT_EQ(scene.gameScenesDisposed, 1);
    EXPECT_FALSE(scene.instantiator);
}

// A store whose purchases wait for an answer, set before the root is built: the purchase stays open
// while the test looks at what its start armed.
struct HeldPurchases {
    ScopedSetting hold{"VELMORA_STORE_PURCHASES", "hold"};
};
struct RootWithHeldPurchases : HeldPurchases, Root {};

// The pass sells inside a level too: the game scene's stack opens its play-on purchase popup,
// whose buy button arms the purchase follow-up to resume the lost level.
TEST_F(RootWithHeldPurchases, TheGameSceneSellsThePassWithThePlayOnForm) {
    namespace live = ombrix::features::liveevents;
    ASSERT_TRUE(secondsToMapScene().has_value());
    velmora::devtools::MapPlayer player(root);
    ASSERT_TRUE(player.EnterLevel([this] { loop.step(frame); }, 15000));
    ASSERT_TRUE(root.InGameScene());
    const auto popups = root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    for (const char* name :
         {live::BattlePassPopupNames::PurchaseForPlayOnPopup, live::BattlePassPopupNames::PurchasePopup})
        EXPECT_TRUE(popups->GetPopupWithGiveName(name)) << name;
    popups->OpenPopup(std::string(live::BattlePassPopupNames::PurchaseForPlayOnPopup), true);
    for (int i = 0; i < 30; ++i) loop.step(frame);
    const auto shown = popups->GetPopupWithGiveName(live::BattlePassPopupNames::PurchaseForPlayOnPopup);
    ASSERT_TRUE(shown && shown->ObjectInScene);
    auto* buy = shown->ObjectInScene->getComponentInChildren<live::BattlePassBuyButtonListener>(true);
    ASSERT_NE(buy, nullptr);
    buy->OnClickListener();
    const auto handler = root.SceneContainer()->resolve<live::BattlePassIAPSuccessPopupHandler>();
    EXPECT_TRUE(handler->IsArmed());
    EXPECT_EQ(handler->source(), live::BattlePassIAPSuccessPopupHandler::PlayOnSource);
}

// A bare root plays a level as the executable does: the map's road enters level 1, the game scene
// starts it by itself, and the seeded player, joined to the board's touch input as the level's
// world stands, plays it until the game loop gives its verdict.
// The account's map notices of an earlier game in the same process (a test's, a reload left
// unfinished) are not the next game's: its map would look for a popup it never opened.
TEST(GameRootNotices, AGameStartsWithNoAccountNoticePendingFromAnEarlierOne) {
    using ombrix::map::sequence::LoginLogoutSequenceControllerNew;
    LoginLogoutSequenceControllerNew notices(nullptr);
    const std::vector<void (*)(bool)> setters = {&LoginLogoutSequenceControllerNew::SetLoginSequence,
                                                 &LoginLogoutSequenceControllerNew::SetLogoutSequence,
                                                 &LoginLogoutSequenceControllerNew::SetDeleteSequence};
    for (size_t i = 0; i < setters.size(); ++i) {
        setters[i](true);
        ASSERT_TRUE(notices.HasAction()) << "notice " << i;
        TempDataFolder data;
        platform::FrameLoop loop;
        platform::ScopedMainLoop main{loop};
        platform::LogCapture quiet;
        GameRoot root{loop};
        EXPECT_FALSE(notices.HasAction()) << "notice " << i;
    }
}

TEST(GameRootPlay, ABareRootStartsTheMapsFirstLevelAndTheSeededPlayerPlaysItToItsVerdict) {
    namespace m3 = ombrix::gameplay::match3;
    namespace gl = ombrix::gameplay::loop;
    TempDataFolder data;
    platform::LogCapture log;
    platform::FakeClock clock;
    platform::ScopedClock scopedClock{clock};
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    constexpr int64_t seed = 5;
    GameRoot root(loop, GameRoot::Play{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", seed});
    const auto step = [&] {
        clock.advanceMicros(GameComposition::frameMicros);
        loop.step(GameComposition::frameSeconds);
    };
    root.StartBoot();
    for (int i = 0; i < 1000 && !root.InMapScene(); ++i) step();
    ASSERT_TRUE(root.InMapScene());
    ASSERT_EQ(root.Project().resolve<ombrix::data::CoreDataModel>()->currentLevel(), 1);

    auto& scene = root.GameScene();
    std::shared_ptr<m3::MonkeyControlProvider> monkey;
    std::optional<velmora::devtools::RandomPlayer> player;
    int launches = 0;
    const auto joined = scene.spaceLaunched.connect([&](m3::PuzzleSpace& space) {
        ++launches;
        EXPECT_TRUE(scene.carrier->Data) << "the world stands with the level's record";
        monkey = std::make_shared<m3::MonkeyControlProvider>();
        EXPECT_TRUE(velmora::devtools::MonkeyTouchReader::Attach(space, monkey));
        player.emplace(seed, *monkey, velmora::devtools::PlayerKind::Moves);
    });
    velmora::devtools::MapPlayer mapPlayer(root);
    ASSERT_TRUE(mapPlayer.EnterLevel(step, 15000)) << mapPlayer.stuck();
    ASSERT_TRUE(root.InGameScene());
    ASSERT_EQ(scene.carrier->Data->LevelNumber, 1);
    ASSERT_TRUE(scene.gameLoop);
    std::optional<gl::GameLoopList> verdict;
    const auto lists = scene.gameLoop->onListStarted.connect([&](gl::GameLoopList list) {
        if (!verdict && (list == gl::GameLoopList::Win || list == gl::GameLoopList::Lose ||
                         list == gl::GameLoopList::NoPossibleMoves))
            verdict = list;
    });
    const auto fields = root.SceneContainer()->resolve<m3::DataCarrier<gl::GameLoopFieldData>>();
    int64_t frames = 0;
    for (; frames < 30000 && !verdict; ++frames) {
        const auto* board = fields->Data ? fields->Data->CurrentField.get() : nullptr;
        if (player && board) player->BeforeFrame(*board, scene.camera, frames);
        step();
    }
    EXPECT_EQ(scene.levelStart, velmora::app::GameSceneInstaller::LevelStart::Started) << scene.levelStartError;
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(scene.boosterBar) << "the level's booster bar is the scene's";
    ASSERT_TRUE(verdict) << "no verdict within " << frames << " frames";
    ASSERT_TRUE(player);
    EXPECT_GT(player->movesMade(), 0);
    EXPECT_EQ(log.countAny("the level cannot start"), 0u);
}

// The play-on counters outlive the run: the free play-on taken and the fail count reached in one
// run are those the next run starts with.
TEST(GameRootSaves, ThePlayOnCountersOfOneRunAreThoseTheNextRunStartsWith) {
    namespace integration = ombrix::gameplay::integration;
    TempDataFolder data;
    platform::LogCapture quiet;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    {
        GameRoot first{loop};
        const auto counts = first.Project().resolve<integration::PlayOnCommonDataModel>();
        EXPECT_FALSE(counts->HasPlayerGetFreePlayOn()) << "a new player";
        counts->SetHasPlayerGetFreePlayOn(true);
        counts->SetGameFailCount(3);
    }
    GameRoot next{loop};
    const auto counts = next.Project().resolve<integration::PlayOnCommonDataModel>();
    EXPECT_TRUE(counts->HasPlayerGetFreePlayOn());
    EXPECT_EQ(counts->GameFailCount(), 3);
}

int64_t AmountOf(const ombrix::data::PlayerData& inventory, const char* item) {
    const auto found = (*inventory.consumableData())[item];
    return found ? found->amount() : 0;
}

void AddToInventory(ombrix::data::PlayerData& inventory, const char* item, int64_t amount) {
    auto change = Inventory({{item, amount, -1}});
    ombrix::data::Transaction<ombrix::data::ConsumableData> transaction(*inventory.consumableData());
    ASSERT_TRUE(transaction.AddThenCommit(change));
}

// Every model the player's files keep is read back by the next run: the inventory (and the
// on-screen copy made from it), the progress, the settings, the shown tutorials, the decoration
// and the battle pass.
TEST(GameRootSaves, EveryModelOfOneRunIsTheOneTheNextRunStartsWith) {
    using namespace ombrix;
    TempDataFolder data;
    platform::LogCapture log;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    {
        GameRoot first{loop};
        auto& project = first.Project();
        AddToInventory(*project.resolve<data::PlayerData>(), "VirtualCurrency", 165);
        project.resolve<data::CoreDataModel>()->SetCurrentLevel(6);
        project.resolve<data::SettingsDataModel>()->SetMusic(30.0f);
        project.resolve<map::tutorials::TutorialDataModel>()->ShownTutorialsAdd("MapIntro");
        const auto rooms = project.resolve<decoration::ConceptDataModel>();
        rooms->FillQuestList(3, 0);
        rooms->ChangeCurrentConceptVariationQuest(2, 2);  // items count from 1
        project.resolve<features::liveevents::BattlePassDataModel>()->SetTempKeyCount(4);
    }
    EXPECT_EQ(log.count(platform::LogLevel::Info, "PlayerDataInstaller | "), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "CoreDataHandler | No saved file: a new player's record."), 1u);
    GameRoot next{loop};
    auto& project = next.Project();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "CoreDataHandler | Read successful."), 1u);
    const auto inventory = project.resolve<data::PlayerData>();
    EXPECT_EQ(AmountOf(*inventory, "VirtualCurrency"), 100 + 165);
    EXPECT_EQ(AmountOf(*project.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId), "VirtualCurrency"),
              100 + 165)
        << "the on-screen copy starts from the saved inventory";
    EXPECT_EQ(project.resolve<data::CoreDataModel>()->currentLevel(), 6);
    EXPECT_EQ(project.resolve<data::SettingsDataModel>()->music(), 30.0f);
    EXPECT_TRUE(project.resolve<map::tutorials::TutorialDataModel>()->HasShownGivenTutorial("MapIntro"));
    EXPECT_EQ(project.resolve<decoration::ConceptDataModel>()->CurrentCompletedQuests().List,
              (std::vector<int>{0, 2, 0}));
    EXPECT_EQ(project.resolve<features::liveevents::BattlePassDataModel>()->TempKeyCount(), 4);
}

// What an earlier version left in the data folder is moved into place before the models read it,
// once; after an update the star repair pays the stars the level reached and the placed items
// say are missing: level 51, room 3 with its first three items placed, 5 stars held gives 19.
TEST(GameRootSaves, AnOldSaveIsMovedIntoPlaceAndTheStarsAreRepairedAfterAnUpdate) {
    using namespace ombrix;
    TempDataFolder data;
    platform::LogCapture log;
    platform::PlayerPrefs::DeleteAll();
    platform::Json old = platform::Json::object();
    old["_currentLevel"] = 51;
    WriteModelFileJson(data.path() / "coreData.json", old);
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    {
        GameRoot first{loop};
        auto& project = first.Project();
        EXPECT_EQ(project.resolve<data::CoreDataModel>()->currentLevel(), 51);
        EXPECT_TRUE(std::filesystem::exists(data.path() / "PD" / "crd.json"));
        EXPECT_FALSE(std::filesystem::exists(data.path() / "coreData.json"));
        EXPECT_EQ(platform::PlayerPrefs::GetInt(ombrix::nakama::migrations::PlayerDataAdapter::ConvertedKey), 1);
        EXPECT_EQ(log.count(platform::LogLevel::Info, "MetaCurrencyFixer | Version is not changed."), 1u)
            << "a first start is no update";
        const auto rooms = project.resolve<decoration::ConceptDataModel>();
        rooms->SetCurrentConcept(2);
        rooms->SetCurrentConcept(3);
        rooms->FillQuestList(9, 0);
        for (int item = 1; item <= 3; ++item) rooms->ChangeCurrentConceptVariationQuest(item, 1);
        AddToInventory(*project.resolve<data::PlayerData>(), "MetaCurrency", 5);
    }
    platform::PlayerPrefs::SetString("appVersion", "0.9.0");
    GameRoot updated{loop};
    auto& project = updated.Project();
    EXPECT_EQ(log.count(platform::LogLevel::Info, "PlayerDataAdapter | Maintenance data already converted."), 1u);
    EXPECT_EQ(log.count(platform::LogLevel::Info, "MetaCurrencyFixer | 19 star(s) added."), 1u);
    EXPECT_EQ(AmountOf(*project.resolve<data::PlayerData>(), "MetaCurrency"), 5 + 19);
    EXPECT_EQ(AmountOf(*project.resolve<data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId), "MetaCurrency"),
              5 + 19);
    platform::PlayerPrefs::DeleteAll();
}

// Every shipped notice schedules under an id of its own: two features sharing one would cancel or
// replace each other's notice on the device.
TEST(GameCompositionRoot, TheShippedNoticesHaveIdsOfTheirOwn) {
    const auto folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets/content/notifications";
    const std::regex idField("\"NotificationID\"\\s*:\\s*(-?[0-9]+)");
    std::map<long, std::string> owners;
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        ++files;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (auto it = std::sregex_iterator(text.begin(), text.end(), idField); it != std::sregex_iterator(); ++it) {
            const long id = std::stol((*it)[1].str());
            const auto [where, added] = owners.emplace(id, entry.path().filename().string());
            EXPECT_TRUE(added) << "id " << id << " in " << entry.path().filename() << " and " << where->second;
        }
    }
    EXPECT_GE(files, 10u);
    EXPECT_GE(owners.size(), files) << "every notice names its id";
}

// The game plays its shipped banks: the map's music when the map has loaded, the level's in the
// game scene, and the board's and the flights' sounds, none of them missing from the banks.
TEST(GameCompositionRoot, TheShippedBanksPlayTheMusicAndEverySoundOfALevel) {
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::GameOptions options;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    velmora::app::HeadlessGame game(options);
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    auto& engine = dynamic_cast<platform::audio::RecordingAudioEngine&>(game.composition().root->AudioEngine());
    EXPECT_TRUE(engine.IsEmitterPlaying("MapEmitter"));
    ASSERT_TRUE(game.EnterLevel()) << game.error();
    EXPECT_TRUE(engine.IsEmitterPlaying("GameEmitter"));
    EXPECT_FALSE(engine.IsEmitterPlaying("MapEmitter"));
    game.Play();
    ASSERT_TRUE(game.PlayWinToMap(6000));
    const auto& board = *game.composition().audio;
    EXPECT_GT(board.Count("Swap"), 0) << "the board played no swap";
    const auto oneShots = std::count_if(engine.journal.begin(), engine.journal.end(),
                                        [](const std::string& line) { return line.rfind("oneShot ", 0) == 0; });
    EXPECT_GE(oneShots, board.Count("Swap"));
    EXPECT_EQ(log.countAny("Audio dictionary cannot found"), 0u);
    EXPECT_EQ(log.countAny("Sound does not contains in the dictionary"), 0u);
}

// The battle pass's screen and rows play their step and claim sounds from the pass's own bank of
// the shipped table.
TEST(GameCompositionRoot, TheBattlePassBankHoldsTheSoundsItsScreenAndRowsPlay) {
    const std::filesystem::path folder = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets" / "sounds";
    std::ifstream in(folder / "GameAudio.json", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto json = platform::parseJson(text);
    ASSERT_TRUE(json.has_value());
    platform::LogCapture log;
    const auto table = ombrix::audio::GameAudioAsset::FromJson(*json, folder);
    const auto bank = table.audio->GetAudioDictionary(ombrix::features::liveevents::BattlePassTexts::SoundBank);
    ASSERT_NE(bank, nullptr);
    for (const char* sound : {ombrix::features::liveevents::BattlePassScreenUI::StepSound,
                              ombrix::features::liveevents::BattlePassTexts::ClaimSound})
        bank->GetSound(sound);
    EXPECT_EQ(log.countAny("Sound does not contains in the dictionary"), 0u);
}

// Every text a built screen asks for by key has its English text in the shipped table.
TEST(GameCompositionRoot, TheEnglishTableHoldsTheTextsTheScreensAskFor) {
    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    using Texts = ombrix::localization::GetTranslationFromLocalizedTexts;
    using Update = ombrix::systems::levels::UpdatePopupUI;
    using Quit = ombrix::systems::levels::LevelQuitPopupUI;
    for (const char* key :
         {Update::UPDATE_VERSION_HEADER_LOCALIZATION_KEY, Update::UPDATE_LEVELS_HEADER_LOCALIZATION_KEY,
          Update::UPDATE_VERSION_LOCALIZATION_KEY, Update::UPDATE_LEVELS_LOCALIZATION_KEY, Quit::NormalLifeKey,
          Quit::UnlimitedLifeKey, ombrix::decoration::RoomStage::LockMessageKey,
          ombrix::decoration::NativeShare::TextKey, ombrix::economy::flights::ChestInOutController::kTapToOpenKey,
          "Full", "Day", "Remove Ads", "ConceptMotto_1"}) {
        EXPECT_FALSE(Texts::GetLocalizedText(key).empty()) << key;
        // A key the table lacks is named in the log.
        EXPECT_EQ(log.countAny(std::string("Key :") + key + " not found"), 0u) << key;
    }
}

// The remote-configurable records of the features this game has, and the live-event downloader,
// are made and started while the application container is built, before anybody asks; each ask
// after gives the object made then.
TEST(GameCompositionRoot, TheRecordsOfTheFeaturesStartWithTheApplicationAndAreMadeOnce) {
    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    for (int i = 0; i < 5; ++i) game.Frame();
    for (const char* line : {"Initialized Ombrix.Gameplay.LevelUnlock.LevelUnlockConfig (local).",
                             "Initialized Ombrix.Decoration.RateUs.RateUs (local).",
                             "LiveEventBundleDownloader | bound for 0 live-event providers"})
        EXPECT_EQ(log.count(platform::LogLevel::Info, line), 1u) << line;
    auto& project = game.root->Project();
    const auto unlock = project.resolve<ombrix::gameplay::integration::LevelUnlockConfigInitializer>();
    EXPECT_TRUE(unlock->IsInitialized());
    EXPECT_EQ(project.resolve<ombrix::gameplay::integration::LevelUnlockConfigInitializer>(), unlock);
    const auto rateUs = project.resolve<ombrix::decoration::RateUsInitializer>();
    EXPECT_TRUE(rateUs->IsInitialized());
    EXPECT_EQ(project.resolve<ombrix::decoration::RateUsInitializer>(), rateUs);
    EXPECT_EQ(project.resolve<ombrix::gameplay::integration::LevelUnlockManager>(),
              project.resolve<ombrix::gameplay::integration::LevelUnlockManager>());
    EXPECT_EQ(project.resolve<ombrix::systems::bundles::LevelNumberValidator>(),
              project.resolve<ombrix::systems::bundles::LevelNumberValidator>());
    const auto liveEvents = project.resolve<ombrix::features::liveevents::LiveEventBundleDownloader>();
    EXPECT_EQ(project.resolve<ombrix::features::liveevents::LiveEventBundleDownloader>(), liveEvents);
    // Bound under its own class only: no member of the start-up collection.
    for (const auto& member : project.resolveAll<ombrix::systems::bundles::IBundleDownloader>())
        EXPECT_NE(member.get(), static_cast<ombrix::systems::bundles::IBundleDownloader*>(liveEvents.get()));
}

// Without a time server the game clock is the device's, and each pause keeps its moment as the
// player's last quit date, which the difficulty reads at the next start.
TEST(GameCompositionRoot, WithoutANetworkClockAPauseWritesTheLastQuitDateFromTheDeviceClock) {
    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.BootToMap());
    EXPECT_EQ(log.countAny("no time server is set"), 1u);
    auto& project = game.root->Project();
    const auto core = project.resolve<ombrix::data::CoreDataModel>();
    const auto clock = project.resolve<ombrix::utilities::common::IDateTimeNowProvider>();
    ASSERT_EQ(core->lastAppQuitDate(), 0);
    for (int i = 0; i < 50; ++i) game.Frame();
    project.resolve<platform::SignalBus>()->Fire(ombrix::utility::SignalApplicationPause{true});
    const int64_t paused = clock->utcNowTimestamp();
    EXPECT_GT(paused, 0);
    EXPECT_EQ(core->lastAppQuitDate(), paused);
    project.resolve<platform::SignalBus>()->Fire(ombrix::utility::SignalApplicationPause{false});
    EXPECT_EQ(core->lastAppQuitDate(), paused);
}

// Offline, each won level's upload signal is heard: the game says once in the run that the
// player's files stay on the device, and no fire goes unheard.
TEST(GameCompositionRoot, OfflineTheWonLevelsUploadSignalIsHeardAndSaysOnceThatNothingIsUploaded) {
    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.BootToMap());
    const auto bus = game.root->Project().resolve<platform::SignalBus>();
    for (int i = 0; i < 3; ++i) bus->Fire(ombrix::signals::IUpdateNakamaUserData::UpdataNakamaUserData{});
    EXPECT_EQ(log.countAny("the player's files stay on this device, no upload"), 1u);
    EXPECT_EQ(log.countAny("UpdataNakamaUserData with no subscriber"), 0u);
}

// The announcements fired for whoever may listen (a level loaded or won, a purchase, the input
// block, the social buttons' end) are no unheard signal when nobody does.
TEST(GameCompositionRoot, TheAnnouncementsWithoutAListenerOfTheirOwnAreNoUnheardSignal) {
    namespace sig = ombrix::signals;
    TempDataFolder data;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.BootToMap());
    const auto bus = game.root->Project().resolve<platform::SignalBus>();
    bus->Fire(sig::IGameWinEvent::GameWinEvent{});
    bus->Fire(sig::ILevelLoadedEvents::OnLevelLoaded{});
    bus->Fire(sig::IGameInputBlockedEvent::BlockGameInput{});
    bus->Fire(sig::ISocialMediaButtonEvents::SocialMediaButtonsEnd{});
    EXPECT_EQ(log.countAny("with no subscriber"), 0u);
}

TEST(GameCompositionRoot, TheBoardsReadTheApplicationsLevelCarrierAndFramesCountFromTheGameScene) {
    platform::LogCapture quiet;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    EXPECT_EQ(game.carrier, game.root->LevelCarrier());
    ASSERT_TRUE(game.Boot());
    EXPECT_EQ(game.frames(), 0);
    EXPECT_TRUE(game.root->InGameScene());
}

// A list that returns to the map: the fade begins, a fifth of a second later the loop stops and
// the map scene loads, and the tick after the return never runs.
TEST(GameCompositionRoot, ReturningToTheMapStopsTheLoopAndLoadsTheMap) {
    namespace gl = ombrix::gameplay::loop;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.Boot());
    // The scene's own loop, which the scene's controller stops.
    const auto manager = game.gameLoop;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(game.root->SceneContainer()->resolve<gl::GameLooperManager>(), manager);
    platform::Json builder = platform::Json::object();
    // Every list is set, as a template must have them; only the win list holds ticks.
    for (const char* parent :
         {"internalLoopsParent", "internalFTAsParent", "internalFieldCreationActionsParent",
          "internalLoseActionsParent", "internalPlayOnToGameActionsParent", "internalNoPossibleMovesActionsParent"})
        builder[parent] = platform::Json::array();
    builder["internalWinActionsParent"] = {{{"tick", "TickReturnToMap"}},
                                           {{"tick", "TickLog"}, {"log", "a tick after the return"}}};
    manager->gameLoopPrefabs[gl::GameLoopType::Default] =
        *gl::GameLoopTemplate::Parse({{"name", "T"}, {"GameLoopBuilder", builder}});
    manager->SetGameLoop(gl::GameLoopType::Default);
    manager->BuildGameLoop();
    std::optional<double> fadeAt;
    auto fade = game.root->Bus().Subscribe<ombrix::signals::ILoadingEffectEvent::OnReturnMap>(
        [&] { fadeAt = game.loop.time().time(); });

    manager->StartWinActions();
    ASSERT_TRUE(fadeAt.has_value());
    int frames = 0;
    for (; frames < 100 && !game.root->InMapScene(); ++frames) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    EXPECT_GE(game.loop.time().time() - *fadeAt, 0.2 - 1e-6);
    // The map's run starts once at the boot, once when the return's load has ended.
    for (int i = 0; i < 200 && log.count(platform::LogLevel::Info, MapSceneLoadedLine) < 2; ++i) game.Frame();
    EXPECT_EQ(log.count(platform::LogLevel::Info, MapSceneLoadedLine), 2u);
    for (int i = 0; i < 10; ++i) game.Frame();
    EXPECT_EQ(log.countAny("a tick after the return"), 0u);
    manager->EndLevel();
}

// Each visit of the game scene is built by the scene's installer into the scene's own container:
// leaving it for the map disposes what the visit made, and the next visit shares none of it.
TEST(GameCompositionRoot, EveryVisitOfTheGameSceneIsFreshAndLeavingItDisposesTheLast) {
    namespace integration = ombrix::gameplay::integration;
    namespace m3 = ombrix::gameplay::match3;
    platform::LogCapture log;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    EXPECT_EQ(game.instantiator, nullptr);
    ASSERT_TRUE(game.Boot());
    ASSERT_EQ(game.gameScenesBuilt, 1);
    ASSERT_NE(game.instantiator, nullptr);
    // The level-start bridge has handed the scene's initialiser the application's record, and the
    // scene's container answers the initialiser under both names.
    auto* sceneContainer = game.root->SceneContainer();
    ASSERT_NE(sceneContainer, nullptr);
    ASSERT_NE(game.levelInitializer, nullptr);
    EXPECT_EQ(game.levelInitializer->scriptableLevel(), game.carrier->Data);
    EXPECT_NE(game.levelInitializer->scriptableLevel(), nullptr);
    EXPECT_EQ(sceneContainer->resolve<integration::Match3LevelInitializer>(), game.levelInitializer);
    EXPECT_EQ(sceneContainer->resolve<integration::ILevelInitializer<m3::ScriptableLevel>>().get(),
              game.levelInitializer.get());
    const std::weak_ptr<integration::Match3LevelInitializer> firstInitializer = game.levelInitializer;
    // The level session is the scene container's, and its builder answers the same objects.
    EXPECT_EQ(sceneContainer->resolve<integration::GameStateManager>(), game.gameState);
    EXPECT_EQ(sceneContainer->resolve<ombrix::ui::popups::PopupManager>(), game.popups);
    EXPECT_EQ(game.instantiator->resolve<integration::GameInputManager>(), game.input);
    // The scene's builder answers the application's services through the scene's container.
    EXPECT_EQ(game.instantiator->tryResolve<ombrix::data::CoreDataModel>(),
              game.root->Project().resolve<ombrix::data::CoreDataModel>());
    const std::weak_ptr<integration::GameStateManager> firstState = game.gameState;
    const std::weak_ptr<integration::GameInputManager> firstInput = game.input;
    const std::weak_ptr<ombrix::ui::popups::PopupManager> firstPopups = game.popups;
    const std::weak_ptr<platform::Scene> firstScene = game.scene;
    const std::weak_ptr<m3::TutorialControllerAbstract> firstTutorials =
        game.instantiator->resolve<m3::TutorialControllerAbstract>();
    const std::weak_ptr<m3::EffectCreator> firstEffects = game.instantiator->resolve<m3::EffectCreator>();
    const std::weak_ptr<platform::Instantiator> firstBuilder = game.instantiator;
    // The scene's bridges, made when its container was complete.
    const std::weak_ptr<integration::InteractionManagerAndCollectGoalMiddleMan> firstFlights =
        sceneContainer->resolve<integration::InteractionManagerAndCollectGoalMiddleMan>();
    const std::weak_ptr<integration::GPBoosterDecrementMiddleMan> firstDecrement =
        sceneContainer->resolve<integration::GPBoosterDecrementMiddleMan>();
    EXPECT_EQ(sceneContainer->resolve<m3::IBoosterStock>(), firstDecrement.lock());
    EXPECT_NE(sceneContainer->tryResolve<integration::ShuffleBoosterAndClearFocusMiddleMan>(), nullptr);
    EXPECT_NE(sceneContainer->tryResolve<integration::GameplayHapticMediator>(), nullptr);
    // The scene's own rewards list is new and empty; the application's carrier of that id keeps
    // what it holds.
    namespace gl = ombrix::gameplay::loop;
    const auto appRewards =
        game.root->Project().resolve<gl::GameWinRewardsCarrier>(ombrix::signals::DataCarrierIds::GameWinRewardsId);
    const auto kept = std::make_shared<ombrix::data::ConsumableData>();
    appRewards->Data = kept;
    const auto firstRewards =
        sceneContainer->resolve<ombrix::data::ConsumableData>(ombrix::signals::DataCarrierIds::GameWinRewardsId);
    EXPECT_TRUE(firstRewards->ConsumableItems.empty());
    AddItems(*firstRewards, {{"Coin", 5}});
    // The booster bar's position as it stood while the scene was built.
    const auto bar = sceneContainer->resolve<platform::Vector3>(GameComposition::BottomBoostersBarPositionId);
    // The board's set-up is the scene's, and the content storage in force is the one it made over
    // the scene's builder; both go with the scene, and the storage in force before comes back.
    ASSERT_TRUE(sceneContainer->hasLocalBinding<m3::Match3Initializer>());
    const std::weak_ptr<m3::Match3Initializer> firstSetUp = sceneContainer->resolve<m3::Match3Initializer>();
    const std::weak_ptr<m3::LevelContentStorage> firstStorage = m3::LevelContent::CurrentStorage();
    ASSERT_FALSE(firstStorage.expired());
    EXPECT_TRUE(firstStorage.lock()->IsLoaded());
    // The run's content downloaders, bound by the boot scene into the application container.
    const auto downloaders = game.root->Project().resolve<ombrix::systems::bundles::BundleDownloaderCollection>();
    EXPECT_FALSE(sceneContainer->hasLocalBinding<ombrix::systems::bundles::BundleDownloaderCollection>());

    game.root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
    for (int i = 0; i < 200 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    EXPECT_EQ(game.gameScenesDisposed, 1);
    EXPECT_EQ(log.count(platform::LogLevel::Info, GameComposition::GameSceneDisposedLine), 1u);
    EXPECT_EQ(game.instantiator, nullptr);
    EXPECT_TRUE(firstState.expired());
    EXPECT_TRUE(firstInput.expired());
    EXPECT_TRUE(firstPopups.expired());
    EXPECT_TRUE(firstScene.expired());
    EXPECT_TRUE(firstTutorials.expired());
    EXPECT_TRUE(firstEffects.expired());
    EXPECT_TRUE(firstBuilder.expired());
    EXPECT_TRUE(firstInitializer.expired());
    EXPECT_TRUE(firstFlights.expired());
    EXPECT_TRUE(firstDecrement.expired());
    EXPECT_TRUE(firstSetUp.expired());
    EXPECT_TRUE(firstStorage.expired());
    const std::shared_ptr<m3::LevelContentStorage> mapStorage = m3::LevelContent::CurrentStorage();
    ASSERT_NE(mapStorage, nullptr);
    EXPECT_TRUE(mapStorage->IsLoaded());

    // The map scene's container holds the map's own popup stack and level-play opener.
    auto* mapContainer = game.root->SceneContainer();
    ASSERT_NE(mapContainer, nullptr);
    const std::weak_ptr<ombrix::ui::popups::PopupManager> mapPopups =
        mapContainer->resolve<ombrix::ui::popups::PopupManager>();
    EXPECT_NE(mapContainer->tryResolve<ombrix::systems::levels::ILevelPlayOpener>(), nullptr);
    EXPECT_TRUE(mapContainer->hasLocalBinding<ombrix::systems::levels::OpenLevelPlayPopupButtonListener>());
    EXPECT_EQ(mapContainer->resolve<ombrix::systems::levels::LoadingToGameManager>(),
              game.root->Project().resolve<ombrix::systems::levels::LoadingToGameManager>());
    EXPECT_FALSE(game.root->Project().hasBinding<ombrix::ui::popups::PopupManager>());

    game.mapPlayer.EnterLevel([&] { game.Frame(); }, 1000);
    ASSERT_TRUE(game.root->InGameScene());
    EXPECT_EQ(game.gameScenesBuilt, 2);
    EXPECT_EQ(game.gameScenesDisposed, 1);
    ASSERT_NE(game.gameState, nullptr);
    EXPECT_EQ(game.instantiator->resolve<integration::GameStateManager>(), game.gameState);
    EXPECT_NE(game.instantiator->resolve<m3::EffectCreator>(), nullptr);
    EXPECT_TRUE(firstState.expired());
    EXPECT_TRUE(firstTutorials.expired());
    ASSERT_NE(game.levelInitializer, nullptr);
    EXPECT_EQ(game.levelInitializer->scriptableLevel(), game.carrier->Data);
    EXPECT_NE(mapPopups.lock(), game.popups);
    EXPECT_EQ(game.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>(), game.popups);
    const auto secondRewards = game.root->SceneContainer()->resolve<ombrix::data::ConsumableData>(
        ombrix::signals::DataCarrierIds::GameWinRewardsId);
    EXPECT_NE(secondRewards, firstRewards);
    EXPECT_TRUE(secondRewards->ConsumableItems.empty());
    EXPECT_EQ(appRewards->Data, kept);
    // The second visit has a set-up and storage of its own, and the map's storage is back
    // once it ends.
    const std::weak_ptr<m3::LevelContentStorage> secondStorage = m3::LevelContent::CurrentStorage();
    EXPECT_NE(secondStorage.lock(), mapStorage);
    EXPECT_NE(game.root->SceneContainer()->resolve<m3::Match3Initializer>(), nullptr);
    EXPECT_EQ(*game.root->SceneContainer()->resolve<platform::Vector3>(GameComposition::BottomBoostersBarPositionId),
              *bar);
    // The map's stack ended with the map scene.
    for (int i = 0; i < 5; ++i) game.Frame();
    EXPECT_TRUE(mapPopups.expired());
    game.root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
    for (int i = 0; i < 200 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    EXPECT_TRUE(secondStorage.expired());
    EXPECT_EQ(m3::LevelContent::CurrentStorage(), mapStorage);
    // Boot, game, map, game, map: the downloaders were made once and still answer.
    EXPECT_EQ(game.root->Project().resolve<ombrix::systems::bundles::BundleDownloaderCollection>(), downloaders);
    EXPECT_EQ(game.root->Project().resolveAll<ombrix::systems::bundles::IBundleDownloader>().size(), 3u);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Cannot find parent container"), 0u);
}

// The game scene's build makes the level's top bar and binds its move counter and its coin counter
// by id for the win's steps, before anyone starts the level; the next visit has its own.
TEST(GameCompositionRoot, TheSceneBuildMakesTheTopBarAndBindsItsCountersForTheWin) {
    namespace integration = ombrix::gameplay::integration;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.Boot());
    ASSERT_NE(game.topBar, nullptr) << game.sceneBuildError;
    EXPECT_TRUE(game.sceneBuildError.empty());
    auto* sceneContainer = game.root->SceneContainer();
    ASSERT_NE(sceneContainer, nullptr);
    const auto moves =
        sceneContainer->resolve<platform::Transform>(integration::GameSceneUIInstaller::GameplayMoveTextTransformId);
    const auto coins =
        sceneContainer->resolve<platform::Transform>(integration::GameSceneUIInstaller::RewardObjectCoinTransformId);
    ASSERT_NE(moves, nullptr);
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(moves->gameObject().scene(), game.scene.get());
    EXPECT_EQ(coins->gameObject().scene(), game.scene.get());
    EXPECT_NE(sceneContainer->tryResolve<integration::ILevelDataProvider>(), nullptr);

    game.root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
    for (int i = 0; i < 200 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    EXPECT_EQ(game.topBar, nullptr) << "the top bar goes with its scene";
    game.mapPlayer.EnterLevel([&] { game.Frame(); }, 1000);
    ASSERT_TRUE(game.root->InGameScene());
    ASSERT_NE(game.topBar, nullptr);
    EXPECT_EQ(game.root->SceneContainer()
                  ->resolve<platform::Transform>(integration::GameSceneUIInstaller::GameplayMoveTextTransformId)
                  ->gameObject()
                  .scene(),
              game.scene.get());
}

// Each scene converts between its world and the canvas through its own camera: the game scene's
// is the board's, the map's an object of the map scene, and a world point comes out at the
// screen pixels its camera puts it at.
TEST(GameCompositionRoot, TheGameAndTheMapSceneEachConvertThroughTheirOwnCamera) {
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    ASSERT_TRUE(game.Boot());
    auto* sceneContainer = game.root->SceneContainer();
    ASSERT_NE(sceneContainer, nullptr);
    EXPECT_EQ(sceneContainer->resolve<platform::Camera>().get(), game.camera);
    const auto gameExchanger = sceneContainer->resolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    EXPECT_EQ(gameExchanger->GetMainCamera(), game.camera);
    const platform::Vector3 world(1.5f, -2.0f, 0.0f);
    const platform::Vector3 screen = game.camera->WorldToScreenPoint(world);
    const platform::Vector3 onCanvas = gameExchanger->ConvertWorldToUICameraPos(world);
    EXPECT_NEAR(onCanvas.x, screen.x, 0.01f);
    EXPECT_NEAR(onCanvas.y, screen.y, 0.01f);

    game.root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
    for (int i = 0; i < 200 && !game.root->InMapScene(); ++i) game.Frame();
    ASSERT_TRUE(game.root->InMapScene());
    auto* mapContainer = game.root->SceneContainer();
    ASSERT_NE(mapContainer, nullptr);
    const auto mapCamera = mapContainer->resolve<platform::Camera>();
    ASSERT_NE(mapCamera, nullptr);
    EXPECT_EQ(mapCamera->gameObject().scene(), game.root->Scenes().activeScene());
    EXPECT_EQ(mapContainer->resolve<ombrix::ui::UIAndWorldCameraPosExchanger>()->GetMainCamera(), mapCamera.get());
}

// The game reads the main pointer button every frame: a test user with the developer switch on
// (the test panel's debug clicker) gets one developer click for each press, however long the
// button is held.
TEST(GameCompositionRoot, ATestUsersPressIsOneDeveloperClickHoweverLongItIsHeld) {
    platform::LogCapture quiet;
    GameComposition game(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    platform::ScriptedInput pointer;
    platform::ScopedInput scoped(pointer);
    pointer.attach(game.loop);
    ASSERT_TRUE(game.Boot());
    auto core = std::make_shared<ombrix::data::CoreDataModel>();
    core->SetIsTestUser(true);
    game.input->Construct(core);
    auto* panel = ombrix::devtools::TestPopupManager::Instance();
    ASSERT_NE(panel, nullptr);
    panel->ToggleRightClicker();
    EXPECT_TRUE(panel->debugClickerTextShown);
    int clicks = 0;
    auto heard = game.input->OnDebugClick.connect([&] { ++clicks; });
    for (int press = 0; press < 2; ++press) {
        pointer.mouseDown({10, 10});
        for (int i = 0; i < 5; ++i) game.Frame();
        pointer.mouseUp({10, 10});
        game.Frame();
    }
    EXPECT_EQ(clicks, 2);
}

// The process-wide tweens a game started move its objects and play through its services (a map
// button's fly-in ends on a sound): they end with the game, while those still stand, so a next
// game in the same process never steps them.
TEST(GameCompositionRoot, TheTweensAGameStartedEndWithIt) {
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture quiet;
    bool killed = false;
    {
        GameRoot root{loop};
        auto sequence = platform::TweenManager::main().sequence();
        sequence->appendInterval(60.0f);
        sequence->onKill([&] { killed = true; });
        loop.step(frame);
        ASSERT_FALSE(killed);
    }
    EXPECT_TRUE(killed);
    EXPECT_EQ(platform::TweenManager::main().activeCount(), 0u);
}

}  // namespace

}  // namespace velmora_test
