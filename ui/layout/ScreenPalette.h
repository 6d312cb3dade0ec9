#pragma once
// The colours the code-built screens and popups share, named for what they paint, so that every
// panel, title and button of one kind looks the same on every screen. A colour only one screen
// uses stays beside that screen; one that a second screen wants comes here.
#include "platform/base/Color.h"

namespace ombrix::ui::palette {

// The warm light panel of the level, play-on, booster, settings and tutorial popups.
inline constexpr platform::Color Panel{0.93f, 0.9f, 0.84f, 1.0f};
// The dark brown ink of texts on a light panel.
inline constexpr platform::Color Ink{0.15f, 0.12f, 0.1f, 1.0f};
// The deep violet of a popup's title line.
inline constexpr platform::Color TitleInk{0.1f, 0.08f, 0.2f, 1.0f};
// The burnt orange of an offer's line (a price, what a play-on gives).
inline constexpr platform::Color Offer{0.55f, 0.25f, 0.05f, 1.0f};
// The green of the button that goes on (play, continue, send) and of a setting that is on.
inline constexpr platform::Color Go{0.16f, 0.67f, 0.35f, 1.0f};
// The softer green of the map's acknowledging buttons (OK, Continue on a tutorial).
inline constexpr platform::Color Ok{0.3f, 0.7f, 0.35f, 1.0f};
// The white of a label on a coloured button, and of a text field's ground.
inline constexpr platform::Color Label = platform::Color::white();
// The grey of a button that stops or declines, and of a switch's track while off.
inline constexpr platform::Color Muted{0.55f, 0.55f, 0.6f, 1.0f};
// The blue of a plain action button (a setting's switch, a map setting's button).
inline constexpr platform::Color Action{0.35f, 0.55f, 0.85f, 1.0f};
// The gold of a lit star or an icon on a blue button.
inline constexpr platform::Color Lit{1.0f, 0.8f, 0.15f, 1.0f};
// The black veil a popup stack lays over the scene beneath its top popup.
inline constexpr platform::Color Dimming{0.0f, 0.0f, 0.0f, 0.6f};
// The picture of a popup's close: a white cross on a red disc.
inline constexpr const char* CloseCrossSprite = "CloseCross";

}  // namespace ombrix::ui::palette
