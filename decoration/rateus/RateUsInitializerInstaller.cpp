/*
 * Binds the rating record's loader from the shared table's RateUs row, unless the container
 * already has one.
 */
#include "decoration/rateus/RateUsInitializerInstaller.h"

#include "decoration/rateus/RateUs.h"

namespace ombrix::decoration {

void RateUsInitializerInstaller::InstallBindings(platform::DiContainer& container) {
    if (container.hasBinding<RateUsInitializer>()) return;
    config::BindConfigRecord<RateUsInitializer>(container, RateUsRow);
}

}  // namespace ombrix::decoration
