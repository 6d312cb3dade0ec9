#pragma once
// The prototype storage: one instance of every kind of level content, made from each settings
// record of the gameplay templates container and keyed by its content id. Prototypes never join
// a board; the game reads them to learn what a content id is (its class, base type, uniqueness
// and record values) without making a live content. The storage loads itself on first use.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "platform/base/InsertionMap.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class GameplayPrefabsContainer;

// Marks the process-wide storage of level contents; nothing reads it.
struct PreloadStorageAttribute {};

class Storage {
public:
    using Map = platform::InsertionMap<std::string, std::shared_ptr<LevelContent>>;

    virtual ~Storage() = default;

    bool IsLoaded() const { return isLoaded_; }

    const Map& items() {
        EnsureLoaded();
        return _items;
    }
    const std::vector<std::shared_ptr<LevelContent>>& ItemsAsList();

    template <class T>
    std::vector<std::shared_ptr<T>> Items() {
        EnsureLoaded();
        std::vector<std::shared_ptr<T>> found;
        for (const auto& [id, item] : _items)
            if (auto typed = std::dynamic_pointer_cast<T>(item)) found.push_back(std::move(typed));
        return found;
    }
    template <class T>
    std::shared_ptr<T> GetItem(const std::function<bool(const T&)>& filter = nullptr) {
        for (auto& item : Items<T>())
            if (!filter || filter(*item)) return item;
        return nullptr;
    }
    // The map as it is, without loading. A prototype of another class than T is the caller's
    // error and throws std::bad_cast.
    template <class T>
    std::shared_ptr<T> GetItemByID(const std::string& id) const {
        const auto* found = _items.tryGet(id);
        if (!found || !*found) return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(*found);
        if (!typed) throw std::bad_cast();
        return typed;
    }
    std::shared_ptr<LevelContent> GetItemByID(const std::string& id) const { return GetItemByID<LevelContent>(id); }
    // The first prototype of T marked as a default element, else the first of T.
    template <class T>
    std::shared_ptr<T> GetDefault() {
        const auto all = Items<T>();
        for (const auto& item : all)
            if (item->IsDefault()) return item;
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<std::shared_ptr<T>> GetAllDefault() {
        std::vector<std::shared_ptr<T>> found;
        for (auto& item : Items<T>())
            if (item->IsDefault()) found.push_back(std::move(item));
        return found;
    }

    // The prototypes as they are, without loading.
    Map::const_iterator begin() const { return _items.begin(); }
    Map::const_iterator end() const { return _items.end(); }

protected:
    virtual void Load() = 0;
    void EnsureLoaded() {
        if (!isLoaded_) Load();
    }

    bool isLoaded_ = false;
    Map _items;
    std::vector<std::shared_ptr<LevelContent>> _itemsAsList;
    bool listMade_ = false;
};

class LevelContentStorage final : public Storage {
public:
    using ContainerSource = std::function<std::shared_ptr<GameplayPrefabsContainer>()>;

    // The templates container comes from the shipped asset store.
    explicit LevelContentStorage(std::shared_ptr<platform::Instantiator> instantiator);
    LevelContentStorage(std::shared_ptr<platform::Instantiator> instantiator, ContainerSource source);

protected:
    // Records whose class is unknown and ids met before are reported and passed over, and the
    // storage counts as loaded: a faulty container must not make every lookup load again.
    void Load() override;

private:
    ContainerSource loader;
    std::shared_ptr<platform::Instantiator> _instantiator;
};

}  // namespace ombrix::gameplay::match3
