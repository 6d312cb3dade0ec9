#pragma once
// The main popup's opening: it replays what changed since the player last watched it. The cat
// is placed where the views' copy of the streak (TempDataModel) says and then moved to the saved
// state: up bar by bar for new wins, down to the last checkpoint when the last balloon went,
// losing or regaining balloons in place otherwise; the bars fill, the view scrolls with the cat
// and the number counts along. The first opening of a streak first jumps to the top, waits a
// second and sweeps down. At the end the copy is synced and the rules announce the end, which
// unlocks the claim buttons. The cat's animations are named ones on its player's tracks, and its
// idle, inflate and finish poses follow the player's completion of the running entry.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "features/live_events/win_streak/WinStreakTower.h"
#include "platform/anim/NamedAnimationPlayer.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class RectTransform;
class Tween;
}  // namespace platform

namespace ombrix::features::liveevents {

// The names of the cat's animations by balloons; none for a count other than 1 to 3.
struct WinStreakCatAnimationNames {
    static std::optional<std::string> GetCatStartAnimation(int32_t life);
    static std::optional<std::string> GetCatClimbAnimation(int32_t life);
    static std::optional<std::string> GetCatAirAnimation(int32_t life);
    static std::optional<std::string> GetCatRewardAnimation(int32_t life);
    static std::optional<std::string> GetCharacterFinishAnimation(int32_t life);
    static std::optional<std::string> GetCharacterFinishLoopAnimation(int32_t life);
    // The balloon change before -> after and whether it sounds the lost life; none for equal
    // counts or any other pair.
    struct LifeChange {
        std::string animation;
        bool loseSound = false;
    };
    static std::optional<LifeChange> GetLifeChangeAnimation(int32_t before, int32_t after);
};

// The eases and durations of the climb (the designer's asset; the durations default to 1 s).
struct WinStreakAnimationControllerDurationHelper {
    platform::Ease FullProgressEase = platform::Ease::InOutQuad;
    platform::Ease PartialProgressEaseUp = platform::Ease::OutQuad;
    platform::Ease PartialProgressEaseDown = platform::Ease::InOutQuad;
    float FullProgressDuration = 1.0f;
    float PartialProgressDurationMin = 1.0f;
    float PartialProgressDurationMax = 1.0f;
};

class WinStreakMainPopupAnimationController final : public platform::Cloneable<WinStreakMainPopupAnimationController> {
public:
    static constexpr float CheckpointDrop = 40.0f;
    static constexpr size_t CatChildIndex = 6;
    static constexpr float FirstOpeningWait = 1.0f;

    WinStreakMainPopupAnimationController() = default;
    WinStreakMainPopupAnimationController(const WinStreakMainPopupAnimationController& other);
    void Construct(const WinStreakScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override;

    float GetAnimationDuration(bool isComplete, int32_t from, int32_t to) const;
    // The step time of the number's count, in whole milliseconds (halves to even).
    static int64_t CountStepMilliseconds(float duration, int32_t steps);
    int32_t progressTextValue() const { return progressTextValue_; }
    int32_t currentStepIndex() const { return _tempCurrentStepIndex; }
    bool finished() const { return finished_; }

    platform::Ref<WinStreakMainPopupController> _winStreakMainPopupController;
    platform::Ref<platform::NamedAnimationPlayer> _animationCatSkeletonGraphic;
    platform::Ref<platform::RectTransform> characterRectTransform;
    platform::Ref<platform::UIText> progressText;
    WinStreakAnimationControllerDurationHelper _winStreakAnimationControllerDurationHelper;
    // The cat's fixed anchored x inside a bar (scene data).
    float catAnchoredX = 460.0f;

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    enum class Handler { StartMove, Idle, Inflate, Finish, FinishLoop };

    void SetInitProgress(int32_t initStreak, float duration);
    void CheckDataAndInitAnimation();
    void StepUp(int32_t progress);
    void StepUpBar(int32_t progress);
    void StepUpEnd(int32_t progress);
    void StepDown(int32_t progress);
    void EndCheck();
    void SetProgressText(bool reverse, float duration, int32_t finishProgress);
    void WriteProgressText();
    // The three tween-backed moves of a phase; `finished` runs once all have completed.
    std::function<void()> Join(int count, std::function<void()> finished);
    void SetCatPosition(float height, float duration, platform::Ease ease, bool playSound,
                        std::function<void()> finished);
    void SetCatParent(WinStreakProgressBarUI& bar);
    void InitCatPosition(float height, int32_t life);
    float CatHeight(WinStreakProgressBarUI& bar, int32_t total);
    bool IsClaimStep(int32_t progress) const;

    void Play(int track, const std::optional<std::string>& name, bool loop);
    void PlayStartAnimation(int32_t life);
    void PlayMoveAnimation(int32_t life);
    void PlayIdleAnimation(int32_t life, int32_t progress);
    void PlayLifeAnimations(int32_t before, int32_t after);
    void PlayCatLoseLifeAnimationForLandingScenario(int32_t before, int32_t after);
    void InflateBalloon(int32_t life);
    void Register(Handler handler);
    void Unregister(Handler handler);
    void OnCatComplete();

    WinStreakScreenServices services_;
    int32_t _tempCurrentStepIndex = 0;
    int32_t _tempTotalStreak = 0;
    int32_t progressTextValue_ = 0;
    bool finished_ = false;
    bool started_ = false;
    std::vector<Handler> handlers_;
    WinStreakOwnConnection catCompleted_;
    std::vector<std::shared_ptr<platform::Tween>> tweens_;
    // The number's count: the target, the step time and the time since the last step.
    struct Count {
        int32_t target = 0;
        int32_t left = 0;
        bool reverse = false;
        float stepSeconds = 0.0f;
        float elapsed = 0.0f;
    };
    std::optional<Count> count_;
};

}  // namespace ombrix::features::liveevents
