#pragma once
// The progress model as the readers below the decoration game see it: the QA dump reads the
// current room and its items, the content downloads the room list with the current room.
#include <memory>
#include <utility>
#include <vector>

#include "decoration/progress/ConceptDataModel.h"
#include "foundation/qa/QAReadPorts.h"
#include "level_entry/ports/IConceptRooms.h"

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

}  // namespace ombrix::decoration
