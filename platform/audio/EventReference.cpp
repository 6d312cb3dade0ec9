#include "platform/audio/EventReference.h"

namespace platform::audio {

// Written by hand rather than through a formatter: the headless game's audio journal names an
// unnamed event this way at every sound it plays.
std::string EventReference::ToString() const {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(Guid.size() * 2 + 4);
    for (size_t i = 0; i < Guid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += digits[Guid[i] >> 4];
        text += digits[Guid[i] & 0x0f];
    }
    return text;
}

}  // namespace platform::audio
