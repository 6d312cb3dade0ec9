#include "foundation/data/ModelFile.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"

namespace ombrix::data {

namespace {

std::optional<platform::Json> setAsideDamaged(const std::filesystem::path& path, std::string_view owner,
                                              const std::string& reason) {
    const auto kept = platform::files::setAside(path);
    const std::string where = kept ? "kept as " + kept->filename().string() : "could not be moved aside";
    platform::Log::error(std::string(owner) + " | " + path.filename().string() + " is damaged (" + reason +
                         "); it was " + where + " and the model starts from its defaults.");
    return std::nullopt;
}

}  // namespace

std::filesystem::path ModelFile::folder() { return platform::files::persistentDataPath() / "PD"; }

std::filesystem::path ModelFile::pathFor(std::string_view fileName) {
    return folder() / (std::string(fileName) + ".json");
}

std::optional<platform::Json> ModelFile::readDocument(const std::filesystem::path& path, const IEncryptor& encryptor,
                                                      std::string_view owner) {
    const auto read = platform::files::readTextFile(path, MaxFileBytes);
    if (!read.text) return setAsideDamaged(path, owner, read.error);
    std::string plain;
    try {
        plain = encryptor.DecryptString(*read.text);
    } catch (const std::exception& e) {
        return setAsideDamaged(path, owner, std::string("it does not decipher: ") + e.what());
    }
    auto parsed = platform::parseJsonText(plain);
    if (!parsed.ok()) return setAsideDamaged(path, owner, "its text " + parsed.error);
    if (!parsed.json.is_object()) return setAsideDamaged(path, owner, "its document is not an object");
    return std::move(parsed.json);
}

}  // namespace ombrix::data
