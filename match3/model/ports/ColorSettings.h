#pragma once
// The board's colour settings and chip colour strategy, as the board build uses them. The
// match-3 rules own both kinds and install their makers here, since the board comes first.
#include <functional>
#include <memory>

#include "core/int2.h"
#include "match3/model/ItemColorInfo.h"
#include "match3/model/LevelColorSettingsData.h"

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

    // Made through the container by the rules' maker; none while the rules installed none.
    static inline std::function<std::shared_ptr<PresetColorSettings>(platform::Instantiator*)> Emit;
};

class IChipColorStrategy {
public:
    virtual ~IChipColorStrategy() = default;
    virtual ItemColorInfo GetColor(int2 coordinate, ItemColorInfo current) = 0;
    // The colour a coloured content still to be coloured takes when it joins the board; each
    // strategy decides how it asks itself. The default keeps the content's colour.
    virtual ItemColorInfo ColorOnEntry(const SlotContent& content, ItemColorInfo current) { return current; }

    // The random strategy of a board, from its grid and colour settings.
    static inline std::function<std::shared_ptr<IChipColorStrategy>(const std::shared_ptr<Slots>&,
                                                                    const std::shared_ptr<PresetColorSettings>&)>
        EmitRandom;
    // The build-time strategy of a board, which keeps the initial board free of matches.
    static inline std::function<std::shared_ptr<IChipColorStrategy>(const std::shared_ptr<Slots>&,
                                                                    const std::shared_ptr<PresetColorSettings>&)>
        EmitFixed;
};

}  // namespace ombrix::gameplay::match3
