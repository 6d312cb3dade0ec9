#pragma once
// A modifier that gives its cell a set of text tags, so that other rules can pick cells by tag:
// the level script's bomb emitting keeps, for a non-empty tag, only the cells whose tag holds it.
// The tags come from a TagsVariable, whose text is split at every ';' and ',' with each piece
// trimmed; empty pieces stay, so "a;;b" is three tags and an empty text one empty tag. A hit
// passes it by: it cannot be destroyed.
//
// The tag variable has no stored form: level records cannot carry it (the loader leaves such an
// entry out with its missing-variable-type line), so saving or loading one is a programming
// error. Tags reach a cell only from code that places its contents.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "match3/model/contents/ContentInfoVariable.h"
#include "match3/model/ports/SlotModifier.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class SlotTagData;
}

class Slot;

class TagsVariable : public ContentInfoVariable {
public:
    std::string tags;

    // Both throw std::logic_error.
    ContentInfoVariableData SaveData() const override;
    void LoadData(const ContentInfoVariableData& data) override;
};

class SlotTag : public SlotModifier {
public:
    static constexpr std::string_view tagSeparators = ";,";

    std::shared_ptr<const dataholders::SlotTagData> slotTagData;

    // None until a tag variable is set up.
    const std::optional<std::vector<std::string>>& tags() const { return tags_; }
    // Exact, case-sensitive; false while no tags are set, the empty tag included.
    bool HasTag(std::string_view tag) const;

    // The pieces of a tag text, each trimmed of surrounding white space.
    static std::vector<std::string> SplitTags(std::string_view text);
    // Whether a rule that picks cells by `tag` may pick this cell: any cell for the empty tag,
    // else only one whose slot tag holds it.
    static bool CellHasTag(const Slot& slot, std::string_view tag);

    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::vector<VariableType> GetVariblesTypes() const override;
    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;

    std::string ClassName() const override { return "SlotTag"; }

private:
    std::optional<std::vector<std::string>> tags_;
};

}  // namespace ombrix::gameplay::match3
