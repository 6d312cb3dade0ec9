#pragma once
// The runtime classes that play contents, by the class name a settings record gives as its
// ReferenceType. Each content class registers itself once at start-up; the prototypes of the
// content storage and the content infos are made through this list.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace ombrix::gameplay::match3 {

class LevelContent;

class LevelContentTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        // The class's constructor without arguments (no injection).
        std::function<std::shared_ptr<LevelContent>()> create;
    };

    // Registering a name again replaces its entry.
    template <class T>
    static void Register(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<T>(); }});
    }
    static void Add(Entry entry);
    static const Entry* Find(std::string_view name);
    static const Entry* Find(std::type_index type);
    // The whole list, and putting a list back: a tool or test that stands other classes behind
    // the names for a while gives the previous ones back afterwards.
    static std::vector<Entry> Snapshot() { return entries(); }
    static void Restore(std::vector<Entry> saved) { entries() = std::move(saved); }

private:
    static std::vector<Entry>& entries();
};

}  // namespace ombrix::gameplay::match3
