// The end of a won board: the grant first, the countdown with its particles, the surplus coins,
// the explosion passes with their coin flights, the watchdog and the tap that cuts it short.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/loop/ticks/GameWinActions.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/pieces/powerups/BombChipBase.h"
#include "match3/pieces/spawning/PowerUpSpawner.h"
#include "match3/rules/level/LevelMovements.h"
#include "platform/base/Log.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/Camera.h"
#include "platform/task/Cancellation.h"
#include "platform/task/FrameTasks.h"
#include "tests/gameplay/loop/LoopBoard.h"
#include "tests/support/Inventory.h"
#include "tests/support/RecordingAudio.h"

namespace velmora_test {
namespace {

namespace gl = ombrix::gameplay::loop;
namespace integration = ombrix::gameplay::integration;
namespace data = ombrix::data;
namespace signals = ombrix::signals;

// The win's two sounds as the recording audio notes them in the shared timeline.
constexpr const char* MovesParticleHeard = "sound WinScreenSounds/MovesParticle";
constexpr const char* PowerUpSpawnHeard = "sound WinScreenSounds/PowerUpSpawn";

struct WinActions : LoopBoard {
    ~WinActions() override {
        if (space && space->context() && field) space->context()->RemoveArgument(field);
    }
    // The board drawn, played and settled, with `moves` left and the game won.
    void Start(const std::string& drawing, int32_t moves) {
        AsciiLevelOptions options;
        options.extensions = {Moves(20)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{drawing}}, {}, options)));
        ASSERT_NO_FATAL_FAILURE(Play());
        // Won: the board's turn loop has ended, as the goals' wait ends it.
        field->gameplay->NextTask<m3::LevelCompleteTask>();
        ASSERT_TRUE(RunUntil([&] { return field->gameplay->IsLevelComplete(); }));
        ASSERT_TRUE(FallAndSettle());
        UseBuiltBoard();
        fieldData->Data->CurrentField = field;
        // The board in play, as showing it makes it.
        space->context()->SetArgument<m3::Field>(field);
        m3::LevelMovements::GetInstance()->SetMovesLeft(moves);
        Bind();
    }
    void Bind() {
        AddItems(*player->consumableData(), {{"VirtualCurrency", 100}});
        won->state = m3::GameState::Win;
        bus->DeclareSignal<signals::OmbSignalTapToSkipActivated>();
        bus->DeclareSignal<signals::OmbSignalOnConvertRemainingMoveToCoin>();
        bus->DeclareSignal<signals::SignalPauseGameplay>();
        gameplayData->Construct(nullptr, won, bus);
        gameplayData->OnLevelDataLoaded(carrier->Data ? *carrier->Data : m3::ScriptableLevel{});
        spawner = instantiator->tryResolve<m3::PowerUpSpawner>();
        plan = std::make_shared<integration::GameWinRemainingMovesToPowerUpConvertController>(gameplayData, spawner);
        coins = std::make_shared<integration::CalculateCoinsToGiveOnWin>(plan);
        endData->Data = std::make_shared<gl::LevelEndData>();
        grant->Construct(won, coins, endData);
        grant->SetGameWinRewards(std::make_shared<data::ConsumableData>());
        grant->SetPlayerData(player);
        granted = grant->OnGiveCoins.connect([this](const data::ConsumableData&) { timeline.push_back("grant"); });

        auto& eye = scene->createGameObject("Main Camera");
        eye.transform().setPosition({0.0f, 0.0f, -10.0f});
        objects->mainCamera = platform::Ref<platform::Camera>(&eye.addComponent<platform::Camera>());
        auto& movesText = scene->createGameObject("Moves");
        movesText.transform().setPosition({3.0f, 8.0f, 0.0f});
        objects->movesLeftText = platform::Ref<platform::Transform>(&movesText.transform());
        auto& counter = scene->createGameObject("Coins");
        counter.transform().setPosition({0.0f, 9.0f, 0.0f});
        objects->targetCoinTransform = platform::Ref<platform::Transform>(&counter.transform());
        std::shared_ptr<platform::GameObject> particle = platform::GameObject::createDetached("MovesParticle");
        particle->setActive(false);
        objects->flyParticlePrefab = particle;

        // Shown while it is out, as the scene's pools do.
        using CoinRef = platform::Ref<integration::GameWinCoinInOut>;
        pool = std::make_shared<integration::GameWinCoinInOut::Pool>(
            [this] {
                auto& coin = scene->createGameObject("Coin");
                return CoinRef(&integration::GameWinCoinInOut::Assemble(coin));
            },
            [](const CoinRef& coin) {
                if (coin) coin->gameObject().setActive(true);
            },
            [](const CoinRef& coin) {
                if (coin) coin->gameObject().setActive(false);
            });

        sceneContainer.rebindInstance(gameplayData);
        sceneContainer.rebindInstance(objects);
        sceneContainer.rebindInstance(plan);
        sceneContainer.rebindInstance(pool);
        sceneContainer.rebindInstance<integration::ICalculateCoinsToGiveOnWin>(coins);
        sceneContainer.rebindInstance<ombrix::audio::AudioController>(std::make_shared<RecordingGameAudio>(timeline));
        sceneContainer.rebindInstance(grant);
        sceneContainer.rebindInstance(
            std::make_shared<gl::WinCoinPoolsRoot>(gl::WinCoinPoolsRoot{&tasks, poolsRoot.token()}));

        moveWatch = m3::LevelMovements::OnMoveChange.connect([this](int32_t moves) { shown.push_back(moves); });
        coinWatch = bus->Subscribe<signals::OmbSignalOnConvertRemainingMoveToCoin>(
            [this](const signals::OmbSignalOnConvertRemainingMoveToCoin& signal) { counted += signal.CoinToAdd; });
        skipWatch = bus->Subscribe<signals::OmbSignalTapToSkipActivated>([this] {
            ++skips;
            skippedAt = loop.time().time();
        });
        pauseWatch = bus->Subscribe<signals::SignalPauseGameplay>([this] { paused = true; });
    }
    // The tick as the template makes it, started as the win list starts it.
    void Run() {
        const auto made = gl::TickRegistry::Game().Make(platform::Json{{"tick", "TickGameWinActions"}}, *instantiator);
        tick = std::dynamic_pointer_cast<gl::TickGameWinActions>(made);
        ASSERT_TRUE(tick);
        startedAt = loop.time().time();
        running = platform::RoutineScheduler::Main()->Start(tick->Tick().share());
    }
    bool RunToEnd(int maxFrames = 1500) {
        return RunUntil([&] { return running->done(); }, maxFrames);
    }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(timeline.begin(), timeline.end(), entry));
    }
    int64_t Held() const { return (*player->consumableData())["VirtualCurrency"]->amount(); }

    platform::FrameTasks tasks{loop};
    platform::CancellationTokenSource poolsRoot;
    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<m3::PlainGameState> won = std::make_shared<m3::PlainGameState>();
    std::shared_ptr<integration::Match3GameplayDataController> gameplayData =
        std::make_shared<integration::Match3GameplayDataController>();
    std::shared_ptr<m3::PowerUpSpawner> spawner;
    std::shared_ptr<integration::GameWinRemainingMovesToPowerUpConvertController> plan;
    std::shared_ptr<integration::CalculateCoinsToGiveOnWin> coins;
    std::shared_ptr<m3::DataCarrier<gl::LevelEndData>> endData = std::make_shared<m3::DataCarrier<gl::LevelEndData>>();
    std::shared_ptr<gl::OnGameWinGiveCoins> grant = std::make_shared<gl::OnGameWinGiveCoins>();
    std::shared_ptr<gl::GameWinActionsSceneObjects> objects = std::make_shared<gl::GameWinActionsSceneObjects>();
    std::shared_ptr<integration::GameWinCoinInOut::Pool> pool;
    std::shared_ptr<gl::TickGameWinActions> tick;
    std::shared_ptr<platform::Coroutine> running;
    std::vector<std::string> timeline;
    std::vector<int32_t> shown;
    int32_t counted = 0;
    int skips = 0;
    double startedAt = 0.0;
    double skippedAt = -1.0;
    bool paused = false;
    platform::Connection granted;
    platform::Connection moveWatch;
    platform::SignalSubscription coinWatch;
    platform::SignalSubscription skipWatch;
    platform::SignalSubscription pauseWatch;
    platform::LogCapture log;
};

// Three plain chips, five moves: three particles turn the chips into power-ups as the counter
// shows 4, 3, 2; the two moves left over pay a coin each as it shows 1, 0; the passes set off
// every piece and each flies its coins, so the counter, from 20, ends at the total granted.
TEST_F(WinActions, FiveMovesOnThreeFreeChipsFlyThreeParticlesPayTwoSurplusCoinsAndEndAtTheGrantedTotal) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b", 5));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_TRUE(RunToEnd());
    Frames(200);  // the last coins land after the board has gone

    EXPECT_EQ(shown, (std::vector<int32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(Count(MovesParticleHeard), 3);
    EXPECT_EQ(Count(PowerUpSpawnHeard), 3);
    ASSERT_FALSE(timeline.empty());
    EXPECT_EQ(timeline.front(), "grant") << "the coins are granted before anything flies";
    EXPECT_EQ(Count("grant"), 1);
    const int32_t total = coins->GetCoinsToGive();
    EXPECT_EQ(plan->GetData().SurplusMovesLeft, 2);
    EXPECT_EQ(Held(), 100 + total);
    EXPECT_EQ(20 + counted, total) << "every counted piece went off during the first pass";
    EXPECT_GE(pool->CountAll(), total - 2) << "the pool was filled for every coin but the surplus ones";
    EXPECT_TRUE(paused);
    EXPECT_TRUE(field->isKilled());
    EXPECT_EQ(skips, 0) << "nothing was left for the watchdog";
}

// With no move left nothing flies and nothing goes off; the power-up on the board is still paid.
TEST_F(WinActions, ZeroMovesSkipTheShowButStillPayThePiecesOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b", 0));
    ASSERT_NE(spawner->SpawnPowerUp("Bomb", SlotAt(0, 0), false), nullptr);
    ASSERT_TRUE(FallAndSettle());
    bool bombStoodAtTheEnd = false;
    pauseWatch = bus->Subscribe<signals::SignalPauseGameplay>([this, &bombStoodAtTheEnd] {
        const auto bomb = ContentAt<m3::pieces::BombChipBase>(0, 0);
        bombStoodAtTheEnd = bomb && !bomb->destroying();
    });
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_TRUE(RunToEnd());

    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "Won with 0 remaining moves. Will skip spawning powerups for remaining moves..."),
              1u);
    EXPECT_TRUE(bombStoodAtTheEnd);
    EXPECT_EQ(Count(MovesParticleHeard), 0);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(Held(), 100 + 20 + 2);
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(field->isKilled());
}

TEST_F(WinActions, WithoutABoardTheStepSetsTheSkipAndEndsAtOnce) {
    Bind();
    ASSERT_NO_FATAL_FAILURE(Run());
    EXPECT_TRUE(running->done());
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "Exception! TickGameWinActions: Field (True)/gameplay(True) is null..Returning..."),
              1u);
    EXPECT_TRUE(gameplayData->GetTapToSkipActivated());
    EXPECT_EQ(Held(), 100) << "nothing was won on a board";
}

// A tap while the particles fly: they vanish without placing, the countdown stops, no pass.
TEST_F(WinActions, ATapMidFlightDropsTheParticlesStopsTheCountdownAndStartsNoPass) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b", 5));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_TRUE(RunUntil([&] { return Count(MovesParticleHeard) == 2; }));
    bus->Fire(signals::OmbSignalTapToSkipActivated{});
    EXPECT_EQ(tick->particleCount(), 0u);
    EXPECT_FALSE(tick->ListensForTap());
    ASSERT_TRUE(RunToEnd());
    Frames(60);

    EXPECT_EQ(Count(MovesParticleHeard), 2);
    EXPECT_EQ(Count(PowerUpSpawnHeard), 0) << "no particle landed";
    EXPECT_EQ(shown, (std::vector<int32_t>{4, 3}));
    EXPECT_EQ(counted, 0);
    EXPECT_EQ(Held(), 100 + coins->GetCoinsToGive()) << "the grant stands";
    EXPECT_EQ(Contents<m3::pieces::BombChipBase>().size(), 0u);
    EXPECT_TRUE(field->isKilled());
}

// A piece no pass sets off keeps the passes going until the watchdog fires the skip, 8 s after
// the first pass. The one move has no free chip: it is counted down and pays nothing.
TEST_F(WinActions, AGeneratedPieceKeepsThePassesGoingUntilTheWatchdogSkips) {
    ASSERT_NO_FATAL_FAILURE(Start("r", 1));
    const auto generated = spawner->SpawnPowerUp("Bomb", SlotAt(0, 0), false);
    ASSERT_NE(generated, nullptr);
    generated->emitType = m3::SlotContent::EmitType::Generated;
    ASSERT_TRUE(FallAndSettle());
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_TRUE(RunToEnd(700));

    EXPECT_EQ(plan->GetData().TargetSlots, (std::vector<std::shared_ptr<m3::Slot>>{nullptr}));
    EXPECT_EQ(shown, (std::vector<int32_t>{0}));
    EXPECT_EQ(Count(MovesParticleHeard), 0);
    EXPECT_EQ(skips, 1);
    // The first pass ends after the 0.2 s wait and two short pauses.
    EXPECT_GE(skippedAt - startedAt, 8.2);
    EXPECT_LT(skippedAt - startedAt, 9.0);
    EXPECT_FALSE(generated->destroying()) << "no pass sets off a generated piece";
    EXPECT_EQ(counted, 0);
    EXPECT_TRUE(field->isKilled());
}

// The second target's chip is gone before its turn: a free plain chip elsewhere takes its piece.
TEST_F(WinActions, ATargetWhoseChipIsGoneHandsItsPieceToAFreeChip) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b y", 2));
    ASSERT_NO_FATAL_FAILURE(Run());
    ASSERT_TRUE(RunUntil([&] { return Count(MovesParticleHeard) == 1; }));
    const auto second = plan->GetData().TargetSlots.at(1);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(spawner->SpawnPowerUp("Bomb", second, false), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Count(PowerUpSpawnHeard) == 2; }));
    EXPECT_EQ(Count(MovesParticleHeard), 2);
    EXPECT_EQ(Contents<m3::pieces::BombChipBase>().size(), 3u) << "both planned pieces and the one put there";
    ASSERT_TRUE(RunToEnd());
}

}  // namespace
}  // namespace velmora_test
