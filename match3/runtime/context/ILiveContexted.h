#pragma once
// What a member of a live context is: entities and their scene-component counterparts.
#include <cstdint>
#include <memory>

namespace ombrix::gameplay::match3 {

class LiveContext;

class ILiveContexted {
public:
    virtual ~ILiveContexted() = default;
    // The context the item was last added to (not cleared by removal), or null.
    virtual std::shared_ptr<LiveContext> context() const = 0;
    virtual void SetContext(const std::shared_ptr<LiveContext>& value) = 0;
    virtual void Initialize() = 0;
    virtual void Kill() = 0;
    virtual bool EqualContent(const ILiveContexted* other) const = 0;
};

class ILiveContextHolder {
public:
    virtual ~ILiveContextHolder() = default;
    virtual std::shared_ptr<LiveContext> GetContext() const = 0;
};

enum class StorageElementFlags : int32_t {
    None = 0,
    DefaultElement = 2,
    WorkInProgress = 4,
    DebugOnly = 8,
    ReleaseOnly = 16,
};

constexpr StorageElementFlags operator|(StorageElementFlags a, StorageElementFlags b) {
    return static_cast<StorageElementFlags>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(StorageElementFlags value, StorageElementFlags flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

class IStorageElementExtraData {
public:
    virtual ~IStorageElementExtraData() = default;
    virtual StorageElementFlags storageElementFlags() const = 0;
    virtual void SetStorageElementFlags(StorageElementFlags value) = 0;
};

}  // namespace ombrix::gameplay::match3
