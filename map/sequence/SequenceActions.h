#pragma once
// What a step of the older lists reports: it did something (counts toward its list's cap) or
// had nothing to do (the next step of the same list is tried).
#include <cstdint>

namespace ombrix::map::sequence {

enum class SequenceActions : int32_t { Blank = 0, NoAction = 1, Complete = 2 };

}  // namespace ombrix::map::sequence
