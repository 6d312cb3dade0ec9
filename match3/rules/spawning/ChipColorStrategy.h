#pragma once
// The colour choice of chips that enter the board still to be coloured (KnownRandom): the fixed
// choice that colours the board at build time without handing out ready matches, the plain
// random choice of play, and the weighted choice the dynamic difficulty installs to make the
// colours of collector goals come more or less often.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/ports/ColorSettings.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3 {

class LevelColorSettings;
class Slot;
class Slots;
class ICollectorGoalColors;

class ChipColorStrategyBase : public IChipColorStrategy {
public:
    ChipColorStrategyBase(const std::shared_ptr<match3::Slots>& slots,
                          std::shared_ptr<LevelColorSettings> colorSettings);

    // The field's cells by coordinate; the grid is shared with the board, never copied.
    std::shared_ptr<match3::Slots> Slots;
    std::shared_ptr<LevelColorSettings> ColorSettings;

    ItemColorInfo GetColor(int2 coordinates, ItemColorInfo colorInfo) override = 0;
};

class ChipColorStrategyFixed final : public ChipColorStrategyBase {
public:
    static constexpr int32_t MaxConsecutiveSameColorCount = 2;
    using ChipColorStrategyBase::ChipColorStrategyBase;

    // The colour of the ordinary chip at coordinates; a coordinate without a cell is an
    // argument error (std::out_of_range).
    ItemColorInfo GetColor(int2 coordinates, ItemColorInfo colorInfo) override;
    // Only a content sitting in a cell is coloured with regard to its neighbours.
    ItemColorInfo ColorOnEntry(const SlotContent& content, ItemColorInfo current) override;

private:
    // The colour of the first ordinary chip at the coordinate when it is matchable, else None.
    ItemColorInfo ColorAt(int2 coordinate) const;
    bool InPool(ItemColorInfo color) const;
    void RemoveFromPool(int32_t colorId);
    void RemoveLineRuns(const std::array<ItemColorInfo, 5>& line);

    std::array<bool, 4> _shouldSkipSides{};
    platform::InsertionMap<int32_t, int32_t> _colorPoolKeyByValue;
    platform::InsertionMap<int32_t, int32_t> _colorPoolValueByKey;
    int2 _currentSlotCoords{};
    std::array<ItemColorInfo, 5> _horizontalColors{};
    std::array<ItemColorInfo, 5> _verticalColors{};
};

class ChipColorStrategyRandom final : public ChipColorStrategyBase {
public:
    using ChipColorStrategyBase::ChipColorStrategyBase;
    ItemColorInfo GetColor(int2 coordinates, ItemColorInfo colorInfo) override;
    ItemColorInfo ColorOnEntry(const SlotContent& content, ItemColorInfo current) override;
};

class ChipColorStrategyWeightedRandom final : public ChipColorStrategyBase {
public:
    // engineRandom stands for the engine's own generator, which the level's seed does not
    // control; none makes a clock-seeded one.
    ChipColorStrategyWeightedRandom(float generatorSpawnRateModifier, float maxSpawnProbability,
                                    const std::shared_ptr<match3::Slots>& slots,
                                    std::shared_ptr<LevelColorSettings> colorSettings,
                                    std::shared_ptr<ICollectorGoalColors> goals,
                                    std::shared_ptr<brintel::utilities::QRandom> engineRandom = nullptr);

    // The answer's id is a colour index, not a colour id.
    ItemColorInfo GetColor(int2 coordinates, ItemColorInfo colorInfo) override;
    // A chip entering the board uncoloured takes a weighted colour too, converted to the
    // level's colour id; otherwise it would never match.
    ItemColorInfo ColorOnEntry(const SlotContent& content, ItemColorInfo current) override;

    float generatorSpawnRateModifier() const { return _generatorSpawnRateModifier; }
    float maxSpawnProbability() const { return _maxSpawnProbability; }

private:
    float _generatorSpawnRateModifier;
    float _maxSpawnProbability;
    std::shared_ptr<ICollectorGoalColors> _goals;
    std::shared_ptr<brintel::utilities::QRandom> _engineRandom;
};

// The designer's table of the weighted choice: one spawn-rate modifier per difficulty level.
struct WeightedChipColorStrategyData {
    std::vector<float> Data;
    float MaxSpawnProbability = 0.0f;
};

}  // namespace ombrix::gameplay::match3
