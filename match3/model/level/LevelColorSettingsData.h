/*
 * Describes the colour settings records and how their members map to JSON names. Each field table
 * is a static local, built on the first call and shared afterwards; a derived record's table takes
 * in the base table before adding its own field.
 */
#pragma once
// The colour set of a level. The palette is named by the content id of its ItemColorPaletteData
// record, so a copy shares the palette as the level asset did.
#include <string>
#include <vector>

#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::match3 {

struct LevelColorSettingsData {
    std::string colorPaletteData;
    bool operator==(const LevelColorSettingsData&) const = default;
    static const platform::JsonFields<LevelColorSettingsData>& jsonFields() {
        static const auto table = platform::JsonFields<LevelColorSettingsData>().field(
            "colorPaletteData", &LevelColorSettingsData::colorPaletteData);
        return table;
    }
};

struct PresetColorSettingsData : LevelColorSettingsData {
    std::vector<int32_t> colorIDs;

    PresetColorSettingsData Copy() const { return *this; }
    // Compares the base's palette id as well as the list, and order counts: colorIDs {1, 3} and
    // {3, 1} differ. Without this operator, the base's would be picked and ignore colorIDs.
    bool operator==(const PresetColorSettingsData&) const = default;

    static const platform::JsonFields<PresetColorSettingsData>& jsonFields() {
        // Without the inherit step, colorPaletteData would be absent from this table.
        static const auto table = platform::JsonFields<PresetColorSettingsData>()
                                      .inherit(LevelColorSettingsData::jsonFields())
                                      .field("colorIDs", &PresetColorSettingsData::colorIDs);
        return table;
    }
};

// Adds no member, so the base's jsonFields() serves it unchanged; the separate type is what tells
// it apart.
struct RandomColorSettingsData : LevelColorSettingsData {};

struct FixedSizeColorSettingsData : LevelColorSettingsData {
    int32_t count = 0;
    static const platform::JsonFields<FixedSizeColorSettingsData>& jsonFields() {
        static const auto table = platform::JsonFields<FixedSizeColorSettingsData>()
                                      .inherit(LevelColorSettingsData::jsonFields())
                                      .field("count", &FixedSizeColorSettingsData::count);
        return table;
    }
};

}  // namespace ombrix::gameplay::match3
