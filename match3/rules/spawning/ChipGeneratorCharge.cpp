/*
 * Fills the queue from a placed content's variable and drains it one record per ask, until an ask
 * on an empty queue removes the charge.
 */
#include "match3/rules/spawning/ChipGeneratorCharge.h"

#include <stdexcept>

namespace ombrix::gameplay::match3 {

ContentInfoVariableData ChipGeneratorChargeVariable::SaveData() const {
    throw std::logic_error("ChipGeneratorChargeVariable has no stored form");
}

void ChipGeneratorChargeVariable::LoadData(const ContentInfoVariableData&) {
    throw std::logic_error("ChipGeneratorChargeVariable has no stored form");
}

std::optional<ContentInfo> ChipGeneratorCharge::GetNext() {
    // Emptiness is checked before taking, so with two records the second ask still leaves the
    // charge in place and the third kills it.
    if (chips.empty()) {
        BreakParent(false);
        Kill();
        return std::nullopt;
    }
    ContentInfo next = std::move(chips.front());
    chips.pop_front();
    return next;
}

std::vector<VariableType> ChipGeneratorCharge::GetVariblesTypes() const {
    auto types = SlotModifier::GetVariblesTypes();
    types.push_back(VariableType::Of<ChipGeneratorChargeVariable>());
    return types;
}

void ChipGeneratorCharge::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    SlotModifier::SetupVariable(variable);
    // Replaces the queue rather than appending; a variable of another type leaves it untouched.
    if (const auto charge = std::dynamic_pointer_cast<ChipGeneratorChargeVariable>(variable))
        chips.assign(charge->chips.begin(), charge->chips.end());
}

}  // namespace ombrix::gameplay::match3
