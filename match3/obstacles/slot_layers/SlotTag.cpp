/*
 * Turns the text of a tag variable into a list of tags and answers whether a cell carries a given
 * one. SetupVariable splits the text and replaces any earlier list; CellHasTag then asks the slot
 * tags among a cell's modifiers.
 */
#include "match3/obstacles/slot_layers/SlotTag.h"

#include <algorithm>
#include <stdexcept>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr std::string_view kWhiteSpace = " \t\n\r\f\v";

std::string Trimmed(std::string_view piece) {
    const size_t first = piece.find_first_not_of(kWhiteSpace);
    // A blank piece must end here: with no first character found, substr would be given npos and
    // throw.
    if (first == std::string_view::npos) return {};
    const size_t last = piece.find_last_not_of(kWhiteSpace);
    return std::string(piece.substr(first, last - first + 1));
}

}  // namespace

ContentInfoVariableData TagsVariable::SaveData() const { throw std::logic_error("not implemented"); }

void TagsVariable::LoadData(const ContentInfoVariableData&) { throw std::logic_error("not implemented"); }

std::vector<std::string> SlotTag::SplitTags(std::string_view text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        // For "a; b" the first pass ends at 1 and stores "a", the second starts at 2 and stores
        // "b". After a trailing separator start equals the text's size, which substr accepts, so
        // "a;" gives "a" and an empty tag.
        const size_t end = text.find_first_of(tagSeparators, start);
        pieces.push_back(
            Trimmed(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

bool SlotTag::HasTag(std::string_view tag) const {
    if (!tags_) return false;
    return std::find(tags_->begin(), tags_->end(), tag) != tags_->end();
}

bool SlotTag::CellHasTag(const Slot& slot, std::string_view tag) {
    // Answered before the modifiers are fetched, so a cell without a slot tag passes too.
    if (tag.empty()) return true;
    const auto modifiers = slot.GetAllContent<SlotModifier>();
    if (!modifiers) return false;
    return std::any_of(modifiers->begin(), modifiers->end(), [&](const auto& modifier) {
        const auto* slotTag = dynamic_cast<const SlotTag*>(modifier.get());
        return slotTag != nullptr && slotTag->HasTag(tag);
    });
}

void SlotTag::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotModifier::LoadData(data);
    ValidateData(data, slotTagData);
}

std::vector<VariableType> SlotTag::GetVariblesTypes() const {
    auto types = SlotModifier::GetVariblesTypes();
    types.push_back(VariableType::Of<TagsVariable>());
    return types;
}

void SlotTag::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    SlotModifier::SetupVariable(variable);
    // A variable of another type leaves the tags as they are.
    if (const auto* tagged = dynamic_cast<const TagsVariable*>(variable.get())) tags_ = SplitTags(tagged->tags);
}

}  // namespace ombrix::gameplay::match3
