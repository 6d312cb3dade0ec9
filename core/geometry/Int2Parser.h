#pragma once
// The parser behind a cell's own text form: "null", or the first "(x, y)" in the text.
#include <string_view>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

struct Int2Parser {
    // Raises std::invalid_argument ("Can't to parse ... to int2 format ...") when no "(int,int)"
    // group is found.
    static int2 Parse(std::string_view text) { return int2::Parse(text); }
};

}  // namespace ombrix::gameplay::match3
