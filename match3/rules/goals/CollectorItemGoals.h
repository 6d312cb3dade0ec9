#pragma once
// Goals whose items are delivered to a collector obstacle on the board instead of the top bar:
// the collector with the same collector number links itself to the goal and hears every item
// that lands. They count as their bases do, but stop counting once reached.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/rules/goals/ColorCollectionGoal.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/goals/ICollectorGoalColors.h"
#include "match3/runtime/context/LiveContext.h"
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

// The collector-item form of a goal kind: it counts with its kind's filter, takes its collector
// number from the level file, stops counting once reached, and rates its items above anything.
template <class Kind>
class CollectorItemGoalFor : public Kind, public CollectorItemGoal, public ICollector {
public:
    // Seeking pieces go for a collector's items before anything else.
    static constexpr int32_t CollectorItemRating = 999999;

    int32_t CollectorID() const override { return collectorID; }
    void SetCollectorID(int32_t value) override { collectorID = value; }
    void OnCollect(int32_t) override {}

    std::vector<VariableType> GetVariblesTypes() const override {
        auto types = Kind::GetVariblesTypes();
        types.push_back(VariableType::Of<CollectorVariable>());
        return types;
    }
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override {
        if (const auto collector = std::dynamic_pointer_cast<CollectorVariable>(variable))
            collectorID = collector->CollectorID;
        Kind::SetupVariable(variable);
    }
    void OnStartDestroying(SlotContent& content, HitContext*) override {
        if (!this->ContentFilter(content) || this->IsComplete()) return;
        Deliver(*this, content);
    }
    int32_t RateContent(SlotContent& content) override {
        if (this->isComplete || !this->ContentFilter(content)) return 0;
        return CollectorItemRating;
    }

protected:
    // The collector shows the completion; the goal plays no sound of its own.
    void OnComplete() override { this->RaiseRatingUpdate(); }
};

class ColoredCollectionGoalForCollectorItem : public CollectorItemGoalFor<ColorCollectionGoal>,
                                              public virtual IColoredCollectorGoal {
public:
    std::optional<platform::Sprite> GetIcon() override;
    std::string ClassName() const override { return "ColoredCollectionGoalForCollectorItem"; }
};

class ContentCollectionGoalForCollectorItem : public CollectorItemGoalFor<ContentCollectionGoal> {
public:
    std::optional<platform::Sprite> GetIcon() override;
    std::string ClassName() const override { return "ContentCollectionGoalForCollectorItem"; }
};

// The goal of the board that counts what the collector with this id collects, of either kind; a
// collector binds the coloured one when the board has both.
struct CollectorGoals {
    std::shared_ptr<ColoredCollectionGoalForCollectorItem> colored;
    std::shared_ptr<ContentCollectionGoalForCollectorItem> content;
};

inline CollectorGoals FindCollectorGoals(LiveContext& board, int32_t collectorID) {
    return {board.Get<ColoredCollectionGoalForCollectorItem>(
                [collectorID](const ColoredCollectionGoalForCollectorItem& goal) {
                    return goal.collectorID == collectorID;
                }),
            board.Get<ContentCollectionGoalForCollectorItem>(
                [collectorID](const ContentCollectionGoalForCollectorItem& goal) {
                    return goal.collectorID == collectorID;
                })};
}

}  // namespace ombrix::gameplay::match3
