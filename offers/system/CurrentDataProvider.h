#pragma once
// The copy of one offer kind's (or the banners') remote record that the kind works with. It is
// kept in a file of its own beside the record's cache (the cache's name + "x", enciphered) and
// changes only at SaveToJson, which the kind's converter runs when a new offer is chosen: so a
// running offer keeps the prices, packages and periods it started with, whatever remote
// configuration brings meanwhile.
//
// SaveToJson takes the highest version among the record initializer's cache, the own copy and
// the shipped record, in that order (a tie keeps the earlier), and writes it as the own copy
// unless the own copy was the one chosen. A file that does not decipher is read as plain JSON;
// one that does not parse counts as no record. A newer record that breaks the kind's rules (Breach
// names the fault) is refused with one log line, and the record in use stays.
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/config/PathData.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/encryption/DataCipherSettings.h"
#include "foundation/data/encryption/OmbEncryptor.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace ombrix::offers {

template <class T>
class CurrentDataProvider {
    static_assert(std::is_base_of_v<data::IHasVersion, T>, "an offer record carries a version");

public:
    explicit CurrentDataProvider(config::PathData pathData)
        : pathData_(std::move(pathData)), _encryptor(data::DataCipherSettings::key()) {
        _currentData = LoadFromPersistent(OwnCopyPath());
        if (_currentData) return;
        _currentData = LoadFromResources();
        if (_currentData) WriteOwnCopy(*_currentData);
    }
    virtual ~CurrentDataProvider() = default;
    CurrentDataProvider(const CurrentDataProvider&) = delete;
    CurrentDataProvider& operator=(const CurrentDataProvider&) = delete;

    // Null only when neither the own copy nor the shipped record gave one.
    const std::shared_ptr<T>& GetCurrentData() const { return _currentData; }
    const config::PathData& pathData() const { return pathData_; }

    void SaveToJson() {
        const auto cached = LoadFromPersistent(pathData_.PersistentFilePath());
        const auto own = LoadFromPersistent(OwnCopyPath());
        const auto shipped = LoadFromResources();
        const auto chosen = data::IHasVersionExtensions::Max(cached, own, shipped);
        if (!chosen || chosen == own) return;
        if (const auto fault = Breach(*chosen); !fault.empty()) {
            platform::Log::error("CurrentDataProvider | Refused version " + std::to_string(chosen->version()) + " of " +
                                 pathData_.PersistentFilePath().filename().string() + ": " + fault +
                                 "; the record in use stays.");
            return;
        }
        _currentData = chosen;
        WriteOwnCopy(*chosen);
    }

    std::filesystem::path OwnCopyPath() const {
        auto path = pathData_.PersistentFilePath();
        path += "x";
        return path;
    }

protected:
    // Why the record cannot be used by the kind; empty when it can.
    virtual std::string Breach(const T&) const { return {}; }

private:
    std::shared_ptr<T> LoadFromPersistent(const std::filesystem::path& path) const {
        if (const auto text = config::ConfigRecordFiles::ReadEnciphered(path, _encryptor))
            if (auto record = Parse(*text)) return record;
        if (const auto text = config::ConfigRecordFiles::ReadPlain(path)) return Parse(*text);
        return nullptr;
    }
    std::shared_ptr<T> LoadFromResources() const {
        const auto text = config::ConfigRecordFiles::ReadResource(pathData_.ResourcesFilePath);
        return text ? Parse(*text) : nullptr;
    }
    static std::shared_ptr<T> Parse(const std::string& text) {
        const auto json = config::ConfigRecordFiles::ParseObject(text);
        if (!json) return nullptr;
        auto record = std::make_shared<T>();
        platform::readJsonValue(*json, *record);
        return record;
    }
    // A copy that cannot be written leaves the record in use for this run; the next choice of an
    // offer tries again.
    void WriteOwnCopy(const T& record) const {
        const auto error =
            config::ConfigRecordFiles::WriteEnciphered(OwnCopyPath(), platform::toJsonText(record), _encryptor);
        if (!error.empty())
            platform::Log::error("CurrentDataProvider | Could not write " + OwnCopyPath().filename().string() + ": " +
                                 error);
    }

    config::PathData pathData_;
    data::OmbEncryptor _encryptor;
    std::shared_ptr<T> _currentData;
};

}  // namespace ombrix::offers
