#pragma once
// A running 64-bit digest (FNV-1a) of what a frame asks to be drawn: two frames with the same
// digest draw the same pixels, so the window need not draw the second again.
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

namespace platform::sdl {

class FrameDigest {
public:
    void Bytes(const void* data, size_t size) {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            value_ ^= bytes[i];
            value_ *= prime;
        }
    }
    // A plain value by its bytes (numbers, pointers, packed records of them).
    template <typename T>
    void Add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof(T));
    }
    // A text by its length and characters, so that two texts in a row cannot pass for others.
    void Text(std::string_view text) {
        Add(text.size());
        Bytes(text.data(), text.size());
    }
    uint64_t value() const { return value_; }

private:
    static constexpr uint64_t prime = 1099511628211ull;
    uint64_t value_ = 14695981039346656037ull;
};

}  // namespace platform::sdl
