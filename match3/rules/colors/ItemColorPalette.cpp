/*
 * Loads a board's display colours and paints objects with them. LoadData copies the colours out of
 * the record, and Repaint looks them up by id alone, whatever the colour's type.
 */
#include "match3/rules/colors/ItemColorPalette.h"

#include <exception>

#include <fmt/format.h>

#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/runtime/anim/Repaint.h"
#include "match3/runtime/context/EngineException.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void ItemColorPalette::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelContent::LoadData(data);
    std::shared_ptr<const dataholders::ItemColorPaletteData> record;
    // Data that fails the check leaves the earlier record and colours in place.
    if (!ValidateData(data, record)) return;
    _itemColorPaletteData = record;
    colors = record->Colors;
}

platform::Color ItemColorPalette::Get(int32_t colorID) const {
    // With four colours, ids 0 to 3 are found; 4, or the -1 that LevelColorSettings::Convert gives
    // for an unknown index, shows white.
    if (colorID < 0 || static_cast<size_t>(colorID) >= colors.size()) return platform::Color::white();
    return colors[static_cast<size_t>(colorID)];
}

void ItemColorPaletteExtensions::Repaint(platform::GameObject& object, const ItemColorPalette& palette,
                                         ItemColorInfo color) {
    try {
        RepaintExtensions::Repaint(object, palette.Get(color.ID));
    } catch (const std::exception& error) {
        LogException(fmt::format("Repaint exception for {0}: {1}", object.name(), error.what()));
    }
}

}  // namespace ombrix::gameplay::match3
