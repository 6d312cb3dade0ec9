#pragma once
// The one question the map asks about dialogues: is there one with at least one line for this
// key? A key no entry has is no error: the answer is false and nothing is logged.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "map/dialogue/DialogueDatabase.h"
#include "map/ports/IDialogueChecker.h"

namespace ombrix::map::dialogue {

class DialogueChecker final : public IDialogueChecker {
public:
    explicit DialogueChecker(std::shared_ptr<const DialogueDatabase> dialogueDatabase)
        : _dialogueDatabase(std::move(dialogueDatabase)) {}

    bool IsDialogueExists(const std::string& key) const {
        const auto* lines = _dialogueDatabase ? _dialogueDatabase->GetDialogue(key) : nullptr;
        return lines && !lines->empty();
    }
    bool IsDialogueExists(int32_t conceptIndex, int32_t sequenceIndex) const override {
        return IsDialogueExists(DialogueDatabase::Key(conceptIndex, sequenceIndex));
    }

private:
    std::shared_ptr<const DialogueDatabase> _dialogueDatabase;
};

}  // namespace ombrix::map::dialogue
