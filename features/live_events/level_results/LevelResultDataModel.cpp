/*
 * Appends each finished attempt to a shared history and keeps, per level, the span from its first
 * to its latest position there. Both members are shared pointers, so copies and Set pass the same
 * containers around instead of duplicating them. The provider at the end ties the model to its
 * save file through a data handler.
 */
#include "features/live_events/level_results/LevelResultDataModel.h"

#include <utility>

#include "foundation/data/DefaultingDataHandler.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

class LevelResultDataHandler final : public data::DefaultingDataHandler<LevelResultDataModel> {
public:
    using DefaultingDataHandler<LevelResultDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "LevelResultDataHandler"; }
};

}  // namespace

LevelResultDataModel::LevelResultDataModel()
    : _levelResults(std::make_shared<std::vector<LevelResult>>()), _levelRanges(std::make_shared<LevelRangeDic>()) {}

// onChanged_ is left out of the list, so a copy starts with no listeners of its own.
LevelResultDataModel::LevelResultDataModel(const LevelResultDataModel& other)
    : gameplay::loop::LevelResultDataModel(),
      IHasOnChangedEvent(),
      IHasSetter(),
      _levelResults(other._levelResults),
      _levelRanges(other._levelRanges) {}

void LevelResultDataModel::AddLevelResult(LevelResult levelResult, int32_t level) {
    _levelResults->push_back(levelResult);
    const auto position = static_cast<int32_t>(_levelResults->size());
    int32_t first = position;
    if (const auto found = _levelRanges->find(level); found != _levelRanges->end()) {
        // The start is copied out before the removal, because erasing the entry ends what `found`
        // points at.
        first = found->second.minLevel;
        RemoveLevelRange(level);
    }
    // A saved range can only come from this method, so its start lies before the new entry; one
    // that does not (an edited file) starts the level over here rather than refusing the attempt.
    if (first < 1 || first > position) {
        platform::Log::warning("LevelResultDataModel | The saved range of level " + std::to_string(level) +
                               " starts at " + std::to_string(first) + ": it starts again at " +
                               std::to_string(position));
        first = position;
    }
    // With four attempts saved and level 7 at (2, 3), a new attempt at level 7 lands at position 5
    // and the range becomes (2, 5). A level met for the first time would get (5, 5).
    AddLevelRange(level, utilities::common::LevelRange(first, position));
    onChanged_.raise(*this, *Copy());
}

void LevelResultDataModel::AddLevelRange(int32_t level, utilities::common::LevelRange levelRange) {
    _levelRanges->insert_or_assign(level, levelRange);
}

void LevelResultDataModel::RemoveLevelRange(int32_t level) { _levelRanges->erase(level); }

// Afterwards an append through either model shows in both, but raises the event only on the one it
// was called on.
void LevelResultDataModel::Set(const LevelResultDataModel& other) {
    _levelResults = other._levelResults;
    _levelRanges = other._levelRanges;
    onChanged_.raise(*this, *Copy());
}

const platform::JsonFields<LevelResultDataModel>& LevelResultDataModel::jsonFields() {
    static const auto table = platform::JsonFields<LevelResultDataModel>()
                                  .field("_levelResults", &LevelResultDataModel::_levelResults)
                                  .field("_levelRanges", &LevelResultDataModel::_levelRanges);
    return table;
}

// The name is stored before the body runs, since PrepareDataHandler reads fileName_.
LevelResultDataProvider::LevelResultDataProvider(std::string fileName) : fileName_(std::move(fileName)) {
    PrepareDataHandler();
}

void LevelResultDataProvider::PrepareDataHandler() { InitData(std::make_shared<LevelResultDataHandler>(fileName_)); }

}  // namespace ombrix::features::liveevents
