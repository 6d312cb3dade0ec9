/*
 * Ties a soil to the controller of its group: it joins once it has a cell, draws itself by its
 * neighbours and passes the fall on when destroyed. A soil destroyed directly asks the controller
 * to spread the fall from its Destroying. A soil reached by the spread goes through Destroy
 * instead, which marks it Executed, waits, spreads the fall on and then starts the soil's
 * destruction. Its Destroying sees the mark, skips the spread and just leaves the group.
 */
#include "match3/obstacles/group_blocks/Groupblock.h"

#include <algorithm>

#include "core/geometry/QMath.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3::obstacles {

std::optional<platform::Sprite> SoilSeamlessSpriteHolder::Find(const SideBools& sides) const {
    // The first matching entry wins if a combination is listed twice.
    const auto found = std::find_if(SpriteContainer.begin(), SpriteContainer.end(),
                                    [&](const auto& entry) { return entry.first == sides; });
    if (found == SpriteContainer.end()) return std::nullopt;
    return found->second;
}

int2 Groupblock::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2::zero;
}

void Groupblock::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, groupblockData)) return;
    LoadLayeredParts(*groupblockData);
}

void Groupblock::OnAddToSpace(Space& space) {
    LayeredObstacle<match3::Groupblock>::OnAddToSpace(space);
    GlobalCoroutine::Run(WaitForModules(std::static_pointer_cast<Groupblock>(shared_from_this())));
}

platform::Routine Groupblock::WaitForModules(std::weak_ptr<Groupblock> self) {
    for (;;) {
        const auto soil = self.lock();
        // A soil killed while still waiting for a cell does not join its group.
        if (!soil || soil->isKilled()) co_return;
        // Joining has to wait for the cell, because Coordinate() gives (0, 0) until there is one.
        if (soil->currentSlot()) break;
        co_yield nullptr;
    }
    const auto soil = self.lock();
    if (!soil) co_return;
    // The handler is looked up before the soil joins, since ShowLooking draws nothing without it.
    if (const auto* shown = soil->body())
        soil->seamlessLookingHandler = shown->gameObject().getComponentInChildren<SoilSeamlessLookingHandler>(true);
    if (soil->groupblockController) soil->groupblockController->AddSoil(soil);
}

int32_t Groupblock::GetRating(bool isInMission) const {
    const float multiplier = isInMission ? MissionMultiplier : 1.0f;
    // Each lost layer adds 2, times the mission multiplier. With three layers and one left, worn
    // is 2 and a soil outside a mission gains 4. The clamp keeps a layer above the count from
    // lowering the rating.
    const int32_t worn = std::max(0, layersCount() - layer());
    return SlotContent::GetRating(isInMission) +
           brintel::QMath::RoundToInt(multiplier * 2.0f * static_cast<float>(worn));
}

bool Groupblock::CanBeTargeted() const {
    // Executed rules out a soil that is waiting for its turn to fall but is not yet being
    // destroyed.
    if (destroying() || GetIsDestroyed() || Executed) return false;
    return !groupblockController || groupblockController->CanTargetable(*this);
}

platform::Enumerator Groupblock::Destroying() {
    if (groupblockController) {
        // The spread is requested while the soil is still in its group, and only then is it
        // removed.
        if (!Executed) groupblockController->SoilDestroy(*this);
        groupblockController->RemoveSoil(*this);
    }
    return nullptr;
}

void Groupblock::OnStartDestroyingBeforeDelay() {
    // With effects off nothing is emitted, yet the name is still cleared below, so no effect plays
    // later either.
    const bool effects = simulation && simulation->AllowEffects();
    const auto board = field.lock();
    const std::string effectName = destroyingEffect();
    if (effects && !effectName.empty() && Alive(board) && effectCreator) {
        if (auto effect = effectCreator->Emit(*board, effectName, position(), GetDestroyingEffectCallbacks()))
            OnCreateDestroyingEffect(effect);
    }
    // The end of the destruction would play it a second time.
    SetDestroyingEffect(std::string());
}

void Groupblock::SetLooking(const GroupblockController::Soils& group) {
    const int2 at = Coordinate();
    const auto look = [&](int2 offset, bool& flag) {
        const int2 neighbour = at + offset;
        const auto* held = group.tryGet(neighbour);
        // An entry whose soil is gone does not count as a neighbour.
        if (held == nullptr || !Alive(held->lock())) return;
        flag = true;
        NeighbourCoordinates.push_back(neighbour);
    };
    // Up is +y. For a soil at (2, 3) with group members at (2, 4) and (3, 3), Up and Right are set
    // and the neighbours are listed in that order.
    look(int2(0, 1), sideBools.Up);
    look(int2(0, -1), sideBools.Down);
    look(int2(1, 0), sideBools.Right);
    look(int2(-1, 0), sideBools.Left);
    ShowLooking();
}

void Groupblock::ShowLooking() {
    auto* handler = seamlessLookingHandler.get();
    if (handler == nullptr || !handler->soilSeamlessSpriteHolder || !handler->baseSpriteRenderer) return;
    if (const auto sprite = handler->soilSeamlessSpriteHolder->Find(sideBools))
        handler->baseSpriteRenderer->sprite = *sprite;
}

void Groupblock::Destroy(float waitTime) {
    RunRoutine(DelayedDestroy(std::static_pointer_cast<Groupblock>(shared_from_this()), waitTime));
}

platform::Routine Groupblock::DelayedDestroy(std::weak_ptr<Groupblock> self, float waitTime) {
    {
        const auto soil = self.lock();
        if (!soil || soil->destroying() || soil->GetIsDestroyed()) co_return;
        // Marked before the wait, so the soil stops being a target at once and its own Destroying
        // leaves the spread to this routine.
        soil->Executed = true;
        if (SpaceTime* clock = soil->time()) {
            auto wait = clock->Wait(waitTime);
            co_yield wait;
        } else {
            // Without a clock the wait shrinks to a single frame.
            co_yield nullptr;
        }
    }
    const auto soil = self.lock();
    // Checked again because the soil may have been killed during the wait.
    if (!soil || soil->isKilled()) co_return;
    if (soil->groupblockController) soil->groupblockController->SoilDestroy(*soil);
    // Every soil of the fall counts for the goals and the score on its own.
    soil->RunRoutine(soil->DestroyingBase(true, false));
}

}  // namespace ombrix::gameplay::match3::obstacles
