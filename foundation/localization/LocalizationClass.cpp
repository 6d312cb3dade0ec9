/*
 * Keeps the table of all languages as a list of lines and answers lookups from a map built out of
 * that list. Lookups, key lists and comparisons go through data(), which builds the map and the
 * key order once; AddLineToLocalization then keeps list, map and order in step. Nothing drops the
 * map afterwards, so a line put straight into localizationItems once it exists stays unseen by
 * lookups. Columns go by position: a language's index in languagesEnumList is also the index of
 * its text in a line.
 */
#include "foundation/localization/LocalizationClass.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "foundation/extensions/StringExtensions.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Log.h"
#include "platform/scene/Application.h"

namespace ombrix::localization {

namespace {

using utilities::common::extensions::StringExtensions;

// The last position is inclusive, hence the + 1: " play " has its first letter at 1 and its last
// at 4, a length of 4. White space alone becomes the empty key.
std::string trimmedKey(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

LocalizationStringList::LocalizationStringList(const std::string& keyText, std::vector<std::string> texts)
    : key(trimmedKey(keyText)), item(std::move(texts)) {}

bool LocalizationStringList::operator==(const LocalizationStringList& other) const {
    return StringExtensions::EqualsInvariantCulture(key, other.key);
}

LocalizationClass::LocalizationClass(std::vector<platform::SystemLanguage> languages,
                                     std::vector<LocalizationStringList> lines)
    : languagesEnumList(std::move(languages)), localizationItems(std::move(lines)) {
    data();
}

const std::map<std::string, std::vector<std::string>>& LocalizationClass::data() const {
    if (_data) return *_data;
    _data.emplace();
    order_.clear();
    for (const auto& line : localizationItems) {
        // Has to be tested before the assignment, which inserts the key. Lines a, b, a give the
        // order a, b, with a's texts taken from the third line.
        if (!_data->count(line.key)) order_.push_back(line.key);
        (*_data)[line.key] = line.item;
    }
    if (platform::Application::isPlaying())
        platform::Log::info(fmt::format("Localization dictionary initialized with {} keys.", _data->size()));
    return *_data;
}

void LocalizationClass::AddLineToLocalization(const std::string& key, const std::vector<std::string>& texts) {
    // Without languages the call is taken as the header: the key is ignored and no line is stored.
    if (languagesEnumList.empty()) {
        for (const auto& text : texts) {
            const auto language = platform::parseSystemLanguage(text);
            if (!language) throw std::invalid_argument("Failed to parse language: " + text);
            languagesEnumList.push_back(*language);
        }
        return;
    }
    localizationItems.emplace_back(key, texts);
    // If no map exists yet, this builds one that already holds the new line and the steps below
    // change nothing; otherwise they add it. They use the stored line's key because that one is
    // trimmed.
    data();
    const auto& line = localizationItems.back();
    if (!_data->count(line.key)) order_.push_back(line.key);
    (*_data)[line.key] = line.item;
}

int LocalizationClass::GetLanguageIndex(platform::SystemLanguage language) const {
    const auto merged = LocalizationEditorClasses::MergeChineseVariants(language);
    // With the columns English, Chinese, a request for ChineseTraditional gives 1, and one for
    // French falls to English, 0.
    for (const auto wanted : {merged, platform::SystemLanguage::English}) {
        const auto it = std::find(languagesEnumList.begin(), languagesEnumList.end(), wanted);
        if (it != languagesEnumList.end()) return static_cast<int>(it - languagesEnumList.begin());
    }
    return -1;
}

std::string LocalizationClass::GetLocalizedString(const std::string& key, platform::SystemLanguage language) const {
    LocalizationEditorClasses::EnsureLocalizationIsLoaded();
    const auto& all = data();
    const auto it = all.find(key);
    if (it == all.end()) {
        platform::Log::error("Key not found: \"" + key + "\"");
        return "TEXT_NOT_FOUND (" + key + ")";
    }
    // at() throws std::out_of_range when the line has no text in that column, and also for an
    // index of -1, which turns into a huge size_t.
    return it->second.at(static_cast<size_t>(GetLanguageIndex(language)));
}

std::vector<std::string> LocalizationClass::Keys() const {
    data();
    return order_;
}

std::vector<std::string> LocalizationClass::ValuesAll() const {
    std::vector<std::string> values;
    for (const auto& key : Keys())
        for (const auto& text : data().at(key)) values.push_back(text);
    return values;
}

// Changes are read from this table towards the other: a key only the other has is added, a key
// only this one has is removed.
LocalizationChangeSet LocalizationClass::Compare(const LocalizationClass& other) const {
    LocalizationChangeSet changes;
    const auto& mine = data();
    const auto& theirs = other.data();
    for (const auto& key : other.Keys())
        if (!mine.count(key)) changes.AddedKeys.push_back(key);
    for (const auto& key : Keys()) {
        const auto it = theirs.find(key);
        if (it == theirs.end())
            changes.RemovedKeys.push_back(key);
        else if (it->second != mine.at(key))
            changes.ModifiedKeys.push_back(key);
    }
    return changes;
}

// Texts of the other table win for keys both have. Its language list is not taken over, so both
// tables need the same column order.
void LocalizationClass::Combine(const LocalizationClass* other) {
    if (!other) return;
    for (const auto& line : other->localizationItems) AddLineToLocalization(line.key, line.item);
}

// Compares keys and texts only; the language list and the order of the keys do not count.
bool LocalizationClass::operator==(const LocalizationClass& other) const { return data() == other.data(); }

}  // namespace ombrix::localization
