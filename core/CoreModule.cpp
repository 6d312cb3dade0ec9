#include "core/TypeRegistry.h"

namespace brintel::utilities {

// The core library's module: its classes in declaration order. The serializer takes the first
// packer that accepts a value, so this order is part of the text format.
void RegisterCoreModule(TypeRegistry& registry) {
    registry.AddModule("Brintel.Core");
}

}  // namespace brintel::utilities
