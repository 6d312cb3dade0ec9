/*
 * Reads and writes configuration text and turns failures into empty optionals or error strings
 * instead of exceptions from the cipher. Enciphered reads build on the plain read, and parsing is
 * a separate step, so a caller can combine any text source with the same object check.
 */
#include "foundation/config/ConfigRecordFiles.h"

#include <exception>
#include <memory>

#include "platform/base/TypeName.h"
#include "platform/content/TextAsset.h"
#include "platform/files/TextFile.h"
#include "platform/scene/Resources.h"

namespace ombrix::config {

std::optional<std::string> ConfigRecordFiles::ReadEnciphered(const std::filesystem::path& path,
                                                             const data::IEncryptor& encryptor) {
    auto text = ReadPlain(path);
    if (!text) return std::nullopt;
    // A text that cannot be deciphered gives the same answer as a missing file, so callers cannot
    // tell the two apart.
    try {
        return encryptor.DecryptString(*text);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::optional<std::string> ConfigRecordFiles::ReadPlain(const std::filesystem::path& path) {
    return platform::files::readTextFile(path, MaxCacheBytes).text;
}

std::optional<std::string> ConfigRecordFiles::ReadResource(const std::string& resourcePath) {
    const auto asset = platform::Resources::load<platform::TextAsset>(resourcePath);
    if (!asset) return std::nullopt;
    return asset->text;
}

std::optional<platform::Json> ConfigRecordFiles::ParseObject(std::string_view text, std::string* error) {
    auto parsed = platform::parseJsonText(text);
    if (!parsed.ok()) {
        if (error) *error = "the text " + parsed.error;
        return std::nullopt;
    }
    // Valid JSON of another kind is refused too: "[1, 2]" parses but is an array, so it ends here.
    if (!parsed.json.is_object()) {
        if (error) *error = "the text is not a JSON object";
        return std::nullopt;
    }
    return std::move(parsed.json);
}

std::string ConfigRecordFiles::WriteEnciphered(const std::filesystem::path& path, std::string_view json,
                                               const data::IEncryptor& encryptor) {
    // Enciphering finishes before the write is called, so a throwing cipher never touches the
    // existing file.
    try {
        return platform::files::writeTextFileAtomically(path, encryptor.EncryptString(json));
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string ConfigRecordFiles::FullTypeName(const std::type_info& type) { return platform::dottedTypeName(type); }

}  // namespace ombrix::config
