#pragma once
// A player-data file as the game writes it, for tests that check or plant one: read deciphered and
// parsed (an empty value when it is missing or does not read), written enciphered.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/json/Json.h"

namespace velmora_test {

inline platform::Json ReadModelFileJson(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    const auto json = platform::parseJson(cipher.DecryptString(text.str()));
    return json ? *json : platform::Json();
}

inline void WriteModelFileJson(const std::filesystem::path& file, const platform::Json& json) {
    std::filesystem::create_directories(file.parent_path());
    const ombrix::data::OmbEncryptor cipher(ombrix::data::DataCipherSettings::key());
    std::ofstream(file, std::ios::binary) << cipher.EncryptString(json.dump());
}

}  // namespace velmora_test
