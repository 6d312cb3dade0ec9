#pragma once
// A sound event of the audio middleware, named by a 16-byte identifier; all zero is the empty
// reference of a sound that is not there.
#include <array>
#include <cstdint>
#include <string>

namespace platform::audio {

struct EventReference {
    std::array<uint8_t, 16> Guid{};

    bool IsNull() const {
        for (uint8_t b : Guid)
            if (b != 0) return false;
        return true;
    }
    // A reference whose last byte is the number (designer data and tests).
    static EventReference FromNumber(uint8_t number) {
        EventReference reference;
        reference.Guid[15] = number;
        return reference;
    }
    std::string ToString() const;

    bool operator==(const EventReference&) const = default;
    bool operator<(const EventReference& other) const { return Guid < other.Guid; }
};

}  // namespace platform::audio
