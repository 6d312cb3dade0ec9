/*
 * Fills, copies, names and describes a level record, and reads or raises its move limit. The limit
 * has no member of its own: it sits as JSON text in the first variable of the "Movements"
 * extension, so reading and changing it both go through one lookup and a parse.
 */
#include "match3/model/level/ScriptableLevel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "core/extensions/ExtensionString.h"
#include "match3/model/dataholders/VariableDataRecords.h"

namespace ombrix::gameplay::match3 {

void ScriptableLevel::LoadData(int32_t levelNumber, int32_t versionNumber,
                               std::optional<match3::PresetColorSettingsData> colors,
                               std::vector<ContentInfoData> extensions, std::vector<match3::FieldData> fields) {
    LevelNumber = levelNumber;
    VersionNumber = versionNumber;
    PresetColorSettingsData = std::move(colors);
    ExtensionsData = std::move(extensions);
    FieldsData = std::move(fields);
}

// Sets only the two numbers; colours, extensions and fields keep what they held.
void ScriptableLevel::LoadData(int32_t levelNumber, int32_t versionNumber) {
    LevelNumber = levelNumber;
    VersionNumber = versionNumber;
}

// The member-wise copy is followed by each field's own Copy, so how a field is duplicated is
// decided there.
ScriptableLevel ScriptableLevel::Copy() const {
    ScriptableLevel copy = *this;
    for (auto& field : copy.FieldsData) {
        field = field.Copy();
    }
    return copy;
}

// A template so that const and mutable levels share one lookup, with the result's constness
// following the level's. The first extension named "Movements" settles it: if that one has no
// variables the answer is null, even if a later one has some. The casts give both null returns the
// pointer type that auto must deduce.
template <class Level>
auto* ScriptableLevel::MovesVariableOf(Level& level) {
    for (auto& extension : level.ExtensionsData) {
        if (extension.referenceID == "Movements") {
            return extension.variablesData.empty() ? static_cast<decltype(&extension.variablesData.front())>(nullptr)
                                                   : &extension.variablesData.front();
        }
    }
    return static_cast<decltype(&level.ExtensionsData.front().variablesData.front())>(nullptr);
}

std::optional<int32_t> ScriptableLevel::GetMoves() const {
    const auto* variable = MovesVariableOf(*this);
    dataholders::CountVariableData record;
    if (variable == nullptr || !platform::fromJsonText(variable->additionalData, record)) {
        return std::nullopt;
    }
    return record.count;
}

bool ScriptableLevel::AddMoves(int32_t count) {
    const auto moves = GetMoves();
    if (!moves) {
        return false;
    }
    // The difficulty tuning and play-on add to the count the designer gave; a sum beyond the
    // 32-bit range stops at its end instead of wrapping to a count of the other sign.
    const int64_t sum = int64_t{*moves} + count;
    // Adding 10 to 2147483640 in 64 bits gives 2147483650, which is cut to 2147483647.
    const auto saturated = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    // Not null here, because GetMoves has just read a count through the same lookup. The whole
    // payload is rewritten from a fresh record.
    auto* variable = MovesVariableOf(*this);
    variable->additionalData = platform::toJsonText(dataholders::CountVariableData{saturated});
    return true;
}

std::string ScriptableLevel::ToString() const {
    if (!name.empty()) {
        return name;
    }
    return brintel::extensions::ExtensionString::NameFormat("ScriptableLevel", "", "", true);
}

std::string ScriptableLevel::GetAssetKeyFor(int32_t levelNumber) {
    return fmt::format("{0}{1}", LevelFilePrefix, levelNumber);
}

std::string ScriptableLevel::GetFileNameFor(int32_t levelNumber) {
    return fmt::format("{0}{1}{2}", LevelFilePrefix, levelNumber, LevelFileExtension);
}

// The table is built on first use and then shared. The level's name is not in it, so a loader has
// to set the name itself.
const platform::JsonFields<ScriptableLevel>& ScriptableLevel::jsonFields() {
    static const auto table = platform::JsonFields<ScriptableLevel>()
                                  .field("LevelNumber", &ScriptableLevel::LevelNumber)
                                  .field("VersionNumber", &ScriptableLevel::VersionNumber)
                                  .field("PresetColorSettingsData", &ScriptableLevel::PresetColorSettingsData)
                                  .field("ExtensionsData", &ScriptableLevel::ExtensionsData)
                                  .field("FieldsData", &ScriptableLevel::FieldsData);
    return table;
}

}  // namespace ombrix::gameplay::match3
