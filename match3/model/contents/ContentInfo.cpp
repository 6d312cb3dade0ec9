/*
 * Turns a stored placement (content id plus variable records) into a live reference and variables,
 * and back. LoadData resolves the id to a settings record, builds an instance of the class that
 * record names, and then makes the variables through the variable registry. Construct has to run
 * before LoadData for the injected container and instantiator to take part. Variables can also
 * stay unset until first read, when the reference supplies them.
 */
#include "match3/model/contents/ContentInfo.h"

#include <utility>

#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/runtime/context/EngineException.h"
#include "platform/base/Log.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

ContentInfo::ContentInfo() = default;
ContentInfo::ContentInfo(std::shared_ptr<LevelContent> reference) : ContentInfo(std::move(reference), std::nullopt) {}
ContentInfo::ContentInfo(std::shared_ptr<LevelContent> reference, std::optional<VariableList> list)
    : Reference(std::move(reference)) {
    // A list that is given but empty still counts as the placement's own; only nullopt leaves the
    // pointer null, which is what makes Variables() ask the reference for defaults.
    if (list) variables = std::make_shared<const VariableList>(std::move(*list));
    if (Reference) BaseType = Reference->GetContentBaseType();
}
ContentInfo::~ContentInfo() = default;

void ContentInfo::Construct(std::shared_ptr<platform::Instantiator> instantiator,
                            std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer) {
    _instantiator = std::move(instantiator);
    _prefabsContainer = std::move(prefabsContainer);
}

void ContentInfo::LoadData(const ContentInfoData& data) {
    LoadReference(data.referenceID);
    LoadVariables(data.variablesData);
}

// Clears the earlier result first, so a failed load cannot leave the previous content's reference
// or base type behind.
void ContentInfo::LoadReference(const std::string& id) {
    Reference.reset();
    BaseType.reset();
    unknownID_.clear();
    std::shared_ptr<const dataholders::LevelContentData> record;
    if (_prefabsContainer) {
        std::shared_ptr<dataholders::LevelContentData> found;
        // An injected container is the sole source: an id it lacks is not looked up in the process
        // storage.
        if (_prefabsContainer->TryGetData(id, found)) record = std::move(found);
    } else if (const auto* prototype = LevelContent::storage().items().tryGet(id); prototype && *prototype) {
        record = (*prototype)->data();
    }
    if (record) {
        if (const LevelContentTypes::Entry* type = LevelContentTypes::Find(record->ReferenceType())) {
            // Built by the instantiator when it knows the class, so the reference is injected
            // like a live content; otherwise by the class's own constructor.
            if (_instantiator && _instantiator->derivesFrom<LevelContent>(type->type))
                Reference = _instantiator->instantiate<LevelContent>(type->type);
            if (!Reference && type->create) Reference = type->create();
        }
        if (Reference) Reference->LoadData(record);
    }
    // A missing record, an unregistered class and a class that could not be created all end here.
    if (!Reference) {
        platform::Log::error("Content Info is null for given data id = " + id);
        unknownID_ = id;
        return;
    }
    BaseType = Reference->GetContentBaseType();
}

void ContentInfo::LoadVariables(const std::vector<ContentInfoVariableData>& records) {
    // Sized up front so that place i belongs to record i: three records with an unknown second
    // give {first, null, third}. The list is set even for no records, so defaults are not asked
    // for after a load.
    VariableList loaded(records.size());
    for (size_t i = 0; i < records.size(); ++i) {
        const auto& record = records[i];
        const ContentInfoVariableType* type = nullptr;
        if (!ContentInfoData::GetVariableType(record.variableTypeID, type)) {
            LogException("ContentInfo.LoadData",
                         "Could not find variable type with given id '" + record.variableTypeID + "'");
            continue;
        }
        auto variable = type->Create();
        variable->LoadData(record);
        loaded[i] = std::move(variable);
    }
    variables = std::make_shared<const VariableList>(std::move(loaded));
}

const std::string& ContentInfo::ID() const {
    static const std::string none;
    return Reference ? Reference->ID() : none;
}

const ContentInfo::VariableList& ContentInfo::Variables() const {
    // Without a reference there are no defaults to take yet; a reference set later still gives them.
    static const VariableList none;
    if (!variables) {
        if (!Reference) return none;
        // Filled from a const method; copies taken afterwards share this list, while a copy taken
        // earlier makes its own.
        variables = std::make_shared<const VariableList>(Reference->EmitVariables());
    }
    return *variables;
}

ContentInfoData ContentInfo::SaveData() const {
    ContentInfoData data;
    // An id that failed to load is written back as it came.
    data.referenceID = Reference ? Reference->ID() : unknownID_;
    for (const auto& variable : Variables()) {
        // An empty place has nothing to save; it came from an id no kind answers to.
        if (variable) data.variablesData.push_back(variable->SaveData());
    }
    return data;
}

}  // namespace ombrix::gameplay::match3
