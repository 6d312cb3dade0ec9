// The fuzz target of the map's dialogue database, designer data read from the content.
#include <cstdio>
#include <cstdlib>
#include <set>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "map/dialogue/DialogueChecker.h"
#include "map/dialogue/DialogueDatabase.h"
#include "platform/json/Json.h"

namespace velmora::fuzz {

namespace {

[[noreturn]] void DialogueBroken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

// A read database keeps at most its bound of dialogues, each keyed "room.count" in digits with at
// most its bound of lines of known speakers and kinds; a room's joined lines are exactly its
// entries' lines, and the checker agrees with the lookup.
int DialogueDatabaseInput(const uint8_t* data, size_t size) {
    Quiet();
    namespace dlg = ombrix::map::dialogue;
    const auto parsed = platform::parseJsonText(TextOf(data, size));
    if (!parsed.ok()) return 0;
    const auto database = dlg::DialogueDatabase::FromJson(parsed.json);
    if (!database) DialogueBroken("no database");
    if (database->Dialogues.size() > dlg::DialogueDatabase::MaxEntries) DialogueBroken("too many dialogues kept");
    const auto checker = dlg::DialogueChecker(database);
    std::set<int> rooms;
    for (const auto& entry : database->Dialogues) {
        const size_t dot = entry.Key.find('.');
        if (dot == std::string::npos || dot == 0 || dot + 1 == entry.Key.size() ||
            entry.Key.find_first_not_of("0123456789.") != std::string::npos ||
            entry.Key.find('.', dot + 1) != std::string::npos)
            DialogueBroken("a dialogue kept without a key of the form room.count");
        const auto* lines = database->GetDialogue(entry.Key);
        if (!lines) DialogueBroken("a kept key is not found");
        if (lines->size() > dlg::DialogueDatabase::MaxLinesPerDialogue) DialogueBroken("too many lines kept");
        for (const auto& line : *lines)
            if (static_cast<int>(line.Speaker) < 0 || static_cast<int>(line.Speaker) > 6 ||
                static_cast<int>(line.DialogueType) < 0 || static_cast<int>(line.DialogueType) > 1)
                DialogueBroken("a line kept with an unknown speaker or kind");
        if (checker.IsDialogueExists(entry.Key) != !lines->empty()) DialogueBroken("the checker disagrees");
        if (dot <= 9) rooms.insert(std::atoi(entry.Key.substr(0, dot).c_str()));
    }
    for (const int room : rooms) {
        size_t expected = 0;
        const std::string prefix = std::to_string(room) + ".";
        for (const auto& entry : database->Dialogues)
            if (entry.Key.compare(0, prefix.size(), prefix) == 0 && entry.Lines) expected += entry.Lines->Lines.size();
        if (database->GetAllDialoguesForConcept(room).size() != expected) DialogueBroken("a room's lines lost");
    }
    return 0;
}

}  // namespace velmora::fuzz
