/*
 * Binds the rating record's loader from a row that RateUsInstaller spells out itself, unless one
 * is already bound.
 */
#include "decoration/rateus/RateUsInstaller.h"

#include "decoration/rateus/RateUs.h"

namespace ombrix::decoration {

void RateUsInstaller::InstallBindings(platform::DiContainer& container) const {
    if (container.hasBinding<RateUsInitializer>()) return;
    config::BindConfigRecord<RateUsInitializer>(container, RateUsRow);
}

}  // namespace ombrix::decoration
