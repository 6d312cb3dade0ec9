/*
 * Fills the "Brintel.Core" module of a TypeRegistry with the serialization classes. Interfaces and
 * plain classes are added first, then the packers, each marked as implementing IValuePacker so
 * that it can be recognised as one. The function only registers types; it packs nothing itself.
 */
#include "core/serialization/ISerializable.h"
#include "core/serialization/IValuePacker.h"
#include "core/serialization/RuntimeValuePackers.h"
#include "core/serialization/SerializableContainer.h"
#include "core/serialization/SerializablePacker.h"
#include "core/serialization/ValuePackers.h"
#include "core/utilities/TypeRegistry.h"

namespace brintel::utilities {

template <class P>
void AddPacker(Assembly& module, std::string fullName) {
    // The template keyword is required because the type returned by Add depends on P.
    module.Add<P>(std::move(fullName)).template Implements<serialization::IValuePacker>();
}

// The core library's module: its classes in declaration order. The serializer takes the first
// packer that accepts a class, so this order is part of the text format.
void RegisterCoreModule(TypeRegistry& registry) {
    namespace s = brintel::serialization;
    // Held by reference, so that every registration below lands in the registry's own module and
    // not in a copy.
    Assembly& core = registry.AddModule("Brintel.Core");
    core.Add<s::ISerializable>("Brintel.Serialization.ISerializable").Interface();
    core.Add<s::IValuePacker>("Brintel.Serialization.IValuePacker").Interface();
    core.Add<s::IValuePackerPreset>("Brintel.Serialization.IValuePackerPreset").Interface();
    core.Add<s::SerializeShort>("Brintel.Serialization.SerializeShort");
    core.Add<s::SerializeAs>("Brintel.Serialization.SerializeAs").Base<s::SerializeShort>();
    // The int argument only serves to name a concrete class through which definitionName can be
    // reached.
    core.AddGenericDefinition(s::SerializableContainer<int>::definitionName, 1);

    AddPacker<s::IntPacker>(core, "Brintel.Serialization.IntPacker");
    AddPacker<s::LongPacker>(core, "Brintel.Serialization.LongPacker");
    AddPacker<s::BytePacker>(core, "Brintel.Serialization.BytePacker");
    AddPacker<s::FloatPacker>(core, "Brintel.Serialization.FloatPacker");
    AddPacker<s::StringPacker>(core, "Brintel.Serialization.StringPacker");
    AddPacker<s::BoolPacker>(core, "Brintel.Serialization.BoolPacker");
    // Accepts any class flagged as an enumeration, so a packer meant for one particular
    // enumeration would have to stand above it to be chosen.
    AddPacker<s::EnumPacker>(core, "Brintel.Serialization.EnumPacker");
    AddPacker<s::DateTimePacker>(core, "Brintel.Serialization.DateTimePacker");
    AddPacker<s::TimeSpanPacker>(core, "Brintel.Serialization.TimeSpanPacker");
    AddPacker<s::QRandomPacker>(core, "Brintel.Serialization.QRandomPacker");
    // These three accept whole families, by whether a class offers forEachItem, forEachEntry or
    // keyValue. A class offering more than one goes to the first that matches, a list before a
    // dictionary.
    AddPacker<s::ListPacker>(core, "Brintel.Serialization.ListPacker");
    AddPacker<s::DictionaryPacker>(core, "Brintel.Serialization.DictionaryPacker");
    AddPacker<s::KeyValuePacker>(core, "Brintel.Serialization.KeyValuePacker");
    // Registered without AddPacker because it has a second interface, the preset one.
    // KeyValuePacker looks for that interface to call Prepare before unpacking.
    core.Add<s::SerializablePacker>("Brintel.Serialization.SerializablePacker")
        .Implements<s::IValuePacker>()
        .Implements<s::IValuePackerPreset>();

    // The engine's and the board's value types (the runtime's packers, built into this library
    // because the types live here).
    namespace m = ombrix::gameplay::match3;
    // Standing last, these are reached only by classes that none of the packers above accepts.
    AddPacker<m::GradientPacker>(core, "Ombrix.Gameplay.Match3.GradientPacker");
    AddPacker<m::IntRangePacker>(core, "Ombrix.Gameplay.Match3.IntRangePacker");
    AddPacker<m::FloatRangePacker>(core, "Ombrix.Gameplay.Match3.FloatRangePacker");
    AddPacker<m::ColorRangePacker>(core, "Ombrix.Gameplay.Match3.ColorRangePacker");
    AddPacker<m::UnityColorPacker>(core, "Ombrix.Gameplay.Match3.UnityColorPacker");
    AddPacker<m::Vector2Packer>(core, "Ombrix.Gameplay.Match3.Vector2Packer");
    AddPacker<m::Vector3Packer>(core, "Ombrix.Gameplay.Match3.Vector3Packer");
    AddPacker<m::QuaternionPacker>(core, "Ombrix.Gameplay.Match3.QuaternionPacker");
    AddPacker<m::Int2Packer>(core, "Ombrix.Gameplay.Match3.Int2Packer");
}

}  // namespace brintel::utilities
