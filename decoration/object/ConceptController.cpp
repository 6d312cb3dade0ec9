/*
 * Shows a room's saved progress on its item components. An entry's place in the progress list
 * matches the same place in the room asset's Quests, whose QuestIndex then finds the component in
 * `_questObjects`. Construct, SetConcept and the filling of QuestObjects must come before the
 * display methods, which otherwise find nothing to show. The two routines do the same walk over
 * time, reading the list again at each step.
 */
#include "decoration/object/ConceptController.h"

#include <exception>
#include <stdexcept>

#include <fmt/format.h>

#include "decoration/object/QuestVariationsController.h"
#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"

namespace ombrix::decoration {

void ConceptController::Construct(std::shared_ptr<ConceptDataModel> conceptDataModel, platform::SignalBus* signalBus,
                                  int conceptIndex) {
    _conceptDataModel = std::move(conceptDataModel);
    _signalBus = signalBus;
    _conceptIndex = conceptIndex;
    _onInspect = false;
}

void ConceptController::SetOnInspectQuestVariationsController(QuestVariationsController* item) {
    _onInspectQuestVariationsController = item;
}

void ConceptController::SetOnInspect(bool value) {
    // The signal goes out before the flag changes, so a handler that runs inside Fire still reads
    // the old value from OnInspect().
    if (_signalBus) {
        if (value)
            _signalBus->Fire(signals::IConceptEvents::DecorationInspectStarted{});
        else
            _signalBus->Fire(signals::IConceptEvents::DecorationInspectCompleted{});
    }
    _onInspect = value;
}

QuestVariationsController* ConceptController::ComponentOf(int questIndex) const {
    for (const auto& [index, component] : _questObjects)
        if (index == questIndex) return component.get();
    return nullptr;
}

const ConceptDataModel::IntList* ConceptController::RoomList() const {
    if (!_conceptDataModel) return nullptr;
    const auto& rooms = _conceptDataModel->Concepts();
    // Rooms are numbered from 1 while the vector starts at 0: with 3 rooms, numbers 1 to 3 map to
    // elements 0 to 2, and 0 or 4 gives null. The returned pointer refers into the model, so it is
    // fetched again rather than kept.
    if (_conceptIndex < 1 || _conceptIndex > static_cast<int>(rooms.size())) return nullptr;
    return &rooms[static_cast<size_t>(_conceptIndex - 1)];
}

void ConceptController::EnableQuestProgress() {
    const auto* list = RoomList();
    if (!list) {
        platform::Log::error(fmt::format("Concept Index: {0}, Index: {1}. {2}", _conceptIndex, 0,
                                         "the progress holds no list for this room"));
        return;
    }
    // A copy: showing a variation may not change the list, but a listener of the model could.
    const std::vector<int> entries = list->List;
    for (size_t i = 0; i < entries.size(); ++i) {
        // The try sits inside the loop so that one bad entry is logged and the remaining ones are
        // still shown. With 2 items and 3 entries, i = 2 fails and the text says place 3, while
        // the logged index stays 2.
        try {
            if (!_concept || i >= _concept->Quests.size())
                throw std::out_of_range(fmt::format("the room has no item at place {}", i + 1));
            auto* component = ComponentOf(_concept->Quests[i].QuestIndex);
            if (!component)
                throw std::out_of_range(fmt::format("item {} has no component", _concept->Quests[i].QuestIndex));
            component->ChangeQuestVariation(entries[i]);
        } catch (const std::exception& e) {
            platform::Log::error(fmt::format("Concept Index: {0}, Index: {1}. {2}", _conceptIndex, i, e.what()));
        }
    }
}

void ConceptController::EnableAllQuests() {
    if (!_concept) return;
    const auto* list = RoomList();
    for (size_t i = 0; i < _concept->Quests.size(); ++i) {
        auto* component = ComponentOf(_concept->Quests[i].QuestIndex);
        // The preview fills the list to the item count first; an entry it lacks is no variation.
        const int entry = list && i < list->List.size() ? list->List[i] : 0;
        if (component) component->ChangeQuestVariation(entry);
    }
}

platform::Routine ConceptController::AnimateAllQuests() {
    if (!_concept) co_return;
    // This copy keeps the room asset alive across the pauses, even if SetConcept replaces
    // `_concept` meanwhile.
    const auto room = _concept;
    for (size_t i = 0; i < room->Quests.size(); ++i) {
        // Looked up after each pause, because the model's list may have changed or gone while the
        // routine was suspended.
        const auto* list = RoomList();
        const int entry = list && i < list->List.size() ? list->List[i] : 0;
        if (auto* component = ComponentOf(room->Quests[i].QuestIndex)) component->EnableTexture(entry);
        const auto pause = utilities::common::WaitFor::Seconds(_completeConceptDelayTime);
        co_yield pause;
    }
}

std::shared_ptr<const data::ConsumableData> ConceptController::ConceptRewards() const {
    return _concept ? _concept->Rewards : nullptr;
}

platform::Routine ConceptController::PreviewConcept(std::function<void()> callback) {
    // False clears the shown variations but leaves the player's saved progress and reward state
    // alone.
    ResetConcept(false);
    auto walk = AnimateAllQuests();
    co_yield walk;
    // A last pause after the walk's own: with 3 items and a delay of 0.5 the callback comes after
    // about 3 × 0.5 + 0.5 = 2 seconds.
    const auto pause = utilities::common::WaitFor::Seconds(_completeConceptDelayTime);
    co_yield pause;
    if (callback) callback();
}

void ConceptController::ResetConcept(bool playerDataAccess) {
    for (const auto& [index, component] : _questObjects)
        if (component) component->ResetVariations();
    // The components are reset in either case; what follows touches saved data and needs both the
    // caller's consent and a model.
    if (!playerDataAccess || !_conceptDataModel) return;
    _conceptDataModel->CompletedQuestsClear();
    _conceptDataModel->SetRewardClaimed(false);
}

void ConceptController::EnableQuestDirectly() {
    if (!_conceptDataModel) return;
    const auto& rooms = _conceptDataModel->Concepts();
    const int current = _conceptDataModel->CurrentConcept();
    if (current < 1 || current > static_cast<int>(rooms.size())) return;
    const auto& entries = rooms[static_cast<size_t>(current - 1)].List;
    // Finds the first unplaced item, where 0 means not placed. For entries {2, 1, 0, 0} it stops
    // at place 2, and CompleteQuest gets item 3 with variation 1.
    size_t place = 0;
    while (place < entries.size() && entries[place] != 0) ++place;
    if (place == entries.size()) {
        platform::Log::info("All quests are already completed");
        return;
    }
    _conceptDataModel->CompleteQuest(static_cast<int>(place) + 1, 1);
    // Progress is already recorded at this point, so a missing asset or component skips just the
    // display.
    if (!_concept || place >= _concept->Quests.size()) return;
    if (auto* component = ComponentOf(_concept->Quests[place].QuestIndex)) {
        component->EnableTexture(1);
        component->CompleteQuestVariationSelect();
    }
}

}  // namespace ombrix::decoration
