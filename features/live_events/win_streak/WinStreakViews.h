#pragma once
// The win streak's smaller views:
//   WinStreakGameWinUI              the badge of the level-win screen: the cat by its balloons
//                                   and the streak's number; the cat is lifted a little, more
//                                   the fewer balloons it has.
//   WinStreakRetryLevelUI           the badge of the retry screen: the cat drops with a lost
//                                   balloon.
//   WinStreakPlayOnLoseItemsUI      the three lanterns of the play-on offer: the balloons before
//                                   the loss lit, the one the loss takes marked.
//   WinScreenUnclaimedRewardScreenUI  "Screen_WinStreak_UnclaimedRewards": one line per summed
//                                   reward of the reached, unclaimed steps.
//   WinStreakUnclaimedRewardButtonListener  claims them all, closes the screen, then flies them
//                                   from the world's origin.
//   WinStreakInfoPopup              the rules page plays its sound when it starts.
// The three level-end views show only while the streak can be shown and has a reward left; they
// read the saved state once, when they start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "features/live_events/win_streak/WinStreakTower.h"
#include "foundation/data/ConsumableItem.h"
#include "offers/playon/PlayOnPorts.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Tween;
}
namespace ombrix::ui::popups {
class PopupCatalog;
}

namespace ombrix::features::liveevents {

// Whether the level-end views show: the streak can be shown and has a reward left.
bool WinStreakLevelEndViewShown(const WinStreakSystemController& system);

// The cat's lift (positive) or drop over a duration, by balloons.
struct WinStreakCatMove {
    float distance = 0.0f;
    float seconds = 0.0f;
};
WinStreakCatMove WinStreakGameWinCatMove(int32_t life);
WinStreakCatMove WinStreakRetryCatMove(int32_t life);

// Which lanterns burn and which one is marked, for the saved balloons after the loss.
struct WinStreakLanterns {
    bool enableLeft = false, enableMid = false, enableRight = false;
    bool disableLeft = false, disableMid = false, disableRight = false;
};
WinStreakLanterns WinStreakLanternsFor(int32_t life);

// The shared part of the two badges: the root shown or not (decided when a screen's copy wakes),
// the cat's picture by balloons and its move out-quad from where the view stands.
class WinStreakBadgeBase : public platform::Component {
public:
    void Construct(std::shared_ptr<WinStreakSystemController> system) { system_ = std::move(system); }

    std::vector<std::string> winStreakStatus;
    platform::Ref<platform::Image> catImage;
    platform::Ref<platform::GameObject> rootObject;
    bool _isAnimationEnable = true;

    int32_t life() const { return _winStreakLife; }
    int32_t progress() const { return _winStreakProgress; }

protected:
    WinStreakBadgeBase() = default;
    WinStreakBadgeBase(const WinStreakBadgeBase& other);
    void awake() override;
    void onDestroy() override;
    void ReadAndShowCat();
    void MoveCat(const WinStreakCatMove& move);

    std::shared_ptr<WinStreakSystemController> system_;
    int32_t _winStreakLife = 0;
    int32_t _winStreakProgress = 0;
    std::shared_ptr<platform::Tween> tween_;
};

class WinStreakGameWinUI final : public platform::Cloneable<WinStreakGameWinUI, WinStreakBadgeBase> {
public:
    WinStreakGameWinUI() = default;
    WinStreakGameWinUI(const WinStreakGameWinUI& other) : Cloneable(other), progressText(other.progressText) {}
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::UIText> progressText;

protected:
    void start() override;
};

class WinStreakRetryLevelUI final : public platform::Cloneable<WinStreakRetryLevelUI, WinStreakBadgeBase> {
public:
    void onCloned(const platform::CloneMap& map) override;

protected:
    void start() override;
};

class WinStreakPlayOnLoseItemsUI final : public platform::Cloneable<WinStreakPlayOnLoseItemsUI> {
public:
    WinStreakPlayOnLoseItemsUI() = default;
    WinStreakPlayOnLoseItemsUI(const WinStreakPlayOnLoseItemsUI& other) = default;
    void Construct(std::shared_ptr<WinStreakSystemController> system);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::GameObject> lanternEnableLeft, lanternEnableMid, lanternEnableRight;
    platform::Ref<platform::GameObject> lanternDisableLeft, lanternDisableMid, lanternDisableRight;
    platform::Ref<platform::GameObject> winStreakPrefab;

protected:
    void start() override;

private:
    std::shared_ptr<WinStreakSystemController> system_;
};

class WinStreakUnclaimedScreenReward final : public platform::Cloneable<WinStreakUnclaimedScreenReward> {
public:
    void Show(const data::ConsumableItem& item, const economy::flights::ConsumableItemUIHelper* uiHelper);

    platform::Ref<platform::Image> _rewardImage;
    platform::Ref<platform::UIText> _rewardCount;
};

class WinScreenUnclaimedRewardScreenUI final : public platform::Cloneable<WinScreenUnclaimedRewardScreenUI> {
public:
    using RewardMaker = std::function<WinStreakUnclaimedScreenReward&(platform::GameObject& parent)>;

    WinScreenUnclaimedRewardScreenUI() = default;
    WinScreenUnclaimedRewardScreenUI(const WinScreenUnclaimedRewardScreenUI& other)
        : Cloneable(other),
          _rewardsParentTransform(other._rewardsParentTransform),
          _rewardPrefab(other._rewardPrefab),
          services_(other.services_) {}
    void Construct(const WinStreakScreenServices& services) { services_ = services; }
    void onCloned(const platform::CloneMap& map) override {
        _rewardsParentTransform = map.map(_rewardsParentTransform);
    }

    platform::Ref<platform::GameObject> _rewardsParentTransform;
    RewardMaker _rewardPrefab;
    size_t lineCount() const { return lines_; }

protected:
    void awake() override;

private:
    WinStreakScreenServices services_;
    size_t lines_ = 0;
    bool built_ = false;
};

class WinStreakUnclaimedRewardButtonListener final
    : public platform::Cloneable<WinStreakUnclaimedRewardButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(const WinStreakScreenServices& services) { services_ = services; }
    void OnClickListener() override;

private:
    WinStreakScreenServices services_;
};

// The level-win badge into the win screen's template of the catalogue: the cat and the number at
// the panel's upper corner, hidden unless the streak shows.
void AddWinStreakGameWinBadge(ui::popups::PopupCatalog& catalog, std::shared_ptr<WinStreakSystemController> system);
// The retry badge, the cat alone, into each retry popup's template likewise.
void AddWinStreakRetryBadges(ui::popups::PopupCatalog& catalog, std::shared_ptr<WinStreakSystemController> system);
// The play-on bar's win-streak object: three lanterns, hidden unless the streak shows.
std::shared_ptr<const platform::GameObject> WinStreakPlayOnLoseTemplate(
    std::shared_ptr<WinStreakSystemController> system);

// What the play-on bar asks of the streak: its lives and its lanterns, a template made anew for
// each level's bar (whether they show is decided as it is made).
class WinStreakPlayOnLoss final : public playon::IPlayOnWinStreak {
public:
    explicit WinStreakPlayOnLoss(std::shared_ptr<WinStreakSystemController> system) : system_(std::move(system)) {}
    int32_t Life() const override;
    std::shared_ptr<const platform::GameObject> LoseItemTemplate() const override;

private:
    std::shared_ptr<WinStreakSystemController> system_;
};

class WinStreakInfoPopup final : public platform::Cloneable<WinStreakInfoPopup> {
public:
    void Construct(std::shared_ptr<WinStreakAudioController> audio) { _winStreakAudioController = std::move(audio); }

protected:
    void start() override;

private:
    std::shared_ptr<WinStreakAudioController> _winStreakAudioController;
};

}  // namespace ombrix::features::liveevents
