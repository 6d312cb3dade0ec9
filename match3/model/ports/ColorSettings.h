#pragma once
// The board's colour settings and chip colour strategy, as the board build uses them. The
// match-3 rules own both kinds; the board finds their maker in its container, where the board
// wiring binds it, since the board comes first.
#include <memory>

#include "core/geometry/int2.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/level/LevelColorSettingsData.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class LevelContent;
class SlotContent;
class Slots;

class PresetColorSettings {
public:
    virtual ~PresetColorSettings() = default;
    // Makes the palette named by the record (none when the record names none it knows).
    virtual void LoadData(const PresetColorSettingsData& data) = 0;
    virtual void Initialize() = 0;
    // The palette is a level content (the rules' ItemColorPalette); the board adds it.
    virtual std::shared_ptr<LevelContent> colorPalette() const = 0;
    virtual void SetColorPalette(std::shared_ptr<LevelContent> palette) = 0;
};

class IChipColorStrategy {
public:
    virtual ~IChipColorStrategy() = default;
    virtual ItemColorInfo GetColor(int2 coordinate, ItemColorInfo current) = 0;
    // The colour a coloured content still to be coloured takes when it joins the board; each
    // strategy decides how it asks itself. The default keeps the content's colour.
    virtual ItemColorInfo ColorOnEntry(const SlotContent& content, ItemColorInfo current) { return current; }
};

// Makes a board's colour settings and the strategy its chips are coloured by in play. A board
// whose container holds no maker is built without either.
class IBoardColorsMaker {
public:
    virtual ~IBoardColorsMaker() = default;
    // The settings read other records (the palettes) through the board's container.
    virtual std::shared_ptr<PresetColorSettings> MakeColorSettings(platform::Instantiator& instantiator) = 0;
    // The random strategy of a board, from its grid and colour settings.
    virtual std::shared_ptr<IChipColorStrategy> MakeRandomStrategy(
        const std::shared_ptr<Slots>& slots, const std::shared_ptr<PresetColorSettings>& colors) = 0;
};

}  // namespace ombrix::gameplay::match3
