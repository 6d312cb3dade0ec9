#pragma once
// The progress model as the readers below the decoration game see it: the QA dump reads the
// current room and its items, the content downloads the room list with the current room, and the
// map's dialogues read the current room and how many of its items are placed.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/qa/QAReadPorts.h"
#include "level_entry/ports/IConceptRooms.h"
#include "map/dialogue/IDialogueRoom.h"

namespace ombrix::decoration {

class ConceptProgressReader final : public qa::IConceptProgressReader {
public:
    explicit ConceptProgressReader(std::shared_ptr<const ConceptDataModel> model) : model_(std::move(model)) {}

    int CurrentConcept() const override { return model_->CurrentConcept(); }
    bool RewardClaimed() const override { return model_->RewardClaimed(); }
    std::vector<int> CurrentCompletedQuests() const override { return model_->CurrentCompletedQuests().List; }

private:
    std::shared_ptr<const ConceptDataModel> model_;
};

class ConceptRoomsWithProgress final : public systems::bundles::IConceptRooms {
public:
    ConceptRoomsWithProgress(std::shared_ptr<const systems::bundles::IConceptRooms> catalogue,
                             std::shared_ptr<const ConceptDataModel> model)
        : catalogue_(std::move(catalogue)), model_(std::move(model)) {}

    std::vector<systems::bundles::ConceptRoom> Concepts() const override { return catalogue_->Concepts(); }
    int CurrentConcept() const override { return model_->CurrentConcept(); }

private:
    std::shared_ptr<const systems::bundles::IConceptRooms> catalogue_;
    std::shared_ptr<const ConceptDataModel> model_;
};

// The dialogue key's two numbers from the saved progress: the current room, and the count of its
// items with a variation. A room whose list is not there yet has none placed.
class ConceptProgressDialogueRoom final : public map::dialogue::IDialogueRoom {
public:
    explicit ConceptProgressDialogueRoom(std::shared_ptr<const ConceptDataModel> model) : model_(std::move(model)) {}

    int ConceptIndex() const override { return model_ ? model_->CurrentConcept() : 1; }
    int LastCompletedQuestIndex() const override {
        if (!model_) return 0;
        const auto& rooms = model_->Concepts();
        const int index = model_->CurrentConcept() - 1;
        if (index < 0 || index >= static_cast<int>(rooms.size())) return 0;
        const auto& items = rooms[static_cast<size_t>(index)].List;
        return static_cast<int>(std::count_if(items.begin(), items.end(), [](int item) { return item != 0; }));
    }

private:
    std::shared_ptr<const ConceptDataModel> model_;
};

}  // namespace ombrix::decoration
