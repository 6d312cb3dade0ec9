/*
 * Derives a service's default name from its runtime type; typeid on the dereferenced object sees
 * the most derived class.
 */
#include "foundation/async/IInitializeAsync.h"

#include <typeinfo>

#include "platform/base/TypeName.h"

namespace ombrix::utilities::common {

std::string IInitializeAsync::InitializationName() const { return platform::readableTypeName(typeid(*this)); }

}  // namespace ombrix::utilities::common
