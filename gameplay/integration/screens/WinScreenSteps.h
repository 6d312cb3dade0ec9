#pragma once
// The win screen's own step list: its title, its coins with the rewarded offer, the level-reach
// bar and its buttons come up one after another, each step showing something and waiting its own
// delay. The list runs from its first step each time the controller's object is enabled and
// stops with it. These steps have nothing to do with the game loop's ticks.
#include <memory>
#include <vector>

#include "gameplay/integration/ports/RewardedAdsConfigPort.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "platform/anim/Animator.h"
#include "platform/routine/IEnumerator.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace ombrix::gameplay::integration {

class BasicTickBase : public platform::Component {
public:
    BasicTickBase() = default;
    BasicTickBase(const BasicTickBase& other) : platform::Component(other), delay(other.delay) {}
    virtual platform::Routine Tick() = 0;

    float delay = 0.0f;

protected:
    // The step's own wait of `delay` seconds of scaled game time.
    platform::Routine Wait() const;
};

class BasicTickControllerBase : public platform::Cloneable<BasicTickControllerBase, platform::RoutineBehaviour> {
public:
    BasicTickControllerBase() = default;
    BasicTickControllerBase(const BasicTickControllerBase& other);
    void onCloned(const platform::CloneMap& map) override;

    void StartTickSequence();
    platform::Routine StartTickSequenceCor();
    // The step running now; none between runs.
    const BasicTickBase* currentTick() const { return _currentTick; }

    std::vector<platform::Ref<BasicTickBase>> tickList;

private:
    const BasicTickBase* _currentTick = nullptr;
};

class BasicTickControllerGameWin final
    : public platform::Cloneable<BasicTickControllerGameWin, BasicTickControllerBase> {
protected:
    void onEnable() override { StartTickSequence(); }
};

class BasicTickOpenObject final : public platform::Cloneable<BasicTickOpenObject, BasicTickBase> {
public:
    BasicTickOpenObject() = default;
    BasicTickOpenObject(const BasicTickOpenObject& other);
    void onCloned(const platform::CloneMap& map) override;
    platform::Routine Tick() override;

    bool enable = true;
    platform::Ref<platform::GameObject> Object;
};

class BasicTickOpenObjectWithScale final : public platform::Cloneable<BasicTickOpenObjectWithScale, BasicTickBase> {
public:
    BasicTickOpenObjectWithScale() = default;
    BasicTickOpenObjectWithScale(const BasicTickOpenObjectWithScale& other);
    void onCloned(const platform::CloneMap& map) override;
    platform::Routine Tick() override;

    platform::Ref<platform::GameObject> object;
};

class BasicTickOpenTitleAndPlayAnimation final
    : public platform::Cloneable<BasicTickOpenTitleAndPlayAnimation, BasicTickBase> {
public:
    BasicTickOpenTitleAndPlayAnimation() = default;
    BasicTickOpenTitleAndPlayAnimation(const BasicTickOpenTitleAndPlayAnimation& other);
    void onCloned(const platform::CloneMap& map) override;
    platform::Routine Tick() override { return Wait(); }

    platform::Ref<platform::Animator> animator;
};

class BasicTickOpenCoinAndRewarded final : public platform::Cloneable<BasicTickOpenCoinAndRewarded, BasicTickBase> {
public:
    BasicTickOpenCoinAndRewarded() = default;
    BasicTickOpenCoinAndRewarded(const BasicTickOpenCoinAndRewarded& other);
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<RewardedAdsRemoteConfigManager> rewardedAds) {
        _rewardedAds = std::move(rewardedAds);
    }
    platform::Routine Tick() override;

    platform::Ref<platform::GameObject> standartRewarded;
    platform::Ref<platform::GameObject> coinParent;
    platform::Ref<platform::GameObject> barRewarded;

private:
    std::shared_ptr<RewardedAdsRemoteConfigManager> _rewardedAds;
};

class BasicTickCheckAndOpenLevelReach final
    : public platform::Cloneable<BasicTickCheckAndOpenLevelReach, BasicTickBase> {
public:
    BasicTickCheckAndOpenLevelReach() = default;
    BasicTickCheckAndOpenLevelReach(const BasicTickCheckAndOpenLevelReach& other);
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<LevelReachController> levelReachController) {
        _levelReachController = std::move(levelReachController);
    }
    platform::Routine Tick() override;

    platform::Ref<platform::GameObject> levelReachBarObject;

private:
    std::shared_ptr<LevelReachController> _levelReachController;
};

// Kept for lists that name it: what it should show is not settled, so it ends at once.
class BasicTickOpenTapToContuneText final : public platform::Cloneable<BasicTickOpenTapToContuneText, BasicTickBase> {
public:
    platform::Routine Tick() override;
};

}  // namespace ombrix::gameplay::integration
