/*
 * Maps names to weakly held textures in one mutex-guarded table, stamping each registration with a
 * number from a shared counter.
 */
#include "platform/render/RuntimeTextures.h"

#include <map>
#include <mutex>

namespace platform {

namespace {

struct RuntimeTextureEntry {
    std::weak_ptr<const Texture2D> texture;
    uint64_t generation = 0;
};

struct RuntimeTextureTable {
    std::mutex lock;
    std::map<std::string, RuntimeTextureEntry> entries;
    // One counter serves all names and starts at 1, leaving 0 for none. Registering A, B, then A
    // again gives 1, 2, 3, so a name dropped and registered anew never repeats a generation.
    uint64_t nextGeneration = 1;
};

RuntimeTextureTable& RuntimeTextureStore() {
    static RuntimeTextureTable table;
    return table;
}

}  // namespace

void RuntimeTextures::Register(const std::shared_ptr<const Texture2D>& texture) {
    if (!texture || texture->name.empty()) return;
    auto& table = RuntimeTextureStore();
    const std::lock_guard<std::mutex> held(table.lock);
    // Entries of pictures already let go are dropped as new ones come, so the table stays small.
    std::erase_if(table.entries, [](const auto& entry) { return entry.second.texture.expired(); });
    table.entries[texture->name] = {texture, table.nextGeneration++};
}

std::shared_ptr<const Texture2D> RuntimeTextures::Find(const std::string& name, uint64_t* generation) {
    auto& table = RuntimeTextureStore();
    const std::lock_guard<std::mutex> held(table.lock);
    const auto found = table.entries.find(name);
    // Locking the weak pointer tests and takes ownership in one step, so the picture cannot vanish
    // between check and return.
    auto texture = found != table.entries.end() ? found->second.texture.lock() : nullptr;
    if (generation) *generation = texture ? found->second.generation : 0;
    return texture;
}

}  // namespace platform
