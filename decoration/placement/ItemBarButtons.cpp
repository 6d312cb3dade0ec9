/*
 * Handles the clicks of the item bar. The handlers of the decoration view find the inspected item
 * through the room on screen, then switch its variation or settle the choice, and leave the
 * closing steps to a sequence controller. Confirm pays from the persistent player data first and
 * copies the payment to the interface's data afterwards. Abort and the play-a-level button share
 * one helper that puts the item back before its sequence starts.
 */
#include "decoration/placement/ItemBarButtons.h"

#include <fmt/format.h>

#include "decoration/object/ConceptController.h"
#include "decoration/object/IRoomOnScreen.h"
#include "decoration/object/QuestVariationsController.h"
#include "decoration/placement/DecorationCompleteSequenceController.h"
#include "decoration/placement/StarBalance.h"
#include "decoration/progress/ConceptDataModel.h"
#include "foundation/data/Transaction.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

namespace {

decoration::ConceptController* LoadedRoomOf(const IRoomOnScreen* loader) {
    return loader ? loader->GetConceptController() : nullptr;
}

// Accepts a null room, so lookups can be chained: a missing loader, room or inspection each give
// null, and callers test once.
QuestVariationsController* InspectedIn(decoration::ConceptController* room) {
    return room ? room->OnInspectQuestVariationsController() : nullptr;
}

// The position is copied even when `show` is false, so a hidden highlight stays hidden but already
// sits on the button clicked last.
void MoveHighlightTo(const platform::Ref<platform::GameObject>& highlight, const platform::GameObject& button,
                     bool show) {
    if (!highlight) return;
    if (show) highlight->setActive(true);
    highlight->transform().setPosition(button.transform().position());
}

// The reset comes first, while the item is still being inspected. The sequence then finds the item
// by itself through the room and ends the inspection as unsuccessful.
void AbortChoice(QuestVariationsController& item, const platform::Ref<DecorationCompleteSequenceController>& sequence) {
    item.ResetVariations();
    if (sequence) sequence->CompleteCoroutine(true);
}

}  // namespace

// The highlight moves to this button even when no item is being inspected.
void ConceptVariationSelectButtonListener::OnClickListener() {
    if (auto* item = InspectedIn(LoadedRoomOf(_conceptLoader))) item->ChangeEnableVariationWithAnimation(_index);
    MoveHighlightTo(selectBackgroundObject, gameObject(), true);
}

void ConceptPreviewVariationSelectButtonListener::OnClickListener() {
    auto* room = _conceptPreviewController ? _conceptPreviewController->GetConceptController() : nullptr;
    if (auto* item = InspectedIn(room)) item->ChangeEnableVariationWithAnimation(index);
    MoveHighlightTo(selectBackgroundObject, gameObject(), false);
}

void ConceptVariationSelectCompleteButtonListener::Construct(const IRoomOnScreen* conceptLoader,
                                                             std::shared_ptr<ConceptDataModel> conceptDataModel,
                                                             std::shared_ptr<data::PlayerData> playerData,
                                                             std::shared_ptr<data::PlayerData> uiPlayerData) {
    _conceptLoader = conceptLoader;
    _conceptDataModel = std::move(conceptDataModel);
    _playerData = std::move(playerData);
    _uiPlayerData = std::move(uiPlayerData);
}

// Positions count from 1 and the separator also follows the last entry: a list of 2, 0, 1 gives
// "Completed Quests List: 1-2, 2-0, 3-1, ".
std::string ConceptVariationSelectCompleteButtonListener::GetCompletedQuests() const {
    std::string text = "Completed Quests List: ";
    if (!_conceptDataModel) return text;
    const auto& rooms = _conceptDataModel->Concepts();
    const int current = _conceptDataModel->CurrentConcept();
    // A current room without a list gives the prefix alone, as an empty list does.
    if (current < 1 || current > static_cast<int>(rooms.size())) return text;
    // Room numbers start at 1 and the vector at 0, so room 3 reads element 2. The range check
    // above must come first, as a current room of 0 would otherwise wrap to a huge index.
    const auto& entries = rooms[static_cast<size_t>(current - 1)].List;
    for (size_t i = 0; i < entries.size(); ++i) text += fmt::format("{}-{}, ", i + 1, entries[i]);
    return text;
}

void ConceptVariationSelectCompleteButtonListener::OnClickListener() {
    auto* item = InspectedIn(LoadedRoomOf(_conceptLoader));
    if (!item) return;
    // Only an item not yet completed is priced; changing the variation of a completed one skips
    // straight to storing the choice.
    if (!item->IsQuestCompleted()) {
        const Quest& quest = item->GetQuest();
        const data::ConsumableData price = StarPrice(quest.RequiredStar);
        // Index 0 means that no variation is shown, so there is nothing to buy. The balance is
        // only reported here; whether it covers the price is decided by the transaction further
        // down.
        if (item->CurrentVariationIndex() == 0) {
            platform::Log::info("Concept " + quest.Description + " quest place unsuccessful. Required star " +
                                fmt::format("{0}, you have {1}.", quest.RequiredStar, StarsHeld(_playerData.get())));
            AbortChoice(*item, _decorationCompleteSequenceController);
            return;
        }
        platform::Log::info("Concept " + quest.Description + " quest place successful. " + GetCompletedQuests());
        // Without a persistent inventory nothing can be paid, so the click ends before anything is
        // stored.
        if (!_playerData || !_playerData->consumableData()) return;
        // A refused payment leaves the choice open: the player can still abort.
        if (!data::Transaction<data::ConsumableData>(*_playerData->consumableData()).RemoveThenCommit(price)) return;
        // Reached only after the commit, which keeps the two balances in step: with 5 stars in
        // both and a price of 3, both drop to 2, and a refusal leaves both at 5. A missing
        // interface copy does not stop the purchase.
        if (_uiPlayerData && _uiPlayerData->consumableData()) _uiPlayerData->consumableData()->Remove(price);
    }
    // The choice is stored before the sequence starts, because the sequence only plays the effect
    // and, after its waits, ends the inspection.
    item->CompleteQuestVariationSelect();
    if (_decorationCompleteSequenceController) _decorationCompleteSequenceController->CompleteCoroutine(false);
}

// Passes no item along: the sequence looks up the previewed room's item itself and stores the
// choice after its pause.
void ConceptPreviewVariationSelectCompleteButtonListener::OnClickListener() {
    if (decorationPreviewCompleteSequenceController) decorationPreviewCompleteSequenceController->CompleteCoroutine();
}

void ConceptVariationSelectAbortButtonListener::OnClickListener() {
    if (auto* item = InspectedIn(LoadedRoomOf(_conceptLoader)))
        AbortChoice(*item, _decorationCompleteSequenceController);
}

void DecorationOpenLevelPlayPopupButtonListener::Construct(
    std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener, const IRoomOnScreen* conceptLoader) {
    _levelPlayOpener = std::move(levelPlayOpener);
    _conceptLoader = conceptLoader;
}

// The order matters: the choice is aborted while its item is still inspected, then the view
// closes, and level play is asked for last. With no room on screen, level play is still requested.
void DecorationOpenLevelPlayPopupButtonListener::OnClickListener() {
    auto* room = LoadedRoomOf(_conceptLoader);
    if (auto* item = InspectedIn(room)) AbortChoice(*item, _decorationCompleteSequenceController);
    if (room) room->SetOnInspect(false);
    if (_levelPlayOpener) _levelPlayOpener->TryOpenLevelPlay();
}

}  // namespace ombrix::decoration
