#pragma once
// What the data layer's tests share: a catalogue of consumables given as text in place of the
// shipped resource, and reading a model file back as the JSON it enciphers.
#include <filesystem>
#include <memory>
#include <string>

#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/content/TextAsset.h"
#include "platform/files/TextFile.h"
#include "platform/scene/Resources.h"

namespace velmora_test::data {

// Serves the text as the "ConsumableNames" resource while it lives.
class CatalogueFixture {
public:
    explicit CatalogueFixture(std::string text)
        : resources_(platform::ResourcesInfo{[text = std::move(text)](const std::string& path) {
              return path == "ConsumableNames" ? std::make_shared<platform::TextAsset>(text) : nullptr;
          }}) {
        ombrix::data::ConsumableItemNames::Reload();
    }
    ~CatalogueFixture() { ombrix::data::ConsumableItemNames::Reload(); }
    CatalogueFixture(const CatalogueFixture&) = delete;
    CatalogueFixture& operator=(const CatalogueFixture&) = delete;

private:
    platform::ScopedResources resources_;
};

// A small catalogue of the given version: lives capped at 5, coins, and one unlimited form.
inline std::string catalogueText(int version, const std::string& extraItems = {}) {
    return "{\"Version\":" + std::to_string(version) +
           ",\"ConsumableItems\":["
           "{\"Name\":\"Energy\",\"StartAmount\":5,\"IsUnlimited\":false,\"MaxCount\":5},"
           "{\"Name\":\"VirtualCurrency\",\"StartAmount\":100,\"IsUnlimited\":false,\"MaxCount\":-1},"
           "{\"Name\":\"UnlimitedEnergy\",\"StartAmount\":0,\"IsUnlimited\":true,\"MaxCount\":-1}" +
           extraItems + "]}";
}

inline std::string fileText(const std::filesystem::path& path) {
    return platform::files::readTextFile(path, 1 << 20).text.value_or("");
}

// The model file's deciphered JSON text.
inline std::string decipheredFile(const std::filesystem::path& path) {
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    return cipher.DecryptString(fileText(path));
}

}  // namespace velmora_test::data
