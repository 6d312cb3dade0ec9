#pragma once
// The reward area of a reward path's step (the endless treasure's chain, the enchanted path's
// offer): the step's items in at most three slots (RewardSlots), one item as an icon with its
// amount, several as a chest whose info button opens a popover of its contents. At the claim
// every icon and chest starts the flight of its items from its own place, one after the other;
// items no slot shows fly nowhere and go straight onto the counters' copy of the inventory.
//
// A flight outlives its step: the first popup to close after the claim ends the flights when it
// is the path's popup, and any other popup closing first lets them land.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/RewardSlots.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Color.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace ombrix::data {
class ConsumableItem;
class PlayerData;
}  // namespace ombrix::data
namespace ombrix::ui::popovers {
class PopoverProvider;
class PopoverUI;
}  // namespace ombrix::ui::popovers
namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::economy::flights {

class ConsumableItemUIHelper;
class InOutController;
class InOutControllerReferences;

// The chest pictures of the reward areas (designer data): a chest shows one of the list.
struct RewardChestHelper {
    std::vector<platform::Sprite> defaultEndlessTreasureChestList;
    // Steps per picture, for the picture-by-step lookup.
    int32_t endlessTreasureChestStep = 0;

    // A picture drawn uniformly from the list by a generator seeded with `seed`; none for an
    // empty list.
    platform::Sprite GetRandomChestSprite(uint32_t seed) const;
    // The picture of a step: the step over the steps per picture, the last past the list's end.
    platform::Sprite GetChestObject(int32_t stepProgress) const;
};

// What the reward areas need: the pictures, the flight that carries a taken step's rewards into
// the counters, the popover of a chest's contents, and the popup stack with the name of the
// path's popup, whose closing ends the flights. Without a flight the rewards go straight onto the
// counters' copy.
struct RewardStepServices {
    std::shared_ptr<const ConsumableItemUIHelper> visuals;
    std::shared_ptr<InOutController> floatInOutController;
    std::shared_ptr<InOutControllerReferences> references;
    std::shared_ptr<ui::popovers::PopoverProvider> popovers;
    // The counters' copy of the inventory.
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<const RewardChestHelper> chests;
    std::shared_ptr<ui::popups::PopupManager> popups;
    // Read when a popup closes: the path's popup may change with the path.
    std::function<std::string()> closingPopupName;
};

// How a feature's reward areas look and log: the names of the icon and chest objects (the icon's
// name leads its "has no picture" line), their colours before a picture, the no-flight line.
struct RewardStepLook {
    const char* iconName = "RewardIcon";
    const char* chestName = "RewardChest";
    platform::Color icon{0.98f, 0.93f, 0.78f, 1.0f};
    platform::Color chest{0.7f, 0.45f, 0.2f, 1.0f};
    const char* noFlightLog = "Rewards | no reward flight in this scene";
};

// An icon or a chest of a reward area at the claim.
class ITreasureClaimAnimation {
public:
    virtual ~ITreasureClaimAnimation() = default;
    // Starts the element's flight and returns.
    virtual void StartTreasureClaimAnimation() = 0;
};

// Its flight starts from half a unit above it on layer 20.
class RewardStepClaimable : public platform::Component, public ITreasureClaimAnimation {
public:
    static constexpr float ClaimFlightRaise = 0.5f;
    static constexpr int FlightLayerOrder = 20;

    RewardStepClaimable() = default;
    RewardStepClaimable(const RewardStepClaimable& other) : platform::Component(other) {}

    void Construct(RewardStepServices services, RewardStepLook look = {}) {
        services_ = std::move(services);
        look_ = look;
    }
    // The items this icon or chest carries.
    virtual const data::ConsumableData& Items() const = 0;
    void StartTreasureClaimAnimation() override { Fly(Items()); }

protected:
    void Fly(const data::ConsumableData& items);

    RewardStepServices services_;
    RewardStepLook look_;
};

class RewardStepIcon final : public platform::Cloneable<RewardStepIcon, RewardStepClaimable> {
public:
    platform::Ref<platform::UIText> _amountText;
    platform::Ref<platform::Image> _image;
    data::ConsumableData _consumableData;

    // "+" and the amount text; the item's picture, when it has one.
    void InitEndlessTreasureReward(const std::string& amount, const platform::Sprite& sprite);
    void InitEndlessTreasureConsumableData(const data::ConsumableData& consumableData) {
        _consumableData.ConsumableItems = consumableData.ConsumableItems;
    }
    void SetAmountText(const std::string& amount);
    void SetPowerUpIcon(const platform::Sprite& sprite);
    const data::ConsumableData& Items() const override { return _consumableData; }
};

class RewardStepChest final : public platform::Cloneable<RewardStepChest, RewardStepClaimable> {
public:
    platform::Ref<platform::Button> infoButton;
    platform::Ref<ui::popovers::PopoverUI> chestPopover;
    platform::Ref<platform::Transform> popoverArrowPosition;
    platform::Ref<platform::Transform> popoverRightTransform;
    platform::Ref<platform::Transform> popoverLeftTransform;
    platform::Ref<platform::Image> endlessTreasureChestImage;
    data::ConsumableData _chestConsumableData;

    // Keeps the items and shows a picture drawn with the seed.
    void SetChestAndChestData(const data::ConsumableData& chestConsumableData, uint32_t seed);
    // Keeps the items and shows the step's picture.
    void SetChestAndChestDataForStep(const data::ConsumableData& chestConsumableData, int32_t stepProgress);
    // The contents' popover, hanging on the side of the screen away from the chest.
    void ShowInfo();
    bool IsThatInfoTransformAtRightOfTheScreen() const;
    const data::ConsumableData& Items() const override { return _chestConsumableData; }

protected:
    void start() override;

private:
    void ShowChestSprite(const platform::Sprite& sprite);
};

// The reward area of a step; a feature's area derives from it to take its own services.
class RewardStepContent : public platform::Component {
public:
    static constexpr size_t ChestCapacity = RewardSlots::ChestCapacity;
    static constexpr size_t MaxSlots = RewardSlots::MaxSlots;

    RewardStepContent() = default;
    RewardStepContent(const RewardStepContent& other)
        : platform::Component(other), shouldAdjustScale(other.shouldAdjustScale), look_(other.look_) {}

    void Construct(RewardStepServices services, RewardStepLook look);

    bool shouldAdjustScale = true;
    // The popup's popover of a chest's contents and the two places it hangs from.
    platform::Ref<ui::popovers::PopoverUI> chestPopover;
    platform::Ref<platform::Transform> popoverRightTransform;
    platform::Ref<platform::Transform> popoverLeftTransform;

    // The three slots of the list's items; items past the third slot are not shown.
    static std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> DistributeItems(
        const data::ConsumableData& consumableData);
    float GetScaleMultiplier(int slotCount) const;
    void SetRewardContent(const data::ConsumableData& consumableData, int stepProgress);
    // Starts the flights of every icon and chest in slot order. Items the slots cannot show are
    // granted all the same: they go straight onto the counters' copy.
    void RewardContentClaimAnimation();
    // The icons and chests made, in slot order.
    const std::vector<platform::Ref<RewardStepClaimable>>& claimList() const { return claimList_; }
    // How many items each element holds, in slot order.
    const std::vector<size_t>& slotSizes() const { return slotSizes_; }
    const data::ConsumableData& Unshown() const { return unshown_; }

private:
    platform::GameObject& MakeSlot(const char* name, float scaleMultiplier, size_t slot, size_t slots);
    void InstantiateDefaultConsumableLayout(const data::ConsumableItem& item, float scaleMultiplier, size_t slot,
                                            size_t slots);
    void InstantiateAndSetChestConsumableLayout(const data::ConsumableData& chest, float scaleMultiplier, size_t slot,
                                                size_t slots, int stepProgress);

    RewardStepServices services_;
    RewardStepLook look_;
    std::vector<platform::Ref<RewardStepClaimable>> claimList_;
    std::vector<size_t> slotSizes_;
    data::ConsumableData unshown_;
};

}  // namespace ombrix::economy::flights
