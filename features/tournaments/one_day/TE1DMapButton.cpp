/*
 * Drives the map's button for the one-day tournament: whether it shows, its rank and claim badge,
 * what a tap opens, the token fly-in, the streak and reward banners, and the countdown. The parts
 * share one controller and, where they need points or streak, one data model, both handed over
 * through Construct. After a step, CheckInOut decides the show: a fallen streak plays the lose
 * banner at once, otherwise the tokens fly in first and a win banner may follow. Finish then marks
 * the streak as seen, so the next check compares against what the player has watched.
 */
#include "features/tournaments/one_day/TE1DMapButton.h"

#include <algorithm>
#include <string>
#include <utility>

#include "features/tournaments/one_day/TE1DController.h"
#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"
#include "foundation/common/WaitFor.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/routine/Waits.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/TimerFormatter.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments::endless1d {

namespace {

bool OneDayOnline(utilities::connectivity::INetworkConnectionChecker* connection) {
    return connection && connection->CanConnect();
}

// A token's jump onto the button: the straight path with an arc over it.
std::shared_ptr<ui::tweens::UiTween<platform::Vector3>> OneDayTokenJump(platform::Ref<platform::Transform> token,
                                                                        platform::Vector3 to, float power,
                                                                        float duration) {
    // The arc term 4t(1-t) is 0 at both ends and 1 at t = 0.5, so the token starts and lands
    // exactly on the line and is highest, by power, halfway. At t = 0.25 it is 0.75 of power above
    // the line. The token is held as a Ref and tested on each read and write, because it can go
    // away while the tween runs.
    return std::make_shared<ui::tweens::UiTween<platform::Vector3>>(
        [token]() { return token ? token->position() : platform::Vector3{}; },
        [token](const platform::Vector3& value) {
            if (token) token->setPosition(value);
        },
        to, duration,
        [power](const platform::Vector3& from, const platform::Vector3& end, float t) {
            platform::Vector3 at = from + (end - from) * t;
            at.y += power * 4.0f * t * (1.0f - t);
            return at;
        });
}

}  // namespace

// The rank is the one-based position of the player's own id in the rows, so it relies on the order
// of the board it searches. A player in the third row gets 3; 0 means he is not on the board, and
// callers have to treat it as no rank.
int32_t TE1DPlayerRank(const TE1DController& controller,
                       const utilities::connectivity::INetworkConnectionChecker* connection) {
    // The cast is needed because OneDayOnline takes a non-const pointer; a null connection counts
    // as offline.
    const bool online = OneDayOnline(const_cast<utilities::connectivity::INetworkConnectionChecker*>(connection));
    const std::string self = controller.OwnPlayerId();
    const auto rankIn = [&self](const std::vector<User>& rows) {
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].userId == self) return static_cast<int32_t>(i) + 1;
        return 0;
    };
    // The server's board counts only while online and after a request that succeeded; that test
    // also guards the dereference of the request data. In the other cases the rank comes from the
    // locally sorted board, so the two sources may give different ranks for the same player.
    if (online && controller.IsLastRequestSuccess()) return rankIn(controller.LastRequestData()->leaderboard);
    return rankIn(controller.GetSortedLocalLeaderBoard());
}

// One line of state for reading by people, such as "one-day tournament: joined, points 40, rank 3,
// streak 2". The streak is the multiplier's index, not the multiplier itself.
std::string TE1DStatusLine(const TE1DController& controller, const TE1DDataModel& model,
                           const utilities::connectivity::INetworkConnectionChecker* connection) {
    return std::string("one-day tournament: ") + (controller.IsJoinedTournament() ? "joined" : "not joined") +
           ", points " + std::to_string(model.CurrentCollectableCount()) + ", rank " +
           std::to_string(TE1DPlayerRank(controller, connection)) + ", streak " +
           std::to_string(model.MultiplierIndex());
}

// --- visibility -------------------------------------------------------------------------------

void TE1DMapButtonController::Construct(std::shared_ptr<TE1DController> controller) {
    _controller = std::move(controller);
    // An enable that came before the controller was set returned early and did nothing, so an
    // object already active catches up here.
    if (gameObject().activeInHierarchy()) onEnable();
}

// May run twice for one activation, once from the scene and once from Construct. Clearing the
// subscriptions first keeps every handler connected a single time.
void TE1DMapButtonController::onEnable() {
    if (!_controller) return;
    subscriptions_.clear();
    // The end of the tournament hides the button outright, without asking the controller; the two
    // events below ask it again and can also bring the button back.
    subscriptions_ += _controller->OnTournamentEnded.connect([this] {
        if (buttonObject) buttonObject->setActive(false);
    });
    subscriptions_ += _controller->OnTournamentSummaryChangedSuccess.connect(
        [this](const TournamentSummary&) { CheckTournamentEligibility(); });
    subscriptions_ += _controller->OnTournamentTimerEnded.connect([this] { CheckTournamentEligibility(); });
    CheckTournamentEligibility();
}

// Events raised while disabled are missed, which the eligibility check at the end of onEnable
// makes up for.
void TE1DMapButtonController::onDisable() { subscriptions_.clear(); }

void TE1DMapButtonController::CheckTournamentEligibility() {
    if (buttonObject && _controller) buttonObject->setActive(_controller->MapButtonCanOpen());
}

// --- rank, badge and claim marker -------------------------------------------------------------

TE1DMapButtonUI::TE1DMapButtonUI(const TE1DMapButtonUI& other)
    : Cloneable(other),
      claimGroup(other.claimGroup),
      rankPanel(other.rankPanel),
      rankText(other.rankText),
      badge(other.badge),
      badgeText(other.badgeText),
      _controller(other._controller),
      _model(other._model),
      _connection(other._connection) {}

void TE1DMapButtonUI::Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<TE1DDataModel> model,
                                std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
    _controller = std::move(controller);
    _model = std::move(model);
    _connection = std::move(connection);
    if (gameObject().activeInHierarchy()) onEnable();
}

// Needs both controller and model, since the methods it calls use them without a test of their
// own. The display is set from the current state here, and the handlers keep it up to date until
// onDisable.
void TE1DMapButtonUI::onEnable() {
    if (!_controller || !_model) return;
    subscriptions_.clear();
    // New leaderboard data can move the rank but not the claimable amount, so only the rank is
    // redrawn; a tournament start redraws the badge as well.
    subscriptions_ += _controller->OnRequestDataChangedSuccess.connect(
        [this](const NakamaTournamentData&) { UpdateRankDisplay(FetchCurrentUserData()); });
    subscriptions_ += _controller->OnTournamentStart.connect([this] {
        UpdateRankDisplay(FetchCurrentUserData());
        CheckNotificationBadgeStatus();
    });
    InitializeMapButton();
    CheckNotificationBadgeStatus();
    subscriptions_ +=
        _model->OnChanged().connect([this](TE1DDataModel& updated, const TE1DDataModel&) { OnModelChanged(updated); });
}

void TE1DMapButtonUI::onDisable() { subscriptions_.clear(); }

int32_t TE1DMapButtonUI::FetchCurrentUserData() const {
    return _controller ? TE1DPlayerRank(*_controller, _connection.get()) : 0;
}

// First display after an enable. The panel stays hidden for a player who has not joined, and for
// one who has joined but is not on the board yet (rank 0).
void TE1DMapButtonUI::InitializeMapButton() {
    if (!_controller->IsJoinedTournament()) {
        if (rankPanel) rankPanel->setActive(false);
        return;
    }
    _currentRank = FetchCurrentUserData();
    if (rankPanel) rankPanel->setActive(_currentRank != 0);
    if (rankText) rankText->text = std::to_string(_currentRank);
}

void TE1DMapButtonUI::UpdateRankDisplay(int32_t rank) {
    if (rankPanel) rankPanel->setActive(true);
    _currentRank = rank;
    if (rankText) rankText->text = std::to_string(rank);
}

// Without a joined tournament the badge is left as it is, neither shown nor hidden.
void TE1DMapButtonUI::CheckNotificationBadgeStatus() {
    if (_controller && _controller->IsJoinedTournament()) NotificationState();
}

// The badge shows from one claimable reward upwards. At 0 the old number stays in the text, unseen
// because the badge is off.
void TE1DMapButtonUI::NotificationState() {
    const int32_t amount = _model->ClaimableRewardAmount();
    if (badge) badge->setActive(amount >= 1);
    if (badgeText && amount >= 1) badgeText->text = std::to_string(amount);
}

void TE1DMapButtonUI::OnModelChanged(const TE1DDataModel& updated) {
    // Claimed steps hide at once; a rise waits for the next enable or fly-in.
    if (updated.ClaimableRewardAmount() == 0) CheckNotificationBadgeStatus();
    // The claim group closes here even when the player has not joined, since this line does not go
    // through the joined test that guards the badge.
    if (updated.ClaimableRewardAmount() < 1 && claimGroup) claimGroup->setActive(false);
}

void TE1DMapButtonUI::OpenClaimGroup() {
    if (claimGroup) claimGroup->setActive(true);
}

// --- tap --------------------------------------------------------------------------------------

void TE1DMapButtonListener::Construct(std::shared_ptr<TE1DController> controller,
                                      std::shared_ptr<ui::popups::PopupManager> popupManager,
                                      std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                                      std::shared_ptr<ui::texts::FloatingTextProvider> floatingText) {
    _controller = std::move(controller);
    _popupManager = std::move(popupManager);
    _connection = std::move(connection);
    _floatingText = std::move(floatingText);
}

// A finished tournament the player took part in leads to the finished screen and needs a
// connection. In other states the controller picks the popup, and when it has none the tap does
// nothing.
void TE1DMapButtonListener::OnClickListener() {
    if (!_controller || !_popupManager) return;
    if (_controller->IsJoinedTournamentFinished()) {
        // Offline, the tap only shows a short floating text under the popups' parent and opens
        // nothing, so the player can simply tap again later.
        if (!OneDayOnline(_connection.get())) {
            if (_floatingText)
                _floatingText->GenerateText(
                    localization::GetTranslationFromLocalizedTexts::GetLocalizedText(NoConnectionKey), nullptr,
                    _popupManager->PopupParent());
            return;
        }
        // Asked for its side effect: the result is fetched when it is not there yet.
        _controller->GetMapButtonPopup();
        _popupManager->OpenPopup(_controller->GetFinishedScreen(), true);
        return;
    }
    if (const auto popup = _controller->GetMapButtonPopup()) _popupManager->OpenPopup(*popup, true);
}

// --- fly-in -----------------------------------------------------------------------------------

TE1DMapButtonInout::TE1DMapButtonInout(const TE1DMapButtonInout& other)
    : Cloneable(other),
      tokens(other.tokens),
      mapButtonUI(other.mapButtonUI),
      _model(other._model),
      _audio(other._audio) {}

void TE1DMapButtonInout::Construct(std::shared_ptr<audio::AudioController> audioController,
                                   std::shared_ptr<TE1DDataModel> model) {
    // The copy has to be taken before the next line moves audioController into the base class;
    // after the move the parameter would be empty and the sounds here would stay silent.
    _audio = audioController;
    MapButtonInOut::Construct(std::move(audioController));
    _model = std::move(model);
}

// Tokens grow with the streak: index 2 gives 3 and index 3 gives 5, while 4 and above use the
// whole list. The fixed numbers ignore how many tokens exist, so FlyIn caps the result by the
// list's size.
int32_t TE1DMapButtonInout::TokenCount(int32_t streakIndex) const {
    switch (streakIndex) {
        case 0: return 0;
        case 1: return 1;
        case 2: return 3;
        case 3: return 5;
        default: return static_cast<int32_t>(tokens.size());
    }
}

float TE1DMapButtonInout::GetInOutTime() {
    return jumpDuration / 3.0f + jumpDuration + 2.0f * stretchDuration + kFadeSeconds + kPauseSeconds;
}

void TE1DMapButtonInout::StartInOut(std::function<void()> callBack) { StartCoroutine(FlyIn(std::move(callBack))); }

// Shows and squashes the tokens together, then sends them to the button one after another, and
// runs callBack last. The callback is taken by value because the coroutine keeps its value
// parameters across the waits, where a reference could outlive its target.
platform::Routine TE1DMapButtonInout::FlyIn(std::function<void()> callBack) {
    const int32_t index = _model ? _model->MultiplierIndex() : 0;
    // With 4 tokens in the list and a streak index of 3, the 5 asked for become 4, which keeps the
    // indexing below in range.
    const int32_t count = std::min<int32_t>(TokenCount(index), static_cast<int32_t>(tokens.size()));
    // Must come before the loop, as Squash reads stretchDuration to build its timeline. The
    // shorter value stays on the component afterwards, and GetInOutTime uses it too.
    if (index == 4) stretchDuration = CappedStretchSeconds;
    _lastFlown = count;
    const auto audio = _audio;
    for (int32_t i = 0; i < count; ++i) {
        // An empty slot is skipped but still takes its place in the count, so fewer tokens than
        // count may appear.
        if (!tokens[static_cast<size_t>(i)]) continue;
        tokens[static_cast<size_t>(i)]->setActive(true);
        if (audio) audio->PlayOneShot(kSoundBank, kPopSound);
        Squash(static_cast<size_t>(i));
    }
    const auto firstWait = utilities::common::WaitFor::Seconds(0.1f + 0.05f * platform::Random::value());
    co_yield firstWait;
    float total = 0.0f;
    // Read once after the first wait, so all tokens of this flight aim at the same point even if
    // the button moves meanwhile.
    const platform::Vector3 target = transform().position();
    for (int32_t i = 0; i < count; ++i) {
        // A fresh gap of 0.1 to 0.15 seconds before each jump keeps the tokens from moving in
        // step. The wait comes before the test for an empty slot, so a missing token leaves a
        // pause in the row.
        const float wait = 0.1f + 0.05f * platform::Random::value();
        total += wait;
        const auto between = utilities::common::WaitFor::Seconds(wait);
        co_yield between;
        const platform::Ref<platform::GameObject> token = tokens[static_cast<size_t>(i)];
        if (!token) continue;
        auto jump = OneDayTokenJump(&token->transform(), target, jumpPower, jumpDuration);
        jump->setEase(platform::Ease::InOutSine);
        const platform::Ref<platform::UIParticle> burst = _particle;
        // Captures the token, the sound and the particle rather than this, so a landing does not
        // depend on the component. The token is hidden only once it has landed.
        jump->onComplete([token, audio, burst]() {
            if (burst) burst->Play();
            if (audio) audio->PlayOneShot(kSoundBank, kTouchSound);
            if (token) token->setActive(false);
        });
        platform::TweenManager::main().add(jump);
    }
    // Reached when the last jump has started, not when it has landed, so badge and claim group can
    // appear while that token is still in the air.
    if (mapButtonUI) {
        mapButtonUI->CheckNotificationBadgeStatus();
        if (_model && _model->ClaimableRewardAmount() > 0) mapButtonUI->OpenClaimGroup();
    }
    // The closing wait is as long as all the gaps together: three tokens with gaps of 0.1, 0.12
    // and 0.14 give 0.36 seconds. With no tokens it is 0 and the callback follows at once.
    const auto landed = utilities::common::WaitFor::Seconds(total);
    co_yield landed;
    if (callBack) callBack();
}

// Builds one token's timeline before its jump: stretchYValue and back to 1 in height, a pause, the
// same again, then a sideways scale to kLandedScaleX. Times are absolute positions in the
// sequence, so a changed duration must be carried through to the later inserts.
void TE1DMapButtonInout::Squash(size_t index) {
    const platform::Ref<platform::Transform> token = &tokens[index]->transform();
    // Tweens one axis only. The whole scale is read again on each step and a single component
    // replaced, so the height and width tweens do not overwrite each other.
    const auto axis = [token](bool vertical, float to, float seconds, platform::Ease ease) {
        auto tween = std::make_shared<ui::tweens::UiTween<float>>(
            [token, vertical] {
                if (!token) return 1.0f;
                return vertical ? token->localScale().y : token->localScale().x;
            },
            [token, vertical](const float& value) {
                if (!token) return;
                platform::Vector3 scale = token->localScale();
                (vertical ? scale.y : scale.x) = value;
                token->setLocalScale(scale);
            },
            to, seconds);
        tween->setEase(ease);
        return tween;
    };
    const float half = stretchDuration / 2.0f;
    auto squash = std::make_shared<platform::Sequence>();
    // The fade and the first squash and restore start together; the pause follows the longer.
    if (index < tokenImages.size() && tokenImages[index])
        squash->insert(0.0f, ui::tweens::FadeTo(*tokenImages[index], 1.0f, kFadeSeconds));
    squash->insert(0.0f, axis(true, stretchYValue, half, platform::Ease::OutQuad));
    squash->insert(half, axis(true, 1.0f, half, platform::Ease::Linear));
    // Start of the second squash. With a fade of 0.2, a stretch of 0.3 and a pause of 0.1 it is
    // 0.3 + 0.1 = 0.4; taking the longer of the two keeps the second squash from starting before
    // the first has ended.
    const float second = std::max(kFadeSeconds, stretchDuration) + kPauseSeconds;
    squash->insert(second, axis(true, stretchYValue, half, platform::Ease::OutQuad));
    squash->insert(second + half, axis(true, 1.0f, half, platform::Ease::OutQuart));
    squash->insert(second + stretchDuration, axis(false, kLandedScaleX, jumpDuration / 3.0f, platform::Ease::OutQuad));
    const auto audio = _audio;
    squash->onComplete([audio] {
        if (audio) audio->PlayOneShot(kSoundBank, JumpSound);
    });
    ui::tweens::Play(std::move(squash));
}

// --- banners ----------------------------------------------------------------------------------

TE1DMapButtonAnimation::TE1DMapButtonAnimation(const TE1DMapButtonAnimation& other)
    : Cloneable(other),
      startBanner(other.startBanner),
      rewardImage(other.rewardImage),
      streakBanner(other.streakBanner),
      streakText(other.streakText),
      te1dWinStreakTargetPosX(other.te1dWinStreakTargetPosX),
      te1dWinStreakTargetWidth(other.te1dWinStreakTargetWidth),
      _controller(other._controller),
      _model(other._model),
      _multiplierController(other._multiplierController) {}

// The banners' places are recorded here, before an animation has moved them; a later recording
// could take a half-moved banner for its resting place.
void TE1DMapButtonAnimation::Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<TE1DDataModel> model,
                                       std::shared_ptr<TE1DMultiplierController> multiplierController) {
    _controller = std::move(controller);
    _model = std::move(model);
    _multiplierController = std::move(multiplierController);
    RecordBanners();
}

// Stores the resting position and size that StopMotion puts back and that the return movements aim
// at.
void TE1DMapButtonAnimation::RecordBanners() {
    const auto* start = startBanner ? startBanner->getComponent<platform::RectTransform>() : nullptr;
    const auto* streak = streakBanner ? streakBanner->getComponent<platform::RectTransform>() : nullptr;
    if (start) {
        _startBannerPosition = start->anchoredPosition;
        _startBannerSize = start->sizeDelta;
    }
    if (streak) {
        _streakBannerPosition = streak->anchoredPosition;
        _streakBannerSize = streak->sizeDelta;
    }
    _bannersRecorded = true;
}

// Moves a banner to x and changes its width over the same time, leaving height and vertical place
// alone.
std::shared_ptr<platform::Tween> TE1DMapButtonAnimation::BannerTo(platform::GameObject& banner, float x, float width,
                                                                  float seconds) {
    auto* rect = banner.getComponent<platform::RectTransform>();
    auto both = std::make_shared<platform::Sequence>();
    if (!rect) {
        // Without a rect there is nothing to move, but an interval of the same length keeps
        // whatever is appended after it on time.
        both->appendInterval(seconds);
        return both;
    }
    both->insert(0.0f, ui::tweens::AnchorMove(*rect, {x, rect->anchoredPosition.y}, seconds));
    platform::Ref<platform::RectTransform> held = rect;
    both->insert(0.0f,
                 std::make_shared<ui::tweens::UiTween<float>>([held] { return held ? held->sizeDelta.x : 0.0f; },
                                                              [held](const float& value) {
                                                                  if (held)
                                                                      held->sizeDelta = {value, held->sizeDelta.y};
                                                              },
                                                              width, seconds));
    return both;
}

std::shared_ptr<platform::Tween> TE1DMapButtonAnimation::ScaleTo(platform::GameObject& part, float scale,
                                                                 float seconds) {
    return ui::tweens::Scale(part.transform(), {scale, scale, scale}, seconds);
}

// Plays a sequence and keeps it in _motion so that StopMotion can end it. Finished and killed
// tweens are dropped first, so the list does not grow with every animation.
void TE1DMapButtonAnimation::Animate(std::shared_ptr<platform::Sequence> motion) {
    std::erase_if(_motion, [](const auto& tween) { return !tween || tween->isKilled() || tween->isComplete(); });
    _motion.push_back(ui::tweens::Play(std::move(motion)));
}

// The tweens are killed before the places and scales are restored; in the other order a running
// tween could write over the restored values.
void TE1DMapButtonAnimation::StopMotion() {
    for (const auto& tween : _motion)
        if (tween) tween->kill();
    _motion.clear();
    // Cut short, the banners are back where the layout put them.
    if (auto* start = startBanner ? startBanner->getComponent<platform::RectTransform>() : nullptr) {
        start->anchoredPosition = _startBannerPosition;
        start->sizeDelta = _startBannerSize;
    }
    if (auto* streak = streakBanner ? streakBanner->getComponent<platform::RectTransform>() : nullptr) {
        streak->anchoredPosition = _streakBannerPosition;
        streak->sizeDelta = _streakBannerSize;
    }
    if (streakText) streakText->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (rewardImage) rewardImage->transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

// Holds nothing but a callback that turns the banner on after BannerToggleSeconds. The caller
// inserts it beside the movement, so the banner appears at a set moment of its slide. OnEndTween
// is the counterpart that turns it off.
std::shared_ptr<platform::Sequence> TE1DMapButtonAnimation::OnStartTween(platform::GameObject& banner) {
    auto shown = std::make_shared<platform::Sequence>();
    const platform::Ref<platform::GameObject> held = &banner;
    shown->insertCallback(BannerToggleSeconds, [held] {
        if (held) held->setActive(true);
    });
    return shown;
}

std::shared_ptr<platform::Sequence> TE1DMapButtonAnimation::OnEndTween(platform::GameObject& banner) {
    auto hidden = std::make_shared<platform::Sequence>();
    const platform::Ref<platform::GameObject> held = &banner;
    hidden->insertCallback(BannerToggleSeconds, [held] {
        if (held) held->setActive(false);
    });
    return hidden;
}

// Returns true only when a fly-in has started, and then inoutFinished is called at its end. On
// false the callback is never called and the caller has to go on by itself, even though a lose
// banner may be playing.
bool TE1DMapButtonAnimation::CheckInOut(std::function<void()> inoutFinished) {
    // A hidden button runs no routine: nothing would end the fly-in the step waits for.
    if (!_controller || !_model || !gameObject().activeInHierarchy()) return false;
    // The model's index is the real streak and the UI index the one last shown. A real 0 against a
    // shown 2 means the streak was lost, and that plays without a fly-in.
    if (_model->MultiplierIndex() < _model->MultiplierIndexUI()) {
        LoseAnimation();
        return false;
    }
    if (!_controller->CanInOutPlay || !MapButtonInOut) return false;
    MapButtonInOut->StartInOut([this, inoutFinished = std::move(inoutFinished)] {
        // Cleared only when the tokens have landed, so the same step does not fly in again on the
        // next check.
        _controller->CanInOutPlay = false;
        // The waiting step is released before the banners start; it waits for the tokens, not for
        // the banner animation.
        if (inoutFinished) inoutFinished();
        // The very first win plays the longer show with the entry reward, once, as the flag is
        // then set in the model. Later wins need an index that differs from the one shown; with
        // equal indices nothing more plays.
        if (!_model->FirstAnimation()) {
            FirstWinAnimation();
            _model->SetFirstAnimation(true);
        } else if (_model->MultiplierIndex() != _model->MultiplierIndexUI()) {
            WinAnimation();
        }
    });
    return true;
}

void TE1DMapButtonAnimation::FirstWinAnimation() {
    _lastAnimation = "first win";
    platform::Log::info("TE1DMapButtonAnimation | first win: the entry reward and the streak x" +
                        std::to_string(_multiplierController->GetCurrentMultiplierButton()));
    if (startBanner) startBanner->setActive(false);
    if (streakBanner) streakBanner->setActive(false);
    // Set before the routine starts, because Finish ignores calls while _running is false.
    // _runningLose records which end state onDisable has to apply when the animation is cut short.
    _running = true;
    _runningLose = false;
    if (MapButtonInOut) MapButtonInOut->StartCoroutine(FirstWinRoutine());
}

void TE1DMapButtonAnimation::WinAnimation() {
    _lastAnimation = "win";
    platform::Log::info("TE1DMapButtonAnimation | win: the streak x" +
                        std::to_string(_multiplierController->GetCurrentMultiplierButton()));
    _running = true;
    _runningLose = false;
    // The routine runs on the fly-in component, not on this one; without that component no banner
    // plays.
    if (MapButtonInOut) MapButtonInOut->StartCoroutine(StreakRoutine(false));
}

void TE1DMapButtonAnimation::LoseAnimation() {
    _lastAnimation = "lose";
    platform::Log::info("TE1DMapButtonAnimation | lose: the streak falls back to x" +
                        std::to_string(_multiplierController->GetCurrentMultiplierButton()));
    _running = true;
    _runningLose = true;
    if (MapButtonInOut) MapButtonInOut->StartCoroutine(StreakRoutine(true));
}

platform::Routine TE1DMapButtonAnimation::FirstWinRoutine() {
    // Only what this call put into the inventory flies: a reward granted on an earlier visit, or
    // one the grant found no tier for, leaves the counters' copy alone.
    _controller->GiveEntryReward(_entryReward);
    if (startBanner) {
        auto out = std::make_shared<platform::Sequence>();
        out->insert(0.0f, BannerTo(*startBanner, 190.0f, 413.0f, BannerSeconds));
        out->insert(0.0f, OnStartTween(*startBanner));
        if (rewardImage) {
            // Appended after the slide, so the reward swells to 1.7 and settles at 1.5 once the
            // banner is out: 0.5 + 0.35 seconds.
            out->append(ScaleTo(*rewardImage, 1.7f, 0.5f));
            out->append(ScaleTo(*rewardImage, 1.5f, 0.35f));
        }
        Animate(out);
    }
    // Covers the sequence above, the slide plus 0.85 seconds of scaling, and a rest of 0.15.
    // Changing a duration there means changing this sum too.
    const auto extend = utilities::common::WaitFor::Seconds(BannerSeconds + 0.85f + 0.15f);
    co_yield extend;
    // The still image goes away just as the flying copy leaves, so the reward is not seen twice.
    if (rewardImage) rewardImage->setActive(false);
    FlyEntryReward();
    if (startBanner) {
        // The return starts only after FirstWinHoldSeconds, and the wait below adds the same hold
        // to the slide, so the streak banner does not appear before this one is back.
        auto back = std::make_shared<platform::Sequence>();
        back->insert(FirstWinHoldSeconds,
                     BannerTo(*startBanner, _startBannerPosition.x, _startBannerSize.x, BannerSeconds));
        back->insert(FirstWinHoldSeconds, OnEndTween(*startBanner));
        Animate(back);
    }
    const auto hold = utilities::common::WaitFor::Seconds(FirstWinHoldSeconds + BannerSeconds);
    co_yield hold;
    if (startBanner) startBanner->setActive(false);
    if (streakText)
        streakText->text = Multiplier(_multiplierController->GetAtIndexMultiplier(_model->MultiplierIndexUI()));
    if (streakBanner) streakBanner->setActive(true);
    GrowStreak();
    const auto grow = utilities::common::WaitFor::Seconds(BannerSeconds + StreakScaleSeconds);
    co_yield grow;
    // The text held the multiplier last shown while the banner grew; it changes to the new one at
    // full size, where the change is easiest to see.
    if (streakText) streakText->text = Multiplier(_multiplierController->GetCurrentMultiplierButton());
    // Does not ask ShrinkStreak to hide the banner; Finish switches it off after the last wait.
    ShrinkStreak(0.25f, false);
    const auto shrink = utilities::common::WaitFor::Seconds(0.25f + StreakScaleSeconds + BannerSeconds);
    co_yield shrink;
    Finish(false);
}

// The shared show for a win and a loss: grow with the old multiplier, swap the text, shrink. A
// loss pauses 0.15 seconds before shrinking instead of 0.25, and Finish stores a different end
// state.
platform::Routine TE1DMapButtonAnimation::StreakRoutine(bool lose) {
    if (streakBanner) streakBanner->setActive(true);
    if (streakText)
        streakText->text = Multiplier(_multiplierController->GetAtIndexMultiplier(_model->MultiplierIndexUI()));
    GrowStreak();
    const auto grow = utilities::common::WaitFor::Seconds(BannerSeconds + StreakScaleSeconds);
    co_yield grow;
    if (streakText) streakText->text = Multiplier(_multiplierController->GetCurrentMultiplierButton());
    ShrinkStreak(lose ? 0.15f : 0.25f, true);
    // Has to equal the length of ShrinkStreak's sequence, pause, text scale and slide; a shorter
    // wait would let Finish kill the movement before it is done.
    const auto shrink =
        utilities::common::WaitFor::Seconds((lose ? 0.15f : 0.25f) + StreakScaleSeconds + BannerSeconds);
    co_yield shrink;
    Finish(lose);
}

void TE1DMapButtonAnimation::GrowStreak() {
    if (!streakBanner) return;
    auto out = std::make_shared<platform::Sequence>();
    out->append(BannerTo(*streakBanner, te1dWinStreakTargetPosX, te1dWinStreakTargetWidth, BannerSeconds));
    if (streakText) out->append(ScaleTo(streakText->gameObject(), 1.5f, StreakScaleSeconds));
    Animate(out);
}

void TE1DMapButtonAnimation::ShrinkStreak(float pause, bool vanish) {
    if (!streakBanner) return;
    auto back = std::make_shared<platform::Sequence>();
    back->appendInterval(pause);
    if (streakText) back->append(ScaleTo(streakText->gameObject(), 1.0f, StreakScaleSeconds));
    // The slide back begins when the text has shrunk. With a pause of 0.25 and a text scale of 0.3
    // that is 0.55, or 0.25 when there is no text. A fixed position lets the hiding callback start
    // together with the slide.
    const float returning = pause + (streakText ? StreakScaleSeconds : 0.0f);
    back->insert(returning, BannerTo(*streakBanner, _streakBannerPosition.x, _streakBannerSize.x, BannerSeconds));
    if (vanish) back->insert(returning, OnEndTween(*streakBanner));
    Animate(back);
}

void TE1DMapButtonAnimation::FlyEntryReward() {
    // Recorded before the tests, so it tells what was granted even when no flight can be played.
    _lastEntryFlight.ConsumableItems = _entryReward.ConsumableItems;
    if (_entryReward.ConsumableItems.empty() || !entryRewardFlight || !inOutReferences) return;
    // Without a start point of its own the flight leaves from the button.
    const platform::Vector3 from = flightStart ? flightStart->position() : transform().position();
    economy::flights::InOutController::EndAction none;
    entryRewardFlight->StartInoutSequence(_entryReward, from, none, inOutReferences, "", EntryRewardLayerOrder);
}

// Ends an animation once, whether the routine ran through or the object was disabled. The flag
// drops first, so a second call, for instance from a listener of OnAnimationEnded, returns at
// once.
void TE1DMapButtonAnimation::Finish(bool lose) {
    if (!_running) return;
    _running = false;
    StopMotion();
    if (streakBanner) streakBanner->setActive(false);
    // After a win the shown index catches up with the real one; after a loss it goes to 0. It is
    // set before the event, so listeners already read the new value.
    if (_model) _model->SetMultiplierIndexUI(lose ? 0 : _model->MultiplierIndex());
    OnAnimationEnded.raise();
}

void TE1DMapButtonAnimation::onDisable() {
    // A banner cut short still leaves its copy where the animation would have.
    Finish(_runningLose);
}

// --- countdown --------------------------------------------------------------------------------

TE1DTimer::TE1DTimer(const TE1DTimer& other)
    : Cloneable(other),
      timerText(other.timerText),
      _controller(other._controller),
      _signalBus(other._signalBus),
      _connection(other._connection) {}

void TE1DTimer::Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
    _controller = std::move(controller);
    _signalBus = std::move(signalBus);
    _connection = std::move(connection);
    // As with the button, an object that is already active has to run its enable again now that
    // the controller is known.
    if (gameObject().activeInHierarchy()) onEnable();
}

void TE1DTimer::onEnable() {
    syncWithOthers = false;
    SlowBehaviour::onEnable();
    RefreshRemainingTime();
    // The countdown only subtracts from its own copy and would drift while the application is
    // paused, so the time is read from the controller again on the pause signal. The subscription
    // is made only when the bus declares that signal.
    if (_signalBus && _signalBus->IsSignalDeclared<utility::SignalApplicationPause>())
        paused_ = _signalBus->Subscribe<utility::SignalApplicationPause>([this] { RefreshRemainingTime(); });
}

// Assigning an empty subscription lets go of the old one.
void TE1DTimer::onDisable() { paused_ = platform::SignalSubscription(); }

void TE1DTimer::RefreshRemainingTime() {
    if (_controller) _remainingTime = _controller->RemainingTime();
}

void TE1DTimer::SlowLateUpdate() { UpdateTimer(); }

// Takes one off the remaining time per slow update and writes the text before subtracting:
// starting from 2 it shows 2, then 1, and the third call shows the finish text.
void TE1DTimer::UpdateTimer() {
    if (_remainingTime > 0) {
        if (timerText) timerText->text = ui::timers::TimerFormatter::GetFormattedTimerString(_remainingTime);
        --_remainingTime;
        return;
    }
    // Both flags make the end a single event, though the updates go on. They are separate because
    // the text can be shown without a controller, while the end event waits until there is one.
    if (!_finishShown) {
        _finishShown = true;
        DisplayFinishText();
    }
    if (!_endRaised && _controller) {
        _endRaised = true;
        if (_controller->OnTournamentTimerEnded.size() > 0) _controller->OnTournamentTimerEnded.raise();
    }
}

void TE1DTimer::DisplayFinishText() {
    const char* key = FinishedKey;
    if (_controller && _controller->IsJoinedTournament()) {
        const int32_t rank = TE1DPlayerRank(*_controller, _connection.get());
        // The comparison is strict, so the last rewarded rank still counts: with 3 rewarded ranks,
        // rank 3 gets OpenKey and rank 4 FinishedKey. A player who has not joined keeps
        // FinishedKey.
        key = _controller->GetRankRewardCount() < rank ? FinishedKey : OpenKey;
    }
    if (timerText) timerText->text = localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace ombrix::features::tournaments::endless1d
