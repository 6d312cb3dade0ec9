#pragma once
// A class attribute that gives a slot-content class a symbol colour, a background colour and a
// priority, the two colours given as console colours (black 0 to white 15). Nothing in the game
// reads it; it marks the classes that stand out on a board drawn as text.
#include <cstdint>
#include <memory>

#include "core/utilities/TypeRegistry.h"
#include "platform/base/Color.h"

namespace ombrix::gameplay::match3 {

class SlotTagAttribute final : public brintel::utilities::Attribute {
public:
    SlotTagAttribute(int32_t symbolColor, int32_t backgroundColor, int32_t priority = 0);

    static std::shared_ptr<const SlotTagAttribute> Of(int32_t symbolColor, int32_t backgroundColor,
                                                      int32_t priority = 0) {
        return std::make_shared<const SlotTagAttribute>(symbolColor, backgroundColor, priority);
    }

    // The colour of a console colour; transparent black for a value outside 0 to 15.
    static platform::Color FromConsoleColor(int32_t consoleColor);

    platform::Color GetSymbolColor() const { return color; }
    platform::Color GetBackgroundColor() const { return background; }

    const int32_t priority;
    const platform::Color color;
    const platform::Color background;
};

}  // namespace ombrix::gameplay::match3
