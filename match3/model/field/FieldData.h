#pragma once
// One board of a level record: its size, the content ids of its gameplay and physics settings,
// its slots and its board-wide contents. The slot and extension lists are absent until loaded.
#include <optional>
#include <string>
#include <vector>

#include "match3/model/slots/SlotInfoData.h"

namespace ombrix::gameplay::match3 {

struct FieldData {
    static constexpr int32_t MinSize = 1;
    static constexpr int32_t DefaultSize = 6;
    static constexpr int32_t MaxSize = 12;

    int2 size{DefaultSize, DefaultSize};
    std::string gameplay;
    std::string physics;
    std::optional<std::vector<SlotInfoData>> slotsData;
    std::optional<std::vector<ContentInfoData>> extensionsData;

    int32_t Width() const { return size._x; }
    void SetWidth(int32_t width) { size._x = width; }
    int32_t Height() const { return size._y; }
    void SetHeight(int32_t height) { size._y = height; }

    // Copies get their own lists, present even when the original had none.
    FieldData Copy() const;
    bool operator==(const FieldData&) const = default;

    static const platform::JsonFields<FieldData>& jsonFields();
};

}  // namespace ombrix::gameplay::match3

template <class E>
struct platform::JsonCodec<std::optional<std::vector<E>>> {
    static void write(const std::optional<std::vector<E>>& value, Json& out) {
        if (value) {
            writeJsonValue(*value, out);
        } else {
            out = Json::array();
        }
    }
    static constexpr std::string_view kind = "a list";
    static bool read(const Json& in, std::optional<std::vector<E>>& value, JsonReadIssues* issues) {
        std::vector<E> list;
        if (!readJsonValue(in, list, issues)) {
            return false;
        }
        value = std::move(list);
        return true;
    }
};
