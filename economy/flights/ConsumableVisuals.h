#pragma once
// The visual of every consumable: which flying-item template carries it, its icon and the
// timing of its flights, looked up by the consumable's name. The lookup also turns a bundle into
// ordered (visual, amount) or (visual, text) pairs for reward rows, unlimited items shown as
// durations, and turns one visual's share back into a bundle for the interface's copy of the
// inventory. Every operation only reads the map and the data it is given.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Ease.h"

namespace platform {
class GameObject;
}

namespace ombrix::economy::flights {

// The timing of one consumable's flights, in seconds unless said otherwise.
struct InOutAnimationValues {
    // Unset keeps the tween library's default ease.
    std::optional<platform::Ease> moveType;
    // Default flight time = moveDuration / distance to the target, clamped to [min, max].
    float moveDuration = 0.8f;
    float maxDuration = 0.8f;
    float minDuration = 0.4f;
    // Staggers the coin icons of one flying item.
    float moveAnimationInterval = 0.15f;
    float rotateDuration = 1.0f;
    // Degrees about the screen axis.
    float rotationAngle = 180.0f;
    float successiveMoveDuration = 1.0f;
    float inoutIntervalTime = 0.1f;
    std::optional<platform::Ease> successiveMoveType;
    float floatMoveDuration = 1.0f;
    float floatFadeDuration = 0.5f;
};

struct ConsumableItemObjectReference {
    // The template of the flying item (its root carries a ConsumableItemInOut).
    const platform::GameObject* inOutObject = nullptr;
    platform::Sprite sprite;
    // Null: the template's own timing stays.
    std::shared_ptr<InOutAnimationValues> animationValues;
};

using VisualRef = std::shared_ptr<const ConsumableItemObjectReference>;
using VisualAmounts = std::vector<std::pair<VisualRef, int64_t>>;
using VisualTexts = std::vector<std::pair<VisualRef, std::string>>;

class ConsumableItemDataHelper {
public:
    virtual ~ConsumableItemDataHelper() = default;
    // One pair per item of the bundle, in its order. A name without a visual raises
    // std::out_of_range, two items of one visual std::invalid_argument.
    virtual VisualAmounts GetConsumableItemByData(const data::ConsumableData& data, bool usePile) const = 0;
    virtual VisualTexts GetConsumableItemByDataString(const data::ConsumableData& data) const = 0;
    // A one-item bundle named by the first entry of that visual (no entry: an empty name).
    virtual std::shared_ptr<data::ConsumableData> GetConsumableDataFromDictionary(const VisualRef& reference,
                                                                                  int64_t amount) const = 0;
    // The visual of a name, or null.
    virtual VisualRef Find(const std::string& name) const = 0;
};

class ConsumableItemUIHelper final : public ConsumableItemDataHelper {
public:
    static constexpr const char* kRemoveAdsProductId = "pelltide_501_removeads";
    static constexpr const char* kEmptyBundleLine =
        "Exception! ConsumableData is empty. Cannot get first element from empty dictionary!";

    // Fills the map from the asset's two lists pair by pair up to the shorter one; a repeated
    // key keeps its later visual.
    void Load(const std::vector<std::string>& keys, const std::vector<VisualRef>& values);
    const std::vector<std::pair<std::string, VisualRef>>& ObjectReferences() const { return objectReferences_; }

    VisualAmounts GetConsumableItemByData(const data::ConsumableData& data, bool usePile) const override;
    VisualTexts GetConsumableItemByDataString(const data::ConsumableData& data) const override;
    std::shared_ptr<data::ConsumableData> GetConsumableDataFromDictionary(const VisualRef& reference,
                                                                          int64_t amount) const override;
    VisualRef Find(const std::string& name) const override;

    std::pair<VisualRef, std::string> GetConsumableItemByDataString(const data::ConsumableItem& item) const;
    std::pair<VisualRef, std::string> GetSingleItemDataString(const data::ConsumableItem& item) const {
        return GetConsumableItemByDataString(item);
    }
    // The first pair; an empty bundle gives (none, "") and logs kEmptyBundleLine as an exception.
    std::pair<VisualRef, std::string> GetConsumableItemByDataStringSingle(const data::ConsumableData& data) const;
    std::pair<VisualRef, int64_t> GetSingleGiftData(const data::ConsumableData& data) const;
    std::pair<VisualRef, int64_t> GetSingleGiftData(const data::ConsumableItem& item) const;
    static std::string GetSingleGiftDescription(const std::string& productId, int64_t count);
    static int GetConsumableDataCount(const data::ConsumableData& data) {
        return static_cast<int>(data.ConsumableItems.size());
    }
    // The visual of one of the unlimited names (lives, and the three unlimited power-ups).
    bool IsUnlimited(const VisualRef& reference) const;

    VisualTexts GetVirtualCurrencyAndEnergyData(const data::ConsumableData& data) const;
    VisualTexts GetVirtualCurrencyData(const data::ConsumableData& data) const;
    VisualTexts GetEnergyData(const data::ConsumableData& data) const;
    VisualTexts GetGameplayBoostersData(const data::ConsumableData& data) const;
    VisualTexts GetMenuPlayBoostersData(const data::ConsumableData& data) const;
    VisualTexts GetUnlimitedMenuPlayBoostersData(const data::ConsumableData& data) const;
    VisualTexts GetConsumableWithoutVirtualCurrencyAndEnergyData(const data::ConsumableData& data) const;

private:
    enum class TextForm { Amount, Duration };
    // The visual of a name; a missing one raises std::out_of_range.
    const VisualRef& At(const std::string& name) const;
    VisualTexts Group(const data::ConsumableData& data, const std::vector<const char*>& names, TextForm form) const;

    std::vector<std::pair<std::string, VisualRef>> objectReferences_;
};

// A duration text of a reward: "1h", "90m", "45s" with the localized unit words.
std::string RewardDurationText(int64_t seconds);

}  // namespace ombrix::economy::flights
