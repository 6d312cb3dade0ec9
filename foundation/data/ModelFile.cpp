/*
 * Finds a model's file, turns its content back into a JSON document and decides what happens when
 * that fails. readDocument reads, deciphers, parses and checks the shape, leaving at the first
 * step that fails through one of two helpers. Both return no document, but only leaveUnread sets
 * leftUnread, which makes DataHandler::Save refuse to write for the rest of the run.
 */
#include "foundation/data/ModelFile.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/files/DataFolder.h"
#include "platform/files/TextFile.h"

namespace ombrix::data {

namespace {

ModelFile::Document setAsideDamaged(const std::filesystem::path& path, std::string_view owner,
                                    const std::string& reason) {
    // Moved before logging, so that the line can give the name the file was kept under.
    const auto kept = platform::files::setAside(path);
    const std::string where = kept ? "it was kept as " + kept->filename().string() : "it could not be moved aside";
    platform::Log::error(std::string(owner) + " | " + path.filename().string() + " is damaged (" + reason + "); " +
                         where + " and the model starts from its defaults.");
    // leftUnread stays false, so the first change of the default model may write a new file at
    // this path.
    return {};
}

ModelFile::Document leaveUnread(const std::filesystem::path& path, std::string_view owner, const std::string& reason) {
    platform::Log::error(std::string(owner) + " | " + path.filename().string() + " cannot be read (" + reason +
                         "); it is left as it is, and the model starts from its defaults for this run without "
                         "saving over it.");
    return {std::nullopt, true};
}

}  // namespace

std::filesystem::path ModelFile::folder() { return platform::files::persistentDataPath() / "PD"; }

// The name comes without folder or extension: "crd" gives PD/crd.json under the data folder.
std::filesystem::path ModelFile::pathFor(std::string_view fileName) {
    return folder() / (std::string(fileName) + ".json");
}

ModelFile::Document ModelFile::readDocument(const std::filesystem::path& path, const IEncryptor& encryptor,
                                            std::string_view owner) {
    const auto read = platform::files::readTextFile(path, MaxFileBytes);
    // Tested before the missing text, because that branch moves the file away, and a file the
    // system failed to read may still hold good progress.
    if (read.unreadable) return leaveUnread(path, owner, read.error);
    if (!read.text) return setAsideDamaged(path, owner, read.error);
    std::string plain;
    try {
        plain = encryptor.DecryptString(*read.text);
    } catch (const std::exception& e) {
        // A deciphering exception ends here as damage, so it does not escape through Load into the
        // provider's constructor.
        return setAsideDamaged(path, owner, std::string("it does not decipher: ") + e.what());
    }
    auto parsed = platform::parseJsonText(plain);
    if (!parsed.ok()) return setAsideDamaged(path, owner, "its text " + parsed.error);
    // Text such as [] or 7 is valid JSON but has no named fields to fill a model from.
    if (!parsed.json.is_object()) return setAsideDamaged(path, owner, "its document is not an object");
    return {std::move(parsed.json)};
}

void ModelFile::removeLeftoverTemporary(const std::filesystem::path& path, std::string_view owner) {
    if (path.empty()) return;
    const auto temporary = platform::files::temporaryPathFor(path);
    std::error_code error;
    // remove answers false both when there was nothing to remove and when it failed; only the
    // error code tells them apart. The usual case, no leftover, returns without a log line.
    if (!std::filesystem::remove(temporary, error)) {
        if (error)
            platform::Log::error(std::string(owner) + " | " + temporary.filename().string() +
                                 " of an unfinished save could not be removed: " + error.message());
        return;
    }
    platform::Log::info(std::string(owner) + " | Removed " + temporary.filename().string() +
                        ", left by an unfinished save.");
}

}  // namespace ombrix::data
