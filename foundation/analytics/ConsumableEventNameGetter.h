#pragma once
// The analytics item name of an inventory item, as the currency, purchase, usage and level-start
// events carry it: exact, case-sensitive ids; an id without one gives the empty text.
#include <string>
#include <string_view>

namespace ombrix::systems::analytics {

class ConsumableEventNameGetter {
public:
    static std::string GetConsumableItemEventName(std::string_view name);
};

}  // namespace ombrix::systems::analytics
