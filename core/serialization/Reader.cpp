/*
 * Parses the text format into a tree of entries and converts entries into typed values. ParseStack
 * runs one small state machine per open block or entry: it feeds each character to the innermost,
 * opens a deeper one when asked, and hands a finished one's entry to its parent. The tree is held
 * by a shared pointer that sub-readers copy, so their pointers into it stay valid. Typed reads
 * find a child by key and go through UnpackEntry, which runs the packer and turns an exception
 * into a default value and a failed result.
 */
#include "core/serialization/Reader.h"

#include <cstdint>

#include "core/log/Log.h"
#include "core/serialization/FormatCharacters.h"
#include "core/serialization/IValuePacker.h"
#include "core/serialization/Serializator.h"

namespace brintel::serialization {

namespace {

using C = FormatCharacters;

// A lone double quote is kept as it is: only a text of two or more characters that starts (and
// for values also ends) with a quote loses its enclosing pair.
std::string Unquote(std::string text, bool needClosingQuote) {
    if (text.size() >= 2 && text.front() == '"' && (!needClosingQuote || text.back() == '"'))
        return text.substr(1, text.size() - 2);
    return text;
}

}  // namespace

bool Reader::IsBlank(const Entry& entry) { return entry.childs.empty() && (!entry.value || entry.value->empty()); }

std::string Reader::Entry::ToString() const {
    return (key ? *key : std::string("<null>")) + ": " + (value ? *value : std::string("<null>")) + " (+" +
           std::to_string(childs.size()) + ")";
}

// --- StructParser ---

Reader::Opening Reader::StructParser::Feed(std::string_view c) {
    // Everything before the first "{" is ignored. A nested block is fed its own opening brace
    // again and leaves the Close state the same way.
    switch (state) {
        case ParserState::Complete: return Opening::None;
        case ParserState::Close:
            if (c == "{") state = ParserState::Open;
            return Opening::None;
        case ParserState::Open: break;
    }
    if (c == "{") return Opening::Block;
    if (c == "}") {
        state = ParserState::Complete;
        return Opening::None;
    }
    // Commas are skipped, not required or counted: "{,,a:1}" gives one entry.
    if (c == "," || C::IsWhiteSpace(c)) return Opening::None;
    return Opening::Entry;
}

// --- EntryParser ---

Reader::Opening Reader::EntryParser::Feed(std::string_view c) {
    if (state == ParserState::Complete) return Opening::None;
    if (blockRead) {
        // The character after the block's closing brace ends the entry and goes nowhere else.
        CompleteFeed();
        state = ParserState::Complete;
        return Opening::None;
    }
    // The backslash itself is dropped and the next character is kept literally. This must come
    // before the quote test, so that an escaped quote does not toggle screenMode and an escaped
    // comma or brace does not end the entry.
    if (c == "\\") {
        screenPass = true;
        return Opening::None;
    }
    if (screenPass) {
        if (builder) builder->append(c);
        screenPass = false;
        return Opening::None;
    }
    // The quote toggles the mode but is still collected, because Unquote looks for the enclosing
    // pair later.
    if (c == "\"") screenMode = !screenMode;
    switch (state) {
        case ParserState::Key:
            // Only the first colon outside quotes splits the entry: "t:12:30" gives the key "t"
            // and the value "12:30". A list item without such a colon stays in Key until it ends
            // and has no key.
            if (c == ":" && !screenMode) {
                result.key = Unquote(builder ? *builder : std::string(), false);
                builder = std::string();
                state = ParserState::KeyComplete;
                return Opening::None;
            }
            break;
        case ParserState::KeyComplete:
            if (C::IsWhiteSpace(c)) return Opening::None;
            if (c == "{") return Opening::Block;
            state = ParserState::Value;
            break;
        default: break;
    }
    Collect(c);
    return Opening::None;
}

void Reader::EntryParser::TakeChild(Entry&& child) {
    // The builder still holds the empty string set at the colon, so CompleteFeed gives a keyed
    // block an empty value rather than none.
    result.childs = std::move(child.childs);
    blockRead = true;
}

void Reader::EntryParser::Collect(std::string_view c) {
    if (!screenMode && (c == "," || c == "}")) {
        state = ParserState::Complete;
        CompleteFeed();
        return;
    }
    if (builder) builder->append(c);
}

void Reader::EntryParser::CompleteFeed() {
    // Trimming comes before unquoting, so blanks outside the quotes go and those inside stay. The
    // reset makes a second call do nothing: the entry calls this when it ends, and
    // EndFinishedLevels calls it again.
    if (builder) {
        result.value = Unquote(C::Trim(*builder), true);
        builder.reset();
    }
}

// --- Reader ---

namespace {

// The levels of a parse under way, outermost first. Only the innermost level sees a character;
// a level that ends is handed to the one below it at once.
class ParseStack {
public:
    ParseStack() { Push(std::make_unique<Reader::StructParser>(), true); }

    bool RootComplete() const { return levels_.front().parser->IsComplete(); }
    bool TooDeep() const { return tooDeep_; }
    Reader::Entry TakeRoot() {
        // Levels still open at the end of the text are dropped with what they collected:
        // "{a:1,b:2" yields only a.
        levels_.resize(1);
        Reader::IParser& root = *levels_.front().parser;
        root.CompleteFeed();
        return std::move(root.GerResult());
    }

    void Feed(std::string_view c) {
        const Reader::Opening opening = levels_.back().parser->Feed(c);
        if (opening == Reader::Opening::Block) {
            // The root counts as a block, so 256 nested blocks pass and the 257th is refused.
            // Entry levels are not counted.
            if (blocks_ >= Reader::maxBlockDepth) {
                tooDeep_ = true;
                return;
            }
            Push(std::make_unique<Reader::StructParser>(), true);
        } else if (opening == Reader::Opening::Entry) {
            Push(std::make_unique<Reader::EntryParser>(), false);
        }
        if (opening != Reader::Opening::None) {
            // A new level starts with the character that opened it, which never ends it.
            levels_.back().parser->Feed(c);
            return;
        }
        EndFinishedLevels(c);
    }

private:
    struct Level {
        std::unique_ptr<Reader::IParser> parser;
        bool isBlock;
    };

    void Push(std::unique_ptr<Reader::IParser> parser, bool isBlock) {
        levels_.push_back({std::move(parser), isBlock});
        if (isBlock) ++blocks_;
    }

    void EndFinishedLevels(std::string_view c) {
        // One brace can end several levels. In "{a:{b:1}}" the first "}" ends entry b and, fed on,
        // the inner block; entry a takes that block's children and stays open. The second "}" ends
        // a and then completes the root, which is not popped.
        while (levels_.size() > 1 && levels_.back().parser->IsComplete()) {
            Level finished = std::move(levels_.back());
            levels_.pop_back();
            if (finished.isBlock) --blocks_;
            finished.parser->CompleteFeed();
            Reader::IParser& parent = *levels_.back().parser;
            parent.TakeChild(std::move(finished.parser->GerResult()));
            // The brace that ended an entry also closes the block the entry stood in; a brace
            // that ended a block was that block's own.
            if (!finished.isBlock && c == "}") parent.Feed(c);
        }
    }

    std::vector<Level> levels_;
    size_t blocks_ = 0;
    bool tooDeep_ = false;
};

}  // namespace

// root_ is declared before data, so it is initialised first and data can point into its tree.
Reader::Reader(std::string_view text) : root_(std::make_shared<const Entry>(Parse(text))), data(root_.get()) {}

Reader::Entry Reader::Parse(std::string_view text) {
    ParseStack stack;
    for (size_t pos = 0; pos < text.size() && !stack.RootComplete();) {
        const std::string_view c = C::NextCharacter(text, pos);
        stack.Feed(c);
        if (stack.TooDeep()) {
            qdebug::Log::Error("Reader: the text nests blocks deeper than " + std::to_string(maxBlockDepth) +
                               "; nothing of it is read");
            return Entry{};
        }
        pos += c.size();
    }
    return stack.TakeRoot();
}

const Reader::Entry* Reader::Find(std::string_view key) const {
    // With duplicate keys the first child wins. A child without a key does not match even an empty
    // one.
    for (const Entry& child : data->childs)
        if (child.key && *child.key == key) return &child;
    return nullptr;
}

std::optional<Reader> Reader::Subreader(std::string_view key) const {
    const Entry* entry = Find(key);
    if (!entry) return std::nullopt;
    return Reader(*entry, root_);
}

bool Reader::Deserialize(std::string_view key, ISerializable& object) const {
    const Entry* entry = Find(key);
    if (!entry) return false;
    // Unlike UnpackEntry, this passes a blank entry on to the object and lets its exceptions reach
    // the caller.
    object.Deserialize(Reader(*entry, root_));
    return true;
}

std::shared_ptr<ISerializable> Reader::ReadSerializable() const {
    const ValueClass& type = ClassOf<std::shared_ptr<ISerializable>>();
    IValuePacker* packer = PackerFor(type);
    if (!packer) return nullptr;
    std::any out;
    UnpackEntry(*data, *packer, type, out);
    return std::any_cast<std::shared_ptr<ISerializable>>(out);
}

bool Reader::UnpackEntry(const Entry& entry, IValuePacker& packer, const ValueClass& type, std::any& out) {
    // A quoted empty text is blank too, since its quotes are already gone. The packer is not
    // called.
    if (IsBlank(entry)) {
        out = type.makeDefault();
        return true;
    }
    try {
        // Prepare must run first: an ExternalValuePacker with nothing prepared returns T{} without
        // reading the entry.
        if (auto* preset = dynamic_cast<IValuePackerPreset*>(&packer)) preset->Prepare(entry);
        out = packer.Unpack(entry, type);
        // An absent object of a reference class is a failed read, so collections leave that item
        // out.
        return !type.isReference || !type.isAbsentAny(out);
    } catch (...) {
        // Filled on failure too, because ReadEntry casts out to the target's class before
        // returning the result.
        out = type.makeDefault();
        qdebug::Log::Exception(std::current_exception());
        return false;
    }
}

IValuePacker* Reader::PackerFor(const ValueClass& type) { return Serializator::GetPackerFromType(type); }

}  // namespace brintel::serialization
