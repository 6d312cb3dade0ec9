/*
 * Turns a placed-content record into live variables and back, with the type registry choosing what
 * to create for each variable id. Loading keeps each variable at its record's index, while saving
 * writes only the filled places.
 */
#include "match3/model/ContentInfo.h"

#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

void ContentInfo::LoadData(const ContentInfoData& data) {
    id_ = data.referenceID;
    // Sized before the loop so a skipped record cannot shift later ones: with three records and an
    // unknown second id, places 0 and 2 are filled, 1 stays null and SaveData writes two.
    variables_.assign(data.variablesData.size(), nullptr);
    for (size_t i = 0; i < data.variablesData.size(); ++i) {
        const auto& record = data.variablesData[i];
        const ContentInfoVariableType* type = nullptr;
        if (!ContentInfoData::GetVariableType(record.variableTypeID, type)) {
            platform::Log::exception("EXCEPTION! ContentInfo.LoadData: Could not find variable type with given id '" +
                                     record.variableTypeID + "'");
            continue;
        }
        auto variable = type->Create();
        variable->LoadData(record);
        variables_[i] = std::move(variable);
    }
}

ContentInfoData ContentInfo::SaveData() const {
    ContentInfoData data;
    data.referenceID = id_;
    for (const auto& variable : variables_) {
        // An empty place has nothing to save; it came from an id no kind answers to.
        if (variable) {
            data.variablesData.push_back(variable->SaveData());
        }
    }
    return data;
}

}  // namespace ombrix::gameplay::match3
