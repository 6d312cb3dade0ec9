#pragma once
// The template of "Screen_Dialogue", built in code the same headless, in tests and in the window:
// two black areas that slide in from above and below, the left portrait and the mirrored right
// one, a name header over each, the line's panel with its text and the two speech indicators, a
// screen-wide next-line control and the skip control at the top right. The main character is
// Ilsa. The parts are named so tests and the window's checks can find them.
#include <memory>

#include "foundation/data/CoreDataModel.h"
#include "map/dialogue/DialogueDatabase.h"
#include "map/dialogue/IDialogueRoom.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::map::dialogue {

struct DialogueScreenParts {
    // The speech tail from the panel up to the speaker, tinted as the panel.
    static constexpr const char* TailSprite = "DialogueTail";
    static constexpr const char* TopBlack = "TopBlack";
    static constexpr const char* BotBlack = "BotBlack";
    static constexpr const char* LeftPortrait = "SpeakerImageLeft";
    static constexpr const char* RightPortrait = "SpeakerImageRight";
    static constexpr const char* HeaderLeft = "HeaderLeft";
    static constexpr const char* HeaderRight = "HeaderRight";
    static constexpr const char* Panel = "DialoguePanel";
    static constexpr const char* Text = "DialogueText";
    static constexpr const char* Arrow = "DialogueArrow";
    static constexpr const char* Circle = "DialogueCircle";
    static constexpr const char* Next = "NextLine";
    static constexpr const char* Skip = "Skip";
    static constexpr const char* SkipLabel = "SkipLabel";
    // Each black area's height, in canvas units; it starts its own height outside the screen.
    static constexpr float BlackHeight = 110.0f;
};

// The services the screen's parts take. A stack whose container injects them (the installer made
// their classes known there) needs none; for one that builds its windows through another
// container they are handed to the template, and every window cloned from it has them.
struct DialogueScreenServices {
    std::shared_ptr<DialogueDatabase> database;
    std::shared_ptr<IDialogueRoom> room;
    std::shared_ptr<ombrix::ui::popups::PopupManager> popups;
    std::shared_ptr<data::CoreDataModel> core;
};

std::shared_ptr<ombrix::ui::popups::Popup> MakeDialogueScreen(const DialogueScreenServices* services = nullptr);

}  // namespace ombrix::map::dialogue
