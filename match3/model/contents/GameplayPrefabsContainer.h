#pragma once
// The registry of content ids: for each id its settings record and the name of the body
// template that shows it. Lookups report through the container's error channel and never throw.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "match3/model/dataholders/LevelContentData.h"

namespace ombrix::gameplay::match3 {

class GameplayPrefabsContainer {
public:
    using Scriptables = std::vector<std::pair<std::string, std::shared_ptr<dataholders::LevelContentData>>>;

    std::vector<std::pair<std::string, std::string>> prefabs;
    Scriptables scriptables;

    template <class T>
    bool TryGetData(std::string_view contentId, std::shared_ptr<T>& data) const {
        data.reset();
        const Scriptables::value_type* entry = FindEntry(contentId);
        if (entry == nullptr) {
            return false;
        }
        data = std::dynamic_pointer_cast<T>(entry->second);
        if (!data && contentId != "NULL") {
            LogError("TryGetData: contentData is null for given contentId: '" + std::string(contentId) + "'");
        }
        return data != nullptr;
    }

    bool TryGetPrefab(std::string_view contentId, std::string& prefab) const;

    const Scriptables& GetLevelContentsData() const { return scriptables; }

    static const platform::JsonFields<GameplayPrefabsContainer>& jsonFields();

private:
    // The entry of the id, reporting an empty or unknown id; the entry may hold no record.
    const Scriptables::value_type* FindEntry(std::string_view contentId) const;
    static void LogError(const std::string& report);
};

}  // namespace ombrix::gameplay::match3
