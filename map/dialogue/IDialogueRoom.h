#pragma once
// The loaded room as the dialogues see it: the two numbers of the dialogue key. The decoration
// game (a higher layer) answers it; the map's dialogue screen, its step and the list starter read
// the same two values in the same order, so all of them address one dialogue.
namespace ombrix::map::dialogue {

class IDialogueRoom {
public:
    virtual ~IDialogueRoom() = default;
    // The room's number, from 1.
    virtual int ConceptIndex() const = 0;
    // How many of the room's items are placed (0 when the room has just opened).
    virtual int LastCompletedQuestIndex() const = 0;
};

}  // namespace ombrix::map::dialogue
