#pragma once
// The file work behind the configuration records, apart from the record types: reading the
// cache (enciphered, or plain JSON as older builds wrote it), the shipped default, writing the
// cache atomically, and the names the records' log lines use for their types.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "foundation/data/encryption/IEncryptor.h"
#include "platform/json/Json.h"

namespace ombrix::config {

class ConfigRecordFiles {
public:
    // The parser refuses larger texts anyway; a larger cache is damage and is not read.
    static constexpr size_t MaxCacheBytes = platform::MaxJsonTextBytes;

    // The cache's deciphered text; none when there is no file or it does not decipher.
    static std::optional<std::string> ReadEnciphered(const std::filesystem::path& path,
                                                     const data::IEncryptor& encryptor);
    // The cache's text as it is; none when there is no readable file.
    static std::optional<std::string> ReadPlain(const std::filesystem::path& path);
    // The shipped resource's text; none when there is no such resource.
    static std::optional<std::string> ReadResource(const std::string& resourcePath);
    // The text as one JSON object; none when it is not JSON or not an object.
    static std::optional<platform::Json> ParseObject(std::string_view text, std::string* error = nullptr);

    // Enciphers the JSON text and writes it as the whole file, through a flushed temporary file.
    // Empty on success, else why it failed (the previous cache is then untouched).
    static std::string WriteEnciphered(const std::filesystem::path& path, std::string_view json,
                                       const data::IEncryptor& encryptor);

    // A type's name as the game's log lines give it: its namespaces and name joined by dots, each
    // namespace capitalised ("ombrix::config::PathData" reads "Ombrix.Config.PathData").
    static std::string FullTypeName(const std::type_info& type);
};

// The name a record's log lines use: its own FullName when the record declares one (the name
// designers and the remote configuration know it by), else FullTypeName.
template <class T>
std::string RecordFullName() {
    if constexpr (requires { std::string_view(T::FullName); }) {
        return std::string(T::FullName);
    } else {
        return ConfigRecordFiles::FullTypeName(typeid(T));
    }
}

}  // namespace ombrix::config
