#pragma once
// The colours one board plays with: which palette shows them and which colour id each colour
// index of the level record stands for. The board knows the settings only through its
// PresetColorSettings view (it comes first in the library order), which is why the level's
// preset kind is named PresetLevelColorSettings here.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/random/QRandom.h"
#include "match3/model/level/LevelColorSettingsData.h"
#include "match3/model/ports/ColorSettings.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3 {

class GameplayPrefabsContainer;
class ItemColorPalette;
class LiveContext;

class LevelColorSettings : public PresetColorSettings {
public:
    std::shared_ptr<ItemColorPalette> colorPalette_;
    // Colour index to colour id, in index order.
    platform::InsertionMap<int32_t, int32_t> dictionary;
    // Where the palette record a level names is looked up.
    std::shared_ptr<GameplayPrefabsContainer> prefabsContainer;

    // How many colours the level asks for.
    virtual int32_t Count() const = 0;
    // A new palette from the record's palette record; none when it names none.
    void LoadData(const LevelColorSettingsData& data);
    // The preset record's form stays callable beside it.
    using PresetColorSettings::LoadData;
    // -1 for an index the level does not play.
    int32_t Convert(int32_t colorIndex) const;
    // One uniform draw among the first Count colour ids (the shared generator without one);
    // 0 when there are none.
    int32_t GetRandomColorID(brintel::utilities::QRandom* random = nullptr) const;

    std::shared_ptr<LevelContent> colorPalette() const override;
    // Anything but an ItemColorPalette leaves the board without a palette.
    void SetColorPalette(std::shared_ptr<LevelContent> palette) override;

    // The settings of a board, as the board's context holds them.
    static std::shared_ptr<LevelColorSettings> Of(const LiveContext& context);
};

class PresetLevelColorSettings final : public LevelColorSettings {
public:
    // The level's colour ids in index order; a level that lists none plays the first four.
    std::vector<int32_t> colorIDs{0, 1, 2, 3};

    int32_t Count() const override { return static_cast<int32_t>(colorIDs.size()); }
    void LoadData(const PresetColorSettingsData& data) override;
    // As many colours as the level, the palette (when there is one) and the six colour indices
    // all allow.
    void Initialize() override;
};

}  // namespace ombrix::gameplay::match3
