#include "foundation/config/ConfigRecordFiles.h"

#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>
#include <memory>

#include "platform/content/TextAsset.h"
#include "platform/files/TextFile.h"
#include "platform/scene/Resources.h"

namespace ombrix::config {

std::optional<std::string> ConfigRecordFiles::ReadEnciphered(const std::filesystem::path& path,
                                                             const data::IEncryptor& encryptor) {
    auto text = ReadPlain(path);
    if (!text) return std::nullopt;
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
    if (!parsed.json.is_object()) {
        if (error) *error = "the text is not a JSON object";
        return std::nullopt;
    }
    return std::move(parsed.json);
}

std::string ConfigRecordFiles::WriteEnciphered(const std::filesystem::path& path, std::string_view json,
                                               const data::IEncryptor& encryptor) {
    try {
        return platform::files::writeTextFileAtomically(path, encryptor.EncryptString(json));
    } catch (const std::exception& e) {
        return e.what();
    }
}

std::string ConfigRecordFiles::FullTypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : type.name();
    std::string dotted;
    bool segmentStart = true;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "::") == 0) {
            dotted += '.';
            ++i;
            segmentStart = true;
            continue;
        }
        // Only namespaces are lower-cased in the code; the class name keeps its own spelling.
        const bool inNamespace = name.find("::", i) != std::string::npos;
        const char c = name[i];
        dotted += segmentStart && inNamespace ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        segmentStart = false;
    }
    return dotted;
}

}  // namespace ombrix::config
