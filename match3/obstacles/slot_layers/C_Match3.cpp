#include "match3/obstacles/slot_layers/C_Match3.h"

#include <array>
#include <string_view>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/hits/HitContext.h"
#include "match3/runtime/anim/SetSpriteRepaint.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// By colour id: red, green, blue, yellow, pink, orange.
constexpr std::array<std::string_view, 6> LayerEffects{
    "MultiLayerItemJar_Explode_Red",    "MultiLayerItemJar_Explode_Green", "MultiLayerItemJar_Explode_Blue",
    "MultiLayerItemJar_Explode_Yellow", "MultiLayerItemJar_Explode_Pink",  "MultiLayerItemJar_Explode_Orange"};

}  // namespace

std::string C_Match3::GetLayerEffect(int32_t colorId) {
    if (colorId < 0 || static_cast<size_t>(colorId) >= LayerEffects.size()) return {};
    return std::string(LayerEffects[static_cast<size_t>(colorId)]);
}

bool C_Match3::CanBeHit(const HitContext& hit) const {
    if (hit.IsNodeBombAndBombMix) return hit.nodeBombAndBombMixId != lastHitFromNodeBombAndBombMixId;
    if (hit.reason != HitReason::Matching) return true;
    const bool whole = layer() >= layersCount();
    return !whole || hit.colorInfo.ID == colorInfo().ID;
}

int32_t C_Match3::Hit(const std::shared_ptr<HitContext>& hit) {
    // Only the first lost layer bursts in the jar's colour; the last hit shows the record's
    // destroying effect instead.
    SetLayerDownEffect(layer() == layersCount() ? GetLayerEffect(colorInfo().ID) : std::string());
    return pieces::Chip::Hit(hit);
}

void C_Match3::PlayBreakSound() {
    if (!SlotContentSoundContainer) return;
    const bool opened = layersCount() == layer() + 1;
    PlaySound(opened ? SlotContentSoundContainer->itemOpenSound : SlotContentSoundContainer->breakSound);
}

std::vector<VariableType> C_Match3::GetVariblesTypes() const {
    auto kinds = pieces::Chip::GetVariblesTypes();
    // Where a coloured piece lists its colour: before the kinds of the slot content's own.
    const auto own = LevelContent::GetVariblesTypes().size();
    kinds.insert(kinds.begin() + static_cast<std::ptrdiff_t>(own), VariableType::Of<ColoredVariable>());
    return kinds;
}

void C_Match3::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    if (auto colored = std::dynamic_pointer_cast<ColoredVariable>(variable)) {
        LevelContent::SetupVariable(variable);
        SetColorInfo(colored->info);
        return;
    }
    pieces::Chip::SetupVariable(variable);
}

void C_Match3::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::Chip::LoadData(data);
    if (!ValidateData(data, cMatch3Data)) return;
    LoadLayeredParts(*cMatch3Data);
}

void C_Match3::OnAddToSpace(Space& joined) {
    pieces::Chip::OnAddToSpace(joined);
    // Its body shows the sprites of its colour, as a coloured piece's does.
    if (SpaceObject* shown = body()) SetSpriteRepaint::Repaint(shown->gameObject(), colorInfo().ID);
}

}  // namespace ombrix::gameplay::match3
