#pragma once
// The rating record's loader ("rateus" cache, "RateUs" key and shipped resource) as one eager
// single of the application, its load started when it is made; a container that has one keeps it.
#include "foundation/config/ConfigRecordRecipe.h"
#include "platform/di/DiContainer.h"

namespace ombrix::decoration {

class RateUsInstaller {
public:
    static constexpr config::ConfigRecordRow RateUsRow{"rateus", "RateUs", "RateUs"};
    void InstallBindings(platform::DiContainer& container) const;
};

}  // namespace ombrix::decoration
