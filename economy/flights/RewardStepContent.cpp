/*
 * Fills a step's reward area with icons and chests, and on a claim sends the rewards to the
 * interface's counters. `Construct` comes first, because the area hands its services and look on
 * to every view it makes. `SetRewardContent` then spreads the bundle over the places, lists the
 * views for the claim and remembers the items that found no place. The claim animates the listed
 * views and adds the remembered items directly to the interface's copy of the player data. Rewards
 * that cannot fly take that direct way too.
 */
#include "economy/flights/RewardStepContent.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <random>
#include <utility>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/scene/Screen.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::economy::flights {

namespace {

namespace palette = ui::palette;

platform::GameObject& ColouredPart(platform::GameObject& parent, const char* name, platform::Vector2 min,
                                   platform::Vector2 max, platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

void PutOnCounters(const std::shared_ptr<data::PlayerData>& copy, const data::ConsumableData& items) {
    if (copy && copy->consumableData()) copy->consumableData()->Add(items);
}

}  // namespace

// --- chest pictures ------------------------------------------------------------------------------

platform::Sprite RewardChestHelper::GetRandomChestSprite(uint32_t seed) const {
    // The check also keeps `size() - 1` below from wrapping round on an empty list. The same seed
    // gives the same picture within one build, but the standard leaves the distribution's method
    // to each library, so another platform may pick differently.
    if (defaultEndlessTreasureChestList.empty()) return {};
    std::mt19937 draw(seed);
    std::uniform_int_distribution<size_t> pick(0, defaultEndlessTreasureChestList.size() - 1);
    return defaultEndlessTreasureChestList[pick(draw)];
}

platform::Sprite RewardChestHelper::GetChestObject(int32_t stepProgress) const {
    if (defaultEndlessTreasureChestList.empty()) return {};
    // One picture serves `endlessTreasureChestStep` steps in a row, and past the end of the list
    // the last one stays. With 5 steps a picture and two pictures, step 3 gives the first and step
    // 12 gives index 2, held to the second. Negative progress counts as 0, and a chest step of 0
    // or less always gives the first picture.
    const size_t index =
        endlessTreasureChestStep > 0 ? static_cast<size_t>(std::max(stepProgress, 0) / endlessTreasureChestStep) : 0;
    return defaultEndlessTreasureChestList[std::min(index, defaultEndlessTreasureChestList.size() - 1)];
}

// --- icons and chests ----------------------------------------------------------------------------

void RewardStepClaimable::Fly(const data::ConsumableData& items) {
    // An empty bundle starts no flight and subscribes to nothing.
    if (items.ConsumableItems.empty()) return;
    if (!services_.floatInOutController || !services_.references) {
        // Without a flight the counters' copy still has to show what was granted.
        platform::Log::info(look_.noFlightLog);
        PutOnCounters(services_.uiPlayerData, items);
        return;
    }
    // The step goes long before a popup closes: the subscription holds what it needs itself and
    // ends at the first close after the start, whichever popup that is.
    if (services_.popups && services_.closingPopupName) {
        // The handler has to be able to end its own subscription, yet it is made before `connect`
        // returns the connection. It therefore captures a shared holder that is filled afterwards.
        auto connection = std::make_shared<platform::Connection>();
        *connection = services_.popups->PopupClosed.connect(
            [connection, name = services_.closingPopupName, flight = services_.floatInOutController,
             references = services_.references](const ui::popups::PopupManager::PopupPtr& popup) {
                // The name is asked for at the moment of closing. Only a close of that popup stops
                // the flight; if another popup closes first, the flight goes on and the
                // subscription still ends.
                if (popup && popup->name() == name())
                    flight->KillSequence(references ? references->CoroutineRunner.get() : nullptr);
                connection->disconnect();
            });
    }
    InOutController::EndAction none;
    auto from = transform().position();
    // The flight starts a little above the step's own position.
    from.y += ClaimFlightRaise;
    services_.floatInOutController->StartInoutSequence(items, from, none, services_.references, "", FlightLayerOrder);
}

void RewardStepIcon::SetAmountText(const std::string& amount) {
    // The plus sign is added here, so callers pass the bare amount: "5" is shown as "+5".
    if (auto* text = _amountText.get()) text->text = "+" + amount;
}

void RewardStepIcon::SetPowerUpIcon(const platform::Sprite& sprite) {
    if (auto* image = _image.get()) {
        image->sprite = sprite;
        // White replaces the placeholder colour the picture was made with, which would otherwise
        // tint the sprite.
        image->setColor(platform::Color::white());
    }
}

void RewardStepIcon::InitEndlessTreasureReward(const std::string& amount, const platform::Sprite& sprite) {
    SetAmountText(amount);
    // A sprite without a name counts as no picture, and the coloured placeholder stays.
    if (!sprite.name.empty()) SetPowerUpIcon(sprite);
}

void RewardStepChest::start() {
    if (auto* button = infoButton.get()) {
        // Clearing first keeps one press from opening the popover twice should this run again.
        // `infoButton` has to be set by then, as a chest without one gets no listener.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { ShowInfo(); });
    }
}

void RewardStepChest::ShowChestSprite(const platform::Sprite& sprite) {
    if (auto* image = endlessTreasureChestImage.get(); image && !sprite.name.empty()) {
        image->sprite = sprite;
        image->setColor(platform::Color::white());
    }
}

void RewardStepChest::SetChestAndChestData(const data::ConsumableData& chestConsumableData, uint32_t seed) {
    // Copies the list of pointers, so the chest shares its items with the bundle it came from.
    _chestConsumableData.ConsumableItems = chestConsumableData.ConsumableItems;
    if (services_.chests) ShowChestSprite(services_.chests->GetRandomChestSprite(seed));
}

void RewardStepChest::SetChestAndChestDataForStep(const data::ConsumableData& chestConsumableData,
                                                  int32_t stepProgress) {
    // Stores the contents as above, but the picture follows the step's progress and not a random
    // draw.
    _chestConsumableData.ConsumableItems = chestConsumableData.ConsumableItems;
    if (services_.chests) ShowChestSprite(services_.chests->GetChestObject(stepProgress));
}

bool RewardStepChest::IsThatInfoTransformAtRightOfTheScreen() const {
    const auto* arrow = popoverArrowPosition.get();
    // The width is halved in whole pixels, and the middle itself counts as right: on a screen 1080
    // wide, x = 540 is already on the right.
    return arrow && arrow->position().x >= static_cast<float>(platform::Screen::width() / 2);
}

void RewardStepChest::ShowInfo() {
    const auto& provider = services_.popovers;
    auto* arrow = popoverArrowPosition.get();
    // An info button on the right half opens the popover at the left place and the other way
    // round, which keeps the bubble away from the nearer screen edge.
    auto* parent = IsThatInfoTransformAtRightOfTheScreen() ? popoverLeftTransform.get() : popoverRightTransform.get();
    // If the provider, the popover, the arrow or the chosen place is missing, a press does
    // nothing.
    if (!provider || !chestPopover || !arrow || !parent) return;
    provider->CreatePopover(*chestPopover, false, std::make_shared<data::ConsumableData>(_chestConsumableData), *parent,
                            arrow->position().x);
}

// --- the area ------------------------------------------------------------------------------------

void RewardStepContent::Construct(RewardStepServices services, RewardStepLook look) {
    services_ = std::move(services);
    look_ = look;
}

std::vector<std::vector<std::shared_ptr<data::ConsumableItem>>> RewardStepContent::DistributeItems(
    const data::ConsumableData& consumableData) {
    return RewardSlots::Distribute(consumableData);
}

float RewardStepContent::GetScaleMultiplier(int slotCount) const {
    // With the adjustment switched off every row keeps full size, however many places it has.
    return shouldAdjustScale ? RewardSlots::ScaleMultiplier(slotCount) : 1.0f;
}

platform::GameObject& RewardStepContent::MakeSlot(const char* name, float scaleMultiplier, size_t slot, size_t slots) {
    // The places divide the area evenly: slot 1 of 3 spans one third to two thirds. The lower
    // bound of 1 prevents a division by zero.
    const float width = 1.0f / static_cast<float>(std::max<size_t>(slots, 1));
    auto& part = ui::AnchoredScreenPart(gameObject(), name, {width * static_cast<float>(slot), 0.0f},
                                        {width * static_cast<float>(slot + 1), 1.0f});
    if (shouldAdjustScale && std::abs(scaleMultiplier - 1.0f) > 1e-4f)
        part.transform().setLocalScale({scaleMultiplier, scaleMultiplier, 0.0f});
    return part;
}

void RewardStepContent::SetRewardContent(const data::ConsumableData& consumableData, int stepProgress) {
    // `Distribute` deals from the front and skips nulls, so the shown items are exactly the first
    // `shown` non-null ones. The loop below relies on that: with thirteen items nine are shown and
    // the last four go to `unshown_`. A change to the dealing order has to be matched there.
    const auto slots = DistributeItems(consumableData);
    size_t shown = 0;
    for (const auto& slot : slots) shown += slot.size();
    // What the slots cannot show is still granted; the claim puts it straight on the counters.
    unshown_.ConsumableItems.clear();
    size_t seen = 0;
    for (const auto& item : consumableData.ConsumableItems) {
        if (!item) continue;
        if (seen++ >= shown) unshown_.ConsumableItems.push_back(item);
    }
    // Only filled places count towards the width and the scale, so two items take half the area
    // each at 0.8 and not a third each.
    const auto used =
        static_cast<size_t>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) { return !slot.empty(); }));
    const float m = GetScaleMultiplier(static_cast<int>(used));
    size_t place = 0;
    for (const auto& slot : slots) {
        if (slot.empty()) continue;
        // A place with one item is drawn as a plain icon and a fuller one as a chest. Four items
        // make two icons and a chest of two; seven make an icon, a chest of four and a chest of
        // two.
        if (slot.size() == 1) {
            InstantiateDefaultConsumableLayout(*slot.front(), m, place, used);
        } else {
            data::ConsumableData chest;
            chest.ConsumableItems = slot;
            InstantiateAndSetChestConsumableLayout(chest, m, place, used, stepProgress);
        }
        slotSizes_.push_back(slot.size());
        ++place;
    }
}

void RewardStepContent::RewardContentClaimAnimation() {
    for (const auto& entry : claimList_)
        if (auto* element = entry.get()) element->StartTreasureClaimAnimation();
    // These items have no view to fly from, so they reach the counters at once, while the others
    // are still on their way.
    if (!unshown_.ConsumableItems.empty()) PutOnCounters(services_.uiPlayerData, unshown_);
}

void RewardStepContent::InstantiateDefaultConsumableLayout(const data::ConsumableItem& item, float scaleMultiplier,
                                                           size_t slot, size_t slots) {
    auto& icon = MakeSlot(look_.iconName, scaleMultiplier, slot, slots);
    auto& view = icon.addComponent<RewardStepIcon>();
    view.Construct(services_, look_);
    view._image = ColouredPart(icon, "Picture", {0.1f, 0.3f}, {0.9f, 1.0f}, look_.icon).getComponent<platform::Image>();
    view._amountText =
        &ui::ScreenLabel(ui::AnchoredScreenPart(icon, "Amount", {0.0f, 0.0f}, {1.0f, 0.3f}), "", 18.0f, palette::Ink);
    data::ConsumableData bundle;
    // The icon gets its own copy of the item, so later changes to the caller's item do not reach
    // it.
    bundle.ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(item));
    view.InitEndlessTreasureConsumableData(bundle);
    // The plain number stands until the helper offers its own wording, so an item always shows an
    // amount.
    std::string text = std::to_string(item.amount());
    platform::Sprite sprite;
    if (const auto& visuals = services_.visuals) {
        // An item the helper cannot resolve must not stop the rest of the row. The failure is
        // logged, and the icon keeps the number and its placeholder.
        try {
            const auto entries = visuals->GetConsumableItemByDataString(bundle);
            if (!entries.empty()) {
                if (entries.front().first) sprite = entries.front().first->sprite;
                text = entries.front().second;
            }
        } catch (const std::exception& cause) {
            platform::Log::error(std::string(look_.iconName) + " | " + item.name() +
                                 " has no picture: " + cause.what());
        }
    }
    view.InitEndlessTreasureReward(text, sprite);
    claimList_.emplace_back(&view);
}

// Makes the chest view, gives it the info button and the area's shared popover, and picks its
// picture from a seed. The seed's product wraps within 32 bits, which is well defined for unsigned
// numbers; at step 0 the seed is just the slot.
void RewardStepContent::InstantiateAndSetChestConsumableLayout(const data::ConsumableData& chest, float scaleMultiplier,
                                                               size_t slot, size_t slots, int stepProgress) {
    auto& box = MakeSlot(look_.chestName, scaleMultiplier, slot, slots);
    auto& view = box.addComponent<RewardStepChest>();
    view.Construct(services_, look_);
    view.endlessTreasureChestImage =
        ColouredPart(box, "Picture", {0.05f, 0.2f}, {0.95f, 1.0f}, look_.chest).getComponent<platform::Image>();
    // Counts the entries in the chest, not their amounts: 50 of one item and 3 of another show
    // "x2".
    ui::ScreenLabel(ui::AnchoredScreenPart(box, "Count", {0.0f, 0.0f}, {1.0f, 0.25f}),
                    "x" + std::to_string(chest.ConsumableItems.size()), 16.0f, palette::Ink);
    auto& info = ColouredPart(box, "ChestInfo", {0.68f, 0.72f}, {0.98f, 1.0f}, palette::Action);
    ui::ScreenLabel(info, "i", 14.0f, palette::Label);
    view.infoButton = &info.addComponent<platform::Button>();
    // The info button's own position serves both as the arrow's place and for the test of the
    // screen half.
    view.popoverArrowPosition = &info.transform();
    view.chestPopover = chestPopover;
    view.popoverRightTransform = popoverRightTransform;
    view.popoverLeftTransform = popoverLeftTransform;
    // A fresh generator per chest, seeded with the step and the slot: a step shows the same
    // chests at every opening, and neighbouring steps may differ.
    view.SetChestAndChestData(chest, static_cast<uint32_t>(stepProgress) * 2654435761u + static_cast<uint32_t>(slot));
    // Joins the same list as the icons, so a claim runs through the places from left to right.
    claimList_.emplace_back(&view);
}

}  // namespace ombrix::economy::flights
