/*
 * Keeps one process-wide list of content classes, searched from the front by name or by type. A
 * found entry is a pointer into that list, so it holds only until the next Add or Restore.
 */
#include "match3/model/contents/LevelContentTypes.h"

#include <algorithm>
#include <utility>

#include "match3/model/contents/LevelContent.h"

namespace ombrix::gameplay::match3 {

std::vector<LevelContentTypes::Entry>& LevelContentTypes::entries() {
    // Built on the first call, so a class that registers itself during static initialisation finds
    // the list ready whatever the order.
    static std::vector<Entry> all;
    return all;
}

void LevelContentTypes::Add(Entry entry) {
    auto& all = entries();
    const auto found = std::find_if(all.begin(), all.end(), [&](const Entry& e) { return e.name == entry.name; });
    if (found != all.end()) {
        *found = std::move(entry);
        return;
    }
    all.push_back(std::move(entry));
}

const LevelContentTypes::Entry* LevelContentTypes::Find(std::string_view name) {
    for (const Entry& entry : entries())
        if (entry.name == name) return &entry;
    return nullptr;
}

const LevelContentTypes::Entry* LevelContentTypes::Find(std::type_index type) {
    for (const Entry& entry : entries())
        if (entry.type == type) return &entry;
    return nullptr;
}

void LevelContentTypes::RegisterInjectedWith(platform::Instantiator& instantiator) {
    for (const Entry& entry : entries())
        if (entry.registerWith) entry.registerWith(instantiator);
}

}  // namespace ombrix::gameplay::match3
