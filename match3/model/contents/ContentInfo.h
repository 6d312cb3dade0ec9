#pragma once
// The run-time form of one placed-content record: a reference instance of the content's class
// loaded with its settings record (never placed on a board), the base type the content files
// under, and the live variables the level gives this placement, in record order. A placement
// without variables of its own lists the reference's defaults.
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/contents/ContentInfoData.h"
#include "match3/model/contents/ContentInfoVariable.h"
#include "match3/runtime/context/CachedCast.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

class GameplayPrefabsContainer;
class LevelContent;

class ContentInfo {
public:
    using VariableList = std::vector<std::shared_ptr<ContentInfoVariable>>;

    ContentInfo();
    explicit ContentInfo(std::shared_ptr<LevelContent> reference);
    // Without a list the info lists the reference's defaults, as one made from the reference alone.
    ContentInfo(std::shared_ptr<LevelContent> reference, std::optional<VariableList> variables);
    ~ContentInfo();

    void Construct(std::shared_ptr<platform::Instantiator> instantiator,
                   std::shared_ptr<match3::GameplayPrefabsContainer> prefabsContainer);

    // Makes the reference from the record of the content id and loads the variables. The
    // record comes from the injected templates container, or from the process's content
    // storage for an info made without one. An unknown id leaves no reference and no base
    // type; the variables are loaded all the same. A variable whose type id the registry does
    // not hold leaves an empty place, reported.
    void LoadData(const ContentInfoData& data);

    // The reference's content id; empty without a reference.
    const std::string& ID() const;
    // The placement's variables, empty places included. Asked first with none loaded, they
    // become the reference's defaults, made then and kept.
    const VariableList& Variables() const;

    template <class T>
    std::shared_ptr<T> GetVariable() const {
        for (const auto& variable : Variables()) {
            if (auto typed = CachedPointerCast<T>(variable)) return typed;
        }
        return nullptr;
    }

    ContentInfoData SaveData() const;

    std::shared_ptr<LevelContent> Reference;
    std::optional<std::type_index> BaseType;

private:
    void LoadReference(const std::string& id);
    void LoadVariables(const std::vector<ContentInfoVariableData>& records);

    std::shared_ptr<platform::Instantiator> _instantiator;
    std::shared_ptr<match3::GameplayPrefabsContainer> _prefabsContainer;
    // The id of a loaded record that found no content, kept so that saving does not lose it.
    std::string unknownID_;
    // Shared by the copies of the info: a generator hands out a copy of one info for every chip it
    // makes, and the list itself never changes once made (loading again makes a new one).
    mutable std::shared_ptr<const VariableList> variables;
};

}  // namespace ombrix::gameplay::match3
