/*
 * Keeps the list of shown tutorial names and tells listeners about each edit. Adding, clearing and
 * setting go through Change, which takes a snapshot, applies the edit and raises the event with
 * the new and old states. DistinctShownTutorials stays outside that path because the save handler
 * calls it.
 */
#include "map/tutorials/TutorialDataModel.h"

#include <algorithm>
#include <unordered_set>

namespace ombrix::map::tutorials {

// Leaves out onChanged_, so a copy starts with no listeners and editing it notifies nobody who
// watches the original.
TutorialDataModel::TutorialDataModel(const TutorialDataModel& other)
    : IHasOnChangedEvent<TutorialDataModel>(),
      IHasVersion(),
      gameplay::integration::TutorialDataModel(),
      utilities::common::ui::statemodifiers::ITutorialShownCheck(),
      _shownTutorials(other._shownTutorials),
      _version(other._version) {}

template <class Edit>
void TutorialDataModel::Change(Edit&& edit) {
    // The snapshot must come before the edit, or listeners would see the same names on both sides.
    const TutorialDataModel old(*this);
    edit();
    onChanged_.raise(*this, old);
}

bool TutorialDataModel::HasShownGivenTutorial(const std::string& tutorialName) const {
    return std::find(_shownTutorials.begin(), _shownTutorials.end(), tutorialName) != _shownTutorials.end();
}

void TutorialDataModel::ShownTutorialsAdd(const std::string& tutorialName) {
    Change([&] { _shownTutorials.push_back(tutorialName); });
}

void TutorialDataModel::ShownTutorialsClear() {
    Change([&] { _shownTutorials.clear(); });
}

void TutorialDataModel::DistinctShownTutorials() {
    std::vector<std::string> distinct;
    // The set answers whether a name came earlier, while the vector keeps the order: a, b, a
    // becomes a, b. The set stores its own copy, so moving the name out afterwards is harmless.
    std::unordered_set<std::string> seen;
    for (auto& name : _shownTutorials)
        if (seen.insert(name).second) distinct.push_back(std::move(name));
    _shownTutorials = std::move(distinct);
}

void TutorialDataModel::Set(const TutorialDataModel& other) {
    // A copy of the other list, not the list itself: the two records must not change together.
    // Copied before the change begins, so setting a record to itself keeps its names.
    auto names = other._shownTutorials;
    const int version = other._version;
    // Names and version change within one edit, so listeners get a single event that covers both.
    Change([&] {
        _shownTutorials = std::move(names);
        _version = version;
    });
}

const platform::JsonFields<TutorialDataModel>& TutorialDataModel::jsonFields() {
    static const auto table = platform::JsonFields<TutorialDataModel>()
                                  .field("_shownTutorials", &TutorialDataModel::_shownTutorials)
                                  .field("_version", &TutorialDataModel::_version);
    return table;
}

void TutorialDataHandler::Save(std::shared_ptr<TutorialDataModel> data) {
    if (data) data->DistinctShownTutorials();
    DefaultingDataHandler<TutorialDataModel>::Save(std::move(data));
}

}  // namespace ombrix::map::tutorials
