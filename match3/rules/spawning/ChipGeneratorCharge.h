#pragma once
// A queue of chip records in front of a generator: it sits in the generator's cell beside it,
// hands its records out first to last, and once it is asked with nothing left it leaves the
// board, so the generator goes back to its own choice.
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariable.h"
#include "match3/model/ports/SlotModifier.h"

namespace ombrix::gameplay::match3 {

// The charge's queue as a placed content's variable. It has no stored form, and no level
// record can name it: saving or loading one is a programming error.
class ChipGeneratorChargeVariable : public ContentInfoVariable {
public:
    std::vector<ContentInfo> chips;

    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class ChipGeneratorCharge : public SlotModifier {
public:
    std::deque<ContentInfo> chips;

    // The first queued record, taken off the queue; none, and the charge gone, once empty.
    std::optional<ContentInfo> GetNext();

    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    std::string ClassName() const override { return "ChipGeneratorCharge"; }
};

}  // namespace ombrix::gameplay::match3
