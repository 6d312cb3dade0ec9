/*
 * Edits the decoration record and reports an edit together with the state before it. The mutators
 * hand their edit to Change, which copies the record, runs the edit and raises onChanged_ with the
 * new and the old state. Room and item numbers count from 1 and become list positions here, with
 * entryAt checking the range. Some methods let a bad number throw before the change begins, others
 * log it inside the edit. ConceptDataHandler works outside this path, on the fields of a record
 * just loaded.
 */
#include "decoration/progress/ConceptDataModel.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::decoration {

namespace {

// One body for const and mutable lists, since `auto&` takes over the constness of `list`. Callers
// pass a number already lowered by 1, so room or item 0 arrives as -1; testing for negatives first
// keeps the cast to size_t from wrapping to a huge position.
template <class List>
auto& entryAt(List& list, int index, const char* what) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        throw std::out_of_range(fmt::format("{} {} is out of range (count {})", what, index, list.size()));
    return list[static_cast<size_t>(index)];
}

}  // namespace

int& ConceptDataModel::IntList::operator[](int index) { return entryAt(List, index, "Item position"); }
int ConceptDataModel::IntList::operator[](int index) const { return entryAt(List, index, "Item position"); }

const platform::JsonFields<ConceptDataModel::IntList>& ConceptDataModel::IntList::jsonFields() {
    // Built once, on the first call. The strings are the keys in the saved JSON, so a renamed key
    // would no longer match records already written.
    static const auto table = platform::JsonFields<IntList>().field("List", &IntList::List);
    return table;
}

ConceptDataModel::ConceptDataModel(int currentConcept) : _concepts(1), _currentConcept(currentConcept) {}

// onChanged_ is left out, so a snapshot starts with no listeners of its own. A new data field must
// be added to this list, or Change's old state and Copy() would carry its default value.
ConceptDataModel::ConceptDataModel(const ConceptDataModel& other)
    : IHasOnChangedEvent<ConceptDataModel>(),
      IHasVersion(),
      map::IConceptDataModel(),
      _concepts(other._concepts),
      _currentConcept(other._currentConcept),
      _rewardClaimed(other._rewardClaimed),
      _version(other._version) {}

// The snapshot has to come before the edit, because listeners receive it as the old state. If the
// edit throws, nothing is raised; mutators that can fail therefore look up their entry beforehand
// or catch inside the edit.
template <class Edit>
void ConceptDataModel::Change(Edit&& edit) {
    const ConceptDataModel old(*this);
    edit();
    onChanged_.raise(*this, old);
}

ConceptDataModel::IntList& ConceptDataModel::ListOf(int conceptIndex) {
    return entryAt(_concepts, conceptIndex - 1, "Room list");
}

const ConceptDataModel::IntList& ConceptDataModel::CurrentCompletedQuests() const {
    return entryAt(_concepts, _currentConcept - 1, "Room list");
}

void ConceptDataModel::SetCurrentConcept(int value) {
    Change([&] {
        platform::PlayerPrefs::SetInt(LastOpenedRoomIndexKey, value);
        _currentConcept = value;
        // Going from room 2 with two lists to room 3 puts the new list at position 2, where
        // ListOf(3) looks. Storing the same room twice would add a list that belongs to a room not
        // reached yet.
        _concepts.emplace_back();
    });
}

void ConceptDataModel::SetRewardClaimed(bool value) {
    Change([&] { _rewardClaimed = value; });
}

void ConceptDataModel::FillQuestList(int questCount, int questIndex) {
    FillQuestList(_currentConcept, questCount, questIndex);
}

void ConceptDataModel::FillQuestList(int conceptIndex, int questCount, int questIndex) {
    auto& list = ListOf(conceptIndex).List;  // throws before anything changes
    // With 2 entries and a `questCount` of 5, three are appended; with 6 entries the loop doesn't
    // run.
    Change([&] {
        while (static_cast<int>(list.size()) < questCount) list.push_back(questIndex);
    });
}

void ConceptDataModel::CompleteQuest(int index, int item) {
    // Looked up before Change, so a bad number throws with no change raised. The reference stays
    // valid because Change only copies the rooms before running the edit.
    auto& entry = ListOf(_currentConcept)[index - 1];
    Change([&] { entry = item; });
}

void ConceptDataModel::CompletedQuestsClear() {
    auto& list = ListOf(_currentConcept).List;
    Change([&] {
        for (auto& entry : list) entry = 0;
    });
}

void ConceptDataModel::ChangeCurrentConceptVariationQuest(int questIndex, int variationIndex) {
    Change([&] {
        // Caught inside the edit so that Change still goes on to raise. The lookup throws before
        // the assignment, so no entry is touched.
        try {
            ListOf(_currentConcept)[questIndex - 1] = variationIndex;
        } catch (const std::exception& e) {
            platform::Log::error(fmt::format("Current Concept Index: {0}, Quest Index: {1}. {2}", _currentConcept,
                                             questIndex, e.what()));
        }
    });
}

void ConceptDataModel::ChangeQuestVariation(int conceptIndex, int questIndex, int variationIndex) {
    Change([&] {
        try {
            ListOf(conceptIndex)[questIndex - 1] = variationIndex;
        } catch (const std::exception& e) {
            platform::Log::error(
                fmt::format("Concept Index: {0}, Quest Index: {1}. {2}", conceptIndex, questIndex, e.what()));
        }
    });
}

void ConceptDataModel::Set(const ConceptDataModel& other) {
    // Taken before the change begins, so setting a record to itself keeps its rooms.
    auto concepts = other._concepts;
    const int current = other._currentConcept;
    const bool claimed = other._rewardClaimed;
    const int version = other._version;
    Change([&] {
        // All four fields move within one change, so a listener doesn't meet the new rooms paired
        // with the old current room.
        _concepts = std::move(concepts);
        _currentConcept = current;
        _rewardClaimed = claimed;
        _version = version;
    });
}

const platform::JsonFields<ConceptDataModel>& ConceptDataModel::jsonFields() {
    static const auto table = platform::JsonFields<ConceptDataModel>()
                                  .field("_concepts", &ConceptDataModel::_concepts)
                                  .field("_currentConcept", &ConceptDataModel::_currentConcept)
                                  .field("_rewardClaimed", &ConceptDataModel::_rewardClaimed)
                                  .field("_version", &ConceptDataModel::_version);
    return table;
}

void ConceptDataHandler::ModelReady(const std::shared_ptr<ConceptDataModel>& model) {
    auto& concepts = model->_concepts;
    const int current = model->_currentConcept;
    // More lists than the current room needs are accepted as they are.
    if (current >= 1 && static_cast<int>(concepts.size()) >= current) return;
    // Mended in place without a change event: nothing has read the record yet, and its next
    // change saves the mended whole.
    const int room = current < 1 ? 1 : current;
    platform::Log::error(fmt::format(
        "ConceptDataHandler | The saved record names room {} but holds {} room lists; it continues in room {} "
        "with empty lists for the missing rooms.",
        current, concepts.size(), room));
    // A record in room 4 with 2 lists stays in room 4 and gains empty lists for rooms 3 and 4; one
    // in room 0 with no lists becomes room 1 with one.
    model->_currentConcept = room;
    // Only ever grows: an unconditional resize would cut off lists beyond the mended room, such as
    // the last two of three when room 0 becomes 1.
    if (static_cast<int>(concepts.size()) < room) concepts.resize(static_cast<size_t>(room));
}

}  // namespace ombrix::decoration
