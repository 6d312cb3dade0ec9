#include "match3/rules/goals/CollectorItemGoals.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ChipData.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "match3/runtime/context/EngineException.h"
#include "platform/di/Instantiator.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

namespace {
std::shared_ptr<dataholders::E_Collector_22Data> CollectorRecord(const GameplayPrefabsContainer* container,
                                                                 const std::string& id) {
    std::shared_ptr<dataholders::E_Collector_22Data> record;
    if (!container || !container->TryGetData(id, record)) return nullptr;
    return record;
}
}  // namespace

void CollectionGoal::Register(platform::Instantiator& instantiator) {
    instantiator.registerClass<ColorCollectionGoal, LevelContent, CollectionGoal>();
    instantiator.registerClass<ContentCollectionGoal, LevelContent, CollectionGoal>();
    instantiator.registerClass<ColoredCollectionGoalForCollectorItem, LevelContent, CollectionGoal>();
    instantiator.registerClass<ContentCollectionGoalForCollectorItem, LevelContent, CollectionGoal>();
}

void CollectorItemGoal::Deliver(CollectionGoal& goal, SlotContent& content) {
    if (goal.collected < goal.count) ++goal.collected;
    goal.BoardChanged();
    const std::weak_ptr<ICollector> collector = collectorItem;
    const std::weak_ptr<CollectionGoal> self = std::static_pointer_cast<CollectionGoal>(goal.shared_from_this());
    // The collector hears the count still to collect as it stands when the item reaches it.
    const auto arrived = [self, collector] {
        const auto owner = self.lock();
        const auto receiver = collector.lock();
        if (owner && receiver) receiver->OnCollect(owner->count - owner->collected);
    };
    // Nothing to fly to or from (no collector body, an item without a body, or an effect that
    // did not come): the item arrives now, or the collector would wait for it for good and
    // never finish.
    if (goal.collectingEffect.empty() || !destinationTransform || !content.body()) {
        arrived();
        return;
    }
    const auto destination = destinationTransform->position();
    // The collector shows the count and the effects; the goal plays no sound of its own here.
    const bool flying = goal.Fly(content, platform::Vector2(destination.x, destination.y), nullptr,
                                 [arrived](SpaceObject*) { arrived(); });
    if (!flying) arrived();
}

// ---- colour ----

std::optional<platform::Sprite> ColoredCollectionGoalForCollectorItem::GetIcon() {
    if (icon) return icon;
    const auto record = CollectorRecord(GameplayPrefabsContainer.get(), "E_Collector_22");
    if (!record) {
        LogException("Could not find collector item scriptable data. Returning...");
        return std::nullopt;
    }
    const int32_t id = colorInfo_.ID;
    const auto& icons = record->CollectorItemGoalIconsForSimpleChips;
    if (id < 0 || id >= static_cast<int32_t>(icons.size())) return std::nullopt;
    icon = platform::Sprite{icons[static_cast<size_t>(id)]};
    return icon;
}

// ---- content ----

std::optional<platform::Sprite> ContentCollectionGoalForCollectorItem::GetIcon() {
    if (icon) return icon;
    if (contentID == "ChipThrowerChip" && GameplayPrefabsContainer) {
        std::shared_ptr<dataholders::SimpleChipData> chip;
        const auto collector = CollectorRecord(GameplayPrefabsContainer.get(), "Collector");
        // The thrower's chip shows the collector's fifth chip icon, once the list holds all six.
        if (GameplayPrefabsContainer->TryGetData(contentID, chip) && collector &&
            collector->CollectorItemGoalIconsForSimpleChips.size() >= 6) {
            icon = platform::Sprite{collector->CollectorItemGoalIconsForSimpleChips[4]};
            return icon;
        }
    }
    return ContentCollectionGoal::GetIcon();
}

}  // namespace ombrix::gameplay::match3
