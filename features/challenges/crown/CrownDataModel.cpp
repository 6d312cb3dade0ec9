/*
 * Holds the crown's saved state and tells listeners of each write with the new and the old values
 * side by side. The provider ties the model to its file through a small handler that adds only a
 * name.
 */
#include "features/challenges/crown/CrownDataModel.h"

#include <utility>

#include "foundation/data/DefaultingDataHandler.h"

namespace ombrix::features::challenges {

namespace {

class CrownDataHandler final : public data::DefaultingDataHandler<CrownDataModel> {
public:
    using DefaultingDataHandler<CrownDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "CrownDataHandler"; }
};

}  // namespace

void CrownDataModel::UpdateModel(int32_t stage, int32_t change) {
    // The copy must be taken before the fields change; it leaves the listeners behind, as the copy
    // constructor does not carry them over.
    const CrownDataModel old(*this);
    Stage = stage;
    Change = change;
    onChanged_.raise(*this, old);
}

void CrownDataModel::SetTutorialShown(bool shown) {
    const CrownDataModel old(*this);
    _tutorialShown = shown;
    onChanged_.raise(*this, old);
}

const platform::JsonFields<CrownDataModel>& CrownDataModel::jsonFields() {
    // These strings are the keys in the saved file, so a renamed key no longer finds the value
    // stored under the old one.
    static const auto table = platform::JsonFields<CrownDataModel>()
                                  .field("Stage", &CrownDataModel::Stage)
                                  .field("Change", &CrownDataModel::Change)
                                  .field("_tutorialShown", &CrownDataModel::_tutorialShown);
    return table;
}

CrownDataProvider::CrownDataProvider(std::string fileName) : fileName_(std::move(fileName)) { PrepareDataHandler(); }

void CrownDataProvider::PrepareDataHandler() { InitData(std::make_shared<CrownDataHandler>(fileName_)); }

}  // namespace ombrix::features::challenges
