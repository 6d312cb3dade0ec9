#pragma once
// The engine's resource store: asset objects found by their path. The asset system (or a test)
// binds the loader; with none bound nothing is found.
#include <functional>
#include <memory>
#include <string>

#include "platform/scene/ProcessRecord.h"
#include "platform/scene/Ref.h"

namespace platform {

struct ResourcesInfo {
    std::function<std::shared_ptr<Object>(const std::string& path)> loader;
};

class Resources {
public:
    // The asset at the path, or null.
    static std::shared_ptr<Object> load(const std::string& path) {
        const auto& loader = ProcessRecord<ResourcesInfo>::value().loader;
        return loader ? loader(path) : nullptr;
    }
    // The asset at the path when it is a T, or null.
    template <class T>
    static std::shared_ptr<T> load(const std::string& path) {
        return std::dynamic_pointer_cast<T>(load(path));
    }
    static void bind(ResourcesInfo info) { ProcessRecord<ResourcesInfo>::value() = std::move(info); }
};

using ScopedResources = ScopedRecord<ResourcesInfo>;

}  // namespace platform
