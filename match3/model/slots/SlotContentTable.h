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

    // Where one type's list sits in tables laid out by one order: found once per order.
    struct Place {
        const std::vector<std::type_index>* order = nullptr;
        size_t place = npos;
    };

    // Empties the table and gives it one empty list per type, in this order. The order must
    // outlive the table (it is the cells' filing order, made once).
    void Reset(const std::vector<std::type_index>& order) {
        entries.clear();
        for (const auto& type : order) entries.push_back(Entry{type, {}});
        layout = &order;
        extras = false;
        last = {};
    }
    // The place of the type's list, or npos. The last type found is answered without a search: a
    // chip handed on is filed in its new cell and taken out of its old one, each a look by its base
    // type, and the cell's last look was most often by the same type.
    size_t Find(std::type_index type) const {
        if (type.name() == last.name) return last.place;
        const size_t place = Search(entries, type);
        if (place != npos) last = Last{type.name(), place};
        return place;
    }
    // The same, remembering the answer in `known` for every table of the same layout: comparing
    // type identities may compare type names, and a type no cell files would compare them all.
    // The answer kept is read inline: every look at a cell for a kind of content comes here.
    [[gnu::always_inline]] size_t Find(std::type_index type, Place& known) const {
        if (layout != nullptr && !extras && known.order == layout) return known.place;
        return FindAndKeep(type, known);
    }
    const ContentList* TryGet(size_t place) const { return place < entries.size() ? &entries[place].list : nullptr; }
    ContentList& operator[](std::type_index type) { return entries[PlaceOf(type)].list; }
    // The place of the type's list, which joins at the end when the table has none. Read inline:
    // every filing asks it, and nearly always of a type the table lists.
    size_t PlaceOf(std::type_index type) {
        const size_t place = Find(type);
        return place != npos ? place : Join(type);
    }

    // The list at a place PlaceOf answered, when it still holds that type's list (a reset may have
    // laid the table out anew since); otherwise the type's list as operator[] finds it.
    ContentList& At(size_t place, std::type_index type) {
        if (place < entries.size() && entries[place].type == type) return entries[place].list;
        return (*this)[type];
    }

    // The place of the first list that holds anything; size() when none does.
    size_t FirstFilled() const {
        size_t place = 0;
        while (place < entries.size() && entries[place].list.empty()) ++place;
        return place;
    }
    const ContentList& ListAt(size_t place) const { return entries[place].list; }

    size_t size() const { return entries.size(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    [[gnu::noinline]] size_t Join(std::type_index type) {
        extras = true;
        entries.emplace_back(Entry{type, {}});
        return entries.size() - 1;
    }
    size_t FindAndKeep(std::type_index type, Place& known) const {
        if (layout == nullptr || extras) return Find(type);
        known = Place{layout, Search(*layout, type)};
        return known.place;
    }
    template <class List>
    static size_t Search(const List& list, std::type_index type) {
        // A type's name has one address within the program, so the addresses settle the search
        // without comparing names (which compares the texts of every type passed on the way);
        // the texts are compared only when no address matches.
        for (size_t i = 0; i < list.size(); ++i)
            if (TypeOf(list[i]).name() == type.name()) return i;
        for (size_t i = 0; i < list.size(); ++i)
            if (TypeOf(list[i]) == type) return i;
        return npos;
    }
    static std::type_index TypeOf(const Entry& entry) { return entry.type; }
    static std::type_index TypeOf(std::type_index type) { return type; }

    std::vector<Entry> entries;
    const std::vector<std::type_index>* layout = nullptr;  // the order of the last Reset
    bool extras = false;                                   // a type outside that order joined since
    // The type Find found last (by its name's address, which is the type's own) and its place:
    // a list keeps its place until the next Reset, which forgets this.
    struct Last {
        const char* name = nullptr;
        size_t place = npos;
    };
    mutable Last last;
};

}  // namespace ombrix::gameplay::match3
