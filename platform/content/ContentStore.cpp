/*
 * Maps asset keys to JSON files below a list of root folders and reads those files as text or as
 * parsed JSON. The key map is built at the first lookup by walking the roots in order, is shared
 * by the lookups under one mutex, and is dropped when a root is added. A load passes from lookup
 * to size check to read to parse, and a stage that fails hands back an error text in its result.
 */
#include "platform/content/ContentStore.h"

#include <fstream>
#include <sstream>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace platform {

namespace fs = std::filesystem;

ContentStore::ContentStore(std::vector<fs::path> roots) : roots_(std::move(roots)) {}

std::shared_ptr<ContentStore> ContentStore::shipped() {
    return std::make_shared<ContentStore>(std::vector<fs::path>{assetRoot()});
}

void ContentStore::addRoot(const fs::path& root) {
    std::lock_guard lock(mutex_);
    roots_.push_back(root);
    // Without this reset a map built earlier would stay in use and the new root's files would not
    // be found.
    index_.reset();
}

void ContentStore::indexRoot(const fs::path& root, std::map<std::string, fs::path>& index) const {
    std::error_code error;
    // A root that is no folder adds no keys and is not reported.
    if (!fs::is_directory(root, error)) {
        return;
    }
    // Gathered per root first, so that two files of one root sharing a key are told apart from a
    // later root shadowing an earlier one, which is intended and not logged.
    std::map<std::string, fs::path> found;
    for (auto it = fs::recursive_directory_iterator(root, fs::directory_options::skip_permission_denied, error);
         !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        if (!it->is_regular_file(error) || it->path().extension() != ".json") {
            continue;
        }
        // One extension is cut: "a.b.json" has the key "a.b".
        const std::string key = it->path().stem().string();
        const auto [place, fresh] = found.emplace(key, it->path());
        if (!fresh) {
            // Two files under one root answering one key: the order of a folder walk is not
            // stable, so the choice is made by path and said out loud.
            const fs::path kept = std::min(place->second, it->path());
            Log::warning("ContentStore: asset key '" + key + "' is held by " + place->second.string() + " and " +
                         it->path().string() + "; using " + kept.string());
            place->second = kept;
        }
    }
    for (auto& [key, path] : found) {
        // Assignment rather than emplace: a key already present from an earlier root gets the
        // later root's path.
        index[key] = std::move(path);
    }
}

// The caller must hold mutex_, as this may fill index_. The reference lasts until addRoot resets
// the map, so callers copy what they need before they unlock.
const std::map<std::string, fs::path>& ContentStore::index() const {
    if (!index_) {
        std::map<std::string, fs::path> built;
        for (const auto& root : roots_) {
            indexRoot(root, built);
        }
        index_ = std::move(built);
    }
    return *index_;
}

std::optional<fs::path> ContentStore::locate(std::string_view key) const {
    std::lock_guard lock(mutex_);
    const auto& all = index();
    const auto found = all.find(std::string(key));
    if (found != all.end()) {
        return found->second;
    }
    // A record may name a shipped resource by its folder too ("CrossPromo/CrossPromoData"): the
    // file's name finds it, and its folders must be the ones named.
    const auto slash = key.rfind('/');
    // Without a slash the whole key has been tried already; with a trailing one no file name is
    // left to try.
    if (slash == std::string_view::npos || slash + 1 == key.size()) {
        return std::nullopt;
    }
    const auto byName = all.find(std::string(key.substr(slash + 1)));
    if (byName == all.end()) {
        return std::nullopt;
    }
    // "CrossPromo/CrossPromoData" must be the tail of the held path once ".json" is added, with a
    // '/' just before it. "Promo/CrossPromoData" is refused for a file in "CrossPromo", since the
    // character before the match is 's'.
    const std::string named = (fs::path(std::string(key)) += ".json").generic_string();
    const std::string held = byName->second.generic_string();
    if (held.size() <= named.size() || held.compare(held.size() - named.size(), named.size(), named) != 0 ||
        held[held.size() - named.size() - 1] != '/') {
        return std::nullopt;
    }
    return byName->second;
}

std::vector<std::string> ContentStore::keys(std::string_view prefix) const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> result;
    // The map's order sorts the result, and ContentSystem's binary searches depend on that.
    for (const auto& [key, path] : index()) {
        if (std::string_view(key).substr(0, prefix.size()) == prefix) {
            result.push_back(key);
        }
    }
    return result;
}

ContentText ContentStore::loadText(std::string_view key) const {
    if (key.empty()) {
        return {{}, "empty asset key"};
    }
    const auto path = locate(key);
    if (!path) {
        return {{}, "no asset with key '" + std::string(key) + "'"};
    }
    // Every asset is a JSON text; one beyond what a JSON text may hold is not read into memory.
    std::error_code sizeError;
    const auto bytes = fs::file_size(*path, sizeError);
    // A size that cannot be read does not fail the load; opening the file decides.
    if (!sizeError && bytes > MaxJsonTextBytes) {
        return {{},
                "asset '" + std::string(key) + "' (" + path->string() + ") is " + std::to_string(bytes) +
                    " bytes, more than the " + std::to_string(MaxJsonTextBytes) + " a JSON text may hold"};
    }
    std::ifstream file(*path, std::ios::binary);
    if (!file) {
        return {{}, "cannot open " + path->string()};
    }
    std::ostringstream buffer;
    buffer << file.rdbuf();
    if (file.bad()) {
        return {{}, "cannot read " + path->string()};
    }
    return {buffer.str(), {}};
}

ContentJson ContentStore::loadJson(std::string_view key) const {
    auto text = loadText(key);
    if (!text.ok()) {
        return {{}, std::move(text.error)};
    }
    return parseAsset(key, text.text);
}

ContentJson ContentStore::parseAsset(std::string_view key, std::string_view text) {
    auto parsed = parseJsonText(text);
    if (!parsed.ok()) {
        return {{}, "asset '" + std::string(key) + "' " + parsed.error};
    }
    return {std::move(parsed.json), {}};
}

}  // namespace platform
