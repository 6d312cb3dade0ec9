/*
 * Drives the composed game frame by frame: boots it to the map, enters a level, lets a seeded
 * player play it and brings the run back to the map. Time passes through the game's own frames, so
 * a wait is a bounded loop over a condition. Each way into a level ends in BeginJoin and
 * JoinProgress, which tie the player and the watchers to the new board; Play then steps until
 * Ended. LeaveLevel drops all that was tied to a level and has to run before the scene or the game
 * goes. The bool steps of the road report a failure through Fail, which keeps the reason.
 */
#include "app/headless/HeadlessGame.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <exception>
#include <utility>

#include "app/composition/GameClockRecord.h"
#include "core/random/QRandom.h"
#include "decoration/loader/ConceptLoader.h"
#include "devtools/players/MonkeyTouchReader.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "economy/boosters/BoosterBar.h"
#include "economy/flights/InOutController.h"
#include "economy/lives/ILifeBannerCampaign.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/RewardedAdLifeShop.h"
#include "features/challenges/challenge/C7L1DScreens.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "features/challenges/level_reach/LevelReachChestScreen.h"
#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "features/tournaments/common/TournamentMapButtons.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/one_day/TE1DButtons.h"
#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "features/tournaments/one_day/TE1DLeaderboard.h"
#include "features/tournaments/one_day/TE1DMapButton.h"
#include "features/tournaments/one_day/TE1DMapRow.h"
#include "features/tournaments/one_day/TE1DScreenRow.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/integration/difficulty/ILevelDifficultyStrategy.h"
#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/integration/screens/InLevelScreens.h"
#include "gameplay/loop/GameLoopTemplate.h"
#include "gameplay/loop/screens/WinScreens.h"
#include "gameplay/loop/ticks/FieldTicks.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/power_up_buttons/BoosterButtonUI.h"
#include "level_entry/screens/LevelScreens.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/field/WaitProcessor.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/LevelValidation.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/framework/BoardSetUpSteps.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "match3/pieces/ports/ICrown.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/playon/PlayOnBarScreens.h"
#include "offers/playon/PlayOnBarUI.h"
#include "offers/system/OfferSystemController.h"
#include "online/composition/OnlineInstallers.h"
#include "platform/base/Random.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/scene/GameObject.h"
#include "store/InAppBuyButtonListener.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsRows.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "store/purchase/PurchaseCompletePopups.h"
#include "store/screen/InAppScreenUI.h"
#include "store/screen/InAppStoreScreen.h"
#include "store/shop_rewards/ShopRewardsViews.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora::app {

using namespace ombrix::gameplay::match3;

namespace gl = ombrix::gameplay::loop;
namespace integration = ombrix::gameplay::integration;

namespace {

// The first-time list builds every board (each build is bounded by its tick), then the field
// creation shows the first and starts its play.
constexpr int64_t startFrames = 12000;
// A popup's button takes clicks from the frame after its window opens.
constexpr int64_t retryMapFrames = 30;

}  // namespace

const char* ToString(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::Won: return "won";
        case GameOutcome::Lost: return "lost";
        case GameOutcome::Unfinished: return "unfinished";
    }
    // Reached only by a value outside the enumerators; it reads as unfinished.
    return "unfinished";
}

std::string PowerUpEvent::ToString() const {
    // A kind that is neither Made nor SetOff reads as mixed, so a new kind needs its own branch
    // here.
    const char* what = kind == Kind::Made ? "made" : kind == Kind::SetOff ? "set off" : "mixed";
    return "power-up " + id + " " + what + " at (" + std::to_string(cell.X()) + ", " + std::to_string(cell.Y()) + ")";
}

HeadlessGame::HeadlessGame(GameOptions options) : options_(std::move(options)) {}

// The level goes first: its boards, touch input and connections belong to scenes and services that
// game_ owns.
HeadlessGame::~HeadlessGame() {
    LeaveLevel();
    game_.reset();
}

// Can be called with no level held, and twice in a row: each step tests its pointer or clears
// something already empty. It leaves the attempt counts, the level number and the copied record
// alone, since those outlive the level.
void HeadlessGame::LeaveLevel() {
    listWatch_.disconnect();
    barShown_.disconnect();
    if (manager_) manager_->EndLevel();
    manager_.reset();
    // The scene's container holds the level's field record, and every board holds the container:
    // the record lets the boards go so the level can end.
    const auto data = fieldData_ ? fieldData_->Data : nullptr;
    // The local `data` keeps the record alive after the carrier is emptied, so its list of boards
    // can still be walked for the release below.
    if (fieldData_) fieldData_->Data = nullptr;
    fieldData_.reset();
    // The watches go before the boards and pieces they listen to, and their callbacks use this
    // object's own event list.
    powerUpWatch_.clear();
    powerUps_.clear();
    // The player was made with the touch provider behind monkey_, so it goes before that provider
    // does.
    player_.reset();
    if (data)
        for (const auto& field : data->AllFields) ReleaseBoard(*field);
    space_.reset();
    monkey_.reset();
    endList_.reset();
    // These marks are bare window addresses used only for comparison. They have to be forgotten
    // with the level, because a later window may be given the same address and would then pass for
    // one already answered.
    answeredBar_ = nullptr;
    shownBar_ = nullptr;
    shownPopups_.clear();
    answeredPopups_.clear();
    storePurchases_ = 0;
    declinePlayOn_ = false;
    storeLines_.clear();
    winPresses_.clear();
}

// Returns false so that a caller can write "return Fail(...)". The reason of the latest failure
// replaces the one before it, and a later success does not clear it.
bool HeadlessGame::Fail(std::string reason) {
    error_ = std::move(reason);
    return false;
}

// The board the level flow has in play; none before the first one is shown.
Field* HeadlessGame::board() const {
    // The pointer does not own the board, and the level flow may move on to another one, so
    // callers ask again instead of keeping it across frames.
    const auto data = fieldData_ ? fieldData_->Data : nullptr;
    return data && data->CurrentField ? data->CurrentField.get() : nullptr;
}

template <class Pred>
bool HeadlessGame::RunUntil(Pred done, int64_t maxFrames) {
    // The condition is tested before each frame and once more at the end, so one that already
    // holds costs no frame. With maxFrames 2 and a condition that never holds there are three
    // tests and two frames. A condition that acts, as the one in PlayWinToMap does, has to bear
    // that extra call.
    for (int64_t i = 0; i < maxFrames && !done(); ++i) game_->Frame();
    return done();
}

bool HeadlessGame::PlayNextLevel(int32_t level, int64_t maxFrames) {
    if (!game_) return Fail("no level was loaded");
    if (level < 1) return Fail("there is no level " + std::to_string(level) + ": levels count from 1");
    // Loaded only to see whether the level can be played, before the current level is given up;
    // the record that is played arrives later through the carrier.
    if (auto loaded = LoadLevel(game_->store(), *game_->container(), level); !loaded.level)
        return Fail(loaded.error.empty() ? "level " + std::to_string(level) + " cannot be played" : loaded.error);
    if (!ReturnToMap(maxFrames)) return false;
    // Set before the map is used, because the map's level button offers the model's current level.
    game_->root->Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(level);
    // A level played again in this run is a new game: its board and the player's choices are
    // drawn from the attempt too, where the run's streams would otherwise deal it the same again.
    // The first attempt keeps the draw it always had.
    if (const int attempt = attempts_[level]; attempt > 0) {
        // On a level's first playing the count is 0 and nothing is seeded again. PlayHandedOver
        // then raises it to 1, so the second playing mixes in attempt 1, and JoinBoard derives the
        // player's seed from that same number.
        const uint32_t mixed = AttemptSeed(options_.seed, level, attempt);
        brintel::utilities::QRandom::SeedMain(brintel::utilities::QRandom::MovingSeed(mixed));
        platform::Random::InitState(mixed);
    }
    // Told for every level entered, so the choice is also switched off again when the next level
    // has had fewer attempts.
    game_->mapPlayer.ChoosePowerUps(attempts_[level] >= UseHeldFromAttempt);
    if (!game_->mapPlayer.EnterLevel([&] { game_->Frame(); }, maxFrames)) return Fail(RoadFailure());
    return PlayHandedOver(level);
}

uint32_t HeadlessGame::AttemptSeed(int64_t seed, int32_t level, int attempt) {
    // splitmix64 over the three, folded into the positive range every stream takes.
    uint64_t z = static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull ^ static_cast<uint64_t>(level) << 32 ^
                 static_cast<uint64_t>(attempt);
    // The level sits in the upper 32 bits and the attempt in the lower: level 3, attempt 2 goes in
    // as 0x300000002, so no two pairs look alike. The shifts and the odd multipliers can each be
    // undone, so for one seed different pairs stay different up to the final remainder.
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The remainder runs from 0 to 2147483645, so the seed runs from 1 to 2147483646: never zero,
    // and never negative when taken as a signed 32-bit number.
    return static_cast<uint32_t>(z % 2147483646u) + 1u;
}

// For a level that was entered by other means than PlayNextLevel or EnterLevel. It is meant to be
// called again and again: None means there is no new game scene, and a join that has begun is
// carried on by the next call. With waitForBoard the frames are run here; without it the call
// makes one check and the caller runs the frames.
HeadlessGame::Entered HeadlessGame::StartEnteredLevel(bool waitForBoard) {
    if (!game_) return Entered::None;
    if (!joining_) {
        // The count of scenes built tells a new game scene from the one already taken, even when
        // both have the same name.
        if (!game_->root->InGameScene() || game_->gameScenesBuilt == playedScene_) return Entered::None;
        LeaveLevel();
        // Marked as taken before the carrier is looked at, so a scene that brings no level fails
        // once and not on every call.
        playedScene_ = game_->gameScenesBuilt;
        if (!game_->carrier->Data) {
            Fail("the level loader handed over no level");
            return Entered::Failed;
        }
        options_.level = game_->carrier->Data->LevelNumber;
        record_ = *game_->carrier->Data;
        BeginJoin();
    }
    if (waitForBoard) return JoinLevel() ? Entered::Started : Entered::Failed;
    return JoinProgress(true);
}

bool HeadlessGame::PlayHandedOver(int32_t level) {
    // Marks this scene as taken, so StartEnteredLevel does not join it a second time.
    playedScene_ = game_->gameScenesBuilt;
    if (!game_->carrier->Data || game_->carrier->Data->LevelNumber != level)
        return Fail("the level loader did not hand over level " + std::to_string(level));
    options_.level = level;
    // A copy, so the level's record stays readable whatever the carrier holds next.
    record_ = *game_->carrier->Data;
    // The count before the raise is this attempt's number: 0 on the first playing, 1 on the
    // second. It goes up only after the carrier has been seen to hold the right level.
    attempt_ = attempts_[level]++;
    playedSceneName_ = game_->root->Scenes().activeSceneName();
    BeginJoin();
    return JoinLevel();
}

// The join has two phases, the launch of the puzzle space and the start of the board, and both
// count their frames in joinFrames_; it starts here and is cleared again between them.
void HeadlessGame::BeginJoin() {
    joining_ = true;
    joinLaunched_ = false;
    joinFrames_ = 0;
}

// Each wait inside has the full maxFrames to itself, so a call may run several times that number.
// When the run is on the map already, only the map's pending steps are passed.
bool HeadlessGame::ReturnToMap(int64_t maxFrames) {
    if (!game_) return Fail("no level was loaded");
    // The win road needs the level still held, since it reads the verdict, and so LeaveLevel comes
    // after it. If that road runs out of frames, the ordinary exit is tried next.
    if (!game_->root->InMapScene()) {
        // A won level leaves through its win screen; any other through the scene's own exit.
        if (!(Won() && PlayWinToMap(maxFrames))) {
            // The boards hold the scene's container: they let it go while the level's record
            // still names them, before the scene's end clears it.
            LeaveLevel();
            // A lost level leaves as its player leaves it: by the retry popup's Map, once its
            // button takes clicks.
            platform::Button* map = nullptr;
            if (AtRetryPopup())
                if (const auto top = game_->levelEnd->popups().ActivePopup())
                    map = ombrix::systems::levels::ScreenButton(*top,
                                                                ombrix::systems::levels::LevelScreenButtonNames::Map);
            // A Map button that has no listener within the bound, or that is not there at all, is
            // replaced by the scene-load signal, so a loss without its popup still gets out.
            if (map && RunUntil([&] { return map->onClick.ListenerCount() > 0; }, retryMapFrames))
                map->OnPointerClick({});
            else
                game_->root->Bus().Fire(ombrix::signals::OmbSignalLoadScene{GameRoot::MapSceneName});
            if (!RunUntil([&] { return game_->root->InMapScene(); }, maxFrames))
                return Fail("the level did not return to the map");
        }
        // Needed after the win road, which leaves the level held; after the other road it finds
        // nothing left to drop.
        LeaveLevel();
    }
    if (!PassMap(maxFrames)) return Fail("the map's run of steps did not end");
    return true;
}

// Waits until nothing started by the cheats is still running, then passes the steps the map may
// have gained from them.
bool HeadlessGame::SettleMap(int64_t maxFrames) {
    if (!game_) return Fail("no game was composed");
    const auto loader = game_->root->Project().tryResolve<ombrix::systems::SceneLoader>();
    // The map's room loads after the scene: the room cheats need it there.
    const auto roomLoaded = [&] {
        auto* scene = game_->root->Scenes().activeScene();
        auto* object = scene ? scene->find(ombrix::decoration::ConceptLoader::ObjectName) : nullptr;
        const auto* room = object ? object->getComponent<ombrix::decoration::ConceptLoader>() : nullptr;
        // A scene without a room loader counts as ready, so that a map with no room does not use
        // up the whole bound. A loader that is idle but has no controller yet does not count.
        return !room || (!room->IsLoading() && room->GetConceptController());
    };
    const bool settled = RunUntil(
        [&] {
            // All the conditions have to hold in the same frame: a cheat that has ended may have
            // left a scene load behind it, and the new scene may still be loading its room.
            return ombrix::devtools::TestPopupManager::RunningCheatTasks() == 0 && (!loader || !loader->IsLoading()) &&
                   game_->root->InMapScene() && roomLoaded();
        },
        maxFrames);
    if (!settled) return Fail("the map did not settle after the cheats");
    if (!PassMap(maxFrames)) return Fail("the map's run of steps did not end");
    return true;
}

bool HeadlessGame::PassMap(int64_t maxFrames) {
    return game_ && game_->mapPlayer.PassMap([&] { game_->Frame(); }, maxFrames);
}

bool HeadlessGame::Decorate(int64_t maxFrames) {
    // Refused outside the map scene, where the map's player would have nothing to press.
    return game_ && game_->root->InMapScene() && game_->mapPlayer.Decorate([&] { game_->Frame(); }, maxFrames);
}

namespace {

InventoryCounts CountsOf(const std::shared_ptr<ombrix::data::PlayerData>& player) {
    InventoryCounts counts;
    // No player, no item list or no item of that name each read as 0, so the counts can be asked
    // for before the data is bound.
    const auto items = player ? player->consumableData() : nullptr;
    if (!items) return counts;
    const auto amount = [&](const char* name) {
        const auto item = (*items)[name];
        return item ? item->amount() : 0;
    };
    counts.coins = amount("VirtualCurrency");
    counts.stars = amount("MetaCurrency");
    counts.lives = amount("Energy");
    return counts;
}

}  // namespace

InventoryCounts HeadlessGame::Inventory() const {
    return game_ ? CountsOf(game_->root->Project().tryResolve<ombrix::data::PlayerData>()) : InventoryCounts{};
}

// Reads the second PlayerData, bound under its own id, so its counts can differ from those of
// Inventory at the same moment.
InventoryCounts HeadlessGame::ShownInventory() const {
    return game_ ? CountsOf(game_->root->Project().tryResolve<ombrix::data::PlayerData>(
                       ombrix::data::PlayerData::UIPlayerDataId))
                 : InventoryCounts{};
}

void HeadlessGame::HearCampaignGrants() {
    using Earned = ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;
    auto& bus = game_->root->Bus();
    // Subscribes once, while the game is being composed, so the callback has to be set before
    // that. Nothing is heard when the signal is not declared on the bus.
    if (!onCampaignGrant_ || !bus.IsSignalDeclared<Earned>()) return;
    // The campaign's grants are the earnings named "Rewarded" and the campaign's description.
    campaignGrants_ = bus.Subscribe<Earned>([this](const Earned& earned) {
        // A reverse search limited to position 0 is a starts-with test: a source that only
        // contains the text further on does not pass.
        if (earned.Source.rfind(CampaignGrantSource, 0) != 0 || !earned.ConsumableData) return;
        std::string items;
        // Two items come out as "VirtualCurrency 100, Energy 1": the separator is put in only when
        // something stands before it.
        for (const auto& item : earned.ConsumableData->ConsumableItems)
            items += (items.empty() ? "" : ", ") + item->name() + " " + std::to_string(item->amount());
        onCampaignGrant_("campaign: " + earned.Source + ", granted " + items);
    });
}

std::string HeadlessGame::LevelFeaturesLine() const {
    if (!game_) return {};
    auto& project = game_->root->Project();
    const auto crown = project.tryResolve<m3::ICrown>();
    const auto results = project.tryResolve<ombrix::features::liveevents::LevelResultDataModel>();
    const auto reach = project.tryResolve<ombrix::gameplay::integration::LevelReachController>();
    // A service that is not bound reads as zero, so the line keeps its form: with none of them it
    // is "crown stage 0; level results 0; level reach 0/0".
    const auto [progress, range] = reach ? reach->GetProgress() : std::pair<int32_t, int32_t>{0, 0};
    return "crown stage " + std::to_string(crown ? crown->Stage() : 0) + "; level results " +
           std::to_string(results ? results->LevelResults().size() : 0) + "; level reach " + std::to_string(progress) +
           "/" + std::to_string(range);
}

std::optional<std::string> HeadlessGame::LivesRefillLine() const {
    if (!game_) return std::nullopt;
    const auto lives = game_->root->Project().tryResolve<ombrix::economy::lives::LifeController>();
    // No line when no refill is running: the lives are at their limit, or unlimited.
    if (!lives || lives->HasUnlimitedLife() || lives->Amount() >= lives->LifeLimit()) return std::nullopt;
    // A countdown already past its end is taken as 0, which names the present moment and keeps the
    // minutes and seconds from going negative.
    const int64_t wait = std::max<int64_t>(0, lives->GetLifeCooldownDuration());
    // The time comes from the game's clock, not the machine's, so it agrees with a run whose clock
    // was set or moved on.
    const std::time_t at = static_cast<std::time_t>(game_->clock.wallMicros() / 1'000'000 + wait);
    std::tm utc{};
    gmtime_r(&at, &utc);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
    char in[32];
    // Minutes are not folded into hours: 1505 seconds read "25:05" and 3725 read "62:05".
    std::snprintf(in, sizeof in, "%02lld:%02lld", static_cast<long long>(wait / 60), static_cast<long long>(wait % 60));
    return "lives: " + std::to_string(lives->Amount()) + " of " + std::to_string(lives->LifeLimit()) +
           ", the next in " + in + " at " + when;
}

bool HeadlessGame::CoinsCoverLifeRefill() const {
    if (!game_) return false;
    const auto prices = game_->root->Project().tryResolve<ombrix::gameplay::integration::ConsumablePriceInitializer>();
    const auto& price = prices ? prices->CurrentData() : nullptr;
    // A price of zero or less counts as no offer, not as a free refill. The coins are taken from
    // the data's own count, not from the shown one.
    return price && price->EnergyRefillPrice() > 0 && Inventory().coins >= price->EnergyRefillPrice();
}

bool HeadlessGame::RewardedLifeOffered() const {
    if (!game_) return false;
    auto& project = game_->root->Project();
    const auto lives = project.tryResolve<ombrix::economy::lives::LifeController>();
    const auto shop = project.tryResolve<ombrix::economy::lives::RewardedAdLifeShop>();
    // While the life-banner campaign is available it blocks the rewarded life; with no such
    // service bound nothing blocks it.
    const auto cooldown = project.tryResolve<ombrix::economy::lives::ILifeBannerCampaign>();
    return lives && shop && lives->Amount() <= 0 && !lives->HasUnlimitedLife() &&
           !(cooldown && cooldown->GetIsLifeBannerCampaignAvailable());
}

std::optional<std::string> HeadlessGame::LevelKindLine() const {
    // There is nothing to tell before a first level has been handed over.
    if (!game_ || !record_) return std::nullopt;
    const std::string head = "level " + std::to_string(options_.level) + ": ";
    // The light scene is tested first, so a light level is named as such whatever its hardness. An
    // ordinary level gets no line, and neither does one whose hardness service is not bound.
    if (playedSceneName_ == GameRoot::GameLiteSceneName) return head + "a light level (" + playedSceneName_ + ")";
    const auto hard = game_->root->Project().tryResolve<ombrix::systems::levels::IHardLevels>();
    switch (hard ? hard->HardnessOf(options_.level) : ombrix::systems::levels::LevelHardness::Normal) {
        case ombrix::systems::levels::LevelHardness::Hard: return head + "a hard level";
        case ombrix::systems::levels::LevelHardness::SuperHard: return head + "a super-hard level";
        case ombrix::systems::levels::LevelHardness::Normal: break;
    }
    return std::nullopt;
}

// Goes through the bar's buttons in order and uses at most one booster of each: press the button,
// wait for it to become active, tap a chip, wait for the signal that the use is complete. Only
// completed uses are reported. The frames run here are real game frames, so Play counts them.
std::vector<std::string> HeadlessGame::UseHeldBoosters() {
    std::vector<std::string> used;
    auto* bar = game_ ? game_->gameScene.boosterBar.get() : nullptr;
    if (!bar || !board() || !space_) return used;
    const auto control = space_->context()->GetArgument<TouchControl>();
    const auto bus = game_->root->SceneContainer()->tryResolve<platform::SignalBus>();
    if (!control || !bus) return used;
    bool completed = false;
    // The flag is declared before the subscription that refers to it, so it is still there when
    // the subscription ends on leaving.
    const auto heard = bus->Subscribe<OmbSignalBoosterUsageCompleted>([&completed] { completed = true; });
    const auto buttons = bar->Buttons();
    // The shuffle (the last button) takes its confirm on a screen of its own, not a chip.
    for (size_t i = 0; i + 1 < buttons.size(); ++i) {
        auto* button = buttons[i];
        // Buttons with nothing to spend, still locked or disabled are passed over, since waiting
        // for them to become active would only cost frames.
        if (!button || button->GetBoosterCount() <= 0 || button->IsBoosterLocked() || button->IsDisabled()) continue;
        // A booster is pressed on a board at rest. The answer of the wait is not used: after 600
        // frames the press is made anyway.
        RunUntil([&] { return board()->gameplay->IsSettled(); }, 600);
        button->OnBoosterButtonPressed();
        if (!RunUntil([&] { return button->IsActive(); }, 60)) continue;
        // The chip the player points at: the first of the board's cells that holds one.
        std::shared_ptr<Slot> target;
        for (const auto& slot : board()->slots->GetAllVisible())
            if (std::dynamic_pointer_cast<Chip>(slot->GetCurrentContent())) {
                target = slot;
                break;
            }
        if (!target) {
            // A booster left active would take the next tap meant for another one, so it is called
            // off before moving on.
            button->AbortUse();
            continue;
        }
        // Cleared right before the tap, so a completion heard earlier is not credited to this
        // booster.
        completed = false;
        auto tap = std::make_shared<TouchStory>();
        tap->currentWorldPosition = space_->clickables.GetWorldPoint(target->position());
        // The tap goes straight to the board's touch control as a finished click in world
        // coordinates; the seeded player has no part in it and its random draws are not disturbed.
        control->onTouchClick.raise(tap);
        if (RunUntil([&] { return completed; }, 600))
            used.push_back("booster " + button->gameObject().name() + " used at (" +
                           std::to_string(target->coordinate.X()) + ", " + std::to_string(target->coordinate.Y()) +
                           ")");
        else
            button->AbortUse();
    }
    return used;
}

std::optional<std::string> HeadlessGame::WaitForLife(int64_t maxFrames) {
    if (!game_) return std::nullopt;
    const auto lives = game_->root->Project().tryResolve<ombrix::economy::lives::LifeController>();
    // An empty answer has two meanings: no wait was needed, as here, or, at the end, none of the
    // rounds brought a life.
    if (!lives || lives->Amount() > 0 || lives->HasUnlimitedLife()) return std::nullopt;
    // The patient player puts the game down until the next life is due: the game clock moves on
    // by the refill's time, and the lives' own clock hands the life over.
    int64_t waited = 0;
    // The countdown may read nothing while the lives' clock has not looked at the new time yet: a
    // whole life's time is then waited, a few times at most.
    for (int round = 0; round < 4 && lives->Amount() <= 0; ++round) {
        int64_t wait = lives->GetLifeCooldownDuration();
        if (wait <= 0) wait = ombrix::economy::lives::LifeController::LifeCooldown();
        // The clock jumps and no frames are spent on the time itself; the frames that follow only
        // let the lives service see the new time.
        game_->clock.advanceSeconds(static_cast<double>(wait));
        waited += wait;
        // Ends at the first life. If none comes within the bound the next round waits again, so
        // the total reported may be more than one cooldown.
        RunUntil([&] { return lives->Amount() > 0; }, std::min<int64_t>(maxFrames, 600));
    }
    if (lives->Amount() <= 0) return std::nullopt;
    return "waiting " + std::to_string(waited) + " s for a life";
}

bool HeadlessGame::PastTheShippedLevels(int32_t level) const {
    if (!game_) return false;
    const auto unlock = game_->root->Project().tryResolve<ombrix::gameplay::integration::ILevelUnlockManager>();
    // Being above the unlocked level is not enough, since the player may just not have got that
    // far; all levels must be unlocked as well.
    return unlock && level > unlock->UnlockedLevel() && unlock->AreAllLevelsUnlocked();
}

std::string HeadlessGame::PiggyBankLine() const {
    if (!game_) return {};
    const auto bank = game_->root->Project().tryResolve<ombrix::features::liveevents::PiggyBankController>();
    if (!bank) return {};
    const auto [coins, limit] = bank->GetProgressBarTempValuesWithLimit();
    return "piggy bank: step " + std::to_string(bank->CurrentStep()) + ", coins " + std::to_string(coins) + "/" +
           std::to_string(limit);
}

std::string HeadlessGame::ChallengeLine() const {
    if (!game_) return {};
    namespace challenges = ombrix::features::challenges;
    const auto challenge = game_->root->Project().tryResolve<challenges::C7L1DSystemController>();
    if (!challenge || !challenge->InAtRightLevel()) return {};
    const auto& model = *challenge->model();
    const int32_t stage = model.CurrentStage();
    const auto& field = *model.CurrentChallengeStageRemainingUserCounts();
    // A stage outside the list, such as -1 or one past the last, reads as 0 players.
    const int32_t players =
        stage >= 0 && static_cast<size_t>(stage) < field.size() ? field[static_cast<size_t>(stage)] : 0;
    return std::string("challenge: ") + challenges::C7L1DStateName(model.CurrentState()) + " stage " +
           std::to_string(stage) + ", players " + std::to_string(players);
}

std::optional<std::string> HeadlessGame::WinStreakLine() const {
    if (!game_) return std::nullopt;
    const auto streak = game_->root->Project().tryResolve<ombrix::features::liveevents::WinStreakSystemController>();
    if (!streak || !streak->IsWinStreakActive()) return std::nullopt;
    return "win streak: progress " + std::to_string(streak->Model().Progress()) + ", lives " +
           std::to_string(streak->Model().Life());
}

std::string HeadlessGame::OneDayStatusLine() const {
    if (!game_) return {};
    namespace oneday = ombrix::features::tournaments::endless1d;
    auto& project = game_->root->Project();
    const auto controller = project.tryResolve<oneday::TE1DController>();
    const auto model = project.tryResolve<oneday::TE1DDataModel>();
    if (!controller || !model) return {};
    // The checker may not be bound, as when the online part is off; the status line then gets a
    // null pointer for it.
    const auto connection = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>(
        ombrix::nakama::NakamaInstaller::SessionCheckerId);
    return oneday::TE1DStatusLine(*controller, *model, connection.get());
}

std::vector<std::string> HeadlessGame::TournamentLines() const {
    std::vector<std::string> lines;
    if (!game_) return lines;
    namespace tnmt = ombrix::features::tournaments;
    auto& project = game_->root->Project();
    // One checker serves both lines. Only the controllers that are bound give a line, so the list
    // may be empty.
    const auto connection = project.tryResolve<ombrix::utilities::connectivity::INetworkConnectionChecker>(
        ombrix::nakama::NakamaInstaller::SessionCheckerId);
    if (const auto fifteen = project.tryResolve<tnmt::Tournament15LevelUnlimitedController>())
        lines.push_back(tnmt::TournamentStatusLine("fifteen-level", *fifteen, connection.get()));
    if (const auto endless = project.tryResolve<tnmt::TournamentEndless2DController>())
        lines.push_back(tnmt::TournamentStatusLine("two-dimensional", *endless, connection.get()));
    return lines;
}

namespace {

// A part that is in the tree but hidden counts as not there, so a wait for it ends only when it
// can be seen. When several shown parts share a name, the first one found is taken.
platform::GameObject* OneDayPart(platform::GameObject& root, const std::string& name) {
    for (auto* rect : root.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name && rect->gameObject().activeInHierarchy()) return &rect->gameObject();
    return nullptr;
}

}  // namespace

// Opens the board from the map, reads the player's place, closes it and claims the steps that
// wait. The answer is empty when there is no reason to visit or the board could not be read; once
// the rank is known a line is returned, even if the closing or the claim does not come through.
std::optional<std::string> HeadlessGame::VisitOneDayBoard(int64_t maxFrames) {
    namespace oneday = ombrix::features::tournaments::endless1d;
    if (!game_ || !game_->root->InMapScene()) return std::nullopt;
    auto& project = game_->root->Project();
    const auto controller = project.tryResolve<oneday::TE1DController>();
    const auto model = project.tryResolve<oneday::TE1DDataModel>();
    auto* container = game_->root->SceneContainer();
    const auto popups = container ? container->tryResolve<ombrix::ui::popups::PopupManager>() : nullptr;
    auto* scene = game_->root->Scenes().activeScene();
    // A visit is worth its frames only after the points have changed; without this test the board
    // would be opened on each call.
    if (!controller || !model || !popups || !scene || !controller->IsJoinedTournament() ||
        controller->IsJoinedTournamentFinished() || model->CurrentCollectableCount() == oneDayPointsSeen_)
        return std::nullopt;
    platform::GameObject* button = nullptr;
    for (size_t i = 0; i < scene->rootCount() && !button; ++i)
        button = OneDayPart(scene->root(i), oneday::TE1DMapNames::Button);
    auto* tap = button ? button->getComponent<platform::Button>() : nullptr;
    if (!tap) return std::nullopt;
    // The same bounded wait as RunUntil, with the bound filled in; each use has all of maxFrames.
    const auto frames = [&](const std::function<bool()>& until) {
        for (int64_t frame = 0; frame < maxFrames; ++frame) {
            if (until()) return true;
            game_->Frame();
        }
        return until();
    };
    // Only the popup on top counts, and only once its object exists: a board covered by another
    // window reads as not there.
    const auto top = [&](const char* name) -> platform::GameObject* {
        const auto active = popups->ActivePopup();
        return active && active->name() == name && active->ObjectInScene ? active->ObjectInScene.get() : nullptr;
    };
    tap->OnPointerClick({});
    // The board's parts are wired once it has popped in; its buttons take clicks from the frame
    // after.
    const auto closeOf = [&]() -> platform::GameObject* {
        auto* shown = top(oneday::TE1DController::MainScreen);
        auto* part = shown ? OneDayPart(*shown, oneday::TE1DScreenNames::Close) : nullptr;
        return part && part->getComponent<oneday::TE1DPlayerListCloseButtonListener>() ? part : nullptr;
    };
    if (!frames([&] { return closeOf() != nullptr; })) return std::nullopt;
    // One more frame, because the close button takes no click in the frame in which its listener
    // appears.
    game_->Frame();
    auto* window = top(oneday::TE1DController::MainScreen);
    auto* list = window ? OneDayPart(*window, oneday::TE1DScreenNames::List) : nullptr;
    auto* users = list ? list->getComponent<oneday::TE1DUserManager>() : nullptr;
    // Asked for again after that frame and not carried over from the wait, since the window may
    // have changed in it.
    auto* close = closeOf();
    if (!users || !close || !close->getComponent<platform::Button>()) return std::nullopt;
    // Ranks are stored from 0 and shown from 1, so index 4 reads as rank 5. The last seen rank is
    // read while the board is still open.
    const int32_t seen = model->PlayerRankUI();
    std::string line = "one-day board: rank " + std::to_string(users->UserCellIndex + 1) + " of " +
                       std::to_string(users->UserContainer().size()) + ", last seen " + std::to_string(seen + 1);
    // Remembered only after the board could be read, so a visit that failed earlier is tried
    // again.
    oneDayPointsSeen_ = model->CurrentCollectableCount();
    // The rewards are behind the progress when the two indices differ. That is noted before the
    // board is closed, because it decides whether a claim screen is worth waiting for.
    const bool stepsWait = model->RewardIndex() != model->CurrentProgressIndex();
    close->getComponent<platform::Button>()->OnPointerClick({});
    if (!frames([&] {
            const auto active = popups->ActivePopup();
            return !active || active->name() != oneday::TE1DController::MainScreen;
        }))
        return line + ", not closed";
    const auto claimOf = [&]() -> platform::GameObject* {
        auto* shown = top(oneday::TE1DClaimRewardsScreen);
        auto* part = shown ? OneDayPart(*shown, oneday::TE1DScreenNames::Claim) : nullptr;
        return part && part->getComponent<oneday::TE1DClaimRewardButtonListener>() ? part : nullptr;
    };
    if (stepsWait && frames([&] { return claimOf() != nullptr; })) {
        game_->Frame();
        auto* claim = claimOf();
        if (claim && claim->getComponent<platform::Button>()) {
            claim->getComponent<platform::Button>()->OnPointerClick({});
            // The answer of this wait is not used; the line tells how far the rewards were claimed
            // in either case.
            frames([&] { return top(oneday::TE1DClaimRewardsScreen) == nullptr; });
            line += ", steps claimed up to " + std::to_string(model->RewardIndex());
        }
    }
    return line;
}

std::string HeadlessGame::RemoveAdsCampaignLine() const {
    if (!game_) return {};
    auto& project = game_->root->Project();
    const auto model = project.tryResolve<ombrix::store::campaigns::RemoveAdsDataModel>();
    // No line until the campaign's first popup has been shown.
    if (!model || !model->FirstTimePopupShown()) return {};
    const auto shown = project.tryResolve<ombrix::gameplay::loop::InterstitialShownModel>();
    std::string line = "remove-ads campaign: offered after " +
                       std::to_string(shown ? shown->ShownInterstitialCount() : 0) + " interstitials, stage " +
                       std::to_string(model->CampaignIndex()) + ", map button ";
    const auto* scene = game_->root->InMapScene() ? game_->root->Scenes().activeScene() : nullptr;
    const auto* button = scene ? scene->find(ombrix::store::campaigns::RemoveAdsRowNames::MapButton) : nullptr;
    // Reads "hidden" in three cases: away from the map, with no such button in the scene, or with
    // one that is inactive.
    line += button && button->activeInHierarchy() ? "shown" : "hidden";
    return line;
}

// Claims the step that is next in the day's order, if it is a free one. Every answer begins with
// the same words, and the text after them tells either the claim or the reason there was none.
std::string HeadlessGame::ClaimShopReward(int64_t maxFrames) {
    namespace shop = ombrix::store::shoprewards;
    constexpr const char* Head = "shop rewards: ";
    if (!game_ || !game_->root->InMapScene()) return std::string(Head) + "not on the map";
    auto& project = game_->root->Project();
    const auto model = project.tryResolve<shop::ShopRewardsDataModel>();
    const auto track = project.tryResolve<shop::ShopRewardsManager>();
    auto* container = game_->root->SceneContainer();
    const auto slider = container ? container->tryResolve<ombrix::ui::slider::ISliderMenuController>() : nullptr;
    if (!model || !track || !slider) return std::string(Head) + "no track or no store page";
    // The store page is brought in first, because the row is waited for until it is active and has
    // its views.
    slider->SlideScreen(0);
    auto* scene = game_->root->Scenes().activeScene();
    auto* banner = scene ? scene->find("ShopRewardsBanner") : nullptr;
    auto* row = banner ? banner->getComponent<shop::ShopRewardsBanner>() : nullptr;
    RunUntil([&] { return row && banner->activeInHierarchy() && !row->Views().empty(); }, maxFrames);
    if (!row || !banner->activeInHierarchy()) return std::string(Head) + "the row is not shown at this level";
    const int32_t step = model->CurrentStep();
    const auto& order = track->GetRewardOrder();
    // Steps count from 1 and the lists from 0, so step 1 is entry 0. With six entries a step of 7
    // is past the end and means that all are claimed; the test also guards both index reads below.
    if (step < 1 || static_cast<size_t>(step) > row->Views().size() || static_cast<size_t>(step) > order.size())
        return std::string(Head) + "every step of the day is claimed";
    if (order[static_cast<size_t>(step - 1)] != shop::ShopRewardsManager::Free)
        return std::string(Head) + "step " + std::to_string(step) + " is not a free step";
    auto* view = row->Views()[static_cast<size_t>(step - 1)].get();
    auto* claim = view ? view->claimButton.get() : nullptr;
    if (!claim || !claim->isActiveAndEnabled()) return std::string(Head) + "the free step takes no tap";
    std::string items;
    // Written down before the tap, while the view still shows the step being claimed.
    for (const auto& item : view->StepConsumableRewards->ConsumableItems)
        items += (items.empty() ? "" : " + ") + item->name() + " " + std::to_string(item->amount());
    claim->OnPointerClick({});
    // The claim is judged by the model's step moving on, not by the button, whose state says
    // nothing about whether the reward arrived.
    if (!RunUntil([&] { return model->CurrentStep() > step; }, maxFrames))
        return std::string(Head) + "the claim of step " + std::to_string(step) + " did not land";
    return std::string(Head) + "step " + std::to_string(step) + " (Free) claimed, " + items + ", next step " +
           std::to_string(model->CurrentStep());
}

// Builds the game and hangs up the callbacks before any frame of the boot, so the callbacks have
// to be set on this object beforehand; one set later is not passed on. A failure after game_ has
// been made leaves it in place, and a second call is then refused as loaded already.
bool HeadlessGame::Compose() {
    if (game_) return Fail("the game is loaded already");
    if (!options_.atCurrentLevel && options_.level < 1)
        return Fail("there is no level " + std::to_string(options_.level) + ": levels count from 1");
    game_ = std::make_unique<GameComposition>(
        options_.assets, options_.seed, options_.utcNowUnixSeconds, options_.clockStartUnixSeconds,
        options_.keepClockRecord ? std::optional(GameClockRecord::DefaultFile()) : std::nullopt);
    game_->mapPlayer.OnPopup(onMapPopup_);
    game_->mapPlayer.PauseOnMap(options_.pauseOnMap);
    game_->mapPlayer.WatchCampaign(options_.watchCampaign);
    game_->mapPlayer.BuyOffer(options_.buyOffer);
    if (const auto offers = game_->root->Project().tryResolve<ombrix::offers::OfferSystemController>();
        offers && options_.buyOffer && onOfferPurchase_) {
        // The offers' own events hold these callbacks, so a strong pointer here would make the
        // controller keep itself alive. If it has gone, or nothing was bought, the type reads
        // "none".
        const auto latest = [weak = std::weak_ptr(offers)] {
            const auto system = weak.lock();
            const auto& bought = system ? system->GetLatestPurchasedOfferController() : nullptr;
            return bought ? bought->GetOfferType() : std::string("none");
        };
        offerPurchases_ =
            offers->OnOfferPurchased.connect([this, latest] { onOfferPurchase_("offer: " + latest() + " bought"); });
        offerClaims_ = offers->OnOfferClaimActionsDone.connect([this, latest](bool flew) {
            onOfferPurchase_("offer: " + latest() +
                             (flew ? " claimed, the package flew in" : " claimed, nothing flew"));
        });
    }
    game_->mapPlayer.ClaimOfferStep(options_.claimOfferStep);
    // The claim callback is wrapped only when one was set, since the wrapper calls it without
    // testing it.
    if (options_.claimOfferStep && onOfferStepClaim_)
        game_->mapPlayer.OnOfferStepClaim([this] {
            const auto path = game_->root->Project().tryResolve<ombrix::offers::EnchantedPathDataModel>();
            onOfferStepClaim_("offer: enchanted path step claimed, progress " +
                              (path ? std::to_string(path->CurrentStepProgress()) : std::string("none")));
        });
    HearCampaignGrants();
    game_->onBootFrame = onBootFrame_;
    game_->mapPlayer.OnPlacement(onMapPlacement_);
    game_->mapPlayer.OnWinStreakClaim(onWinStreakClaim_);
    game_->mapPlayer.OnEndlessTreasureClaim(onEndlessTreasureClaim_);
    game_->mapPlayer.OnBattlePassClaim(onBattlePassClaim_);
    game_->mapPlayer.OnTournamentResult(onTournamentResult_);
    game_->mapPlayer.OnProfileName(onProfileName_);
    // Wrapped for the same reason: an empty callback must not be called from inside the lambda.
    if (onPowerUpChosen_)
        game_->mapPlayer.OnPowerUpChosen(
            [this](const std::string& name) { onPowerUpChosen_("pre-level power-up " + name + " chosen"); });
    game_->mapPlayer.OnLivesRefilled(onLivesRefilled_);
    game_->gameScene.defaultLoop = options_.loop;
    // Connected before any game scene exists, so the first board is not missed. The answer of
    // JoinBoard is not looked at here; when it failed, space_ stays empty and JoinProgress tries
    // once more and reports it.
    spaceLaunched_ = game_->gameScene.spaceLaunched.connect([this](PuzzleSpace& space) {
        // A level still held (the window's next level before its first step) lets go first.
        if (space_) LeaveLevel();
        JoinBoard(space);
    });
    if (!game_->container())
        return Fail("the assets at " + options_.assets.string() + " hold no readable gameplay templates");
    const auto core = game_->root->Project().resolve<ombrix::data::CoreDataModel>();
    if (options_.atCurrentLevel) {
        // The saved level is taken as it is. Whether it can be played is tested in EnterLevel,
        // because the level may still change on the map.
        options_.level = core->currentLevel();
        return true;
    }
    // The level the options name becomes the one the map offers; a record the assets cannot give
    // is refused with its reason before the map is entered.
    if (!CanPlay(options_.level)) return false;
    core->SetCurrentLevel(options_.level);
    return true;
}

bool HeadlessGame::CanPlay(int32_t level) {
    // The record is read only to learn whether it can be, and is dropped again.
    if (auto loaded = LoadLevel(game_->store(), *game_->container(), level); !loaded.level)
        return Fail(loaded.error.empty() ? "level " + std::to_string(level) + " cannot be played" : loaded.error);
    return true;
}

bool HeadlessGame::LoadToMap() {
    if (!Compose()) return false;
    if (!game_->BootToMap()) return Fail("the boot did not reach the map");
    return true;
}

std::string HeadlessGame::RoadFailure() const {
    // The map's player keeps its own reason when it could not press on; the general text is used
    // only when it has none.
    const std::string& stuck = game_->mapPlayer.stuck();
    return stuck.empty() ? "the road from the map did not reach the game scene" : "the map cannot start it: " + stuck;
}

bool HeadlessGame::EnterLevel() {
    if (!game_ || !game_->root->InMapScene()) return Fail("the map is not there to enter a level from");
    // The map's level button offers the player's current level as the model holds it now.
    options_.level = game_->root->Project().resolve<ombrix::data::CoreDataModel>()->currentLevel();
    // A level named in the options was tested while composing, so only the saved one is tested
    // here.
    if (options_.atCurrentLevel && !CanPlay(options_.level)) return false;
    if (!game_->EnterLevelFromMap()) return Fail(RoadFailure());
    // The level loader has put the record the map's play button opened into the carrier.
    return PlayHandedOver(options_.level);
}

// Stops at the first failure, so the reason kept is that of the step that failed.
bool HeadlessGame::Load() { return LoadToMap() && EnterLevel(); }

// The game scene starts its level by itself; the seeded player joins the level's touch input as
// soon as its world stands, before the first list (JoinBoard), or here when it stood already.
bool HeadlessGame::JoinLevel() {
    // No bound is needed here: JoinProgress counts the frames of both phases and turns Starting
    // into Failed when they run out.
    for (;;) {
        const Entered progress = JoinProgress();
        if (progress != Entered::Starting) return progress == Entered::Started;
        game_->Frame();
    }
}

// One look at the join; it runs no frame itself. The first phase waits for the puzzle space and,
// once it stands, connects what depends on it; joinLaunched_ keeps that from being done twice. The
// second phase waits for the board to play and then adds the power-up and popup watches. With
// personAnswers an open popup stops the count of frames.
HeadlessGame::Entered HeadlessGame::JoinProgress(bool personAnswers) {
    const auto failed = [this](const std::string& reason) {
        joining_ = false;
        Fail(reason);
        return Entered::Failed;
    };
    auto& scene = game_->gameScene;
    using Start = GameSceneInstaller::LevelStart;
    if (!joinLaunched_) {
        // One frame more than the scene allows itself, so the scene's own failure, with its
        // reason, is seen before this bound reports a general one.
        if (scene.levelStart == Start::Launching && joinFrames_ < GameSceneInstaller::launchFrameBound + 1) {
            ++joinFrames_;
            return Entered::Starting;
        }
        if (scene.levelStart == Start::Failed) return failed(scene.levelStartError);
        if (scene.levelStart != Start::Started) return failed("the puzzle space did not launch");
        // The space is usually joined by the launch signal; this covers the one whose join did not
        // take. JoinBoard has already stored the reason when it fails, so the common failure path
        // is not used.
        if (!space_ && !JoinBoard(*scene.space)) {
            joining_ = false;
            return Entered::Failed;
        }
        manager_ = game_->gameLoop;
        fieldData_ = game_->root->SceneContainer()->resolve<DataCarrier<gl::GameLoopFieldData>>();
        listWatch_ = manager_->onListStarted.connect([this](gl::GameLoopList list) {
            // A play-on hands the lost level back: its verdict is open again.
            if (list == gl::GameLoopList::PlayOnToGame) endList_.reset();
            // The first verdict stands: after Lose, a Win list started later changes nothing
            // unless a play-on has reopened the level.
            if (endList_) return;
            if (list == gl::GameLoopList::Win || list == gl::GameLoopList::Lose ||
                list == gl::GameLoopList::NoPossibleMoves)
                endList_ = list;
        });
        joinLaunched_ = true;
        // The second phase gets its full count of frames, whatever the launch used.
        joinFrames_ = 0;
    }
    const auto field = board();
    if (!(field && field->gameplay && field->gameplay->IsPlaying())) {
        // A person at the window may take as long as they like over a popup a first step opened
        // (the pre-level bar, its video): those frames are theirs, not a start that hangs.
        if (personAnswers && game_->popups && game_->popups->ActivePopup()) return Entered::Starting;
        // These frames are counted by calls, so the caller has to run one frame between two calls
        // for the bound to mean anything.
        if (joinFrames_ < startFrames) {
            ++joinFrames_;
            return Entered::Starting;
        }
        // Tells two failures apart by the number of boards: fewer than the record asks for means
        // the building stopped, the full number means the first board did not begin to play.
        if (!fieldData_->Data || fieldData_->Data->AllFields.size() != static_cast<size_t>(record_->FieldCount()))
            return failed("the boards of the level were not built");
        return failed("the board did not start");
    }
    joining_ = false;
    // All boards of the level are watched now, not only the one in play, so power-ups on a later
    // board are noted as well.
    for (const auto& each : fieldData_->Data->AllFields) WatchPowerUps(*each);
    // Presses are held back until a window has been announced here: AnswerStore looks in
    // shownPopups_, AnswerPlayOn at shownBar_, which keeps just the latest play-on bar.
    barShown_ =
        game_->levelEnd->popups().PopupOpened.connect([this](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
            const auto& bars = ombrix::systems::levels::LevelScreenNames::PlayOnBars();
            if (popup) shownPopups_.push_back(popup->ObjectInScene.get());
            if (popup && std::find(bars.begin(), bars.end(), popup->name()) != bars.end())
                shownBar_ = popup->ObjectInScene.get();
        });
    return Entered::Started;
}

// Attaches the touch provider first and keeps the space only when that worked, so a filled space_
// means that input and player are there. The space has to be owned by a shared pointer already,
// since a share in it is taken.
bool HeadlessGame::JoinBoard(PuzzleSpace& space) {
    monkey_ = std::make_shared<MonkeyControlProvider>();
    if (!devtools::MonkeyTouchReader::Attach(space, monkey_)) return Fail("the puzzle space has no touch control");
    space_ = std::static_pointer_cast<PuzzleSpace>(space.shared_from_this());
    // The first attempt plays with the run's own seed; a later one mixes in level and attempt, so
    // the same level is not met with the same moves.
    const int64_t seed = attempt_ > 0 ? AttemptSeed(options_.seed, options_.level, attempt_) : options_.seed;
    player_ = std::make_unique<devtools::RandomPlayer>(seed, *monkey_, options_.player);
    return true;
}

// A power-up is named when a match makes it, when it goes off, and when it dies without going
// off: then a combination of two swapped pieces took it.
void HeadlessGame::WatchPowerUps(Field& field) {
    if (!field.events) return;
    // Each piece made gets a watch of its own on its death, added while the level runs, so the
    // list grows with the power-ups and is emptied in LeaveLevel.
    powerUpWatch_.push_back(field.events->onEmitBomb.Add([this](Chip& chip, Slot& cell) {
        Note(PowerUpEvent::Kind::Made, chip, cell.coordinate);
        // Weak, because the watch is held by this object and must not keep a dead piece in memory.
        const std::weak_ptr<SlotContent> piece = std::static_pointer_cast<SlotContent>(chip.shared_from_this());
        // The cell is copied at the making, so a Mixed event names the place where the piece was
        // made, not the place where it was swapped.
        const int2 at = cell.coordinate;
        powerUpWatch_.push_back(chip.onKill.connect([this, piece, at] {
            const auto held = piece.lock();
            // A piece that went off is already marked as destroying and was noted by the watch
            // below; this test keeps it from being noted twice.
            if (held && !held->destroying()) Note(PowerUpEvent::Kind::Mixed, *held, at);
        }));
    }));
    powerUpWatch_.push_back(field.events->onStartDestroying.Add([this](SlotContent& content, HitContext*) {
        // The event comes for any content that starts to be destroyed, so everything that is not a
        // power-up is dropped here.
        if (dynamic_cast<const BombChipBase*>(&content) == nullptr) return;
        const auto cell = content.currentSlot();
        // A piece that is no longer in a slot is noted at the zero cell.
        Note(PowerUpEvent::Kind::SetOff, content, cell ? cell->coordinate : int2::zero);
    }));
}

void HeadlessGame::Note(PowerUpEvent::Kind kind, const SlotContent& piece, int2 cell) {
    const PowerUpEvent event{game_->frames(), kind, piece.ID(), cell};
    // Stored before the callback runs, so a listener that looks at the list finds the event in it.
    // The callback is set only while Play or PlayWinShow is running.
    powerUps_.push_back(event);
    if (onPowerUp_) onPowerUp_(event);
}

std::optional<WinShow> HeadlessGame::PlayWinShow(int64_t maxFrames,
                                                 const std::function<void(const PowerUpEvent&)>& onPowerUp) {
    // Needs a won level whose board is still there; otherwise there is no show to run.
    if (!Won() || !board()) return std::nullopt;
    onPowerUp_ = onPowerUp;
    // Marks where the show's events begin. With 7 events before it and 10 after, entries 7 to 9
    // are looked at, and those set off are counted.
    const size_t seen = powerUps_.size();
    const int64_t start = game_->frames();
    const bool gone = RunUntil([&] { return board()->isKilled(); }, maxFrames);
    // Cleared before the early return as well, since the listener belongs to the caller and must
    // not be called after this method ends.
    onPowerUp_ = nullptr;
    if (!gone) return std::nullopt;
    WinShow show;
    show.frames = game_->frames() - start;
    for (size_t i = seen; i < powerUps_.size(); ++i)
        if (powerUps_[i].kind == PowerUpEvent::Kind::SetOff) ++show.powerUpsSetOff;
    // The coins are those in the win's reward record, not the difference of the player's purse; no
    // entry reads as 0.
    const auto paid = game_->levelEnd->gameWinRewards()["VirtualCurrency"];
    show.coins = paid ? paid->amount() : 0;
    return show;
}

namespace {

// The background of the level-reach chest screen while it invites the tap that opens the chest.
ombrix::economy::flights::InOutBackgroundController* ShownChestBackground(ombrix::ui::popups::PopupManager& popups) {
    auto* layer = popups.PopupParent();
    if (!layer) return nullptr;
    auto& root = layer->gameObject();
    for (size_t i = 0; i < root.childCount(); ++i) {
        auto& child = root.child(i);
        // The screen is found by name among the direct children of the popup layer, because it is
        // not the active popup of the stack.
        if (child.name() != ombrix::features::challenges::LevelReachChestScreenParts::Screen || !child.activeSelf())
            continue;
        auto* background = child.getComponentInChildren<ombrix::economy::flights::InOutBackgroundController>();
        // Without its visible invitation the chest is still falling, and the screen is reported as
        // not there.
        if (background && background->actionText && background->actionText->gameObject().activeInHierarchy())
            return background;
    }
    return nullptr;
}

}  // namespace

namespace {
using ChallengeButtons = ombrix::features::challenges::C7L1DScreenNames;
const ombrix::features::challenges::C7L1DPopupNamesSO& ChallengeNames() {
    static const auto names = ombrix::features::challenges::C7L1DPopupNamesSO::Shipped();
    return names;
}
}  // namespace

// Clears the screens after a win, one press at a time, until the map is there. The condition given
// to RunUntil does the pressing: before each frame it looks at the top window, presses what that
// window offers, and answers true only in the map scene.
bool HeadlessGame::PlayWinToMap(int64_t maxFrames) {
    if (!Won()) return false;
    auto& popups = game_->levelEnd->popups();
    // A press before the stack announced the screen open would meet a screen not wired yet.
    std::vector<const void*> opened;
    // A screen the stack opened before the win was seen (the list runs on in the frame that wins)
    // counts as announced.
    if (const auto active = popups.ActivePopup();
        active && active->ObjectInScene && active->ObjectInScene->activeSelf())
        opened.push_back(active->ObjectInScene.get());
    // The connection has to last through the whole wait below; it ends with this method.
    auto watch = popups.PopupOpened.connect([&](const std::shared_ptr<ombrix::ui::popups::Popup>& popup) {
        if (popup && popup->ObjectInScene) opened.push_back(popup->ObjectInScene.get());
    });
    std::vector<const void*> pressed;
    // Each window is pressed once; the win screen's level-reach claim, which replaces its content,
    // once more.
    const auto press = [&](platform::Button* button, const void* window, const char* what, const void* once) {
        // A button that is not there yet or not active is not an error: the same press is tried
        // again before the next frame.
        if (!button || !button->isActiveAndEnabled()) return;
        if (std::find(opened.begin(), opened.end(), window) == opened.end()) return;
        // `once` is the mark that uses up the press. It is the window where one press is enough,
        // and something inside the window where a second one is due.
        if (std::find(pressed.begin(), pressed.end(), once) != pressed.end()) return;
        // Marked before the click, because the click may close the window or open the next at
        // once.
        pressed.push_back(once);
        winPresses_.emplace_back(what);
        button->OnPointerClick({});
    };
    return RunUntil(
        [&] {
            // Tested first, so nothing is pressed once the map is there.
            if (game_->root->InMapScene()) return true;
            const auto active = popups.ActivePopup();
            platform::GameObject* window = active ? active->ObjectInScene.get() : nullptr;
            if (!window) return false;
            // The level-reach chest screen over the win screen: the player taps the chest open
            // once it has fallen and invites the tap.
            if (auto* chest = ShownChestBackground(popups)) {
                // The active popup is still the win screen beneath, so that is the window which
                // must have been announced, while the chest itself marks the press.
                press(chest->backgroundButton.get(), window, "TapToOpen", chest);
                return false;
            }
            // The remove-ads campaign the win list offers over the win screen: the player closes it.
            if (active->name() == ombrix::store::campaigns::RemoveAdsPopupNames::Campaign) {
                press(
                    ombrix::systems::levels::ScreenButton(*active, ombrix::store::campaigns::RemoveAdsRowNames::Close),
                    window, "RemoveAdsCampaignClose", window);
                return false;
            }
            // The challenge's stage screen and, after its seventh win, its win screen: the player
            // continues once the jump is over, claims the prize once it has popped in, then goes on.
            if (active->name() == ChallengeNames().MainScreeName) {
                press(ombrix::systems::levels::ScreenButton(*active, ChallengeButtons::TapToContinue), window,
                      "C7L1DContinue", window);
                return false;
            }
            if (active->name() == ChallengeNames().WinScreenName) {
                auto* prize = window->getComponent<ombrix::features::challenges::C7L1DWinScreenUI>();
                auto* button = ombrix::systems::levels::ScreenButton(*active, ChallengeButtons::WinButton);
                // One button serves two presses, the claim and then the continue. They are told
                // apart by their marks, the prize component and its continueInstalled flag, so the
                // first does not use up the second.
                if (prize && prize->readyForClick && !prize->rewardClaimed && !prize->continueInstalled)
                    press(button, window, "C7L1DClaim", prize);
                else if (prize && prize->continueInstalled)
                    press(button, window, "C7L1DWinContinue", &prize->continueInstalled);
                return false;
            }
            if (auto* skip = window->getComponentInChildren<ombrix::gameplay::integration::TapToSkipScreenUI>()) {
                press(skip->tapToSkipButton.get(), window, "TapToSkip", window);
            } else if (active->name() == ombrix::gameplay::loop::WinScreenNames::GameWin) {
                // With a level-reach reward due the player taps the screen once Continue is up, to
                // see the reward, and then claims it.
                platform::Button* next =
                    ombrix::systems::levels::ScreenButton(*active, ombrix::gameplay::loop::WinScreenNames::Continue);
                // A visible Claim comes first and has its own mark. TapToContinue and Continue
                // share the window as mark, so whichever is pressed uses up the other; a due
                // reward therefore has to be looked for before Continue is pressed.
                const auto reach = game_->root->SceneContainer()->tryResolve<integration::LevelReachController>();
                if (platform::Button* claim =
                        ombrix::systems::levels::ScreenButton(*active, ombrix::gameplay::loop::WinScreenNames::Claim);
                    claim && claim->isActiveAndEnabled())
                    press(claim, window, "Claim", claim);
                else if (reach && reach->IsRewardAvailable() && next && next->isActiveAndEnabled())
                    press(ombrix::systems::levels::ScreenButton(*active,
                                                                ombrix::gameplay::loop::WinScreenNames::TapToContinue),
                          window, "TapToContinue", window);
                else
                    press(next, window, "Continue", window);
            }
            return false;
        },
        maxFrames);
}

// While there is no verdict the optional is empty and equals no list, so an undecided level is not
// won.
bool HeadlessGame::Won() const { return endList_ == ombrix::gameplay::loop::GameLoopList::Win; }

bool HeadlessGame::AtRetryPopup() const {
    auto& popups = game_->levelEnd->popups();
    // Looks through the whole stack, so the retry popup is found even with another window on top
    // of it.
    for (const auto& name : ombrix::systems::levels::LevelScreenNames::RetryPopups())
        if (popups.IsPopupInStack(game_->levelEnd->catalog().LoadPopup(name))) return true;
    return false;
}

// The run goes on after the loop's verdict until the board has settled, so a level's end is
// looked at with its last pieces gone. A loss is only over at the retry popup: the play-on bar
// before it may give the level more moves.
bool HeadlessGame::Ended() const {
    // The verdict is tested first, since it is cheap and missing for most of the level. The board
    // has to be there, which Play checks before its loop.
    if (!endList_.has_value() || !board()->gameplay->IsSettled()) return false;
    // A win and a board without possible moves are over as soon as the board rests.
    return *endList_ != gl::GameLoopList::Lose || AtRetryPopup();
}

namespace {
// Also the mark of having given up: AnswerStore compares the last line with it.
constexpr const char* GaveUpLine = "store: gave the play-on up";
}  // namespace

// Answers true when the top window belongs to the store, whether it was pressed or is still being
// waited for; AnswerPlayOn then leaves everything else alone for that frame. False means the
// window is not the store's, or buying is switched off. At most one window is answered in a call.
bool HeadlessGame::AnswerStore() {
    if (!options_.buyWhenShortOfCoins) return false;
    auto& popups = game_->levelEnd->popups();
    const auto active = popups.ActivePopup();
    if (!active || !active->ObjectInScene) return false;
    const std::string& name = active->name();
    platform::GameObject* window = active->ObjectInScene.get();
    // The purchase-complete popup is known by its claim button, whatever its name is.
    auto* claim = window->getComponentInChildren<ombrix::store::PurchaseCompleteClaimButton>();
    const bool store = name == ombrix::store::InAppScreenName || claim ||
                       name == ombrix::store::InAppProcessPopupController::ProcessingPopup ||
                       name == ombrix::store::InAppProcessPopupController::FailedPopup ||
                       name == ombrix::store::InAppBuyButtonListener::NoConnectionPopup;
    if (!store) return false;
    // A press before the stack announced the popup open would meet it not set up yet.
    const auto listed = [](const std::vector<const void*>& windows, const void* shown) {
        return std::find(windows.begin(), windows.end(), shown) != windows.end();
    };
    // Still counts as the store's window, so the caller keeps waiting.
    if (!listed(shownPopups_, window)) return true;
    const auto answer = [&](const std::string& line) {
        answeredPopups_.push_back(window);
        storeLines_.push_back(line);
    };
    // Having given up, the player leaves the store for the bar, and gives that up too.
    if (declinePlayOn_ && name == ombrix::store::InAppScreenName) {
        // The store window may have been answered before, when something was bought there. It is
        // then answered once more, unless the last line already says the play-on was given up. A
        // window listed as answered has left a line behind it, so back() has one to read.
        if (listed(answeredPopups_, window) && storeLines_.back() == GaveUpLine) return true;
        answer(GaveUpLine);
        // Lets AnswerPlayOn take up the bar underneath again; with declinePlayOn_ set it closes
        // the bar where it can.
        answeredBar_ = nullptr;
        popups.ClosePopup(name);
        return true;
    }
    if (listed(answeredPopups_, window)) return true;
    if (claim) {
        auto* button = claim->gameObject().getComponent<platform::Button>();
        if (!button || !button->isActiveAndEnabled()) return true;
        // Marked as answered before the click, which may already take the window down.
        answer("store: claimed " + boughtProduct_);
        button->OnPointerClick({});
        // Back at the bar, the player pays it again.
        answeredBar_ = nullptr;
        return true;
    }
    // The purchase is still under way, and the window goes by itself.
    if (name == ombrix::store::InAppProcessPopupController::ProcessingPopup) return true;
    // With claim and processing dealt with, what is left besides the store screen is the failed
    // purchase and the absent connection; both end the attempt to pay.
    if (name != ombrix::store::InAppScreenName) {
        answer("store: " + name + " closed, no purchase");
        declinePlayOn_ = true;
        popups.ClosePopup(name);
        return true;
    }
    ombrix::store::InAppPackageUI* card = nullptr;
    // The first card with a product is taken. Once the allowed purchases are used up no card is
    // looked for, and the missing button below makes the player give up.
    if (storePurchases_ < MaxStorePurchases)
        for (auto* shown : window->getComponentsInChildren<ombrix::store::InAppPackageUI>())
            if (!card && shown->ProductData) card = shown;
    platform::Button* buy = card && card->_buyButton.get()
                                ? card->_buyButton.get()->gameObject().getComponent<platform::Button>()
                                : nullptr;
    if (!buy || !buy->isActiveAndEnabled()) {
        declinePlayOn_ = true;
        // Nothing is closed yet: the store screen is still on top in the next frame, and the
        // branch for giving up closes it then.
        return true;
    }
    // Counts purchases begun, so failed ones use up the allowance too.
    ++storePurchases_;
    // Kept because the claim popup, which comes later, is reported with this product's name.
    boughtProduct_ = card->ProductData->ProductID;
    answer("store: buying " + boughtProduct_ + " for the play-on");
    buy->OnPointerClick({});
    return true;
}

// The watch button of the rewarded road on an open window, when it is shown; none otherwise.
static platform::Button* RewardedWatchButton(platform::GameObject& window) {
    for (auto* button : window.getComponentsInChildren<platform::Button>())
        if (button->gameObject().name() == ombrix::playon::RewardedPlayOnBarNames::Watch &&
            button->isActiveAndEnabled())
            return button;
    return nullptr;
}

// Called before each frame of a level; it makes at most one press, for the window on top. The
// order decides who answers: the store first, then the lost challenge, the remove-ads offer, the
// rewarded road and at last the play-on bar with its coins.
void HeadlessGame::AnswerPlayOn() {
    if (AnswerStore()) return;
    const auto active = game_->levelEnd->popups().ActivePopup();
    if (!active || !active->ObjectInScene) return;
    // A lost challenge level shows the fall: the player continues once the continue is up.
    if (active->name() == ChallengeNames().MainScreeName) {
        if (auto* tap = ombrix::systems::levels::ScreenButton(*active, ChallengeButtons::TapToContinue);
            tap && tap->isActiveAndEnabled() && tap->onClick.ListenerCount() > 0 &&
            active->ObjectInScene.get() != answeredBar_) {
            // The same mark serves every window answered here, not only bars. It remembers one
            // window, which is enough because only the top one is looked at.
            answeredBar_ = active->ObjectInScene.get();
            tap->OnPointerClick({});
        }
        return;
    }
    // The lose road's remove-ads offer: the player declines it once it takes clicks.
    if (active->name() == ombrix::store::campaigns::RemoveAdsPopupNames::RemoveAds) {
        if (auto* close =
                ombrix::systems::levels::ScreenButton(*active, ombrix::store::campaigns::RemoveAdsRowNames::Close);
            close && close->isActiveAndEnabled() && close->onClick.ListenerCount() > 0 &&
            active->ObjectInScene.get() != answeredBar_) {
            answeredBar_ = active->ObjectInScene.get();
            close->OnPointerClick({});
        }
        return;
    }
    if (options_.playOnRewarded) {
        platform::GameObject* window = active->ObjectInScene.get();
        const auto& rewardedBars = ombrix::playon::RewardedPlayOnBarNames::Bars();
        const bool rewardedBar =
            std::find(rewardedBars.begin(), rewardedBars.end(), active->name()) != rewardedBars.end();
        // A bar of the rewarded kind is tried without having been announced, because its watch
        // button must be shown and active in any case; any other bar has to be announced first.
        if (window != answeredBar_ && (rewardedBar || window == shownBar_)) {
            if (auto* watch = RewardedWatchButton(*window)) {
                answeredBar_ = window;
                watch->OnPointerClick({});
                return;
            }
        }
        // A rewarded bar has no coin road below, so until its button is up it is just waited for.
        if (rewardedBar) return;
    }
    const auto& bars = ombrix::systems::levels::LevelScreenNames::PlayOnBars();
    if (std::find(bars.begin(), bars.end(), active->name()) == bars.end()) return;
    platform::GameObject* window = active->ObjectInScene.get();
    // A press before the stack announced the bar open would meet a bar not set up yet.
    if (window != shownBar_ || window == answeredBar_) return;
    auto* bar = window->getComponentInChildren<ombrix::playon::PlayOnBarBase>();
    // A bar in the middle of a step takes no press; the next frame looks again.
    if (!bar || bar->StepRunning()) return;
    platform::Button* close = bar->closeButton.get();
    const bool canClose = close && close->isActiveAndEnabled();
    // Giving up at the store overrides both options, so the player does not return to pay a bar it
    // has no coins for.
    const bool pays = (options_.payPlayOn || options_.buyWhenShortOfCoins) && !declinePlayOn_;
    // A bar that cannot be closed is paid even when paying was not asked for, since the player has
    // no other button to press there.
    if (pays || !canClose) {
        platform::Button* pay = ombrix::playon::PlayOnContinueButton(*active);
        // A bar that offers the rewarded road first shows its coin offer once that is declined.
        if (pay && !pay->isActiveAndEnabled() && canClose && RewardedWatchButton(*window)) {
            // The bar is not marked as answered here, so a later frame comes back to it and pays
            // the coin offer.
            close->OnPointerClick({});
            return;
        }
        if (!pay || !pay->isActiveAndEnabled()) return;
        answeredBar_ = window;
        pay->OnPointerClick({});
        return;
    }
    // A press on the last item gives the play-on up: that bar is answered.
    if (const auto* steps = bar->Steps(); steps && steps->Index() + 1 >= static_cast<int32_t>(steps->Count()))
        answeredBar_ = window;
    // With three items the press at index 0 or 1 leaves the bar open to further presses; at index
    // 2, where 2 + 1 reaches 3, the bar was marked above and is not pressed again.
    close->OnPointerClick({});
}

std::vector<GoalStatus> HeadlessGame::Goals() const {
    std::vector<GoalStatus> goals;
    // Reads the goals of the board in play, so there has to be one; in a level of several boards
    // the others are not included.
    for (const auto& goal : board()->fieldContext->GetAll<CollectionGoal>())
        goals.push_back({goal->GetMainType(), goal->CountToCollect()});
    return goals;
}

std::optional<devtools::PlayerMove> HeadlessGame::Step() {
    if (!board()) return std::nullopt;
    // The popups come before the player's touch, and both come before the frame, so that the frame
    // already works with them. The move is returned even though its effects may take many frames
    // more.
    AnswerPlayOn();
    auto move = player_->BeforeFrame(*board(), game_->camera, game_->frames());
    game_->Frame();
    return move;
}

GameResult HeadlessGame::Play(const std::function<void(const devtools::PlayerMove&)>& onMove,
                              const std::function<void(const PowerUpEvent&)>& onPowerUp) {
    GameResult result;
    if (!board()) return result;
    onPowerUp_ = onPowerUp;
    // Taken before the boosters are used, so the frames they need count in the result and against
    // the limit.
    const int64_t start = game_->frames();
    if (attempt_ >= UseHeldFromAttempt) result.boosters = UseHeldBoosters();
    // The limit is relative to the start of play, not to the frames of the whole run.
    while (!Ended() && game_->frames() - start < options_.maxFrames) {
        if (auto move = Step()) {
            if (onMove) onMove(*move);
            result.moves.push_back(*move);
        }
    }
    // A verdict reached before the board came to rest still counts when the frames run out. Any
    // list other than Win, a board without possible moves among them, reads as lost.
    result.outcome = Won() ? GameOutcome::Won : endList_ ? GameOutcome::Lost : GameOutcome::Unfinished;
    if (endList_) result.endList = ombrix::gameplay::loop::ToString(*endList_);
    result.frames = game_->frames() - start;
    // The move limit is the level's: every board played counts its turns.
    for (const auto& field : fieldData_->Data ? fieldData_->Data->AllFields : std::vector<std::shared_ptr<Field>>{})
        if (field->gameplay) result.movesUsed += field->gameplay->Turns();
    result.goals = Goals();
    // All power-up events since the level was joined, not only those heard during this call.
    result.powerUps = powerUps_;
    // The listener is the caller's, so it is let go before returning.
    onPowerUp_ = nullptr;
    return result;
}

}  // namespace velmora::app
