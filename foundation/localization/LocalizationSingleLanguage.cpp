#include "foundation/localization/LocalizationSingleLanguage.h"

#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace ombrix::localization {

namespace {

// The numbers the engine gives its languages run from 0 to Unknown.
bool isLanguageNumber(const platform::Json& value) {
    if (!value.is_number_integer()) return false;
    const auto number = value.get<int64_t>();
    return number >= 0 && number <= static_cast<int64_t>(platform::SystemLanguage::Unknown);
}

}  // namespace

LocalizationSingleLanguage::LocalizationSingleLanguage(platform::SystemLanguage value,
                                                       const std::vector<std::pair<std::string, std::string>>& texts)
    : language(value) {
    for (const auto& [key, text] : texts) data.insert_or_assign(key, text);
}

std::optional<LocalizationSingleLanguage> LocalizationSingleLanguage::FromJson(std::string_view text) {
    // Through the bounded parse of all outside text: an object of many members costs the square
    // of its size to build, and a table file may be megabytes.
    const auto parsed = platform::parseJson(text);
    if (!parsed) return std::nullopt;
    const platform::Json& json = *parsed;
    if (!json.is_object() || !json.contains("language") || !isLanguageNumber(json["language"]) ||
        !json.contains("data"))
        return std::nullopt;
    LocalizationSingleLanguage table;
    table.language = static_cast<platform::SystemLanguage>(json["language"].get<int32_t>());
    if (!platform::readJsonValue(json["data"], table.data)) return std::nullopt;
    return table;
}

std::string LocalizationSingleLanguage::Localize(const std::string& key) const {
    if (!LocalizationEditorClasses::initialized()) LocalizationEditorClasses::LoadLocalization(language);
    if (const auto* text = data.tryGet(key)) return *text;
    platform::Log::error("Key :" + key + " not found in localization.");
    return key;
}

std::vector<std::string> LocalizationSingleLanguage::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, text] : data) keys.push_back(key);
    return keys;
}

}  // namespace ombrix::localization
