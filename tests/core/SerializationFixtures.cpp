/*
 * Registers the shared test classes in the process-wide registry, so that the format can find them
 * by full name, short name or alias.
 */
#include "SerializationFixtures.h"

#include "core/serialization/SerializableContainer.h"
#include "core/utilities/TypeRegistry.h"

namespace velmora_test {

void RegisterTestClasses() {
    // A local static is initialized once, even with several threads calling, so repeated calls
    // never add the module twice.
    static const bool done = [] {
        using namespace brintel::serialization;
        auto& m = brintel::utilities::TypeRegistry::Instance().AddModule("Velmora.Tests", {"Brintel.Core"});
        const auto& inner = m.Add<Inner>("Tests.Inner").Implements<ISerializable>().Info();
        m.Add<Sample>("Tests.Sample").Implements<ISerializable>();
        m.Add<Shorty>("Tests.Deep.Shorty").Base<Inner>().With(std::make_shared<SerializeShort>());
        m.Add<Aliased>("Tests.Deep.Aliased").Base<Inner>().With(std::make_shared<SerializeAs>("alias"));
        // Needs the info of Inner, hence its registration first.
        SerializableContainer<std::shared_ptr<Inner>>::Register(m, inner);
        return true;
    }();
    (void)done;
}

}  // namespace velmora_test
