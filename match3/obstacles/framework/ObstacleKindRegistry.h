#pragma once
// Makes an obstacle class known to the board under its record's class name: among the content
// classes (LevelContentTypes, built by the board's instantiator so its Construct steps take the
// board's effects, sounds and haptics) and in the class registry under its family base, so a cell files
// it with its family (a Block before the chip it may cover). Registering a class again only
// names it again.
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "core/utilities/TypeRegistry.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContent.h"

namespace ombrix::gameplay::match3 {

struct ObstacleKindRegistry {
    static constexpr const char* ModuleName = "Ombrix.Gameplay.Match3.Obstacles";

    // Base is the registered class right above T: a family base (Block, SlotModifier,
    // SlotOverlay, Chip) or an obstacle class registered before T.
    // The attributes, when given, are filed with the class the first time it is registered.
    template <class T, class Base>
    static void Register(const std::string& name,
                         const std::vector<std::shared_ptr<const brintel::utilities::Attribute>>& attributes = {}) {
        static_assert(std::is_base_of_v<Base, T>, "an obstacle registers under one of its bases");
        LevelContentTypes::RegisterInjected<T, SlotContent, LevelContent>(name);
        Mark<T, Base>(name, attributes);
    }
    // Only files the class in the class registry under its family base, with the attributes:
    // for a board class of a lower library (a chip generator) that the obstacles mark.
    template <class T, class Base>
    static void Mark(const std::string& name,
                     const std::vector<std::shared_ptr<const brintel::utilities::Attribute>>& attributes) {
        static_assert(std::is_base_of_v<Base, T>, "a class is filed under one of its bases");
        auto& registry = brintel::utilities::TypeRegistry::Instance();
        if (registry.Find(std::type_index(typeid(T))) != nullptr) return;
        auto type = Module().template Add<T>("Ombrix.Gameplay.Match3." + name).template Base<Base>();
        for (const auto& attribute : attributes) type.With(attribute);
    }

private:
    static brintel::utilities::Assembly& Module();
};

}  // namespace ombrix::gameplay::match3
