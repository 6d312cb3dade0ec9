#pragma once
// The file rules shared by every data model: where a model's file lives, how its text is read
// back into a model, and what happens to a file that cannot be: a damaged one is set aside
// (kept under a new name for a person to look at) with one log line, so the game starts from
// the model's defaults instead of failing at every start. A file the system could not read this
// time (too many open files, a device error) may be sound: it is left where it is, and the run
// must not save defaults over it.
//
// A model file is one line of Base64: the AES cipher text of the model's JSON document.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/data/encryption/IEncryptor.h"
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

    struct Document {
        std::optional<platform::Json> json;  // none when the file could not be used
        bool leftUnread = false;             // it could not be read this run and stays as it is
    };

    // The file's JSON document. When the file cannot be read, deciphered or parsed there is none,
    // and the one log line, naming the handler (`owner`), has been written: a damaged file has
    // been set aside; one the system could not read is left, marked leftUnread.
    static Document readDocument(const std::filesystem::path& path, const IEncryptor& encryptor,
                                 std::string_view owner);

    // Removes the temporary file an unfinished save left beside the model's file (a crash between
    // writing and renaming), with one line; it never holds anything the file does not.
    static void removeLeftoverTemporary(const std::filesystem::path& path, std::string_view owner);
};

}  // namespace ombrix::data
