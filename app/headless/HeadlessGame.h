#pragma once
// The game without a window: the run's composition (GameComposition) played by the seeded
// players. It enters a level from the map as a player does, and the game scene starts it (the
// puzzle space, then the game loop of the shipped "GameLoop_Default" template, whose lists build
// the level's boards in record order, show the first and start its play, and show each next
// board once the one before is done). The seeded player joins the board's touch input as the
// level's world stands, and the game steps fixed frames on the fake clock while it plays (of the
// kind the options name), until the level has ended or the frame bound is reached: won once the
// win list has started, lost once the lose list has opened the retry popup (the seeded player
// declines the play-on bar it offers first), ended without moves once that list has started.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "core/geometry/int2.h"
#include "devtools/players/MapPlayer.h"
#include "devtools/players/RandomPlayer.h"
#include "economy/boosters/BoosterBar.h"
#include "economy/topbar/GameTopBar.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/GameLooperManager.h"
#include "match3/model/level/ScriptableLevel.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::match3 {
class Field;
class SlotContent;
class MonkeyControlProvider;
class PuzzleSpace;
}  // namespace ombrix::gameplay::match3

namespace velmora::app {

namespace m3 = ombrix::gameplay::match3;

struct GameOptions {
    // The level to play: the map's level button is made to offer it. With atCurrentLevel the
    // button offers the player's current level (the saved progress's) and `level` becomes that.
    int32_t level = 1;
    bool atCurrentLevel = false;
    int64_t seed = 1;
    // The frame bound of one play (20 ms frames).
    int64_t maxFrames = 30000;
    std::filesystem::path assets;
    devtools::PlayerKind player = devtools::PlayerKind::Drag;
    // The game loop played in place of the shipped "GameLoop_Default"; none plays the shipped one.
    std::optional<ombrix::gameplay::loop::GameLoopTemplate> loop;
    // The answer to a play-on bar: give up (Close through its items) or pay (Continue). The free
    // first play-on hides Close, so a player who would give up takes that one.
    bool payPlayOn = false;
    // The answer to a play-on bar that offers the rewarded road: watch its video, then the
    // rewarded bar's (the rewarded road's moves in place of the coins).
    bool playOnRewarded = false;
    // Each time the map's steps have ended, the game goes to the background and comes back.
    bool pauseOnMap = false;
    // The rewarded campaign's popup is answered by watching its ad (with ads.rewarded = watch).
    bool watchCampaign = false;
    // The offer popup the map opens is answered by its first Buy, and its purchase-complete popup
    // by Claim; each purchase and claim of an offer is a line "offer: ...".
    bool buyOffer = false;
    // The enchanted path popup the map opens has its current free step claimed first, once per
    // opening; each claim is a line "offer: enchanted path step claimed, progress <p>".
    bool claimOfferStep = false;
    // Back on the map after a level: claim the daily rewards row's free step (ClaimShopReward).
    bool claimShopReward = false;
    // A player short of coins at a play-on bar pays it all the same: the bar sends them to the
    // store screen, where they buy the first package card, claim it on the purchase-complete
    // popup and pay the bar again (at most MaxStorePurchases times in a level). The store answers
    // as its own setting scripts it ("store.purchases"): without a store that pays, the player
    // closes what it shows and gives the bar up.
    bool buyWhenShortOfCoins = false;
    // The game clock's start, UTC Unix seconds (it advances with the frames); none starts at
    // 2026-01-01 00:00 UTC. With it the run keeps to that clock: no time server's answer moves it.
    std::optional<int64_t> utcNowUnixSeconds;
    // Without utcNowUnixSeconds: the game clock's start, UTC Unix seconds, from which it advances
    // with the frames and which a time server's answer may still correct (the window's device
    // clock, the clock a headless run kept from the run before); none starts at 2026-01-01.
    std::optional<int64_t> clockStartUnixSeconds;
    // The run keeps its game clock in the data folder's GameClockRecord as it goes.
    bool keepClockRecord = false;
};

enum class GameOutcome { Won, Lost, Unfinished };
const char* ToString(GameOutcome outcome);

struct GoalStatus {
    std::string key;
    int32_t remaining = 0;
};

// A power-up's moment in a run: made by a match, set off, or taken into a combination of two.
struct PowerUpEvent {
    enum class Kind { Made, SetOff, Mixed };
    int64_t frame = 0;
    Kind kind = Kind::Made;
    std::string id;
    m3::int2 cell;

    // "power-up RocketH made at (2, 4)"
    std::string ToString() const;
};

struct GameResult {
    GameOutcome outcome = GameOutcome::Unfinished;
    int64_t frames = 0;
    int32_t movesUsed = 0;                    // turns the level's boards counted
    std::vector<devtools::PlayerMove> moves;  // every drag the player made
    std::vector<GoalStatus> goals;
    std::vector<PowerUpEvent> powerUps;
    // The game loop's list that ended the level: "win", "lose" or "no possible moves"; empty
    // when none started.
    std::string endList;
    // The in-level boosters the player used, a line each: "booster Booster_Hammer used at (x, y)".
    std::vector<std::string> boosters;
};

// The end of a won board as the headless game saw it.
struct WinShow {
    int64_t frames = 0;
    int32_t powerUpsSetOff = 0;
    // What the win paid in coins.
    int64_t coins = 0;
};

// Coins, stars and lives of one copy of the inventory.
struct InventoryCounts {
    int64_t coins = 0;
    int64_t stars = 0;
    int64_t lives = 0;
    bool operator==(const InventoryCounts&) const = default;
};

class HeadlessGame {
public:
    explicit HeadlessGame(GameOptions options);
    ~HeadlessGame();
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;

    // Boots to the map and enters the level from it as the headless player does (MapPlayer):
    // the map's run to its end, its level button, the level-play popup's Play; then builds the
    // level's boards, the first ready for play. False, with the reason in error(), for a level the
    // assets do not hold or cannot play.
    bool Load();
    // Boots to the map and stays there, for a person to play from it. False, with the reason in
    // error(), when the level the options name cannot be played or the boot did not end there.
    bool LoadToMap();
    // On the map after LoadToMap: enters the level the map's level button offers (the player's
    // current level) as the headless player does, as Load does.
    bool EnterLevel();
    // The level in play, or the one the map offers before the first.
    int32_t level() const { return options_.level; }
    // Hears each popup the map opens (MapPlayer), from the boot on; set before loading.
    void OnMapPopup(std::function<void(const devtools::MapPopup&)> heard) { onMapPopup_ = std::move(heard); }
    // Hears each win-streak step the map's player claims.
    void OnWinStreakClaim(std::function<void(int32_t)> heard) { onWinStreakClaim_ = std::move(heard); }
    // Each free battle-pass row the headless player claims on the pass's screen, by its index.
    void OnBattlePassClaim(std::function<void(int32_t)> heard) { onBattlePassClaim_ = std::move(heard); }
    // The result of each finished one-day tournament the headless player claims or continues
    // past on the map (MapPlayer::OnTournamentResult).
    void OnTournamentResult(std::function<void(const std::string&)> heard) { onTournamentResult_ = std::move(heard); }
    // Each endless-treasure step the headless player claims: the step's number from 1.
    void OnEndlessTreasureClaim(std::function<void(int32_t)> heard) { onEndlessTreasureClaim_ = std::move(heard); }
    // Runs after each frame of the boot, until the map; set before loading.
    void OnBootFrame(std::function<void()> heard) { onBootFrame_ = std::move(heard); }
    // Hears each decoration item the headless player places on the map; set before loading.
    void OnMapPlacement(std::function<void(const devtools::MapPlacement&)> heard) {
        onMapPlacement_ = std::move(heard);
    }
    // Hears each reward the rewarded campaign grants ("campaign: <source>, granted <items>"), from
    // the boot on; set before loading.
    void OnCampaignGrant(std::function<void(const std::string&)> heard) { onCampaignGrant_ = std::move(heard); }
    // With buyOffer: "offer: <kind> bought" for each offer purchase the store grants, and
    // "offer: <kind> claimed, the package flew in" (or ", nothing flew") once the claim of its
    // purchase-complete popup has run the kind's actions.
    void OnOfferPurchase(std::function<void(const std::string&)> heard) { onOfferPurchase_ = std::move(heard); }
    // With claimOfferStep: the line of each enchanted path step the player claims.
    void OnOfferStepClaim(std::function<void(const std::string&)> heard) { onOfferStepClaim_ = std::move(heard); }
    // Hears each pre-level power-up the player chooses ("pre-level power-up PowerUp_Bomb chosen")
    // and how it got lives in the life shop (MapPlayer::OnLivesRefilled); set before loading.
    void OnPowerUpChosen(std::function<void(const std::string&)> heard) { onPowerUpChosen_ = std::move(heard); }
    void OnLivesRefilled(std::function<void(const std::string&)> heard) { onLivesRefilled_ = std::move(heard); }
    // Hears the display name the headless player set on the map, once saved; set before loading.
    void OnProfileName(std::function<void(const std::string&)> heard) { onProfileName_ = std::move(heard); }
    const std::string& error() const { return error_; }

    // Plays the loaded level; onMove hears each drag as it begins, onPowerUp each power-up made,
    // set off or mixed, as it happens.
    GameResult Play(const std::function<void(const devtools::PlayerMove&)>& onMove = {},
                    const std::function<void(const PowerUpEvent&)>& onPowerUp = {});

    // One frame of play: the player's feed, then the frame. Gives the drag begun before it.
    std::optional<devtools::PlayerMove> Step();
    // The level has ended: the win or no-possible-moves list started, or the lose list reached the
    // retry popup; and the board has settled.
    bool Ended() const;
    // A retry popup is in the game scene's popup stack.
    bool AtRetryPopup() const;
    bool Won() const;
    // After a win, with nobody tapping: the won board plays its end (its moves turned into
    // power-ups, the passes, the coin flights) until it is hidden and gone. None when it has not
    // gone within `maxFrames`; onPowerUp hears each power-up set off meanwhile.
    std::optional<WinShow> PlayWinShow(int64_t maxFrames,
                                       const std::function<void(const PowerUpEvent&)>& onPowerUp = {});
    // After a win: the player taps the tap-to-skip screen once it is up, then Continue on the win
    // screen (with a level-reach reward due, the screen beside Continue, and then the reward's
    // Claim); the run ends when the map scene is there. False when it is not within `maxFrames`.
    bool PlayWinToMap(int64_t maxFrames);
    // What the player pressed on the way: "TapToSkip", "Continue" (or "TapToContinue", "Claim").
    const std::vector<std::string>& winPresses() const { return winPresses_; }
    // "remove-ads campaign: offered after <n> interstitials, stage <s>, map button shown|hidden"
    // once the win list has offered the campaign; empty before.
    std::string RemoveAdsCampaignLine() const;
    // What the player did in the store (buyWhenShortOfCoins), a line each: "store: buying <id>
    // for the play-on", "store: claimed <id>", "store: <popup> closed, no purchase", "store: gave
    // the play-on up".
    const std::vector<std::string>& storeLines() const { return storeLines_; }
    static constexpr int MaxStorePurchases = 3;
    // The road to the next level, as a player takes it: a won level goes to the map through its
    // win screen, any other leaves to the map; the map opens `level` and enters it, and a fresh
    // game scene plays it (the last one is disposed on the way). False, with the reason in
    // error(), when the map or the level is not reached within `maxFrames` of each step.
    bool PlayNextLevel(int32_t level, int64_t maxFrames);
    // The seed an attempt after the first of a level plays from: the run's seed, the level and
    // the attempt mixed, the same on every run.
    static uint32_t AttemptSeed(int64_t seed, int32_t level, int attempt);
    // The road the window's player takes to the next level: the map entered from a level's end
    // and left by its play button. Once a game scene newer than the level in play is there, the
    // level its loader handed over is played in it as Load plays the first (the last level's
    // hold on its scene let go first). None while there is no newer scene, Failed (the reason in
    // error()) when the level cannot start. Without `waitForBoard` the call returns Starting
    // while the level's first steps run (the pre-level bar among them), and the caller runs the
    // game's frames meanwhile and asks again: the window draws those frames.
    enum class Entered { None, Started, Failed, Starting };
    Entered StartEnteredLevel(bool waitForBoard = true);
    ombrix::gameplay::loop::GameLooperManager* gameLoop() const { return manager_.get(); }
    // After a level: back to the map as PlayNextLevel goes there, and past the map's run.
    bool ReturnToMap(int64_t maxFrames);
    // On the map: steps frames while the map's run of steps goes on (its flights among them),
    // its popups answered by the headless player's rule (MapPlayer); false when it has not ended
    // within `maxFrames`.
    bool PassMap(int64_t maxFrames);
    // Around the testers' map cheats: frames until their tasks and any scene load they started have
    // ended, the map (loaded again, perhaps) shows its room and has passed its steps.
    bool SettleMap(int64_t maxFrames);
    // On the map after its run: the headless player decorates (MapPlayer::Decorate); false when
    // nothing was placed.
    bool Decorate(int64_t maxFrames);
    // On the map after its run: the player slides to the store page and taps the daily rewards
    // row's free step when it is the step to claim, waiting for its reward to land. One line:
    // "shop rewards: step <n> (Free) claimed, <items>, next step <m>", or why nothing was claimed.
    std::string ClaimShopReward(int64_t maxFrames);
    // The persistent inventory, and the interface's copy the map's counters show.
    InventoryCounts Inventory() const;
    InventoryCounts ShownInventory() const;
    // The level features after a level: "crown stage S; level results N; level reach P/R" (0/0
    // outside every level-reach step).
    // "win streak: progress P, lives L" while a streak runs and counts the current level; none
    // otherwise.
    std::optional<std::string> WinStreakLine() const;
    std::string LevelFeaturesLine() const;
    // "piggy bank: step S, coins T/L": the current step, the coins collected in it and its
    // capacity; empty while the bank is not part of the run.
    std::string PiggyBankLine() const;
    // "lives: L of M, the next in MM:SS at YYYY-MM-DDTHH:MM:SSZ" while lives are missing and none
    // run unlimited, by the game clock; none when they are full (or there is no game).
    // Whether the coins buy the life shop's refill.
    bool CoinsCoverLifeRefill() const;
    // Whether the life shop offers a life for a watched rewarded ad now: no lives, none unlimited,
    // and the rewarded life's cooldown not running.
    bool RewardedLifeOffered() const;
    // The level in play as its scene and hardness make it: "level N: a light level (GameLite)",
    // "level N: a hard level", "level N: a super-hard level"; none for a normal level in the
    // game scene.
    std::optional<std::string> LevelKindLine() const;
    // A level is played with everything the player holds from its third attempt on: the
    // pre-level power-ups chosen on the level-play popup and the in-level boosters used at once.
    static constexpr int UseHeldFromAttempt = 2;
    // With no life left: the game clock moves on to the next life's refill and the frames run
    // until it is there; the line says how long ("waiting N s for a life"). None when a life is
    // there already, or it does not come within `maxFrames`.
    std::optional<std::string> WaitForLife(int64_t maxFrames);
    std::optional<std::string> LivesRefillLine() const;
    // Whether `level` lies past every level this version ships: it is beyond the unlocked level
    // and no new level will be unlocked (the map's Play then offers no level, only its popups).
    bool PastTheShippedLevels(int32_t level) const;
    // "challenge: <state> stage <s>, players <n>" once the player has reached the challenge's
    // level; empty before, or without the challenge.
    std::string ChallengeLine() const;
    // The one-day tournament's points and rank; empty when its controller does not run.
    std::string OneDayStatusLine() const;
    // On the map of a joined tournament whose points moved since the last visit: the player taps
    // the one-day map button, reads the board ("one-day board: rank R of N, last seen S") and
    // closes it with its close button, claiming the reached steps when their screen opens. None
    // when there is no news or the board does not open within `maxFrames`.
    std::optional<std::string> VisitOneDayBoard(int64_t maxFrames);
    // "fifteen-level tournament: joined, score S, rank R" and the same for the two-dimensional
    // one (or "not joined"), for each of the two whose controller runs.
    std::vector<std::string> TournamentLines() const;

    // The board in play (the level's current field); none before a successful Load.
    m3::Field* board() const;
    m3::PuzzleSpace* space() const { return space_.get(); }
    GameComposition& composition() { return *game_; }
    const m3::ScriptableLevel* record() const { return record_ ? &*record_ : nullptr; }
    // The level's top bar, once the game loop has started.
    const ombrix::economy::topbar::GameTopBar* topBar() const { return game_ ? game_->topBar.get() : nullptr; }
    const ombrix::economy::boosters::BoosterBar* boosterBar() const {
        return game_ ? game_->gameScene.boosterBar.get() : nullptr;
    }

private:
    // Names the rewarded campaign's grants to the OnCampaignGrant listener.
    void HearCampaignGrants();
    bool Fail(std::string reason);
    // Why the map did not hand over the level: the map player's reason when it was stuck.
    std::string RoadFailure() const;
    // The composition, with the level the options name checked against the assets.
    bool Compose();
    bool CanPlay(int32_t level);
    // Lets go of what the level in play was given, before its scene goes.
    void LeaveLevel();
    // Joins the level the game scene starts: the seeded player on its board, the watch on its
    // lists, until its first board is in play.
    bool JoinLevel();
    // One look at the level being joined, between two of its frames: Started once its first
    // board plays, Starting while the puzzle space launches and the level's first steps run,
    // Failed (the reason in error()) when either outlasts its bound of frames. With
    // `personAnswers` the frames while a popup stands open do not count toward that bound.
    Entered JoinProgress(bool personAnswers = false);
    void BeginJoin();
    bool JoinBoard(m3::PuzzleSpace& space);
    // The record the loader handed over is `level`'s: then it is played in the game scene there.
    bool PlayHandedOver(int32_t level);
    void WatchPowerUps(m3::Field& field);
    void Note(PowerUpEvent::Kind kind, const m3::SlotContent& piece, m3::int2 cell);
    std::vector<GoalStatus> Goals() const;
    // The seeded player's answer to a play-on bar once its window is up and no step is under way:
    // Close towards giving up, or Continue (once per bar).
    void AnswerPlayOn();
    // The store's popups over a play-on bar the player pays; true while one is on top.
    bool AnswerStore();
    template <class Pred>
    bool RunUntil(Pred done, int64_t maxFrames);

    GameOptions options_;
    std::unique_ptr<GameComposition> game_;
    std::optional<m3::ScriptableLevel> record_;
    // How often each level was played in this run, and which attempt the one in play is.
    std::map<int32_t, int> attempts_;
    int attempt_ = 0;
    std::shared_ptr<m3::MonkeyControlProvider> monkey_;
    std::unique_ptr<devtools::RandomPlayer> player_;
    std::shared_ptr<m3::PuzzleSpace> space_;
    std::string error_;
    int32_t oneDayPointsSeen_ = -1;
    std::function<void(const devtools::MapPopup&)> onMapPopup_;
    std::function<void()> onBootFrame_;
    std::function<void(const devtools::MapPlacement&)> onMapPlacement_;
    std::function<void(int32_t)> onWinStreakClaim_;
    std::function<void(int32_t)> onEndlessTreasureClaim_;
    std::function<void(int32_t)> onBattlePassClaim_;
    std::function<void(const std::string&)> onTournamentResult_;
    std::function<void(const std::string&)> onCampaignGrant_;
    std::function<void(const std::string&)> onOfferPurchase_;
    std::function<void(const std::string&)> onOfferStepClaim_;
    platform::Connection offerPurchases_;
    platform::Connection offerClaims_;
    static constexpr const char* CampaignGrantSource = "RewardedCampaign";
    platform::SignalSubscription campaignGrants_;
    std::function<void(const std::string&)> onProfileName_;
    std::function<void(const std::string&)> onPowerUpChosen_;
    std::function<void(const std::string&)> onLivesRefilled_;
    // On a level's third attempt and later: each held in-level booster but the shuffle used once
    // on a chip, before the first move.
    std::vector<std::string> UseHeldBoosters();
    // The scene the level in play was started in.
    std::string playedSceneName_;
    std::vector<platform::Connection> powerUpWatch_;
    std::vector<PowerUpEvent> powerUps_;
    std::function<void(const PowerUpEvent&)> onPowerUp_;
    std::shared_ptr<ombrix::gameplay::loop::GameLooperManager> manager_;
    std::vector<std::string> winPresses_;
    std::shared_ptr<m3::DataCarrier<ombrix::gameplay::loop::GameLoopFieldData>> fieldData_;
    platform::Connection listWatch_;
    std::optional<ombrix::gameplay::loop::GameLoopList> endList_;
    // The window of the bar last paid for or given up, so one bar is answered once.
    const void* answeredBar_ = nullptr;
    // The window of the bar the stack last announced open.
    const void* shownBar_ = nullptr;
    platform::Connection barShown_;
    platform::Connection spaceLaunched_;
    // The windows of the popups the stack announced open, and those the store's answer pressed,
    // so each store popup is answered once it is up, and once.
    std::vector<const void*> shownPopups_;
    std::vector<const void*> answeredPopups_;
    int storePurchases_ = 0;
    std::string boughtProduct_;
    // The player gave the bar up after the store did not pay.
    bool declinePlayOn_ = false;
    std::vector<std::string> storeLines_;
    // The game scene visit the level in play was started in.
    int playedScene_ = 0;
    // The join under way: the space has launched once `joinLaunched_`; the frames it has waited
    // in its current stage.
    bool joining_ = false;
    bool joinLaunched_ = false;
    int64_t joinFrames_ = 0;
};

}  // namespace velmora::app
