#pragma once
// The asset store the game loads designer data from. An asset key is the file name of a JSON
// file without its extension, anywhere below a content root ("Level_7" is levels/Level_7.json);
// roots added later (downloaded bundles) shadow the shipped one.
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"

namespace platform {

struct ContentText {
    std::string text;
    std::string error;  // empty on success
    bool ok() const { return error.empty(); }
};

struct ContentJson {
    Json json;
    std::string error;
    bool ok() const { return error.empty(); }
};

class ContentStore {
public:
    explicit ContentStore(std::vector<std::filesystem::path> roots);

    // The store over assetRoot().
    static std::shared_ptr<ContentStore> shipped();

    void addRoot(const std::filesystem::path& root);

    std::optional<std::filesystem::path> locate(std::string_view key) const;
    // Every key that begins with the prefix, sorted.
    std::vector<std::string> keys(std::string_view prefix = {}) const;

    ContentText loadText(std::string_view key) const;
    ContentJson loadJson(std::string_view key) const;
    // The JSON of an asset's text as loadText read it, its failure worded as loadJson words it:
    // for a reader that looks at the text before it parses it.
    static ContentJson parseAsset(std::string_view key, std::string_view text);

private:
    void indexRoot(const std::filesystem::path& root, std::map<std::string, std::filesystem::path>& index) const;
    const std::map<std::string, std::filesystem::path>& index() const;

    std::vector<std::filesystem::path> roots_;
    mutable std::mutex mutex_;
    mutable std::optional<std::map<std::string, std::filesystem::path>> index_;
};

// A loaded asset held by its loader; releasing the handle drops the loader's reference.
template <class T>
class AssetHandle {
public:
    AssetHandle() = default;
    explicit AssetHandle(std::shared_ptr<T> asset) : asset_(std::move(asset)) {}
    bool isValid() const { return asset_ != nullptr; }
    const std::shared_ptr<T>& asset() const { return asset_; }
    void release() { asset_.reset(); }

private:
    std::shared_ptr<T> asset_;
};

}  // namespace platform
