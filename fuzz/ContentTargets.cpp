// The fuzz target of the content catalog: the catalog text a content server sends.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/content/ContentCatalog.h"

namespace velmora::fuzz {

// A catalog it accepts names only bundles that are plain file names in the cache folder, and
// writes back to a text that reads as the same catalog.
int ContentCatalogInput(const uint8_t* data, size_t size) {
    const auto parsed = platform::ContentCatalog::parse(TextOf(data, size));
    if (!parsed.catalog) return 0;
    const std::filesystem::path folder("/cache");
    for (const auto& key : parsed.catalog->keys()) {
        for (const auto& name : *parsed.catalog->bundlesOf(key)) {
            const auto path = (folder / name).lexically_normal();
            if (path.parent_path() != folder || path.filename() != name) {
                std::fprintf(stderr, "bundle name \"%s\" leaves the cache folder\n", name.c_str());
                std::abort();
            }
        }
    }
    const std::string written = parsed.catalog->toJson();
    const auto again = platform::ContentCatalog::parse(written);
    if (!again.catalog || again.catalog->toJson() != written) {
        std::fprintf(stderr, "an accepted catalog does not read back: %s\n", again.error.c_str());
        std::abort();
    }
    return 0;
}

}  // namespace velmora::fuzz
