#pragma once
// The map's list of every room, the newest at the top: row r shows room N - r of N. It opens
// scrolled to the current room's row and follows the current room when it changes. The photos of
// finished rooms are kept once read, one slot per room; the preview's close refreshes the slot of
// its room once the close has written the new photo (a frame later), so the row shows it at its
// next set-up.
//
// Rows are made by the recycling list as they come into view; each is given this panel and its
// name joins the panel's one font size when it is filled.
#include <memory>
#include <string>
#include <vector>

#include "decoration/preview/ImageFileToSprite.h"
#include "decoration/stages/RoomData.h"
#include "platform/base/Event.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class FrameTasks;
}  // namespace platform

namespace ombrix::ui::texts {
class TmpTextGroup;
}  // namespace ombrix::ui::texts

namespace ombrix::decoration {

class ConceptDataModel;
class ConceptReferenceHolder;
class RoomStage;

class RoomPanel final : public platform::Cloneable<RoomPanel>, public platform::IRecyclingScrollerDelegate {
public:
    static constexpr float PixelsPerUnit = 100.0f;

    RoomPanel() = default;
    RoomPanel(const RoomPanel& other)
        : platform::Cloneable<RoomPanel>(other),
          platform::IRecyclingScrollerDelegate(),
          theList(other.theList),
          _tmpTextGroup(other._tmpTextGroup),
          rowTemplate(other.rowTemplate) {}

    platform::Ref<platform::RecyclingScroller> theList;
    platform::Ref<ui::texts::TmpTextGroup> _tmpTextGroup;
    // The row the list copies.
    platform::Ref<RoomStage> rowTemplate;

    void Construct(std::shared_ptr<ConceptDataModel> conceptDataModel, platform::SignalBus* signalBus,
                   std::shared_ptr<const ConceptReferenceHolder> conceptReferenceHolder, platform::FrameTasks* tasks);

    void ScrollToCurrentConcept(ConceptDataModel& updateddata, const ConceptDataModel& olddata);
    void RetrieveData();
    void PopulateItem(RoomStage& item, int rowIndex);
    void UpdateSpriteCacheAt(int conceptIndex);

    // The photo file of the room in the data folder.
    static std::string ScreenshotPath(int conceptIndex);
    // Slot n - 1 read from the room's photo file now (kept empty when it cannot be read).
    const std::shared_ptr<FileSprite>& LoadSlot(int conceptIndex);

    const std::vector<RoomData>& Data() const { return data; }
    std::vector<std::shared_ptr<FileSprite>>& SpriteCache() { return spriteCache; }
    // The row of the room (N - n), or -1 outside the catalogue.
    int RowOf(int conceptIndex) const;

    int GetNumberOfCells(platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingScroller& scroller, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;

protected:
    void start() override;
    void onDestroy() override;

private:
    platform::Task<> UpdateSlotAfterFrame(int conceptIndex);
    void ScrollToRow(int row);
    void JoinRow(RoomStage& row);

    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    platform::SignalBus* _signalBus = nullptr;
    std::shared_ptr<const ConceptReferenceHolder> _conceptReferenceHolder;
    platform::FrameTasks* _tasks = nullptr;
    std::vector<RoomData> data;
    std::vector<std::shared_ptr<FileSprite>> spriteCache;
    platform::Connection _modelChanged;
    platform::SignalSubscription _previewClosed;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::decoration
