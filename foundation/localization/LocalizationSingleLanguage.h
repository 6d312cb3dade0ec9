#pragma once
// The texts of one language: key to text, read from the language's shipped file
//   {"language": <number>, "data": {"keyData": [...], "valueData": [...]}}
// where a key that comes again replaces its earlier text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/common/PairListDictionary.h"
#include "platform/base/SystemLanguage.h"

namespace ombrix::localization {

class LocalizationSingleLanguage {
public:
    class Data : public utilities::common::PairListDictionary<std::string, std::string> {};

    LocalizationSingleLanguage() = default;
    LocalizationSingleLanguage(platform::SystemLanguage value,
                               const std::vector<std::pair<std::string, std::string>>& texts);

    // None when the text is no such document (not JSON, no language number, no data lists).
    static std::optional<LocalizationSingleLanguage> FromJson(std::string_view text);

    // The key's text; a missing key is reported and comes back as itself. Loads the table of
    // this language first when no table is loaded yet.
    std::string Localize(const std::string& key) const;
    std::vector<std::string> Keys() const;

    platform::SystemLanguage language = platform::SystemLanguage::English;
    Data data;
};

}  // namespace ombrix::localization

template <>
struct platform::JsonCodec<ombrix::localization::LocalizationSingleLanguage::Data>
    : ombrix::utilities::common::PairListDictionaryJsonCodec<ombrix::localization::LocalizationSingleLanguage::Data> {};
