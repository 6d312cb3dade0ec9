#pragma once
// The root component of a room object. It ties the room's progress list to the item components:
// it shows the placed variations, resets them, fades them in one after another, places the next
// item directly for testers, and keeps the room's view state: whether the decoration view is
// open, which item is being inspected and how many items this object has shown as placed. It
// neither checks nor pays star prices; the confirm button does that.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/progress/ConceptDataModel.h"
#include "map/ports/IConceptController.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::decoration {

class QuestVariationsController;

class ConceptController final : public platform::Cloneable<ConceptController, platform::RoutineBehaviour>,
                                public map::IConceptController {
public:
    // Each item of the room with its component in the room object, by the item's number.
    using QuestDictionary = std::vector<std::pair<int, platform::Ref<QuestVariationsController>>>;

    void Construct(std::shared_ptr<ConceptDataModel> conceptDataModel, platform::SignalBus* signalBus,
                   int conceptIndex);

    const std::shared_ptr<const decoration::Concept>& Concept() const { return _concept; }
    void SetConcept(std::shared_ptr<const decoration::Concept> room) { _concept = std::move(room); }
    const QuestDictionary& QuestObjects() const { return _questObjects; }
    QuestDictionary& QuestObjects() { return _questObjects; }
    int ConceptIndex() const override { return _conceptIndex; }
    // The room asset's reward; none before the asset is set.
    std::shared_ptr<const data::ConsumableData> ConceptRewards() const override;

    QuestVariationsController* OnInspectQuestVariationsController() const {
        return _onInspectQuestVariationsController.get();
    }
    void SetOnInspectQuestVariationsController(QuestVariationsController* item);
    int LastCompletedQuestIndex() const override { return _lastCompletedQuestIndex; }
    void SetLastCompletedQuestIndex(int value) { _lastCompletedQuestIndex = value; }

    bool OnInspect() const { return _onInspect; }
    // Fires the view's start or end every time, also when the value stays.
    void SetOnInspect(bool value) override;

    void EnableQuestProgress();
    void EnableAllQuests();
    platform::Routine AnimateAllQuests();
    platform::Routine PreviewConcept(std::function<void()> callback = {}) override;
    void ResetConcept(bool playerDataAccess);
    void EnableQuestDirectly();

    // Set by the room template.
    float _completeConceptDelayTime = 0.5f;

private:
    QuestVariationsController* ComponentOf(int questIndex) const;
    // The room's progress list (room `_conceptIndex`), or null when the model has none.
    const ConceptDataModel::IntList* RoomList() const;

    std::shared_ptr<const decoration::Concept> _concept;
    QuestDictionary _questObjects;
    platform::Ref<QuestVariationsController> _onInspectQuestVariationsController;
    bool _onInspect = false;
    int _lastCompletedQuestIndex = 0;
    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    platform::SignalBus* _signalBus = nullptr;
    int _conceptIndex = 0;
};

}  // namespace ombrix::decoration
