/*
 * Forwards to the platform's type naming, so the ValueClass templates need not include it.
 */
#include "core/serialization/ValueClass.h"

#include "platform/base/TypeName.h"

namespace brintel::serialization::detail {

std::string ReadableName(const std::type_info& type) { return platform::readableTypeName(type); }

}  // namespace brintel::serialization::detail
