#pragma once
// The scripted dialogues of the decoration map, by the key of the room's number and the count of
// its placed items ("{0}.{1}", room first: "1.0" opens room 1, "1.3" follows its third item).
// Nothing records that a dialogue was shown: the key decides afresh every time.
//
// The database is designer data read from the shipped content. A damaged file is outside input:
// it is read bounded, and an entry that breaks a rule (a key not of the form "room.count", a line
// of an unknown speaker or kind) is left out with one log line, so a dialogue never plays cut.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Json.h"
#include "platform/render/Sprite.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::map::dialogue {

// Who speaks; the value's name is also the name the dialogue screen shows.
enum class Speaker : int32_t { None = 0, Ilsa = 1, Bram = 2, Tove = 3, Osric = 4, Anselm = 5, Petra = 6 };

// How a line is drawn: an arrow or a circle points at the speaker.
enum class DialogueType : int32_t { Normal = 0, Bubble = 1 };

// The speaker's name as the header shows it ("Ilsa"); "None" for no one.
std::string_view SpeakerName(Speaker speaker);

struct DialogueLine {
    dialogue::Speaker Speaker = dialogue::Speaker::None;
    // The portrait for this line; a speaker may change portrait from line to line.
    platform::Sprite SpeakerSprite;
    // The localization key of the line, not the line itself.
    std::string Text;
    dialogue::DialogueType DialogueType = dialogue::DialogueType::Normal;

    bool operator==(const DialogueLine&) const = default;
};

struct DialogueLineList {
    std::vector<DialogueLine> Lines;
};

class DialogueDatabase {
public:
    struct DialogueEntry {
        std::string Key;
        // Null only for an entry that references no line list: it is found and has no lines.
        std::shared_ptr<const DialogueLineList> Lines;
    };

    // The shipped asset's key in the content.
    static constexpr const char* AssetKey = "DialogueDatabase";
    static constexpr const char* LogPrefix = "DialogueDatabase | ";
    // Far above any designed story: a few rooms of a few dozen keys, a few lines each.
    static constexpr size_t MaxEntries = 2048;
    static constexpr size_t MaxLinesPerDialogue = 256;
    static constexpr size_t MaxKeyBytes = 32;
    static constexpr size_t MaxTextBytes = 256;

    std::vector<DialogueEntry> Dialogues;

    // The lines of the first entry with exactly this key (case-sensitive, no trimming); null when
    // no entry has it. An entry without lines gives an empty list.
    const std::vector<DialogueLine>* GetDialogue(const std::string& key) const;
    const std::vector<DialogueLine>* GetDialogue(int conceptIndex, int sequenceIndex) const;
    // Every line of the room's entries ("{room}." keys, so room 1 takes nothing of room 10),
    // entries ordered by their count as a number (equal counts keep list order), joined.
    std::vector<DialogueLine> GetAllDialoguesForConcept(int conceptIndex) const;

    static std::string Key(int conceptIndex, int sequenceIndex);

    // The database of a parsed asset: { "Dialogues": [ { "Key": "1.0", "Lines": { "Lines": [
    // { "Speaker": 1, "SpeakerSprite": "name", "Text": "DLG_1.0.1", "DialogueType": 0 } ] } } ] }.
    // What cannot be read is left out with a log line; never null.
    static std::shared_ptr<DialogueDatabase> FromJson(const platform::Json& json);
    // The shipped asset; an empty database (logged) when it is missing or unreadable.
    static std::shared_ptr<DialogueDatabase> Read(const platform::ContentStore& store);
};

}  // namespace ombrix::map::dialogue
