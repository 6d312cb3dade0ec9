#pragma once
// The master table of every text in every language, from which the per-language files are
// made (editor tooling: nothing in the running game reads it). Its first line names the
// language of each column; each later line is a key and its texts, one per column.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/SystemLanguage.h"

namespace ombrix::localization {

struct LocalizationStringList {
    LocalizationStringList(const std::string& key, std::vector<std::string> texts);

    std::string key;
    std::vector<std::string> item;

    // Lines are the same line when their keys are, under the culture-neutral comparison.
    bool operator==(const LocalizationStringList& other) const;
    // Ordinal order of the keys.
    bool operator<(const LocalizationStringList& other) const { return key < other.key; }
};

struct LocalizationChangeSet {
    std::vector<std::string> AddedKeys;
    std::vector<std::string> RemovedKeys;
    std::vector<std::string> ModifiedKeys;
};

class LocalizationClass {
public:
    LocalizationClass() = default;
    LocalizationClass(std::vector<platform::SystemLanguage> languages, std::vector<LocalizationStringList> lines);

    // The header line while no languages are known (an unknown language name is an argument
    // error), a line of texts after that.
    void AddLineToLocalization(const std::string& key, const std::vector<std::string>& texts);
    // The column of the language (Chinese variants merged), else English's; -1 without either.
    int GetLanguageIndex(platform::SystemLanguage language) const;
    int LanguageIndex() const { return GetLanguageIndex(platform::DeviceLanguage::current()); }
    // The key's text in the language's column; a missing key is reported and answered with
    // "TEXT_NOT_FOUND (<key>)".
    std::string GetLocalizedString(const std::string& key, platform::SystemLanguage language) const;
    std::string GetLocalizedString(const std::string& key) const {
        return GetLocalizedString(key, platform::DeviceLanguage::current());
    }
    std::vector<std::string> Keys() const;
    std::vector<std::string> ValuesAll() const;
    LocalizationChangeSet Compare(const LocalizationClass& other) const;
    void Combine(const LocalizationClass* other);

    bool operator==(const LocalizationClass& other) const;
    bool operator!=(const LocalizationClass& other) const { return !(*this == other); }

    std::vector<platform::SystemLanguage> languagesEnumList;
    std::vector<LocalizationStringList> localizationItems;

private:
    const std::map<std::string, std::vector<std::string>>& data() const;

    mutable std::optional<std::map<std::string, std::vector<std::string>>> _data;
    // The keys in the order their first line came.
    mutable std::vector<std::string> order_;
};

}  // namespace ombrix::localization
