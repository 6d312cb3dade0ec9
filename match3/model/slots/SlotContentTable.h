#pragma once
// A cell's contents by base type, in filing order. A cell files only a handful of base types and
// the chip's fall asks its neighbours for them many times a frame, so they sit in a short row
// searched by type identity rather than behind a hash of type names. A type the filing order does
// not list joins at the end the first time something is filed under it.
#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

namespace ombrix::gameplay::match3 {

class SlotContent;

class SlotContentTable {
public:
    using ContentList = std::vector<std::shared_ptr<SlotContent>>;
    struct Entry {
        std::type_index type;
        ContentList list;
    };
    static constexpr size_t npos = static_cast<size_t>(-1);

    // Empties the table and gives it one empty list per type, in this order.
    void Reset(const std::vector<std::type_index>& order) {
        entries.clear();
        for (const auto& type : order) entries.push_back(Entry{type, {}});
    }
    // The place of the type's list, or npos. Every cell files the same types in the same order,
    // so a place found once is tried first on the next search.
    size_t Find(std::type_index type, size_t hint = npos) const {
        if (hint < entries.size() && entries[hint].type == type) return hint;
        for (size_t i = 0; i < entries.size(); ++i)
            if (entries[i].type == type) return i;
        return npos;
    }
    const ContentList* TryGet(size_t place) const { return place < entries.size() ? &entries[place].list : nullptr; }
    ContentList& operator[](std::type_index type) {
        const size_t place = Find(type);
        if (place != npos) return entries[place].list;
        return entries.emplace_back(Entry{type, {}}).list;
    }

    size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};

}  // namespace ombrix::gameplay::match3
