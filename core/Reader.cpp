/*
 * Turns brace-delimited text into a tree of entries and reads objects out of it. Parse feeds one
 * character at a time to a StructParser, which passes it down to whichever child is open; blocks
 * and entries nest by creating parsers for each other, and a finished child's result moves up into
 * its parent. A Reader is a position in that tree: lookups search the children of data. Typed
 * values come from a packer chosen by ValueClass.
 */
#include "core/Reader.h"

#include <cstdint>

#include "core/FormatCharacters.h"
#include "core/IValuePacker.h"
#include "core/Log.h"
#include "core/Serializator.h"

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

bool Reader::IsBlank(const Entry& entry) {
    return entry.childs.empty() && (!entry.value || entry.value->empty());
}

std::string Reader::Entry::ToString() const {
    return (key ? *key : std::string("<null>")) + ": " + (value ? *value : std::string("<null>")) +
           " (+" + std::to_string(childs.size()) + ")";
}

// --- StructParser ---

void Reader::StructParser::Feed(std::string_view c) {
    for (;;) {
        if (state == ParserState::Complete) return;
        if (!childParser) {
            // Text before the opening brace is skipped. A nested parser starts in this state too,
            // so its creator must feed it the same { that caused it.
            if (state == ParserState::Close) {
                if (c == "{") state = ParserState::Open;
                return;
            }
            if (c == "{") {
                childParser = std::make_unique<StructParser>();
                childIsBlock = true;
            } else if (c == "}") {
                state = ParserState::Complete;
                return;
            } else if (c == "," || C::IsWhiteSpace(c)) {
                return;
            } else {
                childParser = std::make_unique<EntryParser>();
                childIsBlock = false;
            }
            childParser->Feed(c);
            return;
        }
        if (!childParser->IsComplete()) childParser->Feed(c);
        if (!childParser->IsComplete()) return;
        const bool wasEntry = !childIsBlock;
        FinishChild();
        // The brace that ended the last entry also closes this block.
        if (!(c == "}" && wasEntry)) return;
    }
}

void Reader::StructParser::FinishChild() {
    childParser->CompleteFeed();
    result.childs.push_back(std::move(childParser->GerResult()));
    childParser.reset();
}

void Reader::StructParser::CompleteFeed() {
    if (state == ParserState::Complete && childParser) FinishChild();
}

// --- EntryParser ---

void Reader::EntryParser::Feed(std::string_view c) {
    if (state == ParserState::Complete) return;
    if (childParser) {
        // The inner } completed only the nested block; the entry ends at the character after it.
        // In {a:{b:1}} the second } lands here and ends a, then the parent block uses it to close
        // itself.
        if (childParser->IsComplete()) {
            CompleteFeed();
            state = ParserState::Complete;
        } else {
            childParser->Feed(c);
        }
        return;
    }
    if (c == "\\") {
        screenPass = true;
        return;
    }
    // A character taken here skips the tests below, so an escaped quote does not switch quoting
    // and an escaped comma does not end the value.
    if (screenPass) {
        if (builder) builder->append(c);
        screenPass = false;
        return;
    }
    // The quote is still collected, and Unquote strips the pair later. Until the closing quote, a
    // colon, comma or } is plain text, so "a,b" stays one value.
    if (c == "\"") screenMode = !screenMode;
    switch (state) {
        case ParserState::Key:
            if (c == ":" && !screenMode) {
                result.key = Unquote(builder ? *builder : std::string(), false);
                builder = std::string();
                state = ParserState::KeyComplete;
                return;
            }
            break;
        case ParserState::KeyComplete:
            if (C::IsWhiteSpace(c)) return;
            if (c == "{") {
                childParser = std::make_unique<StructParser>();
                childParser->Feed(c);
                return;
            }
            state = ParserState::Value;
            break;
        default:
            break;
    }
    Collect(c);
}

void Reader::EntryParser::Collect(std::string_view c) {
    if (!screenMode && (c == "," || c == "}")) {
        state = ParserState::Complete;
        CompleteFeed();
        return;
    }
    if (builder) builder->append(c);
}

// An entry ended by Collect comes through here again from FinishChild; the resets make that second
// call do nothing.
void Reader::EntryParser::CompleteFeed() {
    if (builder) {
        // Trimming comes first, so spaces outside the quotes go and those inside stay.
        result.value = Unquote(C::Trim(*builder), true);
        builder.reset();
    }
    if (childParser) {
        result.childs = std::move(childParser->result.childs);
        childParser.reset();
    }
}

// --- Reader ---

Reader::Reader(std::string_view text)
    : root_(std::make_shared<const Entry>(Parse(text))), data(root_.get()) {}

// Reading stops at the brace that closes the root, and later text is ignored. If the text ends
// early, the child still open is dropped: {a:1,b:2 yields only a.
Reader::Entry Reader::Parse(std::string_view text) {
    StructParser parser;
    for (size_t pos = 0; pos < text.size() && !parser.IsComplete();) {
        const std::string_view c = C::NextCharacter(text, pos);
        parser.Feed(c);
        pos += c.size();
    }
    parser.CompleteFeed();
    return std::move(parser.result);
}

// On duplicate keys the first child wins: {a:1,a:2} finds the 1. The pointer leads into the tree
// and is valid only while the tree lives.
const Reader::Entry* Reader::Find(std::string_view key) const {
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
    object.Deserialize(Reader(*entry, root_));
    return true;
}

std::shared_ptr<ISerializable> Reader::ReadSerializable() const {
    const ValueClass& type = ClassOf<std::shared_ptr<ISerializable>>();
    IValuePacker* packer = PackerFor(type);
    if (!packer) return nullptr;
    std::any out;
    UnpackEntry(*data, *packer, type, out);
    // This cast throws if out holds any other type, and no handler here catches it, so makeDefault
    // and Unpack must both produce exactly this pointer type.
    return std::any_cast<std::shared_ptr<ISerializable>>(out);
}

// A blank entry (a:, a:"" or a:{}) succeeds with the type's default and never reaches the packer.
// False means that preparing or unpacking threw, which is logged and leaves the default in out, or
// that a reference type unpacked to an absent value.
bool Reader::UnpackEntry(const Entry& entry, IValuePacker& packer, const ValueClass& type,
                         std::any& out) {
    if (IsBlank(entry)) {
        out = type.makeDefault();
        return true;
    }
    try {
        if (auto* preset = dynamic_cast<IValuePackerPreset*>(&packer)) preset->Prepare(entry);
        out = packer.Unpack(entry, type);
        return !type.isReference || !type.isAbsentAny(out);
    } catch (...) {
        out = type.makeDefault();
        qdebug::Log::Exception(std::current_exception());
        return false;
    }
}

IValuePacker* Reader::PackerFor(const ValueClass& type) { return Serializator::GetPackerFromType(type); }

}  // namespace brintel::serialization
