/*
 * Plays the change between the streak the player last saw and the current one on the tower popup.
 * start puts the bars, cat and number at the old total, and CheckDataAndInitAnimation then chooses
 * a climb, a fall or a change of lives only. Bar, scroll and cat movements run side by side and
 * meet in Join, while the number is counted up or down in update. Cat clips are chained
 * separately: handlers queued in handlers_ run when the skeleton reports a completed clip.
 * EndCheck closes each route by syncing the temp model and reporting that the animation is over.
 */
#include "features/live_events/win_streak/WinStreakPopupAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "features/live_events/win_streak/WinStreakAudioController.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::liveevents {

namespace {

// Clips exist for one to three lives; life 2 with the stem "Char_Climb_X" gives "Char_Climb_X2".
// Any other count gives no name, which Play treats as nothing to do.
std::optional<std::string> WsByLife(int32_t life, const char* stem) {
    if (life < 1 || life > 3) return std::nullopt;
    return std::string(stem) + std::to_string(life);
}

}  // namespace

std::optional<std::string> WinStreakCatAnimationNames::GetCatStartAnimation(int32_t life) {
    return WsByLife(life, "Char_Start_X");
}
std::optional<std::string> WinStreakCatAnimationNames::GetCatClimbAnimation(int32_t life) {
    return WsByLife(life, "Char_Climb_X");
}
std::optional<std::string> WinStreakCatAnimationNames::GetCatAirAnimation(int32_t life) {
    return WsByLife(life, "Char_Air_X");
}
std::optional<std::string> WinStreakCatAnimationNames::GetCatRewardAnimation(int32_t life) {
    return WsByLife(life, "Char_Reward_X");
}
std::optional<std::string> WinStreakCatAnimationNames::GetCharacterFinishAnimation(int32_t life) {
    return WsByLife(life, "Char_FinalStage_X");
}
std::optional<std::string> WinStreakCatAnimationNames::GetCharacterFinishLoopAnimation(int32_t life) {
    return WsByLife(life, "Char_FinalStageLoop_X");
}

std::optional<WinStreakCatAnimationNames::LifeChange> WinStreakCatAnimationNames::GetLifeChangeAnimation(
    int32_t before, int32_t after) {
    struct Row {
        int32_t before, after;
        const char* animation;
        bool sound;
    };
    // Only the rows that lose lives carry the sound. A pair not listed, such as equal counts or a
    // count of 0, has no clip here.
    static constexpr Row Rows[] = {{3, 2, "LifeLoseOnce_L", true},   {2, 1, "LifeLoseOnce_R", true},
                                   {3, 1, "LifeLoseTwice_LR", true}, {1, 2, "Char_Start_1to2", false},
                                   {2, 3, "Char_Start_2to3", false}, {1, 3, "Char_Start_1to3", false}};
    for (const auto& row : Rows)
        if (row.before == before && row.after == after) return LifeChange{row.animation, row.sound};
    return std::nullopt;
}

// Copies the references, settings and services but none of the running state: the started flag,
// tweens, number count, queued handlers and skeleton connection begin fresh in the clone, which
// therefore runs its own start.
WinStreakMainPopupAnimationController::WinStreakMainPopupAnimationController(
    const WinStreakMainPopupAnimationController& other)
    : Cloneable(other),
      _winStreakMainPopupController(other._winStreakMainPopupController),
      _animationCatSkeletonGraphic(other._animationCatSkeletonGraphic),
      characterRectTransform(other.characterRectTransform),
      progressText(other.progressText),
      _winStreakAnimationControllerDurationHelper(other._winStreakAnimationControllerDurationHelper),
      catAnchoredX(other.catAnchoredX),
      services_(other.services_) {}

// After the copy these still point at the source's objects; the map swaps them for their
// counterparts in the clone, so that the clone does not animate the original popup.
void WinStreakMainPopupAnimationController::onCloned(const platform::CloneMap& map) {
    _winStreakMainPopupController = map.map(_winStreakMainPopupController);
    _animationCatSkeletonGraphic = map.map(_animationCatSkeletonGraphic);
    characterRectTransform = map.map(characterRectTransform);
    progressText = map.map(progressText);
}

// The complete case takes one second per step, held between the partial minimum and maximum: 3 to
// 8 asks for 5 seconds before clamping. Equal ends ask for 0 and so get the minimum. If the two
// limits ever crossed, the maximum would win, being applied last.
float WinStreakMainPopupAnimationController::GetAnimationDuration(bool isComplete, int32_t from, int32_t to) const {
    const auto& durations = _winStreakAnimationControllerDurationHelper;
    if (!isComplete) return durations.FullProgressDuration;
    float value = static_cast<float>(std::abs(to - from));
    value = std::max(value, durations.PartialProgressDurationMin);
    return std::min(value, durations.PartialProgressDurationMax);
}

// Shares the duration out over the steps in whole milliseconds: 1 second over 3 steps gives 333.
// The check for zero or fewer steps also keeps the division valid.
int64_t WinStreakMainPopupAnimationController::CountStepMilliseconds(float duration, int32_t steps) {
    if (steps <= 0) return 0;
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int64_t>(std::nearbyint(static_cast<double>(duration) / steps * 1000.0));
}

void WinStreakMainPopupAnimationController::start() {
    auto* tower = _winStreakMainPopupController.get();
    // Leaving here keeps started_ false, so onDestroy will not stop an ambiance sound this popup
    // never began. The later methods dereference the tower and the system controller without
    // checks and rely on this line.
    if (started_ || !tower || !services_.winStreakSystemController ||
        !services_.winStreakSystemController->Schedule().CanWinStreakSystemActive() || tower->ProgressBarList.empty())
        return;
    started_ = true;
    if (_animationCatSkeletonGraphic)
        catCompleted_.connection =
            _animationCatSkeletonGraphic->onComplete.connect([this](int, const std::string&) { OnCatComplete(); });
    auto& system = *services_.winStreakSystemController;
    if (services_.winStreakAudioController) services_.winStreakAudioController->PlayWinStreakAmbianceSound();
    // This is the total the animation starts from; CheckDataAndInitAnimation later compares it
    // with the model's progress to pick the direction.
    _tempTotalStreak = tower->GetInitTotalStreak();
    progressTextValue_ = _tempTotalStreak;
    WriteProgressText();
    const auto& temp = system.GetTempDataModel();
    platform::Log::debug("WinStreak | TempProgress " + std::to_string(temp.TempProgress) + ", Progress " +
                         std::to_string(system.Model().Progress()) + ", TempLife " + std::to_string(temp.TempLife) +
                         ", Life " + std::to_string(system.Model().Life()));
    // Zero duration sets the old state at once, so the popup opens on what was shown before and
    // moves from there.
    SetInitProgress(_tempTotalStreak, 0.0f);
    if (system.Model().IsPopupAnimationAnimated()) {
        CheckDataAndInitAnimation();
        return;
    }
    // Set before the wait and the scroll, so a later opening on the same model skips this
    // introduction even if this one is closed halfway.
    system.Model().SetIsPopupAnimationAnimated(true);
    tower->SetScrollRect(1.0f);
    float idle = 0.0f;
    // This tween moves nothing: its getter returns 0 and its setter does nothing. It serves purely
    // as a timer whose completion starts the camera's way down.
    auto wait =
        platform::TweenManager::main().to<float>([] { return 0.0f; }, [](const float&) {}, idle, FirstOpeningWait);
    wait->onComplete([this] {
        if (services_.winStreakAudioController) services_.winStreakAudioController->PlayWinStreakCameraMovesDown();
        if (auto* shown = _winStreakMainPopupController.get())
            shown->ScrollAnimationTopToBottom([this] { CheckDataAndInitAnimation(); });
    });
    // Its callback captures this, so the tween is kept where onDestroy can kill it.
    tweens_.push_back(std::move(wait));
}

// The skeleton callback and the tween completions hold a bare this, so they are cut off before the
// component goes away.
void WinStreakMainPopupAnimationController::onDestroy() {
    catCompleted_.connection.disconnect();
    for (auto& tween : tweens_)
        if (tween) tween->kill();
    tweens_.clear();
    if (started_ && services_.winStreakAudioController)
        services_.winStreakAudioController->StopWinStreakAmbianceSound();
}

// Counts by elapsed frame time, so a slow frame can take several steps and the remainder carries
// over: with a step of 0.1 seconds, a frame of 0.25 moves the number by two and leaves 0.05. A
// step length of zero runs through the whole count in one frame. Without a frame loop no time is
// added.
void WinStreakMainPopupAnimationController::update() {
    if (!count_) return;
    const auto* loop = platform::FrameLoop::main();
    count_->elapsed += loop ? loop->time().deltaTime() : 0.0f;
    while (count_ && count_->left > 0 && progressTextValue_ != count_->target &&
           count_->elapsed >= count_->stepSeconds) {
        count_->elapsed -= count_->stepSeconds;
        progressTextValue_ += count_->reverse ? -1 : 1;
        --count_->left;
        WriteProgressText();
    }
    if (count_ && (count_->left <= 0 || progressTextValue_ == count_->target)) count_.reset();
}

void WinStreakMainPopupAnimationController::WriteProgressText() {
    if (progressText) progressText->text = std::to_string(progressTextValue_);
}

// Counts from the number now on screen, replacing any count still running. Going from 4 to 10 in 3
// seconds makes 6 steps of 0.5 seconds each. When the number is already right, nothing is set up.
void WinStreakMainPopupAnimationController::SetProgressText(bool reverse, float duration, int32_t finishProgress) {
    const int32_t steps = std::abs(finishProgress - progressTextValue_);
    if (steps == 0) return;
    count_ = Count{finishProgress, steps, reverse, static_cast<float>(CountStepMilliseconds(duration, steps)) / 1000.0f,
                   0.0f};
}

bool WinStreakMainPopupAnimationController::IsClaimStep(int32_t progress) const {
    return services_.winStreakSystemController->Schedule().IsProgressClaimStep(progress);
}

float WinStreakMainPopupAnimationController::CatHeight(WinStreakProgressBarUI& bar, int32_t total) {
    if (const auto height = bar.GetCatFlyPositionInDictionary(total)) return *height;
    // A ladder whose totals do not add up: the cat stays where it is.
    return characterRectTransform ? characterRectTransform->anchoredPosition.y : 0.0f;
}

void WinStreakMainPopupAnimationController::SetCatParent(WinStreakProgressBarUI& bar) {
    if (!characterRectTransform) return;
    auto& cat = characterRectTransform->gameObject();
    cat.setParent(&bar.gameObject(), false);
    // The cat is already a child at this point, so childCount is at least 1 and the clamped index
    // is never below 0. A bar with few children puts the cat last.
    cat.setSiblingIndex(std::min(CatChildIndex, bar.gameObject().childCount() - 1));
}

void WinStreakMainPopupAnimationController::InitCatPosition(float height, int32_t life) {
    if (characterRectTransform) characterRectTransform->anchoredPosition = {catAnchoredX, height};
    // This loop goes on track 1 while the start clip uses track 0; it lasts until a later
    // ClearTracks.
    Play(1, WinStreakCatAnimationNames::GetCatRewardAnimation(life), true);
}

// Walks the bars from the bottom, filling each one that ends at or below the total and stopping at
// the first that reaches beyond it. With bars ending at 3, 7 and 12, a total of 5 fills the first,
// part-fills the second and leaves the current index at 1. A total of 12 fills all three and
// leaves it at the last, 2.
void WinStreakMainPopupAnimationController::SetInitProgress(int32_t initStreak, float duration) {
    auto& tower = *_winStreakMainPopupController;
    const auto& bars = tower.ProgressBarList;
    float height = 0.0f;
    bool inside = false;
    for (size_t k = 0; k < bars.size(); ++k) {
        auto* bar = bars[k].get();
        if (!bar) continue;
        // The cat moves along with each bar visited, because the height set at the end is measured
        // inside the bar that holds it.
        SetCatParent(*bar);
        tower.ScrollAnimation(initStreak, static_cast<int32_t>(k), duration);
        if (bar->StepProgressFinished() <= initStreak) {
            bar->FillFullProgressBarAnimation(false, duration);
            height = bar->GetMaxPosition();
            continue;
        }
        bar->FillProgressBarAnimation(false, initStreak, duration);
        height = CatHeight(*bar, initStreak);
        _tempCurrentStepIndex = static_cast<int32_t>(k);
        inside = true;
        break;
    }
    if (!inside) _tempCurrentStepIndex = static_cast<int32_t>(bars.size()) - 1;
    const int32_t tempLife = services_.winStreakSystemController->GetTempDataModel().TempLife;
    if (IsClaimStep(services_.winStreakSystemController->Model().Progress())) height -= CheckpointDrop;
    InitCatPosition(height, tempLife);
    PlayStartAnimation(tempLife);
}

// Compares the old total with the model's progress: 4 against 6 climbs, 6 against 4 falls. Equal
// totals can still hide a change of lives, which then plays on the spot before the idle clip.
void WinStreakMainPopupAnimationController::CheckDataAndInitAnimation() {
    auto& system = *services_.winStreakSystemController;
    const int32_t progress = system.Model().Progress();
    if (progress > _tempTotalStreak) {
        StepUp(progress);
    } else if (progress < _tempTotalStreak) {
        StepDown(progress);
    } else {
        const int32_t tempLife = system.GetTempDataModel().TempLife;
        const int32_t life = system.Model().Life();
        if (_animationCatSkeletonGraphic) _animationCatSkeletonGraphic->ClearTracks();
        if (tempLife == life) {
            PlayIdleAnimation(tempLife, progress);
        } else {
            PlayLifeAnimations(tempLife, life);
            Register(Handler::Idle);
        }
        // With no movement to wait for, the end is reported at once, while the cat's clip may
        // still be playing.
        EndCheck();
    }
}

// Gives a callback to hand to several animations; it runs finished on the call that brings the
// count to zero. The counter is shared, so copies of the callback count together. One participant
// that never calls back would keep the sequence from ending, while surplus calls take the count
// below zero and do nothing.
std::function<void()> WinStreakMainPopupAnimationController::Join(int count, std::function<void()> finished) {
    auto left = std::make_shared<int>(count);
    auto done = std::make_shared<std::function<void()>>(std::move(finished));
    return [left, done] {
        if (--*left == 0 && *done) (*done)();
    };
}

void WinStreakMainPopupAnimationController::SetCatPosition(float height, float duration, platform::Ease ease,
                                                           bool playSound, std::function<void()> finished) {
    if (playSound && services_.winStreakAudioController)
        services_.winStreakAudioController->PlayWinStreakCharacterRise();
    // With no cat to move, finished is still called, since the Join waiting on it needs this third
    // call.
    if (!characterRectTransform) {
        if (finished) finished();
        return;
    }
    auto tween =
        ui::tweens::AnchorMove(*characterRectTransform, {characterRectTransform->anchoredPosition.x, height}, duration);
    tween->setEase(ease);
    if (finished) tween->onComplete(std::move(finished));
    tweens_.push_back(ui::tweens::Play(std::move(tween)));
}

// With unchanged lives the climbing loop starts right away; otherwise the change of lives plays
// first and StartMove follows when it completes. The bars do not wait for either and start moving
// immediately.
void WinStreakMainPopupAnimationController::StepUp(int32_t progress) {
    platform::Log::info("WinStreak | Step Up");
    auto& system = *services_.winStreakSystemController;
    const int32_t tempLife = system.GetTempDataModel().TempLife;
    const int32_t life = system.Model().Life();
    if (_animationCatSkeletonGraphic) _animationCatSkeletonGraphic->ClearTracks();
    if (tempLife == life) {
        PlayMoveAnimation(tempLife);
    } else {
        PlayLifeAnimations(tempLife, life);
        Register(Handler::StartMove);
    }
    StepUpBar(progress);
}

// Climbs one bar per call and calls itself for the next. With bars ending at 3, 7 and 12, going
// from 5 to 9 first fills the second bar to 7, then moves the index to 2 and fills the third up to
// 9. Reaching 12 fills the last bar, and the following call finds no bar and ends the climb.
void WinStreakMainPopupAnimationController::StepUpBar(int32_t progress) {
    auto& tower = *_winStreakMainPopupController;
    const auto k = static_cast<size_t>(_tempCurrentStepIndex);
    if (_tempCurrentStepIndex < 0 || k >= tower.ProgressBarList.size() || !tower.ProgressBarList[k]) {
        StepUpEnd(progress);
        return;
    }
    auto& bar = *tower.ProgressBarList[k];
    const auto& durations = _winStreakAnimationControllerDurationHelper;
    const auto index = static_cast<int32_t>(k);
    SetCatParent(bar);
    if (progress >= bar.StepProgressFinished()) {
        const float d = GetAnimationDuration(true, 0, 0);
        // The index may advance only when scroll, cat and fill have all finished, since the next
        // call moves the cat into the next bar. The number text is not among the three.
        const auto next = Join(3, [this, progress] {
            ++_tempCurrentStepIndex;
            StepUpBar(progress);
        });
        tower.ScrollAnimation(bar.StepProgressFinished(), index, d, durations.FullProgressEase, next);
        // The rise sound is reserved for the bar that ends exactly at the target; bars passed on
        // the way further up stay silent.
        SetCatPosition(bar.GetMaxPosition(), d, durations.FullProgressEase, progress == bar.StepProgressFinished(),
                       next);
        bar.FillFullProgressBarAnimation(false, d, next);
        SetProgressText(false, d, bar.StepProgressFinished());
        return;
    }
    const float d = durations.FullProgressDuration;
    const bool checkpoint = IsClaimStep(progress);
    const auto end = Join(3, [this, progress] { StepUpEnd(progress); });
    tower.ScrollAnimation(progress, index, d, durations.PartialProgressEaseUp, end);
    // On a claim step the cat stops lower by CheckpointDrop, the same offset SetInitProgress
    // applies, so a later opening at this progress finds it at the same height.
    SetCatPosition(CatHeight(bar, progress) - (checkpoint ? CheckpointDrop : 0.0f), d, durations.PartialProgressEaseUp,
                   !checkpoint, end);
    bar.FillProgressBarAnimation(false, progress, d, end, durations.PartialProgressEaseUp);
    SetProgressText(false, d, progress);
}

void WinStreakMainPopupAnimationController::StepUpEnd(int32_t progress) {
    // A change of lives that is still playing may have StartMove queued; left there, it would
    // start the climbing loop after the cat has arrived.
    Unregister(Handler::StartMove);
    if (IsClaimStep(progress) && services_.winStreakAudioController)
        services_.winStreakAudioController->PlayWinStreakCharacterLandingSound();
    const bool last = progress == services_.winStreakSystemController->Schedule().GetLastTotalStreakCount();
    Register(last ? Handler::Finish : Handler::Idle);
    EndCheck();
}

// The whole fall plays within the current bar and leaves _tempCurrentStepIndex as it is. The
// losing clip starts together with the movement, and StartMove puts the cat into its moving loop
// if that clip ends before the fall does.
void WinStreakMainPopupAnimationController::StepDown(int32_t progress) {
    platform::Log::info("WinStreak | Step Down");
    auto& system = *services_.winStreakSystemController;
    if (_animationCatSkeletonGraphic) _animationCatSkeletonGraphic->ClearTracks();
    PlayCatLoseLifeAnimationForLandingScenario(system.GetTempDataModel().TempLife, system.Model().Life());
    Register(Handler::StartMove);
    auto& tower = *_winStreakMainPopupController;
    const auto k = static_cast<size_t>(_tempCurrentStepIndex);
    const bool checkpoint = IsClaimStep(progress);
    const auto end = [this, checkpoint] {
        Unregister(Handler::StartMove);
        // On a claim step the cat has landed without balloons, so they are inflated before it
        // idles; elsewhere it goes straight to the idle clip.
        Register(checkpoint ? Handler::Inflate : Handler::Idle);
        EndCheck();
    };
    if (_tempCurrentStepIndex < 0 || k >= tower.ProgressBarList.size() || !tower.ProgressBarList[k]) {
        end();
        return;
    }
    auto& bar = *tower.ProgressBarList[k];
    const auto& durations = _winStreakAnimationControllerDurationHelper;
    const float d = durations.FullProgressDuration;
    const auto joined = Join(3, end);
    tower.ScrollAnimation(progress, static_cast<int32_t>(k), d, durations.PartialProgressEaseDown, joined);
    bar.FillProgressBarAnimation(false, progress, d, joined, durations.PartialProgressEaseDown);
    // The fall passes false for the rise sound, which belongs to climbing.
    SetCatPosition(CatHeight(bar, progress) - (checkpoint ? CheckpointDrop : 0.0f), d,
                   durations.PartialProgressEaseDown, false, joined);
    SetProgressText(true, d, progress);
}

void WinStreakMainPopupAnimationController::EndCheck() {
    auto& system = *services_.winStreakSystemController;
    // Synced before the system is told, so whoever reacts to the finish finds the temp model up to
    // date. Code that needs the old lives has to read them before this point.
    system.GetTempDataModel().SyncTempDataModel();
    finished_ = true;
    system.OnPopupAnimationFinished();
}

void WinStreakMainPopupAnimationController::Play(int track, const std::optional<std::string>& name, bool loop) {
    if (name && _animationCatSkeletonGraphic) _animationCatSkeletonGraphic->SetAnimation(track, *name, loop);
}

void WinStreakMainPopupAnimationController::PlayStartAnimation(int32_t life) {
    platform::Log::info("WinStreak Cat Animations | Start animation playing...");
    Play(0, WinStreakCatAnimationNames::GetCatStartAnimation(life), false);
}

void WinStreakMainPopupAnimationController::PlayMoveAnimation(int32_t life) {
    platform::Log::info("WinStreak Cat Animations | Move animation playing...");
    Play(0, WinStreakCatAnimationNames::GetCatClimbAnimation(life), true);
}

void WinStreakMainPopupAnimationController::PlayIdleAnimation(int32_t life, int32_t progress) {
    platform::Log::info("WinStreak Cat Animations | Idle animation playing...");
    // Also drops the looping clip that InitCatPosition left on track 1, which would otherwise keep
    // playing beside the idle one.
    if (_animationCatSkeletonGraphic) _animationCatSkeletonGraphic->ClearTracks();
    Play(0,
         IsClaimStep(progress) ? WinStreakCatAnimationNames::GetCatRewardAnimation(life)
                               : WinStreakCatAnimationNames::GetCatAirAnimation(life),
         true);
}

void WinStreakMainPopupAnimationController::PlayLifeAnimations(int32_t before, int32_t after) {
    const auto change = WinStreakCatAnimationNames::GetLifeChangeAnimation(before, after);
    if (!change) return;
    Play(0, change->animation, false);
    if (change->loseSound && services_.winStreakAudioController)
        services_.winStreakAudioController->PlayWinStreakLoseLifeSound();
}

// Away from a claim step the lives before and after pick the clip from the table. On a claim step
// only the count before matters, because all the balloons are lost: 3 plays "LifeLose_All", 2
// plays "LifeLoseTwice_MidR" and any other count plays "LifeLoseOnce_Mid".
void WinStreakMainPopupAnimationController::PlayCatLoseLifeAnimationForLandingScenario(int32_t before, int32_t after) {
    if (!IsClaimStep(services_.winStreakSystemController->Model().Progress())) {
        PlayLifeAnimations(before, after);
        return;
    }
    Play(0, std::string(before == 2 ? "LifeLoseTwice_MidR" : before == 3 ? "LifeLose_All" : "LifeLoseOnce_Mid"), false);
    if (services_.winStreakAudioController) services_.winStreakAudioController->PlayWinStreakLoseLifeSound();
}

// Starts from no balloons and goes up to the current lives; anything other than 2 or 3 uses the
// clip for one. The idle clip is queued to follow.
void WinStreakMainPopupAnimationController::InflateBalloon(int32_t life) {
    Play(0, std::string(life == 2 ? "Char_Start_0to2" : life == 3 ? "Char_Start_0to3" : "Char_Start_0to1"), false);
    Register(Handler::Idle);
}

void WinStreakMainPopupAnimationController::Register(Handler handler) { handlers_.push_back(handler); }

void WinStreakMainPopupAnimationController::Unregister(Handler handler) {
    // Removes every queued copy of the handler, not just the first.
    handlers_.erase(std::remove(handlers_.begin(), handlers_.end(), handler), handlers_.end());
}

void WinStreakMainPopupAnimationController::OnCatComplete() {
    if (handlers_.empty() || !services_.winStreakSystemController) return;
    // Each handler runs once; one it registers waits for the next completion.
    const auto running = std::move(handlers_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the
    // handlers below queue new entries into it.
    handlers_.clear();
    // Clips started from here use the model's current lives, not the temp ones the animation set
    // out from.
    const auto& model = services_.winStreakSystemController->Model();
    for (const auto handler : running) {
        switch (handler) {
            case Handler::StartMove: PlayMoveAnimation(model.Life()); break;
            case Handler::Idle: PlayIdleAnimation(model.Life(), model.Progress()); break;
            case Handler::Inflate:
                if (services_.winStreakAudioController)
                    services_.winStreakAudioController->PlayWinStreakCharacterLandingSound();
                InflateBalloon(model.Life());
                break;
            case Handler::Finish:
                platform::Log::info("WinStreak Cat Animations | Finish animation playing...");
                Play(0, WinStreakCatAnimationNames::GetCharacterFinishAnimation(model.Life()), false);
                // The finish clip plays once, and its completion then brings in the closing loop,
                // which queues nothing more.
                Register(Handler::FinishLoop);
                break;
            case Handler::FinishLoop:
                platform::Log::info("WinStreak Cat Animations | Finish loop animation playing...");
                Play(0, WinStreakCatAnimationNames::GetCharacterFinishLoopAnimation(model.Life()), true);
                break;
        }
    }
}

}  // namespace ombrix::features::liveevents
