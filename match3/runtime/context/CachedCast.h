#pragma once
// The board's casts remembered per class: the platform's cached cast, which the scene's
// component searches use as well, named in the board's namespace for the code that casts
// contents, bodies and their parts.
#include "platform/base/CachedCast.h"

namespace ombrix::gameplay::match3 {

using platform::CachedCast;
using platform::CachedPointerCast;
// The class-table read, for the board's own caches kept per class.
namespace cached_cast_detail = platform::cached_cast_detail;

}  // namespace ombrix::gameplay::match3
