/*
 * Decides what a hit does to a shelled block of children and carries out the loss of the layer.
 * HitChildren picks between opening the shell, taking a random child and taking one by colour, and
 * each of these is followed by one HitBase, so layers and children go down together. HitBase then
 * either starts the destruction or shows the lost layer. The shell is looked up in OnAddToSpace,
 * and until then the block acts as one without a shell.
 */
#include "match3/obstacles/blocks/multi_slot/BS_C_Match4_22.h"

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/LayerTrigger.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

int32_t BS_C_Match4_22::HitChildren(const std::shared_ptr<HitContext>& given) {
    // Without a shell component this stays false, so matching hits are refused while the allowed
    // reasons can still take a random child.
    const bool shellOpen = cocktailManager && cocktailManager->isFirstChildHit;
    if (HitReasonMask::Allows(hitReasonHelper, given->reason)) {
        if (cocktailManager && !shellOpen) {
            cocktailManager->HitFirstLayer();
            return HitBase(given);
        }
        if (!manager || !manager->HasChilds()) return 0;
        // Counted before HitBase lowers the layer: at layer 2 this child counts, but read
        // afterwards the layer would be 1 and it would not.
        ColouredChildren::CountGoal(*this, goal, layer(), given.get());
        manager->HitRandomChild();
        return HitBase(given);
    }
    // HitAChild takes the child as part of the test, so it stands last, after the reason and the
    // shell have been checked.
    if (given->reason == HitReason::Matching && shellOpen && manager && manager->HitAChild(given->colorInfo.ID)) {
        ColouredChildren::CountGoal(*this, goal, layer(), given.get());
        return HitBase(given);
    }
    return 0;
}

int32_t BS_C_Match4_22::HitBase(const std::shared_ptr<HitContext>& given) {
    hitContext = given;
    if (given->IsNodeBombAndBombMix) lastHitFromNodeBombAndBombMixId = given->nodeBombAndBombMixId;
    SetLayer(layer() - 1);
    PlayBreakSound();
    OnObjectBreak.raise();
    if (layer() <= 0) {
        RunRoutine(DestroyingBase(true, false));
        return scoreReward();
    }
    LayerTriggerFinder::Trigger(LayerTriggers(), body() ? &body()->gameObject() : nullptr, layer(), false);
    if (const auto board = field.lock(); effectCreator && board)
        effectCreator->Emit(*board, layerDownEffect(), position(),
                            {std::make_shared<RepaintEffectLogicProvider::Callback>(colorInfo())});
    OnChangeLayer(layer());
    return layerScoreReward();
}

void BS_C_Match4_22::PlayBreakSound() {
    if (!SlotContentSoundContainer || !AudioController) return;
    // Relies on HitBase having lowered the layer already: with 4 layers the first hit leaves 3 and
    // plays the open sound, the next leaves 2 and plays the break sound.
    const bool shellOpened = layersCount() == layer() + 1;
    AudioController->PlayOneShot(
        BoardSoundBank, shellOpened ? SlotContentSoundContainer->itemOpenSound : SlotContentSoundContainer->breakSound);
}

void BS_C_Match4_22::OnAddToSpace(Space& joined) {
    E_C_Match8_22::OnAddToSpace(joined);
    platform::GameObject* holder = ChildrenHolder();
    cocktailManager = holder ? holder->getComponent<BS_C_Match4_22ChildBehaviour>() : nullptr;
}

void BS_C_Match4_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    E_C_Match8_22::LoadData(data);
    ValidateData(data, bSCMatch422Data);
}

}  // namespace ombrix::gameplay::match3
