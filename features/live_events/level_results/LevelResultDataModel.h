#pragma once
// The history of finished level attempts, saved as "lrdm": one win or loss per attempt in the
// order played, and for each level number the 1-based positions in that history of its first and
// its latest attempt. The level's end appends to it, win or loss; nothing trims it. Every append
// raises OnChanged (which saves the file) before it returns, so a listener already sees the new
// entry at the end of LevelResults.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/LevelRange.h"
#include "foundation/common/PairListDictionary.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasSetter.h"
#include "gameplay/loop/ports/LevelResultsPort.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::liveevents {

using LevelResult = gameplay::loop::LevelResult;

// Level number to the positions of its first and latest attempt.
class LevelRangeDic final : public utilities::common::PairListDictionary<int32_t, utilities::common::LevelRange> {};

class LevelResultDataModel final : public gameplay::loop::LevelResultDataModel,
                                   public data::IHasOnChangedEvent<LevelResultDataModel>,
                                   public data::IHasSetter<LevelResultDataModel> {
public:
    static constexpr const char* FILE_NAME = "lrdm";

    LevelResultDataModel();
    // Shares the other's list and dictionary: the previous state handed to OnChanged is no
    // snapshot, so listeners read only the new model.
    LevelResultDataModel(const LevelResultDataModel& other);
    LevelResultDataModel& operator=(const LevelResultDataModel&) = delete;

    void AddLevelResult(LevelResult levelResult, int32_t level) override;
    const std::vector<LevelResult>& LevelResults() const { return *_levelResults; }
    const LevelRangeDic& LevelRanges() const { return *_levelRanges; }
    // One dictionary entry in or out, without a change event.
    void AddLevelRange(int32_t level, utilities::common::LevelRange levelRange);
    void RemoveLevelRange(int32_t level);
    void ClearLevelResults() { _levelResults->clear(); }
    void ClearLevelRanges() { _levelRanges->clear(); }

    std::shared_ptr<LevelResultDataModel> Copy() const { return std::make_shared<LevelResultDataModel>(*this); }
    // Takes the other's list and dictionary themselves, not copies of them.
    void Set(const LevelResultDataModel& other) override;
    OnChangeHandler& OnChanged() override { return onChanged_; }

    static const platform::JsonFields<LevelResultDataModel>& jsonFields();

private:
    std::shared_ptr<std::vector<LevelResult>> _levelResults;
    std::shared_ptr<LevelRangeDic> _levelRanges;
    OnChangeHandler onChanged_;
};

class LevelResultDataProvider final : public data::DataProvider<LevelResultDataModel> {
public:
    explicit LevelResultDataProvider(std::string fileName = LevelResultDataModel::FILE_NAME);

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

}  // namespace ombrix::features::liveevents

template <>
struct platform::JsonCodec<ombrix::features::liveevents::LevelRangeDic>
    : ombrix::utilities::common::PairListDictionaryJsonCodec<ombrix::features::liveevents::LevelRangeDic> {};
