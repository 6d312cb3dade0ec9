/*
 * Settles which content id a goal collects and finds the icon shown for it. Setup takes the id
 * from the level's variable or falls back to a kind from the content storage, then reads the
 * settings record for the icon and renews the mission key. Items are afterwards matched by
 * comparing ids exactly.
 */
#include "match3/rules/goals/ContentCollectionGoal.h"

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/SlotContentData.h"
#include "match3/runtime/context/EngineException.h"

namespace ombrix::gameplay::match3 {

namespace {
void ReportMissingContentData(const std::string& id) {
    LogException("ContentCollectionGoal.SetupVariable",
                 "Could not find data for given contentID '" + id + "' Returning...");
}
}  // namespace

std::vector<VariableType> ContentCollectionGoal::GetVariblesTypes() const {
    auto types = CollectionGoal::GetVariblesTypes();
    types.push_back(VariableType::Of<ContentIDVariable>());
    return types;
}

void ContentCollectionGoal::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    const auto idVariable = std::dynamic_pointer_cast<ContentIDVariable>(variable);
    // Variables of other kinds go to the base; the id variable is used up here and not passed on.
    if (!idVariable) {
        CollectionGoal::SetupVariable(variable);
        return;
    }
    contentID = idVariable->id;
    if (contentID.empty()) {
        // No id given: the goal collects the first destroyable kind the game knows.
        for (const auto& prototype : storage().ItemsAsList())
            if (dynamic_cast<const IDestroyable*>(prototype.get())) {
                // The first match in list order wins, so the order of the storage decides the
                // default.
                contentID = prototype->ID();
                break;
            }
    }
    std::shared_ptr<dataholders::SlotContentData> record;
    // Without a record the goal keeps its new id and filters by it, but the icon and mission key
    // stay as they were.
    if (!GameplayPrefabsContainer || !GameplayPrefabsContainer->TryGetData(contentID, record)) {
        ReportMissingContentData(contentID);
        return;
    }
    icon = platform::Sprite{record->MiniIcon};
    SetMissionTypeCache(GetMainType());
}

std::optional<platform::Sprite> ContentCollectionGoal::GetIcon() {
    if (icon) return icon;
    // A failed lookup leaves the cache empty, so the next call searches and reports again.
    icon = MiniIconOf(contentID);
    return icon;
}

std::optional<platform::Sprite> ContentCollectionGoal::MiniIconOf(const std::string& id) {
    std::shared_ptr<dataholders::SlotContentData> record;
    if (!GameplayPrefabsContainer || !GameplayPrefabsContainer->TryGetData(id, record)) {
        ReportMissingContentData(id);
        return std::nullopt;
    }
    return platform::Sprite{record->MiniIcon};
}

bool ContentCollectionGoal::ContentFilter(const SlotContent& content) const { return content.ID() == contentID; }

}  // namespace ombrix::gameplay::match3
