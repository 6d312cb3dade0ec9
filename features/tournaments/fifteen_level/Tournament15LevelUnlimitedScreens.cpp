/*
 * Builds and runs the race screen and its rules popup. FifteenScreenPopup creates a plain tree of
 * named parts; WireFifteenScreen later finds those parts by name, adds the components and calls
 * the screen's Construct last. Construct chooses a leaderboard, or waits for one, and InitializeUI
 * spreads it over the rows. Each row then runs its marker from the level last seen to the present
 * one and, for the own row at the finish, slides in the claim button, whose listener collects the
 * reward, starts the chest flight and closes the screen.
 */
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedScreens.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "economy/flights/RewardPopoverTemplate.h"
#include "features/tournaments/common/TournamentMapButtons.h"
#include "features/tournaments/common/TournamentScreenParts.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/anim/AnimationClip.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "platform/tween/TweenManager.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::tournaments {

namespace {

namespace palette = ui::palette;
using platform::GameObject;

// One row for the player and four for the others.
constexpr int RowCount = 5;
// These names tie the layout to the wiring: a part is built under a name and looked up by it
// again. Parts named by a plain literal in both places, such as "Track", "Marker" or "Busy", have
// to be kept equal by hand, as a lookup that finds nothing gives null.
constexpr const char* RowName = "PlayerRow";
constexpr const char* LoadingName = "LoadingContent";
constexpr const char* PlayersName = "PlayerContent";
constexpr const char* DescriptionName = "Description";
constexpr const char* CloseName = "Close";
constexpr const char* ClaimName = "Claim";
constexpr const char* InfoName = "Info";
constexpr const char* RunnerName = "Runner";
constexpr const char* ChestName = "Chest";
constexpr const char* PopoverTopName = "PopoverTop";
constexpr const char* LevelUpName = "LevelUp";
constexpr const char* ChestSprite = "TE1DChest_1";
constexpr platform::Color LevelUpGlow{1.0f, 0.9f, 0.4f, 0.35f};
constexpr float StrideSeconds = 0.4f;
constexpr float StrideHeight = 3.0f;

// The runner's stride: a hop each 0.4 s at normal speed.
std::shared_ptr<const platform::AnimationClip> RunClip() {
    // Built on the first call and then shared by all runners. The clip holds no state of its own;
    // the sampler gets its target and time passed in.
    static const auto clip = [] {
        auto made = std::make_shared<platform::AnimationClip>("Run", StrideSeconds, platform::WrapMode::Loop);
        made->sampler = [](GameObject* target, float time) {
            auto* rect = target ? target->getComponent<platform::RectTransform>() : nullptr;
            if (!rect) return;
            // The absolute sine gives one arch per loop: height 0 at 0 s, about 2.1 at 0.1 s, 3 at
            // 0.2 s and 0 again at 0.4 s. Start and end meet at the same height, so the loop shows
            // no jump.
            rect->anchoredPosition.y = StrideHeight * std::abs(std::sin(time / StrideSeconds * 3.14159265f));
        };
        return made;
    }();
    return clip;
}
constexpr platform::Color ScreenFace{0.25f, 0.2f, 0.45f, 1.0f};
constexpr platform::Color RowOther{0.35f, 0.3f, 0.6f, 1.0f};
constexpr platform::Color RowOwn{0.2f, 0.6f, 0.35f, 1.0f};
constexpr platform::Color Track{0.15f, 0.12f, 0.3f, 1.0f};
constexpr platform::Color Marker{1.0f, 0.55f, 0.15f, 1.0f};
// Indexed by place minus one: first, second, third.
constexpr platform::Color Medals[3] = {
    {1.0f, 0.8f, 0.15f, 1.0f}, {0.78f, 0.8f, 0.85f, 1.0f}, {0.8f, 0.5f, 0.25f, 1.0f}};

// Gives the 1-based position in the list's own order, or 0 if the id is not in it. The list is
// taken as already ranked; nothing is sorted here.
int32_t RankIn(const std::vector<User>& list, const std::string& id) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].userId == id) return static_cast<int32_t>(i) + 1;
    return 0;
}

// Ranks from 4 on and rank 0, an own player missing from the list, share the losing text.
const char* RankKey(int32_t rank) {
    switch (rank) {
        case 1: return "Description_Popup_Competition_First";
        case 2: return "Description_Popup_Competition_Second";
        case 3: return "Description_Popup_Competition_Third";
        default: return Tournament15LevelUnlimitedScreenUI::LoseKey;
    }
}

}  // namespace

// --- claim ----------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedClaimRewardButtonListener::Construct(
    std::shared_ptr<Tournament15LevelUnlimitedController> controller, std::shared_ptr<ui::popups::PopupManager> popups,
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider, int32_t rank,
    const data::ConsumableData& reward) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popups);
    _floatingTextProvider = std::move(floatingTextProvider);
    _playerRank = rank;
    // Only the items are taken over. An empty bundle is accepted here and refused later, in
    // ClaimRewardAsync.
    _rewardConsumable.ConsumableItems = reward.ConsumableItems;
}

// The prefabs are ordered by place: ClaimRewardAsync takes the one at rank minus one and refuses a
// rank that has none.
void Tournament15LevelUnlimitedClaimRewardButtonListener::SetFlight(
    TournamentRewardFlights::Chest flight, std::vector<const platform::GameObject*> chestPrefabs) {
    _chestInOutController = std::move(flight);
    _chestPrefabs = std::move(chestPrefabs);
}

// Puts the button into its busy state before the claim starts, so a second tap cannot start
// another one while the first is waiting. ClaimRewardAsync calls ResetButtonUI where it gives up;
// on success the button stays busy, since the whole screen is closed.
void Tournament15LevelUnlimitedClaimRewardButtonListener::OnClickListener() {
    if (!_tournamentController) return;
    if (auto* button = Button()) button->interactable = false;
    if (_buttonText) _buttonText->setActive(false);
    if (_loadingObject) _loadingObject->setActive(true);
    utilities::common::extensions::async::TaskExtensions::FireAndForget(ClaimRewardAsync());
}

void Tournament15LevelUnlimitedClaimRewardButtonListener::ResetButtonUI() {
    if (auto* button = Button()) button->interactable = true;
    if (_loadingObject) _loadingObject->setActive(false);
    if (_buttonText) _buttonText->setActive(true);
}

platform::Task<> Tournament15LevelUnlimitedClaimRewardButtonListener::ClaimRewardAsync() {
    const auto alive = _alive;
    // The local copy keeps the controller alive across the await. It is declared before credited,
    // which is built from a reference to it, and locals are destroyed in reverse order, so
    // credited goes first.
    const auto controller = _tournamentController;
    CreditedReward credited(*controller);
    auto giving = controller->GiveReward(std::make_shared<platform::CancellationTokenSource>());
    const bool ok = co_await giving;
    // The listener may be gone after the wait. Every member used below, the notice lambda
    // included, depends on this test coming first.
    if (!*alive) co_return;
    const auto notice = [this](const char* key) {
        if (_floatingTextProvider) _floatingTextProvider->GenerateText(TournamentText(key), nullptr, &transform());
    };
    if (!ok) {
        // A failed give leaves the screen open and the button usable again, so the player can
        // retry.
        notice(NoConnectionKey);
        ResetButtonUI();
        co_return;
    }
    // The rank's bundle must be known for a chest to show; what flies is what the collect credited.
    if (_rewardConsumable.ConsumableItems.empty() || credited.bundle().ConsumableItems.empty()) {
        platform::Log::warning("Reward consumable is invalid or empty.");
        notice(RewardNotFoundKey);
        ResetButtonUI();
        co_return;
    }
    // The order of the tests matters: ranks below 1 are ruled out before the cast to an unsigned
    // type and before the index. With three prefabs, rank 3 uses index 2, while ranks 0 and 4 end
    // here.
    if (_playerRank < 1 || static_cast<size_t>(_playerRank) > _chestPrefabs.size() || !_chestPrefabs[_playerRank - 1]) {
        platform::Log::error("Invalid player rank: " + std::to_string(_playerRank) + ". Cannot assign chest prefab.");
        notice(RewardNotFoundKey);
        ResetButtonUI();
        co_return;
    }
    // The flight gets the credited bundle, with the rank choosing only the chest's look. It is
    // started before the popup is closed; without a flight function the popup closes all the same.
    if (_chestInOutController)
        _chestInOutController(credited.bundle(), *_chestPrefabs[_playerRank - 1], FlightSource, FlightLayerOrder);
    if (_popupManager) _popupManager->ClosePopup(controller->GetTournamentPopupNames().MainScreen);
}

// --- info -----------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedInfoButtonListener::Construct(
    std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<Tournament15LevelUnlimitedController> controller) {
    _popupManager = std::move(popupManager);
    _tournamentController = std::move(controller);
}

void Tournament15LevelUnlimitedInfoButtonListener::OnClickListener() {
    if (_popupManager && _tournamentController)
        _popupManager->OpenPopupAdditively(_tournamentController->GetTournamentPopupNames().InfoScreen, true);
}

// --- row ------------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedPlayerUI::Construct(std::weak_ptr<ui::popovers::PopoverProvider> popoverProvider) {
    // chestPopoverButton has to be set before this runs, or the chest gets no handler.
    _popoverProvider = std::move(popoverProvider);
    if (chestPopoverButton) {
        // Clearing first keeps a repeated Construct from stacking handlers, which would open
        // several popovers on one tap.
        chestPopoverButton->onClick.RemoveAllListeners();
        // The handler holds a Ref instead of this and resolves it at the tap, so a row that no
        // longer exists is skipped.
        const platform::Ref<Tournament15LevelUnlimitedPlayerUI> self = this;
        chestPopoverButton->onClick.AddListener([self] {
            if (auto* row = self.get()) row->OpenChestPopover();
        });
    }
}

// The distance the marker can travel. Its own width is taken off so that at share 1 its right edge
// meets the end of the track: a track 500 wide with a marker of 8 percent, 40, leaves 460. A
// missing part gives 0, which UpdateProgressBar treats as having no distance to run.
float Tournament15LevelUnlimitedPlayerUI::TrackLength() const {
    auto* area = progressArea ? progressArea->getComponent<platform::RectTransform>() : nullptr;
    auto* marker =
        tournamentProgressTransform ? tournamentProgressTransform->getComponent<platform::RectTransform>() : nullptr;
    if (!area || !marker) return 0.0f;
    return area->rect().width - marker->rect().width;
}

// The share is stored even if there is no marker to move, because the run's tween reads its
// current value from _markerShare. It is not clamped: a finishing run goes beyond 1 on purpose.
// With a length of 460, share 0.4 puts the marker at 184.
void Tournament15LevelUnlimitedPlayerUI::PlaceMarker(float share) {
    _markerShare = share;
    auto* rect =
        tournamentProgressTransform ? tournamentProgressTransform->getComponent<platform::RectTransform>() : nullptr;
    if (!rect) return;
    rect->anchoredPosition.x = TrackLength() * share;
}

// Reads the first state only, which is enough because SetTimeScale gives all states the same
// speed. Without an animation or states it reports normal speed.
float Tournament15LevelUnlimitedPlayerUI::timeScale() const {
    auto* animation = skeletonGraphic.get();
    if (!animation || animation->states().empty()) return 1.0f;
    return animation->states().front().speed;
}

// A stopped animation is started as well, since a speed alone would not make the runner move. Each
// state is fetched by name to get the one whose speed can be set.
void Tournament15LevelUnlimitedPlayerUI::SetTimeScale(float scale) {
    auto* animation = skeletonGraphic.get();
    if (!animation) return;
    if (!animation->isPlaying()) animation->play();
    for (const auto& state : animation->states())
        if (auto* held = animation->state(state.name)) held->speed = scale;
}

// Fills a row from scratch and can be called again on a row already in use. Running tweens are
// killed first, otherwise an old run would go on moving the marker over the new values. Then each
// optional part is hidden, and only those that fit the new info are shown again.
void Tournament15LevelUnlimitedPlayerUI::SetPlayerInfo(const Info& info) {
    _tweens.KillAll();
    _running = false;
    _info = info;
    if (usernameText) usernameText->text = info.displayName;
    if (profilePicture) profilePicture->sprite = info.avatar;
    if (claimButton) claimButton->setActive(false);
    if (levelUpVfxObject) levelUpVfxObject->setActive(false);
    for (auto* parts : {&medals, &claimBadges, &stateChests})
        for (auto& part : *parts)
            if (part) part->setActive(false);
    if (chestPopoverButton) chestPopoverButton->gameObject().setActive(false);
    // An empty row keeps its place but loses track, profile and score. It returns before the
    // progress step, so it never runs or offers a claim.
    if (info.empty) {
        if (progressArea) progressArea->setActive(false);
        if (profileGroup) profileGroup->setActive(false);
        if (scoreText) scoreText->text = "";
        return;
    }
    // Undoes what an earlier fill may have hidden: an empty fill hides track and profile, and
    // RevealClaimButton hides the marker.
    if (progressArea) progressArea->setActive(true);
    if (profileGroup) profileGroup->setActive(true);
    if (tournamentProgressTransform) tournamentProgressTransform->setActive(true);
    if (scoreText) scoreText->text = std::to_string(info.level);
    // A level count of 0 never counts as reached, so an unknown count cannot pass for a finish.
    const bool atMax = info.maxLevel > 0 && info.level >= info.maxLevel;
    // The own row at the count trades its medal for the claim; another player's keeps its medal.
    const bool medal = info.rank >= 1 && info.rank <= 3 && (!atMax || !info.highlighted);
    if (medal && static_cast<size_t>(info.rank) <= medals.size() && medals[info.rank - 1])
        medals[info.rank - 1]->setActive(true);
    if (chestPopoverButton) {
        // The chest depends on the place alone. Whether a reward is known for it is tested only
        // when it is tapped, in OpenChestPopover.
        const bool paying = info.rank >= 1 && info.rank <= 3;
        chestPopoverButton->gameObject().setActive(paying);
        chestPopoverButton->interactable = paying;
    }
    // The row runs only if the level differs from the one last seen; otherwise the marker is
    // placed directly.
    UpdateProgressBar(info.level != info.previousLevel);
}

// Turns levels into shares of the track. With 15 levels required, a previous level of 3 and a
// present one of 6, the marker runs from 0.2 to 0.4; level 17 is clamped to 1. The count is raised
// to at least 1, so a count of 0 does not divide by zero.
void Tournament15LevelUnlimitedPlayerUI::UpdateProgressBar(bool moving) {
    const float max = static_cast<float>(std::max(_info.maxLevel, 1));
    const float from = std::clamp(static_cast<float>(_info.previousLevel) / max, 0.0f, 1.0f);
    float target = std::clamp(static_cast<float>(_info.level) / max, 0.0f, 1.0f);
    const float length = TrackLength();
    // Sets _markerShare to the old level, which is the value the tween below starts from.
    PlaceMarker(from);
    // A layout with no length yet gives the run no distance: the marker stands at its level and
    // the claim check still runs, so a finished row is never left without its claim.
    if (!moving || std::abs(length) < 1e-3f) {
        PlaceMarker(target);
        AnimateClaimButtonOnOpen();
        return;
    }
    // A finished runner leaves the track by a third of the screen width. Dividing by the length
    // turns that distance into a share: on a screen 1080 wide with a length of 460, 360 / 460 adds
    // about 0.78, so the marker ends 360 past the finish. The early return above has ruled out a
    // length near zero.
    if (_info.maxLevel > 0 && _info.level >= _info.maxLevel)
        target += static_cast<float>(platform::Screen::width() / 3) / length;
    _running = true;
    SetTimeScale(RunningTimeScale);
    // The tweens can outlive the row, so their callbacks go through a Ref and do nothing once it
    // is empty.
    const platform::Ref<Tournament15LevelUnlimitedPlayerUI> self = this;
    auto run = platform::TweenManager::main().to<float>([self] { return self ? self->_markerShare : 0.0f; },
                                                        [self](const float& share) {
                                                            if (auto* row = self.get()) row->PlaceMarker(share);
                                                        },
                                                        target, MoveSeconds);
    run->setEase(platform::Ease::InOutSine);
    // The claim check waits for the end of the run, so the button does not cover the track while
    // the marker is still moving.
    run->onComplete([self] {
        if (auto* row = self.get()) {
            row->_running = false;
            row->AnimateClaimButtonOnOpen();
        }
    });
    // Tweens handed to _tweens are the ones KillAll stops at the next fill.
    _tweens.Keep(run);
    auto slow = platform::TweenManager::main().to<float>([self] { return self ? self->timeScale() : 1.0f; },
                                                         [self](const float& scale) {
                                                             if (auto* row = self.get()) row->SetTimeScale(scale);
                                                         },
                                                         1.0f, SlowDownSeconds);
    // The start value is pinned to the running speed. After the delay the legs slow down from
    // there to normal speed while the marker eases out on its own tween.
    slow->setStart(RunningTimeScale).setDelay(SlowDownDelay);
    slow->setEase(platform::Ease::InOutSine);
    _tweens.Keep(slow);
}

void Tournament15LevelUnlimitedPlayerUI::AnimateClaimButtonOnOpen() {
    // The claim always claims the own reward: only the own row offers it.
    if (!_info.rewardClaimed && _info.highlighted) RevealClaimButton();
}

void Tournament15LevelUnlimitedPlayerUI::RevealClaimButton() {
    // Reached after every fill of an own row whose reward is unclaimed, finished or not, so the
    // level is tested here. With 15 required, level 14 returns and level 15 goes on.
    if (_info.maxLevel <= 0 || _info.level < _info.maxLevel || !claimButton) return;
    if (levelUpVfxObject) levelUpVfxObject->setActive(true);
    // The marker gives way to the claim button; SetPlayerInfo shows it again at the next fill.
    if (tournamentProgressTransform) tournamentProgressTransform->setActive(false);
    claimButton->setActive(true);
    if (auto* rect = claimButton->getComponent<platform::RectTransform>()) {
        // Its place is read once: a fill that cut a slide short must not take the cut for home.
        if (!_claimHome) _claimHome = rect->anchoredPosition.x;
        const float home = *_claimHome;
        // Starts the button one own width to the right of its place: with home at 0 and a width of
        // 400 it slides from 400 to 0. This must be set before the tween is made, as the tween
        // takes its start from the current position.
        rect->anchoredPosition.x = home + rect->rect().width;
        const platform::Ref<platform::RectTransform> slid = rect;
        auto slide = platform::TweenManager::main().to<float>([slid] { return slid ? slid->anchoredPosition.x : 0.0f; },
                                                              [slid](const float& x) {
                                                                  if (auto* held = slid.get())
                                                                      held->anchoredPosition.x = x;
                                                              },
                                                              home, ClaimSlideSeconds);
        // OutBack overshoots the target a little and then settles on it.
        slide->setEase(platform::Ease::OutBack);
        _tweens.Keep(slide);
    }
    const int32_t rank = _info.rank;
    // Only the first three places have a badge and a chest to show on the button.
    if (rank < 1 || rank > 3) return;
    if (static_cast<size_t>(rank) <= claimBadges.size() && claimBadges[rank - 1])
        claimBadges[rank - 1]->setActive(true);
    if (static_cast<size_t>(rank) <= stateChests.size() && stateChests[rank - 1])
        stateChests[rank - 1]->setActive(true);
}

// A tap on a chest without a known reward is logged and opens nothing. The provider is held weakly
// and locked for this call only, so the row does not keep it alive.
void Tournament15LevelUnlimitedPlayerUI::OpenChestPopover() {
    if (!_info.reward || _info.reward->ConsumableItems.empty()) {
        platform::Log::warning(MissingRewardLine);
        return;
    }
    const auto provider = _popoverProvider.lock();
    auto* parent = chestPopoverTopPosition.get();
    if (!provider || !popoverPrefab || !parent) return;
    // The arrow points at the chest itself; without that position it falls back to the middle of
    // the popover's own anchor.
    const float x = arrowPosition ? arrowPosition->position().x : parent->position().x;
    provider->CreatePopover(*popoverPrefab, true, _info.reward, *parent, x);
}

// --- screen ---------------------------------------------------------------------------------------

void Tournament15LevelUnlimitedScreenUI::Construct(Services services) {
    // Chooses where the standings come from. A joined tournament that has finished uses its
    // result, or waits for it. Otherwise offline play uses the local leaderboard, and online play
    // uses the last successful reply or waits for the next one.
    _services = std::move(services);
    auto& c = *_services.controller;
    // Copied before SyncTournamentData, so previousOf compares with the levels stored before that
    // call and the rows can run from there.
    for (const auto& row : c.Model()->GetLeaderBoard(c.TournamentId())) lastLeaderboard.push_back(row);
    c.SyncTournamentData();
    _maxLevel = c.GetLevelsRequired();
    _mainUserID = c.OwnPlayerId();
    // The texts are set before any list is ranked, so the screen is not blank while it loads;
    // InitializeUI sets them again once the own rank is known.
    UpdateTexts();
    const bool online = _services.connection && _services.connection->CanConnect();
    if (c.IsJoinedTournamentFinished()) {
        if (c.TournamentResultData()) {
            InitializeUI(c.TournamentResultData()->leaderboard);
            return;
        }
        ShowLoadingContent();
        subscriptions_ += c.OnTournamentResultReady.connect([this](const std::optional<NakamaTournamentData>& data) {
            // A signal without data leaves the loading view up, and the subscription goes on
            // waiting.
            if (data) InitializeUI(data->leaderboard);
        });
        return;
    }
    if (!online) {
        InitializeUI(c.GetSortedLocalLeaderBoard());
        return;
    }
    if (c.IsLastRequestSuccess()) {
        InitializeUI(c.LastRequestData()->leaderboard);
        return;
    }
    // The subscription stays after the first reply, so later successful requests fill the rows
    // again.
    ShowLoadingContent();
    subscriptions_ += c.OnRequestDataChangedSuccess.connect(
        [this](const NakamaTournamentData& data) { InitializeUI(data.leaderboard); });
}

void Tournament15LevelUnlimitedScreenUI::ShowLoadingContent() {
    if (loadingContent) loadingContent->setActive(true);
    if (playerContent) playerContent->setActive(false);
}

void Tournament15LevelUnlimitedScreenUI::ShowPlayerContent() {
    if (loadingContent) loadingContent->setActive(false);
    if (playerContent) playerContent->setActive(true);
}

void Tournament15LevelUnlimitedScreenUI::UpdateTexts() {
    const auto& c = *_services.controller;
    if (titleText) titleText->text = TournamentText(HeaderKey);
    if (!descriptionText) return;
    // The general text is the default and is replaced by the one for the player's place as soon as
    // the race has a winner or the player is one.
    descriptionText->text = TournamentText(MainKey);
    if (c.IsTournamentFinishedWithWinner() || c.IsTournamentWinner())
        descriptionText->text = TournamentText(RankKey(_mainUserRank));
}

// Called with each fill of the own row, so the listener holds the rank and bundle of the list on
// show and not those of an earlier one.
void Tournament15LevelUnlimitedScreenUI::WireClaim(Tournament15LevelUnlimitedPlayerUI& row, int32_t rank,
                                                   const data::ConsumableData& reward) {
    if (!row.claimButton) return;
    auto* listener = row.claimButton->getComponent<Tournament15LevelUnlimitedClaimRewardButtonListener>();
    if (!listener) return;
    listener->Construct(_services.controller, _services.popups, _services.notices, rank, reward);
    listener->SetFlight(_services.flights.chest, _services.flights.chestPrefabs);
}

// Fills the rows from one leaderboard: row 0 is the player, the rest are the others by level. main
// and others point into the list, so it has to stay unchanged until the rows are filled.
void Tournament15LevelUnlimitedScreenUI::InitializeUI(const std::vector<User>& list) {
    ShowPlayerContent();
    auto& c = *_services.controller;
    const User* main = nullptr;
    std::vector<const User*> others;
    for (const auto& user : list) {
        if (user.userId == _mainUserID) {
            // If the own id occurs twice, the first entry counts and the others are left out.
            if (!main) main = &user;
        } else {
            others.push_back(&user);
        }
    }
    // A stable sort, so players with equal levels keep the order the list gives them.
    std::stable_sort(others.begin(), others.end(), [](const User* a, const User* b) { return a->level > b->level; });
    // Keeps as many others as there are rows beside the own one: with 5 rows and 8 others, 4
    // remain. The test for no rows prevents size() - 1 from wrapping round to a huge number.
    if (others.size() + 1 > _playerList.size() && !_playerList.empty()) others.resize(_playerList.size() - 1);
    // The rank is the place in the full list, so it is right even if the player stands far below
    // the rows on show.
    _mainUserRank = RankIn(list, _mainUserID);
    const bool claimed = c.Model()->GetTournamentModel(c.TournamentId()).RewardClaimed;
    // A player not in the stored leaderboard counts as level 0, so that row runs from the start of
    // the track.
    const auto previousOf = [this](const std::string& id) {
        for (const auto& row : lastLeaderboard)
            if (row.UserID == id) return row.Level;
        return 0;
    };
    const auto fill = [&](Tournament15LevelUnlimitedPlayerUI& row, const User& user, bool isMain) {
        Tournament15LevelUnlimitedPlayerUI::Info info;
        info.displayName = user.displayName.empty() ? user.username : user.displayName;
        info.level = user.level;
        // The own row shows the picture the player has now; the server's copy may lag behind it.
        if (_services.profile)
            info.avatar = isMain ? _services.profile->GetUserSprite()
                                 : _services.profile->GetUserSprite(std::optional<std::string>(user.avatarUrl));
        info.highlighted = isMain;
        info.rank = RankIn(list, user.userId);
        data::ConsumableData reward;
        // If no reward is known for the rank, info.reward stays null and the popover has nothing
        // to show.
        info.hasReward = c.TryGetGivenRankReward(info.rank, reward);
        // The row gets its own shared copy, because the popover may ask for it long after this
        // local is gone.
        if (info.hasReward) info.reward = std::make_shared<data::ConsumableData>(reward);
        info.previousLevel = previousOf(user.userId);
        info.maxLevel = _maxLevel;
        info.rewardClaimed = claimed;
        row.SetPlayerInfo(info);
        if (isMain) WireClaim(row, info.rank, reward);
    };
    const auto empty = [this](Tournament15LevelUnlimitedPlayerUI& row) {
        Tournament15LevelUnlimitedPlayerUI::Info info;
        info.displayName = EmptyName;
        if (_services.profile) info.avatar = _services.profile->GetUserSprite();
        info.maxLevel = _maxLevel;
        info.empty = true;
        row.SetPlayerInfo(info);
    };
    for (size_t i = 0; i < _playerList.size(); ++i) {
        auto* row = _playerList[i].get();
        if (!row) continue;
        if (i == 0) {
            // An own player missing from the list has no standing to show: the row stays empty.
            if (main)
                fill(*row, *main, true);
            else
                empty(*row);
        } else if (i > others.size()) {
            // Unused rows are emptied, not removed. With two others, rows 1 and 2 are filled and
            // rows 3 and 4 stay blank.
            empty(*row);
        } else {
            fill(*row, *others[i - 1], false);
        }
    }
    // Has to come after _mainUserRank is set and before the reset below, as the text depends on
    // both the rank and the controller's finished state.
    UpdateTexts();
    // A race that is over without the player among its winners is dropped once it has been shown.
    // The subscriptions are cleared first, so no later signal refills the screen. The reset comes
    // last because the list can be the controller's own leaderboard, and nothing reads it after
    // this point.
    if ((c.IsJoinedTournamentFinished() || c.IsTournamentFinishedWithWinner()) && !c.IsTournamentWinner()) {
        subscriptions_.clear();
        c.ResetTournamentData();
    }
}

// --- window ---------------------------------------------------------------------------------------

std::shared_ptr<ui::popups::Popup> FifteenScreenPopup(const std::string& name) {
    // Only parts and looks are made here, without behaviour. The panel is detached and is handed
    // over to the popup at the end.
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, {0.05f, 0.1f}, {0.95f, 0.9f});
    panel->addComponent<platform::Image>().setColor(ScreenFace);
    TournamentLabel(*panel, "Title", {0.05f, 0.9f}, {0.95f, 0.98f}, "Level Race", 32.0f);
    TournamentLabel(*panel, DescriptionName, {0.05f, 0.8f}, {0.95f, 0.9f}, "", 22.0f);
    auto& loading = ui::AnchoredScreenPart(*panel, LoadingName, {0.05f, 0.14f}, {0.95f, 0.78f});
    TournamentLabel(loading, "Label", {0.2f, 0.4f}, {0.8f, 0.6f}, "Loading...", 26.0f);
    loading.setActive(false);
    auto& players = ui::AnchoredScreenPart(*panel, PlayersName, {0.05f, 0.14f}, {0.95f, 0.78f});
    for (int i = 0; i < RowCount; ++i) {
        // Rows are a fifth of the height apart with a gap of 0.01: the first spans 0.81 to 1.0,
        // the fifth 0.01 to 0.2. The first has the own colour, matching its role in InitializeUI.
        const float top = 1.0f - 0.2f * static_cast<float>(i);
        auto& row = TournamentPart(players, RowName, {0.0f, top - 0.19f}, {1.0f, top}, i == 0 ? RowOwn : RowOther);
        auto& profile = ui::AnchoredScreenPart(row, "Profile", {0.02f, 0.5f}, {0.5f, 0.98f});
        ui::AnchoredScreenPart(profile, "Avatar", {0.0f, 0.05f}, {0.2f, 0.95f}).addComponent<platform::Image>();
        TournamentLabel(profile, "Name", {0.22f, 0.0f}, {1.0f, 1.0f}, "", 20.0f);
        TournamentLabel(row, "Score", {0.85f, 0.5f}, {0.98f, 0.98f}, "", 22.0f);
        auto& area = TournamentPart(row, "Track", {0.02f, 0.08f}, {0.8f, 0.42f}, Track);
        // The marker and the runner are separate parts so their movements do not clash:
        // PlaceMarker writes the marker's x, while the clip writes the runner's y inside it.
        auto& marker = ui::AnchoredScreenPart(area, "Marker", {0.0f, 0.0f}, {0.08f, 1.0f});
        auto& runner = TournamentPart(marker, RunnerName, {0.15f, 0.1f}, {0.85f, 0.9f}, Marker);
        TournamentPart(runner, "Head", {0.3f, 0.62f}, {0.7f, 0.95f}, palette::Label);
        auto& clips = runner.addComponent<platform::Animation>();
        clips.setClip(RunClip());
        TournamentPart(row, "Finish", {0.8f, 0.08f}, {0.83f, 0.42f}, palette::Label);
        // All three medals lie in the same spot; SetPlayerInfo switches on at most one.
        for (int m = 0; m < 3; ++m)
            TournamentPart(row, "Medal" + std::to_string(m + 1), {0.6f, 0.5f}, {0.68f, 0.98f}, Medals[m])
                .setActive(false);
        // The place's reward, a chest the player taps for what it holds.
        auto& chest = TournamentPart(row, ChestName, {0.7f, 0.5f}, {0.78f, 0.98f}, platform::Color::white());
        chest.getComponent<platform::Image>()->sprite.name = ChestSprite;
        chest.getComponent<platform::Image>()->preserveAspect = true;
        chest.addComponent<platform::Button>();
        chest.setActive(false);
        // An empty strip just above the chest, used only as the place where the popover is
        // attached.
        ui::AnchoredScreenPart(row, PopoverTopName, {0.6f, 0.98f}, {0.88f, 1.0f});
        TournamentPart(row, LevelUpName, {0.5f, 0.0f}, {1.0f, 1.0f}, LevelUpGlow).setActive(false);
        auto& claim = TournamentPart(row, ClaimName, {0.55f, 0.05f}, {0.98f, 0.95f}, palette::Go);
        claim.addComponent<platform::Button>();
        TournamentLabel(claim, "Label", {0.18f, 0.0f}, {0.82f, 1.0f}, "Claim", 24.0f);
        auto& busy = TournamentLabel(claim, "Busy", {0.18f, 0.0f}, {0.82f, 1.0f}, "...", 24.0f);
        busy.gameObject().setActive(false);
        // One badge and one chest for each place, stacked at the left and right ends of the button
        // with the label between them. RevealClaimButton shows the pair that fits the rank.
        for (int m = 0; m < 3; ++m) {
            TournamentPart(claim, "ClaimBadge" + std::to_string(m + 1), {0.02f, 0.1f}, {0.16f, 0.9f}, Medals[m])
                .setActive(false);
            TournamentPart(claim, "ClaimChest" + std::to_string(m + 1), {0.84f, 0.1f}, {0.98f, 0.9f}, Medals[m])
                .setActive(false);
        }
        // Stays hidden until RevealClaimButton slides it in.
        claim.setActive(false);
    }
    auto& close = TournamentPart(*panel, CloseName, {0.3f, 0.02f}, {0.7f, 0.11f}, palette::Muted);
    close.addComponent<platform::Button>();
    TournamentLabel(close, "Label", {0, 0}, {1, 1}, "Close", 24.0f);
    auto& info = TournamentPart(*panel, InfoName, {0.86f, 0.91f}, {0.94f, 0.98f}, palette::Lit);
    info.addComponent<platform::Button>();
    TournamentLabel(info, "Label", {0, 0}, {1, 1}, "i", 26.0f);
    return ui::popups::PopupFrom(name, std::move(panel));
}

// Builds the rules popup with the same detached-panel pattern; its one button gets its action from
// WireFifteenInfo.
std::shared_ptr<ui::popups::Popup> FifteenInfoPopup(const std::string& name) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, {0.1f, 0.25f}, {0.9f, 0.75f});
    panel->addComponent<platform::Image>().setColor(ScreenFace);
    TournamentLabel(*panel, "Title", {0.05f, 0.82f}, {0.95f, 0.97f}, "How the race works", 30.0f);
    static constexpr const char* Rules[] = {
        "Every level you win moves you one step along the track.",
        "Reach the finish before the others: the first three win a chest.",
        "The race ends when the top three have finished or the time runs out.",
    };
    for (int i = 0; i < 3; ++i) {
        // The tops are 0.78, 0.58 and 0.38 and each line is 0.18 high, so the last ends at 0.2,
        // just above the close button's 0.16.
        const float top = 0.78f - 0.2f * static_cast<float>(i);
        TournamentLabel(*panel, "Rule", {0.06f, top - 0.18f}, {0.94f, top}, Rules[i], 20.0f);
    }
    auto& close = TournamentPart(*panel, CloseName, {0.3f, 0.04f}, {0.7f, 0.16f}, palette::Muted);
    close.addComponent<platform::Button>();
    TournamentLabel(close, "Label", {0, 0}, {1, 1}, "Close", 24.0f);
    return ui::popups::PopupFrom(name, std::move(panel));
}

void WireFifteenInfo(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                     const std::string& name) {
    for (auto* button : window.getComponentsInChildren<platform::Button>(true)) {
        if (button->gameObject().name() != CloseName) continue;
        // The handler holds the manager weakly, so the button does not keep it alive, and carries
        // its own copy of the name. Clearing the listeners first leaves one handler if the window
        // is wired again.
        const std::weak_ptr<ui::popups::PopupManager> weak = popups;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([weak, name] {
            if (const auto held = weak.lock()) held->ClosePopup(name);
        });
    }
}

// Turns the tree from FifteenScreenPopup into a working screen. It must run on a window that has
// that tree, and the references have to be complete before the final Construct, which may fill the
// rows at once.
void WireFifteenScreen(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups,
                       std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                       std::shared_ptr<nakama::NakamaProfileController> profile,
                       std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                       std::shared_ptr<ui::texts::FloatingTextProvider> notices, TournamentRewardFlights flights,
                       TournamentRewardPopovers popovers) {
    if (!controller) return;
    // Returns the first part with the name below the given parent. Row parts are searched from
    // their row and the claim's label from the claim, because the same names recur in each row and
    // on other buttons.
    const auto child = [](GameObject& parent, const std::string& name) -> GameObject* {
        for (auto* rect : parent.getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    };
    auto& screen = window.addComponent<Tournament15LevelUnlimitedScreenUI>();
    // One template serves every row; each row keeps only a pointer to it.
    const ui::popovers::PopoverUI* popoverTemplate =
        &economy::flights::MakeRewardPopoverTemplate(window, popovers.visuals);
    if (auto* title = child(window, "Title")) screen.titleText = title->getComponent<platform::UIText>();
    if (auto* description = child(window, DescriptionName))
        screen.descriptionText = description->getComponent<platform::UIText>();
    screen.loadingContent = child(window, LoadingName);
    screen.playerContent = child(window, PlayersName);
    if (auto* players = screen.playerContent.get()) {
        // The rows are taken in the order they are found, and that order becomes their index in
        // _playerList, where index 0 is the player.
        for (auto* rect : players->getComponentsInChildren<platform::RectTransform>(true)) {
            auto& row = rect->gameObject();
            if (row.name() != RowName) continue;
            auto& ui = row.addComponent<Tournament15LevelUnlimitedPlayerUI>();
            ui.profileGroup = child(row, "Profile");
            ui.progressArea = child(row, "Track");
            ui.tournamentProgressTransform = child(row, "Marker");
            if (auto* runner = child(row, RunnerName)) {
                ui.skeletonGraphic = runner->getComponent<platform::Animation>();
                if (auto* clips = ui.skeletonGraphic.get()) clips->play();
            }
            // Place m lands at index m - 1. A part that is not found is still added as an empty
            // reference, so the later places do not move down.
            for (int m = 1; m <= 3; ++m) {
                ui.claimBadges.emplace_back(child(row, "ClaimBadge" + std::to_string(m)));
                ui.stateChests.emplace_back(child(row, "ClaimChest" + std::to_string(m)));
            }
            ui.levelUpVfxObject = child(row, LevelUpName);
            if (auto* chest = child(row, ChestName)) {
                ui.chestPopoverButton = chest->getComponent<platform::Button>();
                ui.arrowPosition = &chest->transform();
            }
            if (auto* top = child(row, PopoverTopName)) ui.chestPopoverTopPosition = &top->transform();
            ui.popoverPrefab = popoverTemplate;
            // Comes after chestPopoverButton is set, because Construct attaches the tap handler to
            // it.
            ui.Construct(popovers.provider);
            if (auto* name = child(row, "Name")) ui.usernameText = name->getComponent<platform::UIText>();
            if (auto* avatar = child(row, "Avatar")) ui.profilePicture = avatar->getComponent<platform::Image>();
            if (auto* score = child(row, "Score")) ui.scoreText = score->getComponent<platform::UIText>();
            for (int m = 1; m <= 3; ++m) ui.medals.emplace_back(child(row, "Medal" + std::to_string(m)));
            ui.claimButton = child(row, ClaimName);
            if (auto* claim = ui.claimButton.get()) {
                // The label and busy parts are what the listener swaps while a claim is running.
                auto& listener = claim->addComponent<Tournament15LevelUnlimitedClaimRewardButtonListener>();
                listener._buttonText = child(*claim, "Label");
                listener._loadingObject = child(*claim, "Busy");
            }
            screen._playerList.emplace_back(&ui);
        }
    }
    if (auto* close = child(window, CloseName)) {
        if (auto* button = close->getComponent<platform::Button>()) {
            const std::weak_ptr<ui::popups::PopupManager> weak = popups;
            // The name is copied while controller is still valid: the pointer is moved into the
            // services further down.
            const std::string own = controller->GetTournamentPopupNames().MainScreen;
            button->onClick.AddListener([weak, own] {
                if (const auto held = weak.lock()) held->ClosePopup(own);
            });
        }
    }
    if (auto* info = child(window, InfoName)) {
        auto& listener = info->addComponent<Tournament15LevelUnlimitedInfoButtonListener>();
        listener.Construct(popups, controller);
    }
    Tournament15LevelUnlimitedScreenUI::Services services;
    // Moved only now, since the close and info buttons above still needed it.
    services.controller = std::move(controller);
    services.profile = std::move(profile);
    services.connection = std::move(connection);
    services.popups = popups;
    services.notices = std::move(notices);
    services.flights = std::move(flights);
    screen.Construct(std::move(services));
}

}  // namespace ombrix::features::tournaments
