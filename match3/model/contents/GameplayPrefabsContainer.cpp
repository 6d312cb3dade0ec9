/*
 * Searches two id-keyed lists, one of records and one of template names, and describes both for
 * JSON. FindEntry serves the header's TryGetData, which casts the record it gets, while
 * TryGetPrefab searches the other list itself. Both searches are linear and stop at the first
 * match, so a later duplicate id is not reached.
 */
#include "match3/model/contents/GameplayPrefabsContainer.h"

#include <algorithm>

#include "match3/runtime/context/EngineException.h"

namespace ombrix::gameplay::match3 {

void GameplayPrefabsContainer::LogError(const std::string& report) { LogException("GameplayPrefabsContainer", report); }

const GameplayPrefabsContainer::Scriptables::value_type* GameplayPrefabsContainer::FindEntry(
    std::string_view contentId) const {
    if (contentId.empty()) {
        LogError("TryGetData: contentId cannot be null or empty!");
        return nullptr;
    }
    const auto found = std::find_if(scriptables.begin(), scriptables.end(),
                                    [&](const auto& entry) { return entry.first == contentId; });
    if (found == scriptables.end()) {
        LogError("TryGetData: Could not find scriptable data for given contentId: '" + std::string(contentId) + "'");
        return nullptr;
    }
    // Points into the vector's own storage, so it is valid only until scriptables is changed.
    return &*found;
}

bool GameplayPrefabsContainer::TryGetPrefab(std::string_view contentId, std::string& prefab) const {
    // Cleared first, so a failed lookup does not leave the caller's earlier name in place.
    prefab.clear();
    if (contentId.empty()) {
        LogError("TryGetPrefab: contentId cannot be null or empty!");
        return false;
    }
    const auto found =
        std::find_if(prefabs.begin(), prefabs.end(), [&](const auto& entry) { return entry.first == contentId; });
    if (found == prefabs.end()) {
        LogError("TryGetPrefab: Could not find prefab for given contentId: '" + std::string(contentId) + "'");
        return false;
    }
    if (found->second.empty()) {
        // An entry "NULL" with an empty name still returns false, but without a report; a "NULL"
        // id that has no entry is reported above.
        if (contentId != "NULL") {
            LogError("TryGetPrefab: Prefab is null for given contentId: '" + std::string(contentId) + "'");
        }
        return false;
    }
    prefab = found->second;
    return true;
}

const platform::JsonFields<GameplayPrefabsContainer>& GameplayPrefabsContainer::jsonFields() {
    // Built on the first call and shared by later ones.
    static const auto table = platform::JsonFields<GameplayPrefabsContainer>()
                                  .dictionary("prefabs", &GameplayPrefabsContainer::prefabs)
                                  .dictionary("scriptables", &GameplayPrefabsContainer::scriptables);
    return table;
}

}  // namespace ombrix::gameplay::match3
