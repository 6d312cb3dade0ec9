#pragma once
// The parts the tournaments' code-built screens and bars are made of: a coloured rectangle, a
// label between two anchors, and a text of the game's table.
#include <string>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::features::tournaments {

inline std::string TournamentText(const char* key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

inline platform::GameObject& TournamentPart(platform::GameObject& parent, const std::string& name,
                                            platform::Vector2 min, platform::Vector2 max, platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

inline platform::UIText& TournamentLabel(platform::GameObject& parent, const std::string& name, platform::Vector2 min,
                                         platform::Vector2 max, const std::string& text, float size) {
    return ui::ScreenLabel(ui::AnchoredScreenPart(parent, name, min, max), text, size, ui::palette::Label);
}

}  // namespace ombrix::features::tournaments
