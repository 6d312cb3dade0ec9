#pragma once
// The file rules shared by every data model: where a model's file lives, how its text is read
// back into a model, and what happens to a file that cannot be: it is set aside (kept under a
// new name for a person to look at) with one log line, so the game starts from the model's
// defaults instead of failing at every start.
//
// A model file is one line of Base64: the AES cipher text of the model's JSON document.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/IEncryptor.h"
#include "platform/json/Json.h"

namespace ombrix::data {

class ModelFile {
public:
    // A model is tens of values; even the largest feature model stays far below this, so a
    // larger file is damage and is not read into memory.
    static constexpr size_t MaxFileBytes = 1024 * 1024;

    // The persistent data folder + "/PD".
    static std::filesystem::path folder();
    // folder() + "/" + fileName + ".json".
    static std::filesystem::path pathFor(std::string_view fileName);

    // The file's JSON document, or none when the file cannot be read, deciphered or parsed; then
    // the file has been set aside and the one log line written, naming the handler (`owner`).
    static std::optional<platform::Json> readDocument(const std::filesystem::path& path, const IEncryptor& encryptor,
                                                      std::string_view owner);
};

}  // namespace ombrix::data
