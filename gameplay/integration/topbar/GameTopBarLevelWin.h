#pragma once
// The top bar at a win: the goals give way to a coin counter that starts at the win's 20 base
// coins each time it appears and climbs with every remaining move converted into coins.
#include <cstdint>
#include <memory>

#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::integration {

class GameTopBarLevelWinController {
public:
    virtual ~GameTopBarLevelWinController() = default;
    // Hides the goals group of the top bar and shows its reward group.
    virtual void OpenRewardBar();

    platform::Ref<platform::GameObject> missionsGroup;
    platform::Ref<platform::GameObject> rewardGroup;
};

class RewardObjectUI final : public platform::Component {
public:
    // The win's base coins, the counter's first value.
    static constexpr int32_t StartCount = 20;

    RewardObjectUI() = default;
    // The designer's fields and the bus; a copy listens to nothing yet.
    RewardObjectUI(const RewardObjectUI& other);
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<RewardObjectUI>(*this); }
    void onCloned(const platform::CloneMap& map) override;

    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }

    // Where the win's flying coins land.
    platform::Ref<platform::Transform> CoinTransform;
    platform::Ref<platform::UIText> countText;
    float appearAnimationDuration = 0.3f;

    void AddToCount(int32_t toAdd);
    int32_t currentCount() const { return _currentCount; }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void ShowCount();

    std::shared_ptr<platform::SignalBus> _signalBus;
    int32_t _currentCount = StartCount;
    platform::SignalSubscription _converted;
};

}  // namespace ombrix::gameplay::integration
