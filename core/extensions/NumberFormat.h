#pragma once
// Numbers written the way the game's texts were designed for: the standard numeric format codes
// ("D2", "F1", "N0", "X4", "P", "E3", "G", ...) and the custom ones ("00", "#,##0.00", "0.0E+0",
// "+0;-0;zero", ...) of .NET, with its invariant culture ("." for decimals, "," every three
// digits, "¤" for money), and the composite form "{index[,alignment][:format]}" that places
// them in a text. fmt produces the digits (exactly, correctly rounded); the layout around them
// and the rounding each code applies are this file's.
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace brintel::extensions {

// One value handed to a composite format, with the kind that decides how the codes treat it:
// integers take "D" and "X" and are exact; the two floating kinds keep their own shortest forms;
// a text ignores any format code, as any value that is not a number does.
class FormatArgument {
public:
    enum class Kind { Signed, Unsigned, Single, Double, Text };

    template <class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
    static FormatArgument Of(T value) {
        FormatArgument argument;
        argument.bytes_ = static_cast<int>(sizeof(T));
        if constexpr (std::is_signed_v<T>) {
            argument.kind_ = Kind::Signed;
            argument.signed_ = value;
        } else {
            argument.kind_ = Kind::Unsigned;
            argument.unsigned_ = value;
        }
        return argument;
    }
    static FormatArgument Of(float value) { return Floating(Kind::Single, value); }
    static FormatArgument Of(double value) { return Floating(Kind::Double, value); }
    static FormatArgument Text(std::string text) {
        FormatArgument argument;
        argument.kind_ = Kind::Text;
        argument.text_ = std::move(text);
        return argument;
    }

    Kind kind() const { return kind_; }
    bool integral() const { return kind_ == Kind::Signed || kind_ == Kind::Unsigned; }
    int64_t signedValue() const { return signed_; }
    uint64_t unsignedValue() const { return unsigned_; }
    double floatingValue() const { return floating_; }
    const std::string& text() const { return text_; }
    // The integer's width in bytes: "X" writes a negative number in that many bytes' two's
    // complement.
    int bytes() const { return bytes_; }

private:
    static FormatArgument Floating(Kind kind, double value) {
        FormatArgument argument;
        argument.kind_ = kind;
        argument.floating_ = value;
        return argument;
    }

    Kind kind_ = Kind::Text;
    int64_t signed_ = 0;
    uint64_t unsigned_ = 0;
    double floating_ = 0.0;
    std::string text_;
    int bytes_ = 8;
};

struct NumberFormat {
    // The value written with one format code; an empty code is the general form. A code the
    // value does not take ("D" of a fraction) or a precision above maxPrecision raises
    // std::invalid_argument.
    static std::string ToString(const FormatArgument& value, std::string_view format);
    // The composite text: "{{" and "}}" stand for braces, every other brace opens or closes a
    // format item. A malformed item or an index without a value raises std::invalid_argument.
    static std::string Composite(std::string_view format, std::span<const FormatArgument> values);

    // Bounds that keep a damaged text from asking for megabytes: no text of the game comes near.
    static constexpr int maxPrecision = 999;
    static constexpr int maxAlignment = 99'999;
    static constexpr int maxIndex = 9'999;
};

}  // namespace brintel::extensions
