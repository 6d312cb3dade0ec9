#pragma once
// A goal of collecting items of one kind on one board. An item counts the moment its
// destruction reaches the collect point; a copy of its icon then flies to the goal's widget in
// the top bar, and the top bar hears of the item when it lands. While a flight is under way it
// keeps the board from settling and the level flow from moving on.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/ports/ICollectionGoal.h"
#include "match3/rules/goals/LevelGoal.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "platform/base/Event.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

namespace dataholders {
class CollectionGoalData;
}

class EffectCreator;
class GameTopBarMissionController;
class HitContext;
class LevelContentObjectPoolContainers;
class SlotContent;
class SpaceObject;

class CollectionGoal : public LevelGoal, public virtual ICollectionGoal, public IContentRatingProvider {
public:
    ~CollectionGoal() override;

    // Makes the four goal kinds known to the container, so a board builds them with their
    // services.
    static void Register(platform::Instantiator& instantiator);

    void Construct(std::shared_ptr<LevelContentObjectPoolContainers> poolContainers,
                   std::shared_ptr<match3::EffectCreator> effectCreator,
                   std::shared_ptr<GameTopBarMissionController> gameTopBarMissionController);

    std::shared_ptr<const dataholders::CollectionGoalData> collectionGoalData;
    std::function<void()> onStartCollectCallBack;
    int32_t count = 10;
    // Clear every matching content from the board instead of counting to `count`.
    bool all = false;
    int32_t collected = 0;
    // Goal items that emitters have announced but not yet put on the board.
    int32_t hasDynamicObject = 0;
    std::string collectingEffect;
    bool isComplete = false;

    // The group of the interaction ("CollectGoal") and the flying body.
    static inline platform::Event<const std::string&, SpaceObject*> OnStartFly;
    static inline platform::Event<const std::string&, SpaceObject*> OnEndFly;
    // Called with the icon of the flight that lands; each flight returns only its own icon.
    platform::Event<SpaceObject*> OnFlyEndForContext;

    std::shared_ptr<match3::EffectCreator> EffectCreator;
    std::shared_ptr<LevelContentObjectPoolContainers> _poolContainers;
    std::shared_ptr<GameTopBarMissionController> _gameTopBarMissionController;

    int32_t CountToCollect() const { return count - collected; }

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

    // The completion check: the first time it answers true it logs and runs OnComplete.
    bool IsComplete() override;
    bool IsFailed() override { return false; }
    bool IsMissionCompleted() override { return IsComplete(); }
    int32_t GetCounterValue() override;
    int32_t GetMaxAmount() override;
    std::string GetMainType() override;
    std::optional<platform::Sprite> GetSprite() override { return GetIcon(); }
    // The developer panel's forced win: reached without sound or rating update.
    void SetMissionForceComplete() override {
        isComplete = true;
        BoardChanged();
    }
    int32_t RateContent(SlotContent& content) override;

    // For obstacles that collect themselves: the callback runs when their items land.
    void OnStartCollecting(SlotContent& content, HitContext* hit, std::function<void()> callback);
    void IncreaseCount();
    void Collect();

    // Flies the goal's effect from the item to the destination; `onLanded` runs at the landing
    // with the icon, and `iconHandler` (the icon's own landing handler) lives as long as the
    // flight. False when no effect was emitted: nothing is held and nothing will land.
    bool Fly(SlotContent& content, platform::Vector2 destination, SpaceObject* icon,
             std::function<void(SpaceObject*)> onLanded, platform::Connection iconHandler = {});

    // Counts an item whose destruction reached its collect point.
    virtual void OnStartDestroying(SlotContent& content, HitContext* hit);

    std::string ClassName() const override { return "CollectionGoal"; }

protected:
    CollectionGoal() = default;

    virtual bool ContentFilter(const SlotContent& content) const = 0;
    virtual bool ContentFilter(const std::string& contentId) const = 0;
    virtual void OnComplete();
    void RaiseRatingUpdate();

    // The live contents in a slot of the board, not being destroyed, that the goal wants.
    int32_t MatchingOnBoard() const;
    void PlayCollectSound();


private:
    struct Flight;
    void IncreaseDynamicObjectCount(const std::string& contentId);
    void DecreaseDynamicObjectCount(const std::string& contentId);
    void OnDynamicObjectAdded(SlotContent& content);

    platform::ConnectionList subscriptions_;
};

}  // namespace ombrix::gameplay::match3
