/*
 * Keeps an ordered list of consumable names with their visuals and answers lookups from it by
 * linear search. Load fills the list, and the other methods only read it. Bundle items go through
 * At, which raises for an unknown name, and rows of pairs are built with AddUnique, which raises
 * when one visual comes up twice, so a row never holds the same visual in two pairs. The category
 * getters run Group over fixed name lists, while the whole-bundle getters keep the order of the
 * bundle.
 */
#include "economy/flights/ConsumableVisuals.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::economy::flights {

namespace {

using data::ConsumableItemNames;

// IsUnlimited resolves these names through the map, so the match is made by visual and not by
// name.
constexpr const char* kUnlimitedNames[] = {ConsumableItemNames::UnlimitedEnergy, "MPPowerUpUnlimited3",
                                           "MPPowerUpUnlimited1", "MPPowerUpUnlimited2"};

// Pairs keyed by visual: a visual met twice is the map's key added twice.
template <class Value>
void AddUnique(std::vector<std::pair<VisualRef, Value>>& pairs, VisualRef visual, Value value) {
    // Visuals compare by pointer, so two different names mapped to one shared visual collide here
    // just as a repeated item does.
    for (const auto& pair : pairs)
        if (pair.first == visual) throw std::invalid_argument("a visual is in the bundle twice");
    pairs.emplace_back(std::move(visual), std::move(value));
}

}  // namespace

std::string RewardDurationText(int64_t seconds) {
    // The text takes the amount as a 32-bit number, as every reward label does.
    return ui::timers::TimerFormatter::GetFormattedTimeForReward(static_cast<int32_t>(seconds));
}

void ConsumableItemUIHelper::Load(const std::vector<std::string>& keys, const std::vector<VisualRef>& values) {
    // A reload replaces the whole map and ends the life of any reference that At has handed out.
    objectReferences_.clear();
    const size_t count = std::min(keys.size(), values.size());
    for (size_t i = 0; i < count; ++i) {
        bool replaced = false;
        // An overwritten key keeps its first position: keys a, b, a with visuals X, Y, Z leave
        // a:Z, b:Y. The order matters to GetConsumableDataFromDictionary, which takes the first
        // match.
        for (auto& entry : objectReferences_) {
            if (entry.first != keys[i]) continue;
            entry.second = values[i];
            replaced = true;
        }
        if (!replaced) objectReferences_.emplace_back(keys[i], values[i]);
    }
}

VisualRef ConsumableItemUIHelper::Find(const std::string& name) const {
    for (const auto& entry : objectReferences_)
        if (entry.first == name) return entry.second;
    return nullptr;
}

// The result refers into objectReferences_, so it holds only until the next Load; callers that
// keep the visual copy it.
const VisualRef& ConsumableItemUIHelper::At(const std::string& name) const {
    for (const auto& entry : objectReferences_)
        if (entry.first == name) return entry.second;
    throw std::out_of_range("no visual for the consumable " + name);
}

// The second argument is ignored: both values give the same pairs.
VisualAmounts ConsumableItemUIHelper::GetConsumableItemByData(const data::ConsumableData& data, bool) const {
    VisualAmounts pairs;
    for (const auto& item : data.ConsumableItems) AddUnique(pairs, At(item->name()), item->amount());
    return pairs;
}

std::pair<VisualRef, std::string> ConsumableItemUIHelper::GetConsumableItemByDataString(
    const data::ConsumableItem& item) const {
    const VisualRef& visual = At(item.name());
    // An unlimited item's amount is in seconds, so 3600 becomes a duration text, while 3600 coins
    // stay "3600".
    return {visual, IsUnlimited(visual) ? RewardDurationText(item.amount()) : std::to_string(item.amount())};
}

VisualTexts ConsumableItemUIHelper::GetConsumableItemByDataString(const data::ConsumableData& data) const {
    VisualTexts pairs;
    for (const auto& item : data.ConsumableItems) {
        auto pair = GetConsumableItemByDataString(*item);
        AddUnique(pairs, pair.first, pair.second);
    }
    return pairs;
}

std::pair<VisualRef, std::string> ConsumableItemUIHelper::GetConsumableItemByDataStringSingle(
    const data::ConsumableData& data) const {
    // front() needs at least one element, so the empty bundle leaves here, with a log entry and no
    // throw.
    if (data.ConsumableItems.empty()) {
        platform::Log::exception(kEmptyBundleLine);
        return {nullptr, ""};
    }
    // The whole bundle is converted before the first pair is taken, so an unknown name or a
    // repeated visual in a later item raises here too.
    return GetConsumableItemByDataString(data).front();
}

std::shared_ptr<data::ConsumableData> ConsumableItemUIHelper::GetConsumableDataFromDictionary(
    const VisualRef& reference, int64_t amount) const {
    std::string name;
    // Several names may share one visual; the first in map order wins, so the name can differ from
    // the one the reward was granted under.
    for (const auto& entry : objectReferences_) {
        if (entry.second != reference) continue;
        name = entry.first;
        break;
    }
    auto bundle = std::make_shared<data::ConsumableData>();
    bundle->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, amount, -1));
    return bundle;
}

std::pair<VisualRef, int64_t> ConsumableItemUIHelper::GetSingleGiftData(const data::ConsumableData& data) const {
    // Unlike the text form, an empty bundle is not logged here.
    if (data.ConsumableItems.empty()) return {nullptr, 0};
    return GetSingleGiftData(*data.ConsumableItems.front());
}

std::pair<VisualRef, int64_t> ConsumableItemUIHelper::GetSingleGiftData(const data::ConsumableItem& item) const {
    return {At(item.name()), item.amount()};
}

std::string ConsumableItemUIHelper::GetSingleGiftDescription(const std::string& productId, int64_t count) {
    if (productId == kRemoveAdsProductId)
        return localization::GetTranslationFromLocalizedTexts::GetLocalizedText("Remove Ads");
    return std::to_string(count);
}

// At raises for an unlimited name that the map lacks. Names are tried in order until one matches,
// so a visual that is not unlimited gets its false only when all four are mapped.
bool ConsumableItemUIHelper::IsUnlimited(const VisualRef& reference) const {
    for (const char* name : kUnlimitedNames)
        if (At(name) == reference) return true;
    return false;
}

// Pairs follow the order of names, not of the bundle. A name the bundle lacks is skipped before At
// is asked, so it needs no visual in the map.
VisualTexts ConsumableItemUIHelper::Group(const data::ConsumableData& data, const std::vector<const char*>& names,
                                          TextForm form) const {
    VisualTexts pairs;
    for (const char* name : names) {
        const auto item = data[name];
        if (!item) continue;
        AddUnique(pairs, At(name),
                  form == TextForm::Duration ? RewardDurationText(item->amount()) : std::to_string(item->amount()));
    }
    return pairs;
}

VisualTexts ConsumableItemUIHelper::GetVirtualCurrencyAndEnergyData(const data::ConsumableData& data) const {
    VisualTexts pairs = GetVirtualCurrencyData(data);
    // Each group is unique only within itself, so the merge checks again across both.
    for (auto& pair : GetEnergyData(data)) AddUnique(pairs, pair.first, pair.second);
    return pairs;
}

VisualTexts ConsumableItemUIHelper::GetVirtualCurrencyData(const data::ConsumableData& data) const {
    return Group(data, {ConsumableItemNames::VirtualCurrency}, TextForm::Amount);
}

VisualTexts ConsumableItemUIHelper::GetEnergyData(const data::ConsumableData& data) const {
    return Group(data, {ConsumableItemNames::UnlimitedEnergy}, TextForm::Duration);
}

VisualTexts ConsumableItemUIHelper::GetGameplayBoostersData(const data::ConsumableData& data) const {
    return Group(data, {"GPBooster1", "GPBooster2", "GPBooster3", "GPBooster4"}, TextForm::Amount);
}

VisualTexts ConsumableItemUIHelper::GetMenuPlayBoostersData(const data::ConsumableData& data) const {
    return Group(data, {"MPPowerUp1", "MPPowerUp2", "MPPowerUp3"}, TextForm::Amount);
}

VisualTexts ConsumableItemUIHelper::GetUnlimitedMenuPlayBoostersData(const data::ConsumableData& data) const {
    return Group(data, {"MPPowerUpUnlimited1", "MPPowerUpUnlimited2", "MPPowerUpUnlimited3"}, TextForm::Duration);
}

VisualTexts ConsumableItemUIHelper::GetConsumableWithoutVirtualCurrencyAndEnergyData(
    const data::ConsumableData& data) const {
    VisualTexts pairs;
    // The list order sets the row order: gameplay boosters, menu boosters, then unlimited ones.
    // The three results live until the loop ends, and a visual shared between groups raises.
    for (const VisualTexts& group :
         {GetGameplayBoostersData(data), GetMenuPlayBoostersData(data), GetUnlimitedMenuPlayBoostersData(data)})
        for (const auto& pair : group) AddUnique(pairs, pair.first, pair.second);
    return pairs;
}

}  // namespace ombrix::economy::flights
