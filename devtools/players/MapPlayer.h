#pragma once
// The headless player on the map, as every headless run plays it, after the boot and at every
// return from a level:
//   1. While the map's run of steps goes on (the list "Session" after the boot, "Map" after a
//      level) it touches nothing but the popups the map opens. Each is named once, as the map's
//      stack announces it open ("map popup: <name> (<source>)", the source being the step of the
//      run that was under way, or "map" when no run played), and answered by one rule once it is
//      the top of the stack: press its first active, interactable button that holds a listener,
//      among a tutorial's tap-to-continue buttons and then the buttons named "TapToContinue",
//      "Continue", "Skip", the piggy bank's "FreeClaim" (once a window: a locked one only shakes
//      its lock), "Close", "OK" and a dialogue's "NextLine";
//      an endless-treasure chain popup has its current step claimed first when that step is free
//      (once per opening, "endless treasure: step <n> claimed");
//      a popup with none of these
//      buttons is closed through the stack, as a phone's back key closes it. A popup still on top
//      half a second later is answered again (a tutorial may keep its window for its next step). A
//      reward chest that shows its invitation ("Tap to Open") over the map is tapped open once.
//      A player told to watch the rewarded campaign presses that popup's "Watch" first. The
//      one-day tournament's start popup is answered by its "Play", as a player who wants to take
//      part: the tournament is joined at the next won level. The seven-level challenge's start
//      popup is answered by its "Start": the player joins the day's run. The fifteen-level
//      tournament's start popup is answered by its "Start" (the join, then its main screen), the
//      two-dimensional tournament's by its "Play" (joined at the next won level).
//      While the run goes on and the main menu shows another page than its main one with no
//      popup on top for a second, it slides the menu back there.
//   2. Once the run has ended (it was heard complete, or it has lifted the loading screen and
//      plays no more) it taps the map's level button,
//   3. then the level-play popup's Play once its listener is wired, and steps frames until the
//      game scene is active. Popups opened after the level button are the player's own and are
//      neither named nor answered.
// The profile's first-name popup is answered as a player would: a name drawn from the run's seed
// ("Player" and four digits) typed, then continue; the first-picture popup that follows by the
// first picture and Save. The name is told once the saved profile holds it.
// A decoration item the map opens for choosing while no popup is on top (the decoration
// tutorial's) is placed with the item bar's confirm button. After a won level the player also
// decorates (Decorate): it opens the decoration view, places the room's first item the stars
// cover, answers what the placement opens (a dialogue, the room's completion screens, the
// new-room button) and closes the view. Each placement is named, "room <n>: item <name> placed,
// stars <left>".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Scene;
}  // namespace platform

namespace ombrix::economy::flights {
class InOutBackgroundController;
}  // namespace ombrix::economy::flights

namespace ombrix::ui::popups {
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::map::sequence {
class MapSequenceController;
class SequenceManager;
}  // namespace ombrix::map::sequence

namespace velmora::devtools {

class IGameRun;

struct MapPopup {
    std::string name;
    std::string source;
    // "map popup: <name> (<source>)"
    std::string Line() const;
};

struct MapPlacement {
    int32_t room = 0;
    std::string item;
    int64_t stars = 0;
    // "room <room>: item <item> placed, stars <stars>"
    std::string Line() const;
};

class MapPlayer {
public:
    // The source of a popup the map opened while no run played.
    static constexpr const char* MapSource = "map";
    // Frames (of 20 ms) before a popup still on top is answered again.
    static constexpr int64_t AnswerAgainFrames = 25;
    static constexpr int64_t CloseThenOpenFrames = 120;

    explicit MapPlayer(IGameRun& root) : root_(root) {}
    MapPlayer(const MapPlayer&) = delete;
    MapPlayer& operator=(const MapPlayer&) = delete;

    // Hears each popup the map opens, as it is named.
    void OnPopup(std::function<void(const MapPopup&)> heard) { heard_ = std::move(heard); }
    // Every popup named so far.
    const std::vector<MapPopup>& popups() const { return popups_; }
    // Hears each win-streak step the player claims in the streak's popup.
    void OnWinStreakClaim(std::function<void(int32_t)> heard) { claimed_ = std::move(heard); }
    static constexpr const char* WinStreakPopup = "Popup_WinStreak";
    static constexpr const char* WinStreakUnclaimedScreen = "Screen_WinStreak_UnclaimedRewards";
    // Hears each free battle-pass row the player claims on the pass's screen, by its index. The
    // player taps the pass's map button when the running pass has more free rewards due than at
    // its last tap, and presses each free row's claim once.
    void OnBattlePassClaim(std::function<void(int32_t)> heard) { passClaimed_ = std::move(heard); }
    // Hears each endless-treasure step the player claims in the chain popup: the progress after
    // the claim. The player claims the current step when it is free, once per opening.
    void OnEndlessTreasureClaim(std::function<void(int32_t)> heard) { treasureClaimed_ = std::move(heard); }
    // Hears the result of each finished one-day tournament the player meets: the player taps the
    // tournament's map button once its joined tournament has ended, waits on "Screen_TE1D_Finished"
    // for the result and presses its Claim (or, for a rank that pays nothing, its Continue). The
    // line is "one-day tournament result: rank #N, claimed <items>" once the reward is credited,
    // or "one-day tournament result: rank #N, no reward".
    void OnTournamentResult(std::function<void(const std::string&)> heard) { resultHeard_ = std::move(heard); }
    // Hears each item the player places.
    void OnPlacement(std::function<void(const MapPlacement&)> heard) { placed_ = std::move(heard); }
    const std::vector<MapPlacement>& placements() const { return placements_; }
    // Hears the display name the player set, once the saved profile holds it.
    void OnProfileName(std::function<void(const std::string&)> heard) { named_ = std::move(heard); }
    // Frames without a popup after which what a placement opened counts as done.
    static constexpr int64_t QuietFrames = 50;
    // Answers (each AnswerAgainFrames apart) a screen waits for its claims to take taps.
    static constexpr int MaxClaimWaits = 8;
    // Answers a finished tournament's screen waits for its buttons once its result is laid out.
    static constexpr int MaxResultWaits = 8;

    // Step 1, once a frame of `frame`; false when the map is not there or its run has not ended
    // within `maxFrames`.
    bool PassMap(const std::function<void()>& frame, int64_t maxFrames);
    // Steps 1 to 3; false when the game scene is not active within `maxFrames`, or at once when
    // the player is stuck on the map (stuck() says why). A player out of lives whose Play opens
    // the life shop buys the refill when the coins cover it, else watches the shop's rewarded ad
    // for one life when it is offered, and taps Play again once the shop has closed.
    bool EnterLevel(const std::function<void()>& frame, int64_t maxFrames);
    // The next EnterLevel chooses, on the level-play popup's booster box, every pre-level
    // power-up the player holds before it taps Play (as a player does on a level lost twice);
    // each choice is heard by its button's name ("PowerUp_Rocket", ...).
    void ChoosePowerUps(bool choose) { choosePowerUps_ = choose; }
    void OnPowerUpChosen(std::function<void(const std::string&)> heard) { powerUpChosen_ = std::move(heard); }
    // Hears how the player got lives in the life shop when none were left: "life shop: the lives
    // refilled for coins" or "life shop: a rewarded ad watched for one life".
    void OnLivesRefilled(std::function<void(const std::string&)> heard) { livesRefilled_ = std::move(heard); }
    // Before the level button, with no popup on top: a feature's map button that says a claim is
    // due (the win streak's claim sign or its badge of unclaimed rewards) is tapped once a visit;
    // the popup it opens is named and answered by the rule ("map popup: Popup_WinStreak (map)").
    // Why the last EnterLevel could not go on; empty when it was not stuck.
    const std::string& stuck() const { return stuck_; }

    // Between steps 1 and 2 the game goes to the background and comes back, as a minimized
    // window does (the application's pause, then its resume).
    void PauseOnMap(bool pause) { pauseOnMap_ = pause; }
    // The rewarded campaign's popup is answered by its watch button in place of the rule's.
    void WatchCampaign(bool watch) { watchCampaign_ = watch; }
    static constexpr const char* CampaignPopup = "Popup_RewardedCampaign";
    // An offer popup the map opens is answered by its first Buy, once a visit, and the
    // purchase-complete popup that follows by its Claim.
    void BuyOffer(bool buy) { buyOffer_ = buy; }
    static constexpr const char* OfferPopupPrefix = "Popup_LiveOpsOffers_";
    static constexpr const char* OfferBuyButton = "Buy";
    static constexpr const char* OfferCompletePopup = "Popup_Offer_PurchaseComplete_Multiple";
    static constexpr const char* OfferClaimButton = "Claim";
    static constexpr const char* CampaignWatchButton = "Watch";
    // The enchanted path popup the map opens has its current free step claimed first, once a
    // window; each claim pressed is heard.
    void ClaimOfferStep(bool claim) { claimOfferStep_ = claim; }
    void OnOfferStepClaim(std::function<void()> heard) { offerStepClaimed_ = std::move(heard); }
    static constexpr const char* OfferPathPopup = "Popup_LiveOpsOffers_EnchantedPath";
    static constexpr const char* OfferPathFreeClaim = "FreeClaim";
    // The rule's free-claim button, pressed once a window.
    static constexpr const char* FreeClaimButton = "FreeClaim";
    static constexpr const char* OneDayStartPopup = "Popup_TE1D_Start";
    static constexpr const char* OneDayPlayButton = "Play";
    static constexpr const char* ChallengeStartPopup = "Popup_C7L1D_Start";
    static constexpr const char* ChallengeStartButton = "Start";
    static constexpr const char* FifteenLevelStartPopup = "Popup_Tournament_15LevelUnlimited_Start";
    static constexpr const char* FifteenLevelStartButton = "Start";
    static constexpr const char* FifteenLevelJoining = "Loading";
    static constexpr const char* Endless2DStartPopup = "Popup_TournamentEndless2D_Info";
    static constexpr const char* Endless2DPlayButton = "Play";
    // Places the first item of the map's room the stars cover, as above; false when the map has
    // no room, no item is affordable or the placement did not happen within `maxFrames`.
    bool Decorate(const std::function<void()>& frame, int64_t maxFrames);

private:
    // Follows the active map scene's stack and run; none while no map is active.
    void Follow();
    bool RunEnded() const;
    void Answer();
    void TapShownChest(platform::Scene& scene);
    // Answers the profile's first-name and first-picture popups; true for those two, also while
    // they wait for the server.
    bool AnswerProfile(platform::GameObject& window);
    void TellProfileName();
    // The first name was sent and its picture popup has not been answered yet.
    bool ProfileStepPending();
    // While the run goes on with no popup on top and the main menu off its main page (a tutorial
    // that took the player to the store waits for the way back), slides it home after QuietFrames
    // as a tap on the map's tab does; again after AnswerAgainFrames if it is still away.
    void ReturnToMainPage();
    // Presses the item bar's confirm while an item is being chosen and no popup is on top; true
    // when it placed the item.
    bool ConfirmInspected();
    // The new-room button a finished room shows, pressed once it takes clicks.
    void PressNewRoom();
    void Heard(const std::shared_ptr<ombrix::ui::popups::PopupManager>& popups, platform::GameObject* window,
               const std::string& name);
    // With the life shop on top after Play: its refill pressed once and the shop closed (true);
    // false when the shop is not on top, or stuck_ set when the refill cannot be bought.
    bool RefillLivesInShop(bool& refilled);
    bool CoinsCoverLifeRefill() const;
    // Taps a map button that says a claim is due, once a visit; true when it tapped.
    bool TapClaimDueButton(platform::Scene& scene);
    // On the level-play popup: taps each held, unchosen power-up of the booster box once; true
    // when it tapped one (the box takes a frame to show the choice).
    bool ChooseHeldPowerUps(platform::Scene& scene);
    // In the win streak's popup: true while the player waits for its opening or has pressed a
    // claim button, which it does once each is interactable, before it closes the popup.
    bool ClaimWinStreakSteps(platform::GameObject& window);
    bool ClaimAllWinStreakRewards(platform::GameObject& window);
    // In an endless-treasure chain popup: presses the current free step's claim once per window;
    // true when it pressed.
    bool ClaimEndlessTreasureStep(platform::GameObject& window);
    struct Announced;
    // On the battle pass's screen: presses the next free row's claim not pressed in this window;
    // true when it pressed.
    bool ClaimBattlePassRow(Announced& seen);
    // In the enchanted path popup: presses the current free step's claim once per window; true
    // when it pressed or waits for the button to take taps.
    bool ClaimOfferPathStep(platform::GameObject& window);
    // On a finished one-day tournament's screen: true while its result loads, while its buttons
    // are wired (at most MaxResultWaits answers), and once it has pressed Claim or Continue (once
    // a window).
    bool AnswerOneDayResult(Announced& seen);

    IGameRun& root_;
    std::function<void(const MapPopup&)> heard_;
    std::vector<MapPopup> popups_;
    std::function<void(const MapPlacement&)> placed_;
    std::function<void(int32_t)> claimed_;
    std::function<void(int32_t)> treasureClaimed_;
    platform::Ref<platform::GameObject> treasureClaimedIn_;
    bool claimOfferStep_ = false;
    std::function<void()> offerStepClaimed_;
    platform::Ref<platform::GameObject> offerStepClaimedIn_;
    std::vector<MapPlacement> placements_;
    int64_t confirmedAt_ = -1;
    int64_t slidBackAt_ = -1;
    // The frame since which no popup is up while the menu is away from its main page.
    int64_t awayFrom_ = -1;
    std::weak_ptr<ombrix::ui::popups::PopupManager> followed_;
    std::weak_ptr<ombrix::map::sequence::MapSequenceController> controller_;
    std::weak_ptr<ombrix::map::sequence::SequenceManager> runner_;
    platform::Connection popupOpened_;
    platform::Connection runComplete_;
    bool runHeardComplete_ = false;
    // After the level button, what opens is the player's own.
    bool entering_ = false;
    bool pauseOnMap_ = false;
    bool choosePowerUps_ = false;
    bool watchingForLife_ = false;
    // The map buttons tapped for their claim on this visit of the map.
    std::vector<const void*> claimTapped_;
    // The win streak's unclaimed rewards when its button was last tapped for them.
    int32_t streakDueAtTap_ = 0;
    // The battle pass's unclaimed rewards when its button was last tapped for them.
    int32_t passDueAtTap_ = 0;
    std::function<void(int32_t)> passClaimed_;
    std::function<void(const std::string&)> livesRefilled_;
    std::function<void(const std::string&)> resultHeard_;
    platform::Ref<platform::GameObject> resultAnsweredIn_;
    // The reward a claimed result credits, heard once.
    platform::Connection resultReward_;
    std::function<void(const std::string&)> powerUpChosen_;
    // The booster-box buttons tapped on this road to a level, each once.
    std::vector<const void*> tappedBoxes_;
    bool watchCampaign_ = false;
    bool buyOffer_ = false;
    bool offerBought_ = false;
    std::string stuck_;
    // The chest screens tapped open (a handle reads null once its screen is gone).
    std::vector<platform::Ref<ombrix::economy::flights::InOutBackgroundController>> tappedChests_;
    int64_t frame_ = 0;
    // A popup closed to open another leaves the map bare for the close's frames: the level button
    // waits until this frame, so the next popup does not open over the level-play popup.
    int64_t levelButtonFrom_ = 0;
    std::string profileName_;
    bool profileNameTold_ = false;
    bool profileStepPending_ = false;
    int64_t profileGapFrames_ = 0;
    std::function<void(const std::string&)> named_;
    struct Announced {
        platform::Ref<platform::GameObject> window;
        int64_t answeredAt = -1;
        // The answers that waited for a claim to take taps.
        int waits = 0;
        // The free-claim buttons (and battle-pass rows) the rule pressed in this window.
        std::vector<const void*> freeClaims;
    };
    std::vector<Announced> announced_;
};

}  // namespace velmora::devtools
