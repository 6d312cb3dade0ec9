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

#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

class LevelContent;

class LevelContentTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        // The class's constructor without arguments (no injection).
        std::function<std::shared_ptr<LevelContent>()> create;
        // Makes the class known to a board's instantiator, which then builds it with the
        // board's services (effects, sounds, haptics) injected; none for a class built plainly.
        void (*registerWith)(platform::Instantiator&) = nullptr;
    };

    // Registering a name again replaces its entry.
    template <class T>
    static void Register(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<T>(); }});
    }
    // A class whose Construct steps (its own and those of the listed bases) take the board's
    // services when a board builds it.
    template <class T, class... Bases>
    static void RegisterInjected(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<T>(); },
                  [](platform::Instantiator& instantiator) { instantiator.registerClass<T, Bases...>(); }});
    }
    // Hands every class registered with injection to the board's instantiator.
    static void RegisterInjectedWith(platform::Instantiator& instantiator);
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
