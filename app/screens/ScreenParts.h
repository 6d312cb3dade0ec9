#pragma once
// The code-built screens' placing of parts and their labels (ui/layout/ScreenParts.h), and the
// colours they share (ui/layout/ScreenPalette.h), by the names the application's screens use.
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace velmora::app {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;
namespace palette = ombrix::ui::palette;

}  // namespace velmora::app
