#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/NoPossibleMovesController.h"
#include "gameplay/loop/OnLevelExitTrySpendLife.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Log.h"
#include "tests/support/Inventory.h"

namespace velmora_test {

namespace integration = ombrix::gameplay::integration;
namespace data = ombrix::data;
namespace signals = ombrix::signals;
namespace m3 = ombrix::gameplay::match3;

namespace {

constexpr int64_t kLifeLimit = 5;

// Every call builds a separate inventory, so the persistent and on-screen copies start out equal
// but change independently. Only the lives are given a limit.
std::shared_ptr<data::PlayerData> LevelExitInventory(int64_t lives) {
    auto inventory = std::make_shared<data::PlayerData>();
    AddItems(*inventory->consumableData(), {{"Energy", lives, kLifeLimit}, {"MPPowerUp1", 3}, {"MPPowerUp2", 1}});
    return inventory;
}

int64_t AmountOf(const data::PlayerData& inventory, const char* name) {
    const auto item = (*inventory.consumableData())[name];
    // An item that is missing gives -1, so it can't be mistaken for one whose amount has run down
    // to 0.
    return item ? item->amount() : -1;
}

// The lives as the lives feature keeps them: spent and added by transactions on the persistent
// inventory, the on-screen copy only when asked, nothing taken while unlimited lives run.
class Lives final : public integration::LifeController {
public:
    Lives(std::shared_ptr<data::PlayerData> persistent, std::shared_ptr<data::PlayerData> screen)
        : persistent_(std::move(persistent)), screen_(std::move(screen)) {}

    // The limit is not part of these tests.
    void SetMaxLife(int32_t, bool) override {}
    bool TrySpendLife(bool updateUI) override {
        // This check comes before the one for unlimited lives, so an empty inventory answers false
        // in either mode.
        if (AmountOf(*persistent_, "Energy") < 1) return false;
        // Success is reported without raising OnLifeSpent. The refund tests rely on this silence:
        // nothing was paid, so nothing may be recorded for giving back.
        if (unlimited) return true;
        data::Transaction<data::ConsumableData> transaction(*persistent_->consumableData());
        if (!transaction.RemoveThenCommit(Inventory({{"Energy", 1}}))) return false;
        if (updateUI) screen_->consumableData()->Remove(Inventory({{"Energy", 1}}));
        // Raised only after the transaction is committed, so a listener finds the persistent
        // amount already reduced. A failed spend returns earlier and is never announced.
        OnLifeSpent.raise(updateUI);
        return true;
    }
    void AddLife(int32_t amount, bool updateUI, const std::string&, bool) override {
        if (amount <= 0) throw std::out_of_range("Adding life amount can't be zero!");
        // Counts accepted requests, before the room is known, so a call at the full five lives
        // still shows up here although it adds nothing. Tests use it to tell "not asked" from "no
        // room".
        ++adds;
        // Lives are topped up only to the limit: at 4 of 5 a request for 3 adds 1, and at 5 the
        // room is 0 and the call returns without a transaction.
        const int64_t room = kLifeLimit - AmountOf(*persistent_, "Energy");
        if (room <= 0) return;
        auto change = Inventory({{"Energy", std::min<int64_t>(amount, room)}});
        data::Transaction<data::ConsumableData> transaction(*persistent_->consumableData());
        transaction.AddThenCommit(change);
        if (updateUI) screen_->consumableData()->Add(change);
    }

    bool unlimited = false;
    int adds = 0;

private:
    std::shared_ptr<data::PlayerData> persistent_;
    std::shared_ptr<data::PlayerData> screen_;
};

class LevelExitCrown final : public ombrix::gameplay::match3::NoCrown {
public:
    void TrySetCrownStage(int32_t value) override { stage = value; }
    std::optional<int32_t> CachedCrownStage() const override { return stage; }
    // Starts at -1, a value no test sets, so a stage found later must have come through
    // TrySetCrownStage.
    int32_t stage = -1;
};

// One game scene's level session: the input manager, the refund and the life spent on leaving,
// over a persistent inventory and its on-screen copy.
class LevelExit : public ::testing::Test {
protected:
    explicit LevelExit(int64_t lives = 5) : persistent(LevelExitInventory(lives)), screen(LevelExitInventory(lives)) {}
    static std::shared_ptr<platform::SignalBus> QuitBus() {
        auto bus = std::make_shared<platform::SignalBus>();
        // The signal is declared before the bus is handed out, so it is already known when the
        // exit service is built on the bus.
        bus->DeclareSignal<signals::SignalLevelQuit>();
        return bus;
    }
    void FirstMove() { input->OnFirstInputReceived(); }
    void Quit(bool firstInput, bool won) { bus->Fire(signals::SignalLevelQuit{firstInput, won}); }
    // What the pre-level power-up provider reports when it charges the two power-ups.
    void ChargeTwoPowerUps() {
        for (const char* name : {"MPPowerUp1", "MPPowerUp2"}) {
            data::Transaction<data::ConsumableData> persistentTake(*persistent->consumableData());
            // A failed assertion returns from this helper only. It would then skip the report to
            // the refund below, and the calling test would carry on with its own checks.
            ASSERT_TRUE(persistentTake.RemoveThenCommit(Inventory({{name, 1}})));
            screen->consumableData()->Remove(Inventory({{name, 1}}));
        }
        refund->AddToRefundData(m3::ChargedConsumables{{"MPPowerUp1", 1}, {"MPPowerUp2", 1}});
    }

    std::shared_ptr<data::PlayerData> persistent;
    std::shared_ptr<data::PlayerData> screen;
    std::shared_ptr<platform::SignalBus> bus = QuitBus();
    // The order of these members matters: the lives need both inventories, the refund needs the
    // crown, the input and the lives, and the exit service needs the refund. Each initialiser
    // reads members declared above it.
    std::shared_ptr<Lives> lives = std::make_shared<Lives>(persistent, screen);
    std::shared_ptr<LevelExitCrown> crown = std::make_shared<LevelExitCrown>();
    std::shared_ptr<integration::GameInputManager> input = std::make_shared<integration::GameInputManager>();
    std::shared_ptr<integration::NoPossibleMovesController> refund =
        std::make_shared<integration::NoPossibleMovesController>(persistent, crown, input, screen, lives);
    std::shared_ptr<ombrix::gameplay::loop::OnLevelExitTrySpendLife> exit =
        std::make_shared<ombrix::gameplay::loop::OnLevelExitTrySpendLife>(lives, bus, refund, input);
    platform::LogCapture log;
};

class LevelExitWithoutLives : public LevelExit {
protected:
    // TEST_F creates its fixture without arguments, so a different starting number of lives needs
    // a class of its own.
    LevelExitWithoutLives() : LevelExit(0) {}
};

}  // namespace

TEST_F(LevelExit, TheFirstMoveSpendsALifeFromTheInventoryOnlyAndLeavingLaterCostsNothing) {
    FirstMove();
    EXPECT_TRUE(input->IsFirstInputReceived());
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 4);
    EXPECT_EQ(AmountOf(*screen, "Energy"), 5);
    Quit(true, false);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 4);
    EXPECT_EQ(AmountOf(*screen, "Energy"), 5);
}

TEST_F(LevelExit, QuittingBeforeAnyMoveSpendsALifeFromBothCopiesAndAWonLevelNone) {
    Quit(false, true);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 5);
    // Same signal as before except that the level is not won. This time one life goes, and from
    // the screen's copy as well, so both drop from 5 to 4.
    Quit(false, false);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 4);
    EXPECT_EQ(AmountOf(*screen, "Energy"), 4);
}

TEST_F(LevelExit, UnlimitedLivesSpendNothingEitherWay) {
    lives->unlimited = true;
    FirstMove();
    Quit(false, false);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 5);
    EXPECT_EQ(AmountOf(*screen, "Energy"), 5);
}

TEST_F(LevelExit, ALevelWithoutMovesGivesBackTheLifeThePowerUpsAndTheCrownStage) {
    // The stage is cached before the level is played, and the refund later hands this 2 back to
    // the crown. The life goes from 5 to 4 at the first move, and the power-ups from 3 to 2 and
    // from 1 to 0 when they are charged.
    refund->CacheCrownStage(2);
    FirstMove();
    ChargeTwoPowerUps();
    ASSERT_EQ(AmountOf(*persistent, "MPPowerUp1"), 2);
    ASSERT_EQ(AmountOf(*screen, "MPPowerUp2"), 0);

    refund->Refund();
    for (const auto* inventory : {persistent.get(), screen.get()}) {
        EXPECT_EQ(AmountOf(*inventory, "MPPowerUp1"), 3);
        EXPECT_EQ(AmountOf(*inventory, "MPPowerUp2"), 1);
        // The screen never showed the life go, so both show five again.
        EXPECT_EQ(AmountOf(*inventory, "Energy"), 5);
    }
    EXPECT_EQ(crown->stage, 2);
    EXPECT_EQ(log.count(platform::LogLevel::Info,
                        "NoPossibleMovesController: Refunded to user: 'ConsumableDataEnergy: 1\nMPPowerUp1: 1\n"
                        "MPPowerUp2: 1\n' and set crown stage back to '2'"),
              1u);
}

TEST_F(LevelExit, ALevelWithoutMovesBeforeAnyMoveOnlySetsTheCrownBack) {
    refund->CacheCrownStage(1);
    refund->Refund();
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 5);
    EXPECT_EQ(AmountOf(*screen, "MPPowerUp1"), 3);
    EXPECT_EQ(lives->adds, 0);
    EXPECT_EQ(crown->stage, 1);
}

// Unlimited lives take no life at the first move, so the refund has none to give back: recording
// one anyway would hand out a life the player never paid.
TEST_F(LevelExit, UnlimitedLivesLeaveNoLifeToRefund) {
    lives->unlimited = true;
    FirstMove();
    EXPECT_TRUE(refund->refundData().ConsumableItems.empty());
    refund->Refund();
    EXPECT_EQ(lives->adds, 0);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 5);
}

TEST_F(LevelExitWithoutLives, NoLifeLeftMeansNoLifeSpentAndNoneRefunded) {
    FirstMove();
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 0);
    refund->Refund();
    EXPECT_EQ(lives->adds, 0);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 0);
}

TEST_F(LevelExit, ALifeSpentAfterTheFirstMoveIsNotTheRefundsToGiveBack) {
    FirstMove();
    // Spent directly and not by the first move, so lives go 5, 4, 3. The refund asks for lives
    // once and returns the first move's life only, which ends at 4.
    lives->TrySpendLife(false);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 3);
    refund->Refund();
    EXPECT_EQ(lives->adds, 1);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 4);
}

TEST_F(LevelExit, AfterDisposeNeitherTheFirstMoveNorTheQuitSpendsALife) {
    // Disposing has to cut both routes to a lost life, so the test then tries the first input and
    // the quit signal in turn.
    exit->Dispose();
    FirstMove();
    Quit(false, false);
    EXPECT_EQ(AmountOf(*persistent, "Energy"), 5);
}

}  // namespace velmora_test
