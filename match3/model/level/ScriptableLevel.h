#pragma once
// A level as authored: its number and design revision, its colour set, its level-wide contents
// (the move limit "Movements", the goals) and one board record per field, in play order.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/field/FieldData.h"
#include "match3/model/level/LevelColorSettingsData.h"

namespace ombrix::gameplay::match3 {

class ScriptableLevel {
public:
    static constexpr std::string_view LevelFilePrefix = "Level_";
    static constexpr std::string_view LevelFileExtension = ".json";
    static constexpr std::string_view fileNameFormat = "Level_{0}.json";

    int32_t LevelNumber = 0;
    int32_t VersionNumber = 0;
    std::optional<match3::PresetColorSettingsData> PresetColorSettingsData;
    std::vector<ContentInfoData> ExtensionsData;
    std::vector<match3::FieldData> FieldsData;

    // The asset's name (its key when loaded from the store).
    std::string name;

    void LoadData(int32_t levelNumber, int32_t versionNumber, std::optional<match3::PresetColorSettingsData> colors,
                  std::vector<ContentInfoData> extensions, std::vector<match3::FieldData> fields);
    void LoadData(int32_t levelNumber, int32_t versionNumber);
    int32_t FieldCount() const { return static_cast<int32_t>(FieldsData.size()); }

    ScriptableLevel Copy() const;

    // The move limit: the count of the first variable of the first "Movements" extension.
    // None for a record without one (a validated level always has one).
    std::optional<int32_t> GetMoves() const;
    // Adds to that same variable in place, stopping at the ends of the 32-bit range; false when
    // the record has no move limit.
    bool AddMoves(int32_t count);

    std::string ToString() const;

    static std::string GetAssetKeyFor(int32_t levelNumber);
    static std::string GetFileNameFor(int32_t levelNumber);

    static const platform::JsonFields<ScriptableLevel>& jsonFields();

private:
    template <class Level>
    static auto* MovesVariableOf(Level& level);
};

}  // namespace ombrix::gameplay::match3
