#pragma once
// The writing half of the game's own text format: brace-delimited blocks of entries, each a
// quoted key, a colon and a quoted value or a nested block. The format exists only for deep
// copies made and read back inside this process (Clone, saving a space between frames); it is
// never given text from outside. Several writers share one buffer: a sub-writer writes the
// nested block of the writer it came from and must be finished before its parent goes on.
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/serialization/ValueClass.h"

namespace brintel::serialization {

// An entry's key; nullopt is "no key" (list items).
using Key = std::optional<std::string_view>;

class Writer {
public:
    // Sets the depth to currentTabulation + 1; from depth 1 on the writer opens a block.
    Writer(std::shared_ptr<std::string> builder, int currentTabulation);
    Writer(Writer&& other) noexcept;
    Writer& operator=(Writer&&) = delete;
    Writer(const Writer&) = delete;
    ~Writer();

    // A writer of a block one level deeper, on the same buffer.
    Writer Subwriter();

    // One entry: the value's packer writes it (nothing when no packer serves the class).
    template <class T>
    void Write(Key key, const T& value) {
        WriteObject(key, Box(value));
    }
    // An unset optional writes nothing at all, not even a separator.
    template <class T>
    void Write(Key key, const std::optional<T>& value) {
        if (value) Write(key, *value);
    }
    void Write(Key key, std::nullptr_t) { WriteObject(key, ValueRef{}); }
    void Write(Key key, const char* value) { Write(key, std::string(value)); }
    void Write(Key key, std::string_view value) { Write(key, std::string(value)); }
    void WriteObject(Key key, const ValueRef& value);

    void Add(std::string_view text);
    // The text quoted, with a backslash before every double quote in it.
    void AddScreened(std::string_view text);
    void AddScreened(const ValueRef& value);
    // The texts joined without separator as one quoted scalar; nothing for none.
    void AddScreenedFew(std::initializer_list<std::string_view> parts);

    std::string ToString() const { return *builder_; }
    // Closes the block: the layout of the outer depth, then a closing brace. Done once; the
    // destructor does it when nobody did.
    void Dispose();

    bool comma = false;

    bool Tabulation() const { return tabulation_; }
    // Honoured only while the buffer is still empty; the layout never depends on it.
    void Tabulation(bool value);
    int TabulationSize() const { return tabulationSize_; }
    void TabulationSize(int depth);

private:
    std::shared_ptr<std::string> builder_;
    bool tabulation_ = false;
    int tabulationSize_ = 0;
    std::string tabulationValue_ = " ";
    bool disposed_ = false;
};

}  // namespace brintel::serialization
