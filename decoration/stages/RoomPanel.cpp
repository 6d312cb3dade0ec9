/*
 * Feeds the recycling list with the catalogue in reverse order and keeps the photos of finished
 * rooms. Two numberings meet here: list rows count from 0 at the newest room, while rooms count
 * from 1 and own photo slot n - 1, whatever row they are on. Construct must come before start,
 * which fills the data, loads the list and scrolls to the current room. Later scrolling follows
 * the data model, and photo refreshes follow the preview's close signal.
 */
#include "decoration/stages/RoomPanel.h"

#include <fmt/format.h>

#include "decoration/catalogue/ConceptAssets.h"
#include "decoration/progress/ConceptDataModel.h"
#include "decoration/stages/RoomStage.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/signals/GameSignals.h"
#include "platform/files/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/task/FrameTasks.h"
#include "ui/texts/TmpTextGroup.h"

namespace ombrix::decoration {

// The old model connection is dropped before a new one is made, so a second call does not leave
// two handlers scrolling the list. Without tasks, photo slots are refreshed at once instead of a
// frame later.
void RoomPanel::Construct(std::shared_ptr<ConceptDataModel> conceptDataModel, platform::SignalBus* signalBus,
                          std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder,
                          platform::FrameTasks* tasks) {
    _conceptDataModel = std::move(conceptDataModel);
    _signalBus = signalBus;
    _conceptReferenceHolder = std::move(conceptReferenceHolder);
    _tasks = tasks;
    _modelChanged.disconnect();
    if (_conceptDataModel)
        _modelChanged = _conceptDataModel->OnChanged().connect(
            [this](ConceptDataModel& updated, const ConceptDataModel& old) { ScrollToCurrentConcept(updated, old); });
}

// The flag is shared with refreshes still waiting for their frame, which read it before touching
// the panel. The two handlers capture this and are detached for the same reason.
void RoomPanel::onDestroy() {
    *alive_ = false;
    _modelChanged.disconnect();
    _previewClosed.unsubscribe();
}

void RoomPanel::start() {
    if (auto* list = theList.get()) list->SetDelegate(*this);
    if (_signalBus)
        _previewClosed = _signalBus->Subscribe<signals::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed>(
            [this](const signals::IConceptPreviewEvent::ConceptPreviewCloseButtonPressed& pressed) {
                UpdateSpriteCacheAt(pressed.ConceptIndex);
            });
    // RetrieveData empties the room data but appends to the photo slots, so the slots are cleared
    // here first to keep one per room.
    spriteCache.clear();
    RetrieveData();
    // The list has to know its rows before it can jump to one, so the reload precedes the scroll.
    if (auto* list = theList.get()) list->ReloadData();
    if (_conceptDataModel) ScrollToRow(RowOf(_conceptDataModel->CurrentConcept()));
    auto* list = theList.get();
    auto* content = list && list->scrollRect ? list->scrollRect->content.get() : nullptr;
    if (content)
        for (auto* row : content->gameObject().getComponentsInChildren<RoomStage>(true)) JoinRow(*row);
    // Resized last, once the names of the rows found above have joined the group.
    if (auto* group = _tmpTextGroup.get()) group->Resize();
}

void RoomPanel::JoinRow(RoomStage& row) {
    if (auto* group = _tmpTextGroup.get())
        if (auto* name = row.ConceptName()) group->AddTmpText(*name);
    row.SetRoomPanel(this);
}

// With three entries, rows 0, 1 and 2 hold the third, second and first. The slots are all empty at
// this point, so their order does not matter.
void RoomPanel::RetrieveData() {
    data.clear();
    if (!_conceptReferenceHolder) return;
    const auto& entries = _conceptReferenceHolder->Entries();
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
        data.emplace_back(*entry);
        spriteCache.emplace_back();
    }
}

// With 5 rooms, room 5 gives row 0 and room 1 gives row 4; 0 and 6 give -1, which ScrollToRow
// ignores.
int RoomPanel::RowOf(int conceptIndex) const {
    const int rooms = static_cast<int>(data.size());
    return conceptIndex >= 1 && conceptIndex <= rooms ? rooms - conceptIndex : -1;
}

void RoomPanel::ScrollToRow(int row) {
    if (auto* list = theList.get(); list && row >= 0) list->JumpToDataIndex(row);
}

// The model also reports changes that leave the current room as it was; those must not move the
// list under the player's finger.
void RoomPanel::ScrollToCurrentConcept(ConceptDataModel& updateddata, const ConceptDataModel& olddata) {
    if (updateddata.CurrentConcept() == olddata.CurrentConcept()) return;
    ScrollToRow(RowOf(updateddata.CurrentConcept()));
}

void RoomPanel::PopulateItem(RoomStage& item, int rowIndex) {
    if (rowIndex < 0 || rowIndex >= static_cast<int>(data.size())) return;
    // A row the list made after the panel started is given the panel before its set-up, so a
    // finished room's photo comes from the cache there too.
    JoinRow(item);
    item.SetRoomData(data[static_cast<size_t>(rowIndex)]);
}

std::string RoomPanel::ScreenshotPath(int conceptIndex) {
    return (platform::files::persistentDataPath() / fmt::format("Decoration_{}_ScreenShot.jpg", conceptIndex)).string();
}

// Rooms outside 1 to the slot count make at() throw, so callers check the range first. The
// returned reference points into the vector and lasts until the slots are cleared or added to.
const std::shared_ptr<FileSprite>& RoomPanel::LoadSlot(int conceptIndex) {
    auto& slot = spriteCache.at(static_cast<size_t>(conceptIndex - 1));
    slot = ImageFileToSprite::LoadNewSprite(ScreenshotPath(conceptIndex), PixelsPerUnit, SpriteMeshType::Tight);
    return slot;
}

void RoomPanel::UpdateSpriteCacheAt(int conceptIndex) {
    // Every room's slot, the last one's too.
    if (conceptIndex < 1 || conceptIndex > static_cast<int>(spriteCache.size())) return;
    // The close fires this before it writes the new photo: the slot is read once that frame is over.
    if (!_tasks) {
        LoadSlot(conceptIndex);
        return;
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(UpdateSlotAfterFrame(conceptIndex));
}

// The flag is copied before the wait because the panel may be destroyed during it; afterwards it
// is tested before any member is read. The slot count is compared again since it may have changed
// in that frame.
platform::Task<> RoomPanel::UpdateSlotAfterFrame(int conceptIndex) {
    const auto alive = alive_;
    auto frame = _tasks->delayFrame(1);
    co_await frame;
    if (!*alive || conceptIndex > static_cast<int>(spriteCache.size())) co_return;
    LoadSlot(conceptIndex);
}

int RoomPanel::GetNumberOfCells(platform::RecyclingScroller&) { return static_cast<int>(data.size()); }

// All rows share the template's height; without a template or its rectangle the height is 0.
float RoomPanel::GetCellViewSize(platform::RecyclingScroller&, int) {
    const auto* row = rowTemplate.get();
    const auto* rect = row ? row->gameObject().getComponent<platform::RectTransform>() : nullptr;
    return rect ? rect->rect().height : 0.0f;
}

// The cast relies on the scroller returning a view made from the RoomStage template it is handed.
// The view may have shown another room before, so it is filled again before it is returned.
platform::RecyclingCellView* RoomPanel::GetCellView(platform::RecyclingScroller& scroller, int dataIndex, int) {
    auto* row = rowTemplate.get();
    if (!row) return nullptr;
    auto& view = static_cast<RoomStage&>(scroller.GetCellView(*row));
    PopulateItem(view, dataIndex);
    return &view;
}

}  // namespace ombrix::decoration
