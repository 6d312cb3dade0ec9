#pragma once
// The packer of serializable objects: a block whose first entry "type" names the object's class,
// then the object's own entries. Reading creates an object of the registered class the "type"
// names (or one of its aliases); nothing else can be created from text.
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/serialization/IValuePacker.h"
#include "core/utilities/TypeRegistry.h"

namespace brintel::serialization {

class SerializablePacker final : public FamilyPacker, public IValuePackerPreset {
public:
    static constexpr std::string_view typeKey = "type";

    bool IsSuitable(const ValueClass& type) const override { return type.isSerializable; }
    void Prepare(const Reader::Entry& entry) override;
    std::any& Prepared() override { return prepared_; }

    // The class a "type" text stands for: the name table first, then the class registry; every
    // answer is kept, a failure too.
    static const utilities::TypeInfo* Resolve(const std::string& name);

protected:
    void PackValue(const ValueRef& value, Writer& writer) override;
    std::any UnpackValue(const Reader::Entry& entry, const ValueClass& type) override;
    std::string ValueName() const override { return "Brintel.Serialization.ISerializable"; }

private:
    std::any prepared_;
};

}  // namespace brintel::serialization
