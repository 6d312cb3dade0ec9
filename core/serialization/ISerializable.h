#pragma once
// The contract of a class that is written and read as a block of named entries of the text
// format, and the attributes that give a class a second name when it is read back.
#include <memory>
#include <stdexcept>
#include <string>

#include "core/utilities/TypeRegistry.h"

namespace brintel::serialization {

class Writer;
class Reader;

// A serializable class also needs a parameterless constructor and a registration in the class
// registry: readers and Clone create instances by class alone.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    // Writes this object's own entries into the writer of its block.
    virtual void Serialize(Writer& writer) const = 0;
    // Reads them back; a missing key leaves the field as it was.
    virtual void Deserialize(const Reader& reader) = 0;
};

// The class's short name (without namespace) is accepted as its "type" when reading.
class SerializeShort : public utilities::Attribute {};

// The given text is accepted as the class's "type" when reading instead of the short name.
class SerializeAs : public SerializeShort {
public:
    explicit SerializeAs(std::string key) : key_(std::move(key)) {
        if (key_.empty()) throw std::invalid_argument("key");
    }
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

}  // namespace brintel::serialization
