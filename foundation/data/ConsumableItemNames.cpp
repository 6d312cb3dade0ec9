/*
 * Loads the consumable catalogue on first use and hands out references to the kept copy. Model and
 * AllItems share the store in kept(), which readCatalogue fills and Reload empties. They differ
 * after a failed reading: Model settles for the empty catalogue, while AllItems tries again at
 * each call until there are items.
 */
#include "foundation/data/ConsumableItemNames.h"

#include <optional>

#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/scene/Resources.h"

namespace ombrix::data {

namespace {

// A static inside a function is built on first use, so callers don't depend on the order in which
// globals are initialised.
std::optional<ConsumableItemNamesModel>& kept() {
    static std::optional<ConsumableItemNamesModel> model;
    return model;
}

ConsumableItemNamesModel readCatalogue() {
    static constexpr const char* Failure =
        "ConsumableItemNames | ConsumableNames.json not found at resources folder. Please create a new json file "
        "from ConsumableNames.example at resources folder.";
    const auto asset = platform::Resources::load<platform::TextAsset>(ConsumableItemNames::CONSUMABLE_NAMES_FILENAME);
    if (!asset) {
        platform::Log::error(std::string(Failure) + "The resource is missing.");
        return {};
    }
    const auto parsed = platform::parseJsonText(asset->text);
    ConsumableItemNamesModel model;
    // The parse result is tested first, so a failed parse never reaches readJsonValue.
    if (!parsed.ok() || !platform::readJsonValue(parsed.json, model)) {
        platform::Log::error(std::string(Failure) + "Its text " + (parsed.ok() ? "is not an object" : parsed.error) +
                             ".");
        // Returns a fresh empty catalogue and not the model, which a failed reading could have
        // partly filled.
        return {};
    }
    return model;
}

}  // namespace

const platform::JsonFields<ConsumableItemModel>& ConsumableItemModel::jsonFields() {
    static const auto table = platform::JsonFields<ConsumableItemModel>()
                                  .field("Name", &ConsumableItemModel::Name)
                                  .field("StartAmount", &ConsumableItemModel::StartAmount)
                                  .field("IsUnlimited", &ConsumableItemModel::IsUnlimited)
                                  .field("MaxCount", &ConsumableItemModel::MaxCount);
    return table;
}

const platform::JsonFields<ConsumableItemNamesModel>& ConsumableItemNamesModel::jsonFields() {
    static const auto table = platform::JsonFields<ConsumableItemNamesModel>()
                                  .field("Version", &ConsumableItemNamesModel::Version)
                                  .field("ConsumableItems", &ConsumableItemNamesModel::ConsumableItems);
    return table;
}

// The reference points into the kept catalogue, so it must not be used after Reload.
const ConsumableItemNamesModel& ConsumableItemNames::Model() {
    auto& model = kept();
    if (!model) model = readCatalogue();
    return *model;
}

const std::vector<ConsumableItemModel>& ConsumableItemNames::AllItems() {
    auto& model = kept();
    // The test for a kept model must come first, because the second half dereferences it.
    if (!model || model->ConsumableItems.empty()) model = readCatalogue();
    return model->ConsumableItems;
}

void ConsumableItemNames::Reload() { kept().reset(); }

}  // namespace ombrix::data
