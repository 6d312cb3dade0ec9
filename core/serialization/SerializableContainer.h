#pragma once
// A serializable list: its items as one list entry, "items".
#include <vector>

#include "core/serialization/ISerializable.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Writer.h"
#include "core/utilities/TypeRegistry.h"

namespace brintel::serialization {

template <class S>
class SerializableContainer : public ISerializable {
public:
    void Serialize(Writer& writer) const override { writer.Write("items", items); }
    // Unreadable items are skipped.
    void Deserialize(const Reader& reader) override { items = reader.ReadCollection<S>("items"); }

    // Registers the container of S in a module; `argument` is the registered class of S's
    // objects. The definition itself is registered by the core library.
    static const utilities::TypeInfo& Register(utilities::Assembly& module, const utilities::TypeInfo& argument) {
        const auto* definition = utilities::TypeRegistry::Instance().FindType(definitionName);
        return module.AddClosed<SerializableContainer>(*definition, {&argument})
            .template Implements<ISerializable>()
            .Info();
    }
    static constexpr const char* definitionName = "Brintel.Serialization.SerializableContainer`1";

    std::vector<S> items;
};

}  // namespace brintel::serialization
