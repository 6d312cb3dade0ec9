/*
 * Keeps a process-wide table of readers by type name and builds the loader that uses it. The
 * loader locates a path, loads its text, and hands the JSON to the reader its "$type" names, or
 * wraps the text in a TextAsset. Readers have to be registered before the assets that need them
 * are loaded.
 */
#include "platform/content/ContentResources.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"

namespace platform {

namespace {

// Assets load from worker threads too (an asset singleton asked off the main thread).
std::mutex& readersMutex() {
    // A function-local static is built on first use, even when that comes from another file's
    // static initialisation.
    static std::mutex mutex;
    return mutex;
}
std::map<std::string, ContentResources::Reader, std::less<>>& readers() {
    static std::map<std::string, ContentResources::Reader, std::less<>> all;
    return all;
}

}  // namespace

void ContentResources::addReader(std::string typeName, Reader reader) {
    std::lock_guard lock(readersMutex());
    readers()[std::move(typeName)] = std::move(reader);
}

// Returns a copy, so the lock is released before the reader runs; a reader may then load further
// assets without blocking on this mutex.
ContentResources::Reader ContentResources::findReader(std::string_view typeName) {
    std::lock_guard lock(readersMutex());
    const auto found = readers().find(typeName);
    return found == readers().end() ? nullptr : found->second;
}

ResourcesInfo ContentResources::loaderFor(std::shared_ptr<const ContentStore> store) {
    // The lambda shares ownership of the store, which therefore lives as long as the loader does.
    return ResourcesInfo{[store = std::move(store)](const std::string& path) -> std::shared_ptr<Object> {
        if (!store) return nullptr;
        // A path no asset answers is the engine's null, not an error: callers report it their way.
        if (!store->locate(path)) return nullptr;
        ContentText loaded = store->loadText(path);
        if (!loaded.ok()) {
            Log::error("ContentResources: " + loaded.error);
            return nullptr;
        }
        const auto json = parseJson(loaded.text);
        if (json && json->is_object()) {
            const auto type = json->find("$type");
            if (type != json->end() && type->is_string()) {
                // A reader's null is passed on as the result. Only a missing, non-text or
                // unregistered type falls through to the TextAsset, as does text that is not a
                // JSON object.
                if (const Reader reader = findReader(type->get_ref<const std::string&>())) return reader(*json);
            }
        }
        return std::make_shared<TextAsset>(std::move(loaded.text));
    }};
}

void ContentResources::install(std::shared_ptr<const ContentStore> store) {
    Resources::bind(loaderFor(std::move(store)));
}

}  // namespace platform
