#pragma once
// The player's decoration progress, saved enciphered as "cpt" on every change: the current room
// ("concept", from 1), the chosen variation of every item ("quest") of every room reached so far
// (0: not placed yet), whether the current room's completion reward was paid, and the cloud
// save's version, which this record never changes itself.
//
// Room n's list sits at position n - 1 and item q's entry at position q - 1 of its room's list.
// A room just reached has an empty list until the room loader fills it to the room's item count.
// A copy is a snapshot of the rooms, current room, flag and version: readers compare those, not
// item entries.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "map/ports/IConceptDataModel.h"
#include "platform/json/JsonFields.h"

namespace ombrix::decoration {

class ConceptDataHandler;

class ConceptDataModel final : public data::IHasOnChangedEvent<ConceptDataModel>,
                               public data::IHasVersion,
                               public map::IConceptDataModel {
public:
    // One room's variation numbers, by item position.
    struct IntList {
        std::vector<int> List;

        // Out-of-range positions throw std::out_of_range.
        int& operator[](int index);
        int operator[](int index) const;
        int Count() const { return static_cast<int>(List.size()); }

        static const platform::JsonFields<IntList>& jsonFields();
    };

    // The device preference the loading screens read to show the last room before any data loads.
    static constexpr const char* LastOpenedRoomIndexKey = "LastOpenedRoomIndex";

    // The empty record the file reader fills.
    ConceptDataModel() = default;
    // A new player's record: the given room, with one empty list.
    explicit ConceptDataModel(int currentConcept);
    ConceptDataModel(const ConceptDataModel& other);
    ConceptDataModel& operator=(const ConceptDataModel&) = delete;

    const std::vector<IntList>& Concepts() const { return _concepts; }
    std::vector<IntList>& Concepts() { return _concepts; }
    // The current room's list; std::out_of_range when it does not exist.
    const IntList& CurrentCompletedQuests() const;

    int CurrentConcept() const override { return _currentConcept; }
    // Writes the preference, stores the room and appends one empty list, whatever the value:
    // callers move one room at a time (or clear the rooms before going back to room 1).
    void SetCurrentConcept(int value);

    bool RewardClaimed() const override { return _rewardClaimed; }
    // Raises the change also when the value stays.
    void SetRewardClaimed(bool value) override;

    // Grows the room's list to `questCount` entries of `questIndex` (the loader passes 0, the
    // preview 1); a longer list is kept as it is. The change is raised in every case. A room
    // number without a list throws std::out_of_range and changes nothing.
    void FillQuestList(int questCount, int questIndex);
    void FillQuestList(int conceptIndex, int questCount, int questIndex);
    // Sets item `index` of the current room to `item`; out of range throws, nothing raised.
    void CompleteQuest(int index, int item);
    // Every entry of the current room back to 0, the length kept.
    void CompletedQuestsClear();
    // The confirmed variation of an item of the current room, or of a given room (the preview).
    // A room or item out of range is logged and the record stays as it was; the change is raised
    // either way, so the unchanged record is saved again.
    void ChangeCurrentConceptVariationQuest(int questIndex, int variationIndex);
    void ChangeQuestVariation(int conceptIndex, int questIndex, int variationIndex);

    // Takes the other record's rooms, current room, flag and version (the cloud save's or a
    // backup's copy). Writes no preference.
    void Set(const ConceptDataModel& other);
    std::shared_ptr<ConceptDataModel> Copy() const { return std::make_shared<ConceptDataModel>(*this); }

    int Version() const { return _version; }
    int version() const override { return _version; }

    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<ConceptDataModel>& jsonFields();

private:
    friend class ConceptDataHandler;  // mends a damaged file's record before anyone reads it

    template <class Edit>
    void Change(Edit&& edit);
    IntList& ListOf(int conceptIndex);

    std::vector<IntList> _concepts;
    int _currentConcept = 0;
    bool _rewardClaimed = false;
    int _version = 0;
    OnChangeHandler onChanged_;
};

// A new player starts in room 1. A file is outside input: a record whose current room is below 1,
// or that holds fewer lists than its current room, would break every reader of the current room,
// so it is mended on load with one line (missing rooms get empty lists, which the room loader
// fills); the mended record is saved at its next change. The file's size is bounded by the data
// layer.
class ConceptDataHandler final : public data::DefaultingDataHandler<ConceptDataModel> {
public:
    using DefaultingDataHandler<ConceptDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "ConceptDataHandler"; }
    std::shared_ptr<ConceptDataModel> CreateDefaultData() override { return std::make_shared<ConceptDataModel>(1); }
    void ModelReady(const std::shared_ptr<ConceptDataModel>& model) override;
};

class ConceptDataProvider final : public data::DataProvider<ConceptDataModel> {
public:
    static constexpr const char* FILE_NAME = "cpt";

    ConceptDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<ConceptDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::decoration
