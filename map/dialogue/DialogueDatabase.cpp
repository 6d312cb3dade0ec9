/*
 * Builds the dialogue list from a JSON asset and answers lookups by key. Read finds and loads the
 * asset and passes it to FromJson, which checks each entry and has ReadDialogueLines and
 * ReadDialogueLine convert its lines. One bad line drops its whole dialogue but leaves the others
 * in place. Every refusal is logged, and loading returns a database in any case, empty if need be,
 * so callers get no null. Lookups hand out pointers into the database, which therefore has to
 * outlive their use.
 */
#include "map/dialogue/DialogueDatabase.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::map::dialogue {

namespace {

// These bounds must name the last value of each enum. A speaker added after Petra is refused by
// EnumIn until the bound moves, and SpeakerName needs a case for it.
constexpr int32_t kLastSpeaker = static_cast<int32_t>(Speaker::Petra);
constexpr int32_t kLastType = static_cast<int32_t>(DialogueType::Bubble);

// The integer of the whole text, or none (an empty text, a sign or anything after the digits).
std::optional<long long> DialogueKeyNumber(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A number too large for long long is reported as an error and gives none, as does "12a",
    // where parsing stops before the end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// "room.count" in plain decimal digits, as the designers write every key.
bool IsDialogueKey(std::string_view key) {
    // The split is at the first dot, so a second one lands in the right part and fails the digit
    // test: "3.12" passes, while "3.4.1", "3." and ".4" do not.
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == key.size()) return false;
    const auto digits = [](std::string_view part) {
        return std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(key.substr(0, dot)) && digits(key.substr(dot + 1));
}

void DialogueRefusal(std::string_view what) {
    platform::Log::error(std::string(DialogueDatabase::LogPrefix) + std::string(what));
}

std::optional<int32_t> EnumIn(const platform::Json& line, const char* name, int32_t last) {
    const auto found = line.find(name);
    // A missing field counts as 0, whereas one of the wrong type or outside 0 to `last` gives
    // none, and the caller refuses the line.
    if (found == line.end()) return 0;
    if (!found->is_number_integer()) return std::nullopt;
    // Read as 64 bits so that the range test comes before the narrowing; 4294967297 cut to 32 bits
    // would pass as 1.
    const auto value = found->get<int64_t>();
    if (value < 0 || value > last) return std::nullopt;
    return static_cast<int32_t>(value);
}

std::optional<std::string> TextIn(const platform::Json& line, const char* name) {
    const auto found = line.find(name);
    // A missing text is an empty one, but an explicit null is not a string and is refused. The
    // limit counts bytes, not characters.
    if (found == line.end()) return std::string();
    if (!found->is_string()) return std::nullopt;
    std::string text = found->get<std::string>();
    if (text.size() > DialogueDatabase::MaxTextBytes) return std::nullopt;
    return text;
}

// One line, or none with the reason.
std::optional<DialogueLine> ReadDialogueLine(const platform::Json& json, std::string& why) {
    if (!json.is_object()) {
        why = "a line is not an object";
        return std::nullopt;
    }
    const auto speaker = EnumIn(json, "Speaker", kLastSpeaker);
    const auto type = EnumIn(json, "DialogueType", kLastType);
    const auto sprite = TextIn(json, "SpeakerSprite");
    const auto text = TextIn(json, "Text");
    if (!speaker || !type) {
        why = "a line has an unknown Speaker or DialogueType";
        return std::nullopt;
    }
    if (!sprite || !text) {
        why = fmt::format("a line's SpeakerSprite or Text is not a text of at most {} bytes",
                          DialogueDatabase::MaxTextBytes);
        return std::nullopt;
    }
    DialogueLine line;
    line.Speaker = static_cast<Speaker>(*speaker);
    line.DialogueType = static_cast<DialogueType>(*type);
    // Only the sprite's name is filled in here.
    line.SpeakerSprite.name = *sprite;
    line.Text = *text;
    return line;
}

// The entry's line list; null for an entry that names none, unset (with the reason) when refused.
std::optional<std::shared_ptr<const DialogueLineList>> ReadDialogueLines(const platform::Json& entry,
                                                                         std::string& why) {
    // The list sits one level down, as "Lines": {"Lines": [...]}, hence the two lookups of the
    // same name.
    const auto list = entry.find("Lines");
    if (list == entry.end() || list->is_null()) return std::shared_ptr<const DialogueLineList>();
    // Member lookup makes sense on an object alone; for anything else the end iterator stands in,
    // and the next test refuses the entry before using it.
    const auto lines = list->is_object() ? list->find("Lines") : list->end();
    if (!list->is_object() || lines == list->end() || !lines->is_array()) {
        why = "its Lines hold no list Lines";
        return std::nullopt;
    }
    // Checked before any line is converted, so an oversized list costs no work.
    if (lines->size() > DialogueDatabase::MaxLinesPerDialogue) {
        why = fmt::format("it has more than {} lines", DialogueDatabase::MaxLinesPerDialogue);
        return std::nullopt;
    }
    auto read = std::make_shared<DialogueLineList>();
    for (const auto& json : *lines) {
        auto line = ReadDialogueLine(json, why);
        if (!line) return std::nullopt;
        read->Lines.push_back(std::move(*line));
    }
    return std::shared_ptr<const DialogueLineList>(std::move(read));
}

}  // namespace

std::string_view SpeakerName(Speaker speaker) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new speaker. A value outside the enum falls through to "None".
    switch (speaker) {
        case Speaker::None: return "None";
        case Speaker::Ilsa: return "Ilsa";
        case Speaker::Bram: return "Bram";
        case Speaker::Tove: return "Tove";
        case Speaker::Osric: return "Osric";
        case Speaker::Anselm: return "Anselm";
        case Speaker::Petra: return "Petra";
    }
    return "None";
}

// Room 3 with count 12 gives "3.12", the form FromJson accepts. A negative index gives a key that
// FromJson would have refused, so the lookup finds nothing among loaded entries.
std::string DialogueDatabase::Key(int conceptIndex, int sequenceIndex) {
    return fmt::format("{}.{}", conceptIndex, sequenceIndex);
}

// Null means no such key; an entry without a list gives a pointer to a shared empty vector
// instead. Keys are not checked for duplicates on loading, and the first entry in file order wins.
const std::vector<DialogueLine>* DialogueDatabase::GetDialogue(const std::string& key) const {
    static const std::vector<DialogueLine> noLines;
    for (const DialogueEntry& entry : Dialogues)
        if (entry.Key == key) return entry.Lines ? &entry.Lines->Lines : &noLines;
    return nullptr;
}

const std::vector<DialogueLine>* DialogueDatabase::GetDialogue(int conceptIndex, int sequenceIndex) const {
    return GetDialogue(Key(conceptIndex, sequenceIndex));
}

std::vector<DialogueLine> DialogueDatabase::GetAllDialoguesForConcept(int conceptIndex) const {
    // The dot belongs to the prefix, so room 1 does not pick up "12.3".
    const std::string prefix = fmt::format("{}.", conceptIndex);
    // The count is kept as a number for sorting: "3.2" comes before "3.10", which comparing the
    // keys as text would reverse.
    std::vector<std::pair<long long, const DialogueEntry*>> room;
    for (const DialogueEntry& entry : Dialogues) {
        if (entry.Key.compare(0, prefix.size(), prefix) != 0) continue;
        const std::string_view rest = std::string_view(entry.Key).substr(prefix.size());
        const auto count = DialogueKeyNumber(rest.substr(0, rest.find('.')));
        // IsDialogueKey tests digits and not size, so a count too large for long long can get this
        // far.
        if (!count) {
            DialogueRefusal("the key " + entry.Key + " has no count; its lines are left out");
            continue;
        }
        room.emplace_back(*count, &entry);
    }
    // Stable, so entries with equal counts keep their order in the file.
    std::stable_sort(room.begin(), room.end(),
                     [](const auto& left, const auto& right) { return left.first < right.first; });
    std::vector<DialogueLine> lines;
    for (const auto& [count, entry] : room)
        if (entry->Lines) lines.insert(lines.end(), entry->Lines->Lines.begin(), entry->Lines->Lines.end());
    return lines;
}

std::shared_ptr<DialogueDatabase> DialogueDatabase::FromJson(const platform::Json& json) {
    auto database = std::make_shared<DialogueDatabase>();
    const auto dialogues = json.is_object() ? json.find("Dialogues") : json.end();
    if (!json.is_object() || dialogues == json.end() || !dialogues->is_array()) {
        DialogueRefusal("the database holds no list Dialogues");
        return database;
    }
    for (const auto& entry : *dialogues) {
        // Tested before an entry is added, so exactly MaxEntries can be kept. Refused entries do
        // not count towards the limit.
        if (database->Dialogues.size() == MaxEntries) {
            DialogueRefusal(
                fmt::format("the database holds more than {} dialogues; the rest are left out", MaxEntries));
            break;
        }
        const auto key = entry.is_object() ? entry.find("Key") : entry.end();
        // The order of the tests matters: get_ref throws on a value that is not a string, so the
        // type is checked first.
        if (!entry.is_object() || key == entry.end() || !key->is_string() ||
            key->get_ref<const std::string&>().size() > MaxKeyBytes ||
            !IsDialogueKey(key->get_ref<const std::string&>())) {
            DialogueRefusal("a dialogue without a key of the form room.count is left out");
            continue;
        }
        const std::string& name = key->get_ref<const std::string&>();
        std::string why;
        auto lines = ReadDialogueLines(entry, why);
        // This tests the optional and not the pointer inside it. An entry without a list is kept
        // with a null pointer, which GetDialogue turns into an empty list.
        if (!lines) {
            DialogueRefusal("the dialogue " + name + " is left out: " + why);
            continue;
        }
        database->Dialogues.push_back(DialogueEntry{name, std::move(*lines)});
    }
    return database;
}

std::shared_ptr<DialogueDatabase> DialogueDatabase::Read(const platform::ContentStore& store) {
    // Looked up first so that the log tells a missing asset from one that fails to load.
    if (!store.locate(AssetKey)) {
        DialogueRefusal(std::string("the asset ") + AssetKey + " is not in the content");
        return std::make_shared<DialogueDatabase>();
    }
    const auto loaded = store.loadJson(AssetKey);
    if (!loaded.ok()) {
        DialogueRefusal(std::string("the asset ") + AssetKey + " cannot be read: " + loaded.error);
        return std::make_shared<DialogueDatabase>();
    }
    return FromJson(loaded.json);
}

}  // namespace ombrix::map::dialogue
