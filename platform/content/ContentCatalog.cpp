/*
 * Turns catalog text into two sorted maps, bundles by name and assets by key, and back into text.
 * The rules for entries sit in addBundle and addAsset, so a catalog built in code obeys the same
 * ones as a parsed one; parse adds the checks on JSON shape and the error texts. Bundles have to
 * be added before the assets that name them.
 */
#include "platform/content/ContentCatalog.h"

#include <algorithm>

#include "platform/json/Json.h"

namespace platform {

namespace {

// Two hex digits for each byte of a 32-byte digest. Capitals are refused, so one digest has one
// spelling.
constexpr size_t HashLength = 64;

bool isHexDigest(std::string_view hash) {
    return hash.size() == HashLength && std::all_of(hash.begin(), hash.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// The pointer leads into object and lives no longer than it. A member holding a JSON null still
// gives a pointer, so callers test the type as well.
const Json* member(const Json& object, const char* name) {
    const auto found = object.find(name);
    return found == object.end() ? nullptr : &*found;
}

std::optional<std::string> textMember(const Json& object, const char* name) {
    const Json* value = member(object, name);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

}  // namespace

bool ContentCatalog::IsSafeBundleName(std::string_view name) {
    if (name.empty() || name.size() > MaxNameLength || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
               c == '-';
    });
}

// Space is allowed, so "Level 38" is a key. Bytes of 0x80 and above fail whether char is signed
// (they are negative) or unsigned (they exceed 0x7f).
bool ContentCatalog::IsValidKey(std::string_view key) {
    if (key.empty() || key.size() > MaxNameLength) return false;
    return std::all_of(key.begin(), key.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
}

// A size of 0 and one of exactly MaxBundleBytes both pass. The duplicate test is explicit because
// emplace would keep the first entry without a word.
bool ContentCatalog::addBundle(CatalogBundle bundle) {
    if (!IsSafeBundleName(bundle.name) || bundle.size < 0 || bundle.size > MaxBundleBytes ||
        !isHexDigest(bundle.hash) || bundle.loadPath.empty() || bundle.loadPath.size() > MaxLoadPathLength ||
        bundles_.size() >= MaxEntries || bundles_.count(bundle.name) != 0)
        return false;
    // Copied out so that the map key does not depend on the bundle moved from in the next line.
    const std::string name = bundle.name;
    bundles_.emplace(name, std::move(bundle));
    return true;
}

bool ContentCatalog::addAsset(const std::string& key, std::vector<std::string> bundles) {
    if (!IsValidKey(key) || bundles.size() > MaxBundlesPerAsset || assets_.size() >= MaxEntries ||
        assets_.count(key) != 0)
        return false;
    // An empty list passes. All names are looked up before the insertion, so a refusal leaves the
    // maps untouched.
    for (const auto& name : bundles)
        if (!bundle(name)) return false;
    assets_.emplace(key, std::move(bundles));
    return true;
}

// Insertions into a std::map do not move its nodes, so the pointer stays good while more bundles
// are added, but not beyond the catalog's life.
const CatalogBundle* ContentCatalog::bundle(std::string_view name) const {
    const auto found = bundles_.find(name);
    return found == bundles_.end() ? nullptr : &found->second;
}

// Null means an unknown key; a pointer to an empty list means a known asset that needs no bundles.
const std::vector<std::string>* ContentCatalog::bundlesOf(std::string_view key) const {
    const auto found = assets_.find(key);
    return found == assets_.end() ? nullptr : &found->second;
}

std::vector<std::string> ContentCatalog::keys() const {
    std::vector<std::string> result;
    result.reserve(assets_.size());
    for (const auto& [key, bundles] : assets_) result.push_back(key);
    return result;
}

CatalogParse ContentCatalog::parse(std::string_view text) {
    // Measured before the JSON parser runs, so an oversized text costs no parsing.
    if (text.size() > MaxCatalogBytes)
        return {std::nullopt, "the catalog is " + std::to_string(text.size()) + " bytes, more than the " +
                                  std::to_string(MaxCatalogBytes) + " a catalog may hold"};
    const auto parsed = parseJsonText(text);
    if (!parsed.ok()) return {std::nullopt, "the catalog " + parsed.error};
    const Json& root = parsed.json;
    if (!root.is_object()) return {std::nullopt, "the catalog is not a JSON object"};
    ContentCatalog catalog;
    // The version is optional: without it catalogVersion stays empty, but one of the wrong type
    // refuses the catalog.
    if (const Json* version = member(root, "catalogVersion")) {
        if (!version->is_string() || version->get_ref<const std::string&>().size() > MaxNameLength)
            return {std::nullopt, "the catalog's catalogVersion is not a short text"};
        catalog.catalogVersion = version->get<std::string>();
    }
    const Json* bundles = member(root, "bundles");
    const Json* assets = member(root, "assets");
    if (!bundles || !bundles->is_array() || !assets || !assets->is_array())
        return {std::nullopt, "the catalog needs the arrays bundles and assets"};
    // addBundle and addAsset hold the same limit; testing it here gives a clearer error before any
    // entry is read.
    if (bundles->size() > MaxEntries || assets->size() > MaxEntries)
        return {std::nullopt, "the catalog holds more than " + std::to_string(MaxEntries) + " entries"};
    for (size_t i = 0; i < bundles->size(); ++i) {
        const Json& entry = (*bundles)[i];
        const std::string where = "bundle " + std::to_string(i);
        if (!entry.is_object()) return {std::nullopt, where + " is not an object"};
        CatalogBundle bundle;
        auto name = textMember(entry, "name");
        auto hash = textMember(entry, "hash");
        auto loadPath = textMember(entry, "loadPath");
        const Json* size = member(entry, "size");
        if (!name || !hash || !loadPath || !size || !size->is_number_integer())
            return {std::nullopt, where + " needs the texts name, hash, loadPath and the whole number size"};
        bundle.name = std::move(*name);
        bundle.hash = std::move(*hash);
        bundle.loadPath = std::move(*loadPath);
        // Compared as unsigned first, since a number of 2^63 or more would not fit the int64_t
        // read below. A negative size gets past this test and is refused by addBundle.
        if (size->is_number_unsigned() && size->get<uint64_t>() > static_cast<uint64_t>(MaxBundleBytes))
            return {std::nullopt, where + " is larger than a bundle may be"};
        bundle.size = size->get<int64_t>();
        // Tested apart from addBundle because the refusal below quotes the name, and only a name
        // that passed here should be quoted.
        if (!IsSafeBundleName(bundle.name)) return {std::nullopt, where + " has a name that may not name a file"};
        // The bundle has been moved from by the time the message is built, so the name is read
        // from the entry again, where textMember has already found it to be a text.
        if (!catalog.addBundle(std::move(bundle)))
            return {std::nullopt, where + " (" + std::string(entry["name"].get_ref<const std::string&>()) +
                                      ") has a bad size, hash or load path, or is named twice"};
    }
    // Runs after the bundle loop because addAsset looks up each name in the catalog. The order of
    // the two arrays in the text does not matter.
    for (size_t i = 0; i < assets->size(); ++i) {
        const Json& entry = (*assets)[i];
        const std::string where = "asset " + std::to_string(i);
        if (!entry.is_object()) return {std::nullopt, where + " is not an object"};
        auto key = textMember(entry, "key");
        const Json* names = member(entry, "bundles");
        if (!key || !names || !names->is_array() || names->size() > MaxBundlesPerAsset)
            return {std::nullopt, where + " needs the text key and an array bundles of at most " +
                                      std::to_string(MaxBundlesPerAsset)};
        std::vector<std::string> list;
        for (const Json& name : *names) {
            if (!name.is_string()) return {std::nullopt, where + " names a bundle with something not a text"};
            list.push_back(name.get<std::string>());
        }
        if (!catalog.addAsset(*key, std::move(list)))
            return {std::nullopt, where + " has a bad key, a key named twice, or a bundle the catalog lacks"};
    }
    return {std::move(catalog), {}};
}

// Entries come out in the maps' sorted order, so the order of adding does not show in the text;
// the bundle list within an asset keeps its own order.
std::string ContentCatalog::toJson() const {
    Json root = Json::object();
    root["catalogVersion"] = catalogVersion;
    Json bundles = Json::array();
    for (const auto& [name, bundle] : bundles_)
        bundles.push_back(
            Json{{"name", bundle.name}, {"size", bundle.size}, {"hash", bundle.hash}, {"loadPath", bundle.loadPath}});
    Json assets = Json::array();
    for (const auto& [key, names] : assets_) assets.push_back(Json{{"key", key}, {"bundles", names}});
    root["bundles"] = std::move(bundles);
    root["assets"] = std::move(assets);
    return dumpJson(root);
}

}  // namespace platform
