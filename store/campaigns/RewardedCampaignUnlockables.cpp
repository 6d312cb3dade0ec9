/*
 * Ties the members of the campaign record to their JSON keys, and turns the record's raw texts and
 * amounts into checked values. The jsonFields tables follow the nesting, from the record's list of
 * entries down to a single amount. The parsing helpers split a text, convert its pieces strictly
 * and answer none at the first bad one, after logging it under the entry's owner. The check for
 * negative amounts and the bundle builder walk the same list of names, and the check has to come
 * first because the builder drops only zeros.
 */
#include "store/campaigns/RewardedCampaignUnlockables.h"

#include <charconv>
#include <utility>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"

namespace ombrix::store::campaigns {

const platform::JsonFields<RewardItem>& RewardItem::jsonFields() {
    // The static table is built on the first call and lives until the program ends, so the
    // returned reference stays valid; the tables below work the same way. The quoted text is the
    // key in the data and does not depend on the member's name, so renaming a member must leave it
    // alone.
    static const auto table = platform::JsonFields<RewardItem>().field("min", &RewardItem::min);
    return table;
}

const platform::JsonFields<RewardCurrencies>& RewardCurrencies::jsonFields() {
    static const auto table = platform::JsonFields<RewardCurrencies>()
                                  .field("VirtualCurrency", &RewardCurrencies::VirtualCurrency)
                                  .field("MetaCurrency", &RewardCurrencies::MetaCurrency);
    return table;
}

const platform::JsonFields<RewardItems>& RewardItems::jsonFields() {
    static const auto table = platform::JsonFields<RewardItems>()
                                  .field("GPBooster1", &RewardItems::GPBooster1)
                                  .field("GPBooster2", &RewardItems::GPBooster2)
                                  .field("GPBooster3", &RewardItems::GPBooster3)
                                  .field("GPBooster4", &RewardItems::GPBooster4)
                                  .field("MPPowerUp1", &RewardItems::MPPowerUp1)
                                  .field("MPPowerUp2", &RewardItems::MPPowerUp2)
                                  .field("MPPowerUp3", &RewardItems::MPPowerUp3);
    return table;
}

const platform::JsonFields<RewardEnergies>& RewardEnergies::jsonFields() {
    static const auto table = platform::JsonFields<RewardEnergies>()
                                  .field("Energy", &RewardEnergies::Energy)
                                  .field("UnlimitedEnergy", &RewardEnergies::UnlimitedEnergy)
                                  .field("MPPowerUpUnlimited1", &RewardEnergies::MPPowerUpUnlimited1)
                                  .field("MPPowerUpUnlimited2", &RewardEnergies::MPPowerUpUnlimited2)
                                  .field("MPPowerUpUnlimited3", &RewardEnergies::MPPowerUpUnlimited3);
    return table;
}

const platform::JsonFields<Guaranteed>& Guaranteed::jsonFields() {
    static const auto table = platform::JsonFields<Guaranteed>()
                                  .field("currencies", &Guaranteed::currencies)
                                  .field("items", &Guaranteed::items)
                                  .field("energies", &Guaranteed::energies);
    return table;
}

const platform::JsonFields<Reward>& Reward::jsonFields() {
    static const auto table = platform::JsonFields<Reward>().field("guaranteed", &Reward::guaranteed);
    return table;
}

const platform::JsonFields<UnlockableItemAdditionalProperties>& UnlockableItemAdditionalProperties::jsonFields() {
    // Both members are plain texts here; they become numbers only through ParseInputIntegers and
    // ParseActivateHour.
    static const auto table = platform::JsonFields<UnlockableItemAdditionalProperties>()
                                  .field("ActiveDays", &UnlockableItemAdditionalProperties::ActiveDays)
                                  .field("ActivateLocalTime", &UnlockableItemAdditionalProperties::ActivateLocalTime);
    return table;
}

const platform::JsonFields<UnlockableItemBase>& UnlockableItemBase::jsonFields() {
    static const auto table = platform::JsonFields<UnlockableItemBase>()
                                  .field("category", &UnlockableItemBase::category)
                                  .field("description", &UnlockableItemBase::description)
                                  .field("name", &UnlockableItemBase::name)
                                  .field("wait_time_sec", &UnlockableItemBase::wait_time_sec)
                                  .field("reward", &UnlockableItemBase::reward)
                                  .field("additional_properties", &UnlockableItemBase::additional_properties);
    return table;
}

const platform::JsonFields<RewardedCampaignUnlockables>& RewardedCampaignUnlockables::jsonFields() {
    static const auto table = platform::JsonFields<RewardedCampaignUnlockables>()
                                  .field("_version", &RewardedCampaignUnlockables::_version)
                                  .field("unlockables", &RewardedCampaignUnlockables::unlockables);
    return table;
}

namespace CampaignSystemExtensions {

namespace {

constexpr int kHoursPerDay = 24;
constexpr int64_t kSecondsPerHour = 3600;
constexpr int64_t kSecondsPerDay = 86400;

// The whole piece must be a number that fits an int: "12" gives 12 and "-3" gives -3, while "",
// "12a", " 7", "+7" and "99999999999" give none.
std::optional<int> WholeNumber(const std::string& piece) {
    int value = 0;
    const auto* end = piece.data() + piece.size();
    const auto [stop, error] = std::from_chars(piece.data(), end, value);
    // std::from_chars stops without an error at the first character it cannot use: "12a" yields 12
    // with stop on the "a". Comparing stop with end is what refuses such a piece.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// Only writes the log line; the caller still has to return none or false for the entry to be
// skipped.
void RefuseEntry(const std::string& owner, const std::string& what) {
    platform::Log::error("RewardedCampaignUnlockables | entry \"" + owner + "\" skipped: " + what);
}

// Two digits at least; a negative part keeps its sign in front of them ("-05").
std::string TwoDigits(int64_t value) {
    // The sign is taken off before the padding, so -5 becomes "05" and then "-05". Padding "-5"
    // itself would count the sign as a digit and add no zero.
    const int64_t magnitude = value < 0 ? -value : value;
    std::string digits = std::to_string(magnitude);
    if (digits.size() < 2) digits.insert(0, "0");
    return value < 0 ? "-" + digits : digits;
}

std::string Word(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

}  // namespace

std::vector<std::string> ParseInputData(const std::string& text) {
    std::vector<std::string> pieces;
    std::string::size_type from = 0;
    // The bound includes text.size(): after a trailing separator, as in "1,", from equals the
    // length, where substr is still valid and gives an empty piece.
    while (from <= text.size()) {
        const auto to = text.find_first_of(Separators, from);
        const auto piece = text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        // Neighbouring separators leave empty pieces between them: "1, 3" is cut into "1", "" and
        // "3", and the middle one is dropped here.
        if (!piece.empty()) pieces.push_back(piece);
        if (to == std::string::npos) break;
        from = to + 1;
    }
    return pieces;
}

// All or nothing: "1,3,x" gives none rather than 1 and 3. An empty text gives an empty list, which
// differs from none, so a caller must test the optional and not only the size.
std::optional<std::vector<int>> ParseInputIntegers(const std::string& text, const std::string& owner) {
    std::vector<int> values;
    for (const auto& piece : ParseInputData(text)) {
        const auto value = WholeNumber(piece);
        if (!value) {
            RefuseEntry(owner, "\"ActiveDays\" piece \"" + piece + "\" is not a whole number");
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// The text is not split first, so a blank beside the hour refuses it, as does an empty text. "7"
// and "07" both give 7; "24" is refused, midnight being "0".
std::optional<int> ParseActivateHour(const std::string& text, const std::string& owner) {
    const auto hour = WholeNumber(text);
    // The missing value has to be tested first, since the two comparisons read it.
    if (!hour || *hour < 0 || *hour >= kHoursPerDay) {
        RefuseEntry(owner, "\"ActivateLocalTime\" \"" + text + "\" is not an hour from 0 to 23");
        return std::nullopt;
    }
    return hour;
}

namespace {

// The reward's items by name, in the order the bundle lists them.
std::vector<std::pair<const char*, int32_t>> NamedAmounts(const Guaranteed& g) {
    // One list serves both the check and the bundle, so a new reward member needs a row here as
    // well as in its JSON table; otherwise its amount is neither checked nor put in the bundle.
    // The names are string literals, so the pointers stay valid after the list is gone.
    return {{"VirtualCurrency", g.currencies.VirtualCurrency.min},
            {"MetaCurrency", g.currencies.MetaCurrency.min},
            {"GPBooster1", g.items.GPBooster1.min},
            {"GPBooster2", g.items.GPBooster2.min},
            {"GPBooster3", g.items.GPBooster3.min},
            {"GPBooster4", g.items.GPBooster4.min},
            {"MPPowerUp1", g.items.MPPowerUp1.min},
            {"MPPowerUp2", g.items.MPPowerUp2.min},
            {"MPPowerUp3", g.items.MPPowerUp3.min},
            {"Energy", g.energies.Energy.min},
            {"UnlimitedEnergy", g.energies.UnlimitedEnergy.min},
            {"MPPowerUpUnlimited1", g.energies.MPPowerUpUnlimited1.min},
            {"MPPowerUpUnlimited2", g.energies.MPPowerUpUnlimited2.min},
            {"MPPowerUpUnlimited3", g.energies.MPPowerUpUnlimited3.min}};
}

}  // namespace

// Stops at the first negative amount, so an entry gets one log line however many of its amounts
// are negative.
bool HasOnlyGrantingAmounts(const Guaranteed& guaranteed, const std::string& owner) {
    for (const auto& [name, amount] : NamedAmounts(guaranteed)) {
        if (amount >= 0) continue;
        RefuseEntry(owner, std::string("a reward of ") + std::to_string(amount) + " " + name + " would take items");
        return false;
    }
    return true;
}

// The result is never null: a reward of nothing but zeros gives a bundle to which no item was
// added.
std::shared_ptr<data::ConsumableData> GetProductConsumableData(const Guaranteed& guaranteed) {
    auto bundle = std::make_shared<data::ConsumableData>();
    for (const auto& [name, amount] : NamedAmounts(guaranteed))
        if (amount != 0) bundle->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, amount, -1));
    return bundle;
}

// With 90061 seconds the parts are 1 day, 1 hour, 1 minute and 1 second, shown as day and hour
// only. 3661 seconds give "01:01:01" and 59 give "00:59".
std::string GetFormattedTimerStringWithDays(int64_t seconds) {
    const int64_t days = seconds / kSecondsPerDay;
    // The two operators run from left to right: 90061 leaves 3661 seconds past the whole day,
    // which is 1 hour.
    const int64_t hours = seconds % kSecondsPerDay / kSecondsPerHour;
    const int64_t minutes = seconds % kSecondsPerHour / 60;
    const int64_t rest = seconds % 60;
    if (days >= 1) return TwoDigits(days) + Word("d") + " " + TwoDigits(hours) + Word("h");
    if (seconds / kSecondsPerHour >= 1) return TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(rest);
    // Negative times end here too. Division cuts toward zero, so -65 gives -1 and -5, shown as
    // "-01:-05".
    return TwoDigits(minutes) + ":" + TwoDigits(rest);
}

}  // namespace CampaignSystemExtensions

}  // namespace ombrix::store::campaigns
