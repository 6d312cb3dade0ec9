#pragma once
// Goals whose items are delivered to a collector obstacle on the board instead of the top bar:
// the collector with the same collector number links itself to the goal and hears every item
// that lands. They count as their bases do, but stop counting once reached.
#include <cstdint>
#include <memory>

#include "match3/rules/ColorCollectionGoal.h"
#include "match3/rules/ContentCollectionGoal.h"
#include "match3/rules/ICollectorGoalColors.h"
#include "match3/model/SlotContentInterfaces.h"
#include "platform/scene/Ref.h"

namespace platform {
class Transform;
}

namespace ombrix::gameplay::match3 {

// What the two collector-item goals share: the link to their collector and the delivery.
class CollectorItemGoal {
public:
    virtual ~CollectorItemGoal() = default;

    int32_t collectorID = 0;
    std::weak_ptr<ICollector> collectorItem;
    platform::Ref<platform::Transform> destinationTransform;

    void SetDestination(platform::Transform* transform) { destinationTransform = transform; }
    void SetCollectorItem(std::weak_ptr<ICollector> collector) { collectorItem = std::move(collector); }

protected:
    // Counts and delivers an item the goal's filter accepted.
    void Deliver(CollectionGoal& goal, SlotContent& content);
};

class ColoredCollectionGoalForCollectorItem : public ColorCollectionGoal,
                                              public CollectorItemGoal,
                                              public ICollector,
                                              public virtual IColoredCollectorGoal {
public:
    int32_t CollectorID() const override { return collectorID; }
    void SetCollectorID(int32_t value) override { collectorID = value; }
    void OnCollect(int32_t) override {}

    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnStartDestroying(SlotContent& content, HitContext* hit) override;
    int32_t RateContent(SlotContent& content) override;
    std::optional<platform::Sprite> GetIcon() override;

    std::string ClassName() const override { return "ColoredCollectionGoalForCollectorItem"; }

protected:
    void OnComplete() override { RaiseRatingUpdate(); }
};

class ContentCollectionGoalForCollectorItem : public ContentCollectionGoal, public CollectorItemGoal, public ICollector {
public:
    int32_t CollectorID() const override { return collectorID; }
    void SetCollectorID(int32_t value) override { collectorID = value; }
    void OnCollect(int32_t) override {}

    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnStartDestroying(SlotContent& content, HitContext* hit) override;
    int32_t RateContent(SlotContent& content) override;
    std::optional<platform::Sprite> GetIcon() override;

    std::string ClassName() const override { return "ContentCollectionGoalForCollectorItem"; }

protected:
    void OnComplete() override { RaiseRatingUpdate(); }
};

}  // namespace ombrix::gameplay::match3
