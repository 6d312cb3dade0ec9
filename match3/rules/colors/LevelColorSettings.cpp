/*
 * Links the colour indices of a level to its colour ids and holds the palette that shows them.
 * LoadData takes in the palette and the ids, and Initialize then builds the dictionary from both,
 * so it has to run before Convert or GetRandomColorID can answer from them. A palette set later
 * does not change the dictionary until Initialize runs again.
 */
#include "match3/rules/colors/LevelColorSettings.h"

#include <algorithm>

#include "core/random/QRandomExtensions.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/ItemColorPalette.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

void LevelColorSettings::LoadData(const LevelColorSettingsData& data) {
    if (data.colorPaletteData.empty() || !prefabsContainer) return;
    std::shared_ptr<dataholders::ItemColorPaletteData> record;
    // Leaving early here or above keeps whatever palette was set before.
    if (!prefabsContainer->TryGetData(data.colorPaletteData, record)) return;
    auto palette = std::make_shared<ItemColorPalette>();
    palette->LoadData(record);
    colorPalette_ = std::move(palette);
}

int32_t LevelColorSettings::Convert(int32_t colorIndex) const {
    const int32_t* id = dictionary.tryGet(colorIndex);
    return id ? *id : -1;
}

int32_t LevelColorSettings::GetRandomColorID(brintel::utilities::QRandom* random) const {
    // A draw among the first Count() ids in the table's order, as from a list of them; every new
    // chip asks, so the list is not made.
    const size_t count = std::min(dictionary.size(), static_cast<size_t>(std::max(Count(), 0)));
    if (count == 0) return {};
    brintel::utilities::QRandom& drawn = random ? *random : brintel::utilities::QRandom::main();
    const brintel::utilities::QRandom::Key key = std::nullopt;
    const auto chosen = static_cast<size_t>(drawn.Range(0, static_cast<int32_t>(count) - 1, key));
    size_t place = 0;
    // The entries are counted off up to the drawn place: with three colours and a draw of 2, two
    // are passed and the third one's id is returned.
    for (const auto& [index, id] : dictionary)
        if (place++ == chosen) return id;
    return {};
}

std::shared_ptr<LevelContent> LevelColorSettings::colorPalette() const { return colorPalette_; }

void LevelColorSettings::SetColorPalette(std::shared_ptr<LevelContent> palette) {
    colorPalette_ = std::dynamic_pointer_cast<ItemColorPalette>(palette);
}

std::shared_ptr<LevelColorSettings> LevelColorSettings::Of(const LiveContext& context) {
    // Null both when the context has no settings and when they are of another kind, so callers
    // such as ColorBake::Bake test the result.
    return std::dynamic_pointer_cast<LevelColorSettings>(context.GetArgument<PresetColorSettings>());
}

void PresetLevelColorSettings::LoadData(const PresetColorSettingsData& data) {
    // The cast picks the overload that loads the palette; without it the preset record would match
    // the inherited PresetColorSettings form better.
    LevelColorSettings::LoadData(static_cast<const LevelColorSettingsData&>(data));
    colorIDs = data.colorIDs;
}

void PresetLevelColorSettings::Initialize() {
    size_t count = std::min(static_cast<size_t>(Count()), ItemColorInfoExtensions::IDs.size());
    count = std::min(count, colorIDs.size());
    // A board without a palette shows no colours but still plays them.
    if (colorPalette_) count = std::min(count, colorPalette_->colors.size());
    // Starting from empty keeps a repeated call from mixing old entries with new ones. Five ids
    // and a palette of four colours give entries 0 to 3.
    dictionary.clear();
    for (size_t i = 0; i < count; ++i) dictionary.add(static_cast<int32_t>(i), colorIDs[i]);
}

}  // namespace ombrix::gameplay::match3
