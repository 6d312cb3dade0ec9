#pragma once
// Makes an obstacle class known to the board under its record's class name: among the content
// classes (LevelContentTypes) and in the class registry under its family base, so a cell files
// it with its family (a Block before the chip it may cover). Registering a class again only
// names it again.
#include <string>
#include <type_traits>
#include <typeindex>

#include "core/utilities/TypeRegistry.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContent.h"

namespace ombrix::gameplay::match3 {

struct ObstacleKindRegistry {
    static constexpr const char* ModuleName = "Ombrix.Gameplay.Match3.Obstacles";

    // Base is the registered class right above T: a family base (Block, SlotModifier,
    // SlotOverlay, Chip) or an obstacle class registered before T.
    template <class T, class Base>
    static void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Base, T>, "an obstacle registers under one of its bases");
        LevelContentTypes::Register<T>(name);
        auto& registry = brintel::utilities::TypeRegistry::Instance();
        if (registry.Find(std::type_index(typeid(T))) != nullptr) return;
        Module().template Add<T>("Ombrix.Gameplay.Match3." + name).template Base<Base>();
    }

private:
    static brintel::utilities::Assembly& Module();
};

}  // namespace ombrix::gameplay::match3
