/*
 * Builds the registry module of the slot-content families once and hands out the same reference
 * afterwards. The rank attribute and the content base go in first, then each family passes through
 * one helper that ties it to that base and to its own rank.
 */
#include "match3/model/contents/SlotContentFamilies.h"

#include "match3/model/contents/BaseContentOrderAttribute.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/model/ports/SlotOverlay.h"
#include "match3/model/ports/chips/ChipGenerator.h"
#include "match3/model/ports/chips/ChipPort.h"

namespace ombrix::gameplay::match3 {

namespace bu = brintel::utilities;

namespace {

// The rank is read from the family's own Order, so a type without one does not compile here.
template <class F>
void Family(bu::Assembly& module, std::string name) {
    module.Add<F>(std::move(name)).template Base<SlotContent>().With(BaseContentOrderAttribute::Of(F::Order));
}

}  // namespace

const bu::Assembly& SlotContentFamilies::Module() {
    // The lambda initialises a function-local static, so it runs on the first call only and later
    // calls add nothing.
    static const bu::Assembly& module = []() -> const bu::Assembly& {
        auto& registry = bu::TypeRegistry::Instance();
        bu::Assembly& families = registry.AddModule(ModuleName, {"Brintel.Core"});
        families.Add<BaseContentOrderAttribute>("Ombrix.Gameplay.Match3.BaseContentOrderAttribute");
        families.Add<SlotContent>("Ombrix.Gameplay.Match3.SlotContent");
        Family<SlotOverlay>(families, "Ombrix.Gameplay.Match3.SlotOverlay");
        Family<Block>(families, "Ombrix.Gameplay.Match3.Block");
        Family<Chip>(families, "Ombrix.Gameplay.Match3.Chip");
        Family<SlotModifier>(families, "Ombrix.Gameplay.Match3.SlotModifier");
        Family<ChipGenerator>(families, "Ombrix.Gameplay.Match3.ChipGenerator");
        return families;
    }();
    return module;
}

}  // namespace ombrix::gameplay::match3
