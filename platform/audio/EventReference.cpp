#include "platform/audio/EventReference.h"

#include <fmt/format.h>

namespace platform::audio {

std::string EventReference::ToString() const {
    std::string text;
    for (size_t i = 0; i < Guid.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += fmt::format("{:02x}", Guid[i]);
    }
    return text;
}

}  // namespace platform::audio
