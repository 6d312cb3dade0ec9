#pragma once
// The reading half of the game's text format (see core/serialization/Writer.h): the whole text is parsed at
// once into a tree of entries, and typed reads convert entries through the value packers. Like
// the writer, it is for text this process wrote itself; malformed text is not an error but
// reads as whatever entries were complete. Only nesting beyond a fixed depth is refused.
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/serialization/ValueClass.h"

namespace brintel::serialization {

class IValuePacker;

class Reader {
public:
    struct Entry {
        std::optional<std::string> key;
        // Trimmed scalar text without its enclosing quotes; empty for a keyed block value; none
        // for a block that stands alone (the root, a block that is a list item).
        std::optional<std::string> value;
        std::vector<Entry> childs;

        // "key: value (+children)" for diagnostics.
        std::string ToString() const;
    };

    // What a level of the parse asks for after taking a character: nothing, or a parser for a
    // block or an entry that starts with that very character, one level deeper.
    enum class Opening { None, Block, Entry };

    // One level of the parse, fed one character (a UTF-8 sequence of one code point) at a time.
    // A level does not own the levels inside it: the parse keeps them on its own stack and hands
    // each finished one to the level that opened it, so every character costs the same whatever
    // the depth, and the depth costs no call stack.
    class IParser {
    public:
        virtual ~IParser() = default;
        virtual Opening Feed(std::string_view character) = 0;
        virtual void CompleteFeed() = 0;
        virtual bool IsComplete() const = 0;
        virtual Entry& GerResult() = 0;
        // The level this one opened has ended with that entry.
        virtual void TakeChild(Entry&& child) = 0;
    };

    class StructParser final : public IParser {
    public:
        enum class ParserState { Close = 0, Open = 1, Complete = 2 };
        Opening Feed(std::string_view character) override;
        void CompleteFeed() override {}
        bool IsComplete() const override { return state == ParserState::Complete; }
        Entry& GerResult() override { return result; }
        void TakeChild(Entry&& child) override { result.childs.push_back(std::move(child)); }

        ParserState state = ParserState::Close;
        Entry result;
    };

    class EntryParser final : public IParser {
    public:
        enum class ParserState { Key = 0, KeyComplete = 1, Value = 2, Complete = 3 };
        Opening Feed(std::string_view character) override;
        void CompleteFeed() override;
        bool IsComplete() const override { return state == ParserState::Complete; }
        Entry& GerResult() override { return result; }
        void TakeChild(Entry&& child) override;

        ParserState state = ParserState::Key;
        Entry result;
        std::optional<std::string> builder = std::string();
        // The block that is this entry's value has been read; the next character ends the entry.
        bool blockRead = false;
        bool screenMode = false;
        bool screenPass = false;

    private:
        void Collect(std::string_view character);
    };

    // Deeper than any object graph the game writes (its deepest copies are a few blocks), and
    // shallow enough that the tree's destruction and the packers' reads, which recurse once per
    // block, stay far from the end of the call stack. Text nested deeper is refused whole.
    static constexpr size_t maxBlockDepth = 256;

    explicit Reader(std::string_view text);
    // A reader over an entry of a tree that outlives it (a sub-reader shares its parent's tree).
    explicit Reader(const Entry& entry, std::shared_ptr<const Entry> root = nullptr)
        : root_(std::move(root)), data(&entry) {}

    // The root of the text's tree; a root with no children, and an error in the log, for text
    // whose blocks nest deeper than maxBlockDepth.
    static Entry Parse(std::string_view text);

    int Count() const { return static_cast<int>(data->childs.size()); }

    // False, and the target untouched, when there is no such child or no packer serves T.
    template <class T>
    bool Read(std::string_view key, T& target) const {
        const Entry* entry = Find(key);
        return entry && ReadEntry(*entry, target);
    }
    template <class T>
    T Read(std::string_view key) const {
        T value{};
        Read(key, value);
        return value;
    }
    // T's default for a position outside the children.
    template <class T>
    T Read(int index) const {
        T value{};
        if (index >= 0 && index < Count()) ReadEntry(data->childs[static_cast<size_t>(index)], value);
        return value;
    }
    template <class T>
    std::optional<T> ReadNullable(std::string_view key) const {
        T value{};
        if (Read(key, value)) return value;
        return std::nullopt;
    }
    template <class T>
    void ReadNullable(std::string_view key, std::optional<T>& target) const {
        target = ReadNullable<T>(key);
    }
    // The readable items of the block under the key, in order; failed items are skipped.
    template <class T>
    std::vector<T> ReadCollection(std::string_view key) const {
        std::vector<T> items;
        ForEachReadable<T>(key, [&](const Entry&, T&& item) { items.push_back(std::move(item)); });
        return items;
    }
    template <class T>
    std::vector<std::pair<std::optional<std::string>, T>> ReadDictionary(std::string_view key) const {
        std::vector<std::pair<std::optional<std::string>, T>> items;
        ForEachReadable<T>(key, [&](const Entry& e, T&& item) { items.emplace_back(e.key, std::move(item)); });
        return items;
    }

    std::optional<Reader> Subreader(std::string_view key) const;
    // Calls the object's Deserialize over the child with that key; false when there is none.
    bool Deserialize(std::string_view key, ISerializable& object) const;
    // This reader's own entry read as a serializable object of the class its "type" names.
    std::shared_ptr<ISerializable> ReadSerializable() const;

    const Entry& Data() const { return *data; }

    // The shared step of every typed read: the converted value (or T's default) in `out`, and
    // whether the read succeeded. Failures are reported to the log.
    static bool UnpackEntry(const Entry& entry, IValuePacker& packer, const ValueClass& type, std::any& out);
    static IValuePacker* PackerFor(const ValueClass& type);
    // No children and no (or an empty) value: reads as the default.
    static bool IsBlank(const Entry& entry);

private:
    const Entry* Find(std::string_view key) const;

    template <class T>
    bool ReadEntry(const Entry& entry, T& target) const {
        IValuePacker* packer = PackerFor(ClassOf<T>());
        if (!packer) return false;
        std::any out;
        const bool ok = UnpackEntry(entry, *packer, ClassOf<T>(), out);
        target = std::any_cast<T>(std::move(out));
        return ok;
    }

    template <class T, class F>
    void ForEachReadable(std::string_view key, F&& take) const {
        const Entry* block = Find(key);
        if (!block) return;
        IValuePacker* packer = PackerFor(ClassOf<T>());
        if (!packer) return;
        const ValueClass& type = ClassOf<T>();
        // An absent item (an empty text included) is skipped, not read as a default.
        const bool skipBlank = type.isReference || type.Is(typeid(std::string));
        for (const Entry& child : block->childs) {
            if (skipBlank && IsBlank(child)) continue;
            std::any out;
            if (UnpackEntry(child, *packer, ClassOf<T>(), out)) take(child, std::any_cast<T>(std::move(out)));
        }
    }

    std::shared_ptr<const Entry> root_;
    const Entry* data;
};

}  // namespace brintel::serialization
