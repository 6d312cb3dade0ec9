#pragma once
// The content catalog: which bundles each asset key needs, and for each bundle its size, its
// SHA-256 digest and the load path it is fetched from. A catalog comes from the content server,
// so its text is outside input: it is bounded, every name is checked before it can become a
// file name in the cache, and a catalog that breaks any rule is refused whole, never half used.
//
// Text form (arrays keep the order and stay clear of the object-size bound of JSON readers):
//   {"catalogVersion": "...",
//    "bundles": [{"name": "level_38.bundle", "size": 812, "hash": "<64 hex>",
//                 "loadPath": "CustomUrlEvaluator.RemotePath\\level_38.bundle"}],
//    "assets":  [{"key": "Level_38", "bundles": ["level_38.bundle"]}]}
// An asset without bundles is shipped content: it is on the device and needs no download.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct CatalogParse;

struct CatalogBundle {
    std::string name;
    int64_t size = 0;
    std::string hash;
    std::string loadPath;
};

class ContentCatalog {
public:
    // A catalog of a few thousand levels and rooms is far below these; past them the text is
    // damage or abuse, not content.
    static constexpr size_t MaxCatalogBytes = 8 * 1024 * 1024;
    static constexpr size_t MaxEntries = 20000;
    static constexpr size_t MaxBundlesPerAsset = 64;
    static constexpr size_t MaxNameLength = 128;
    static constexpr size_t MaxLoadPathLength = 1024;
    static constexpr int64_t MaxBundleBytes = 256ll * 1024 * 1024;

    static CatalogParse parse(std::string_view text);

    // The text form above, which parse() reads back to an equal catalog.
    std::string toJson() const;

    // A bundle name that may become a file name in the cache: 1 to 128 of [A-Za-z0-9._-], not
    // starting with a dot (so never "." or ".." and never a hidden or temporary file).
    static bool IsSafeBundleName(std::string_view name);
    // An asset key: 1 to 128 printable ASCII characters.
    static bool IsValidKey(std::string_view key);

    // Adds a bundle or an asset; false (nothing changed) when it breaks a rule of the catalog.
    bool addBundle(CatalogBundle bundle);
    bool addAsset(const std::string& key, std::vector<std::string> bundles);

    const CatalogBundle* bundle(std::string_view name) const;
    // The bundles an asset needs, none when the catalog does not know the key.
    const std::vector<std::string>* bundlesOf(std::string_view key) const;
    bool hasKey(std::string_view key) const { return bundlesOf(key) != nullptr; }
    // Every key, sorted.
    std::vector<std::string> keys() const;
    size_t bundleCount() const { return bundles_.size(); }

    std::string catalogVersion;

private:
    std::map<std::string, CatalogBundle, std::less<>> bundles_;
    std::map<std::string, std::vector<std::string>, std::less<>> assets_;
};

struct CatalogParse {
    std::optional<ContentCatalog> catalog;
    std::string error;  // why the text was refused
};

}  // namespace platform
