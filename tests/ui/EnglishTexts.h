/*
 * Builds a small language table as JSON and answers the localization loader's resource request
 * with it. Unloading at both ends of the object's life keeps a table loaded earlier from hiding
 * this one, and this one from leaking into the next test.
 */
#pragma once
// The English texts the UI tests need (unit words and "Full"), shipped to the localization
// loader for the life of the object.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/content/TextAsset.h"
#include "platform/json/Json.h"
#include "platform/scene/Resources.h"

namespace velmora_test {

class EnglishTexts {
public:
    explicit EnglishTexts(std::vector<std::pair<std::string, std::string>> extra = {}) {
        std::vector<std::pair<std::string, std::string>> texts = {
            {"d", "d"}, {"h", "h"}, {"m", "m"}, {"s", "s"}, {"Full", "Full"}};
        texts.insert(texts.end(), extra.begin(), extra.end());
        platform::Json keys = platform::Json::array(), values = platform::Json::array();
        for (const auto& [key, text] : texts) {
            keys.push_back(key);
            values.push_back(text);
        }
        table_ = platform::Json{{"language", kEnglish}, {"data", {{"keyData", keys}, {"valueData", values}}}}.dump();
        ombrix::localization::LocalizationEditorClasses::Unload();
    }
    ~EnglishTexts() { ombrix::localization::LocalizationEditorClasses::Unload(); }
    EnglishTexts(const EnglishTexts&) = delete;
    EnglishTexts& operator=(const EnglishTexts&) = delete;

private:
    static constexpr int kEnglish = 10;

    std::string table_;
    // Declared after table_ and so destroyed before it. The hook captures this and reads table_
    // only when a load asks for the path, which is why the object must not be copied.
    platform::ScopedResources resources_{platform::ResourcesInfo{[this](const std::string& path) {
        return path == "Editor/Localization.English" ? std::make_shared<platform::TextAsset>(table_) : nullptr;
    }}};
};

}  // namespace velmora_test
