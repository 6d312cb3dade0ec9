// The pooled scroll list: rows made only for what is in view, reused rows filled with the item of
// their new position, a reload from the top, and what the canvas draws of it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/canvas/CanvasRegistry.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "tests/ui/UiScene.h"
#include "ui/scroller/ObjectPoolScroller.h"

namespace velmora_test {
namespace {

using ombrix::ui::scroller::ObjectPoolScrollerCellView;
using ombrix::ui::scroller::ObjectPoolScrollerController;
using ombrix::ui::scroller::ObjectPoolScrollerData;

// The rank is the only payload, so comparing it with a row's data index tells whether that row
// holds the item of its position.
struct PooledEntry final : ObjectPoolScrollerData {
    explicit PooledEntry(int value) : rank(value) {}
    int rank;
};

class PooledRow final : public platform::Cloneable<PooledRow, ObjectPoolScrollerCellView<PooledEntry>> {
public:
    // Keeps the item for Shown() to read back and writes its rank to the label. The pointer must
    // not be null when the row has a label, because the rank is read through it.
    void SetCellData(std::shared_ptr<PooledEntry> data) override {
        Data = data;
        ++fills;
        if (auto* label = gameObject().getComponentInChildren<platform::UIText>(true))
            label->text = std::to_string(data->rank);
    }
    int fills = 0;
};

class PooledList final : public platform::Cloneable<PooledList, ObjectPoolScrollerController<PooledEntry>> {};

// A 300 x 500 viewport over rows 100 high: five rows in view.
class PooledScrollListTest : public ::testing::Test {
protected:
    // Builds view, viewport and content, then a detached row as the template, then the list that
    // refers to them. The scroller and the row are assigned before Construct() is called, and a
    // layout pass follows before a test fills the list.
    PooledScrollListTest() {
        platform::GameObject& view = ui.Rect("List", nullptr, {300, 500}, false);
        scroll = &view.addComponent<platform::ScrollRect>();
        platform::GameObject& viewport = ui.Rect("Viewport", &view);
        viewport.addComponent<platform::Image>();
        viewport.addComponent<platform::RectMask>();
        platform::GameObject& content = ui.Rect("Content", &viewport, {0, 0}, false);
        auto& contentRect = *content.getComponent<platform::RectTransform>();
        // Both anchors lie on the viewport's top edge and span its width, so sizeDelta.y is the
        // content's whole height. With the pivot at the top too, added height extends downward.
        contentRect.anchorMin = {0, 1};
        contentRect.anchorMax = {1, 1};
        contentRect.pivot = {0, 1};
        scroll->viewport = viewport.getComponent<platform::RectTransform>();
        scroll->content = contentRect;
        auto& recycler = view.addComponent<platform::RecyclingScroller>();
        recycler.scrollRect = scroll;

        row = platform::GameObject::createDetached("Row");
        row->addComponent<platform::RectTransform>().sizeDelta = {300, 100};
        row->addComponent<platform::Image>();
        auto& label = row->createChild("Label");
        label.addComponent<platform::RectTransform>();
        label.addComponent<platform::UIText>();
        auto& rowView = row->addComponent<PooledRow>();
        rowView.cellIdentifier = "row";

        list = &view.addComponent<PooledList>();
        list->scroller = recycler;
        list->scrollItem = rowView;
        list->Construct();
        platform::CanvasSystem::Layout(ui.scene);
    }

    // Replaces the data only; the rows follow at the next GenerateCellData(). Fill(8, 1000) gives
    // the ranks 1000 to 1007 at indices 0 to 7.
    void Fill(int count, int first = 0) {
        list->CellDataList.clear();
        for (int i = 0; i < count; ++i) list->CellDataList.push_back(std::make_shared<PooledEntry>(first + i));
    }
    // Each shown row as "data index:rank".
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (const auto& view : list->scroller->ActiveCellViews()) {
            // The cast is unchecked. It holds because the fixture gives the list a PooledRow as
            // its one template.
            const auto* shownRow = static_cast<const PooledRow*>(view.get());
            shown.push_back(std::to_string(shownRow->dataIndex) + ":" + std::to_string(shownRow->Data->rank));
        }
        return shown;
    }
    size_t RowObjects() const { return scroll->content->gameObject().childCount(); }

    UiScene ui;
    platform::ScrollRect* scroll = nullptr;
    // The fixture owns the template, which stays outside the scene and so is not counted by
    // RowObjects(). The list refers to it when making rows, so it has to outlive their use.
    std::unique_ptr<platform::GameObject> row;
    PooledList* list = nullptr;
};

TEST_F(PooledScrollListTest, NoItemsMakeNoRows) {
    list->GenerateCellData();
    EXPECT_EQ(list->scroller->NumberOfCells(), 0);
    EXPECT_TRUE(list->scroller->ActiveCellViews().empty());
    EXPECT_EQ(RowObjects(), 0u);
    EXPECT_TRUE(list->CellViews.empty());
}

TEST_F(PooledScrollListTest, AHundredItemsPassThroughFiveRowsEachFilledWithTheItemOfItsPosition) {
    Fill(100);
    list->GenerateCellData();
    EXPECT_FLOAT_EQ(list->CellHeight(), 100.0f);
    // 100 rows of 100 units, with nothing added for spacing or padding.
    EXPECT_FLOAT_EQ(scroll->content->sizeDelta.y, 10000.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:0", "1:1", "2:2", "3:3", "4:4"}));

    // Down the whole list a third of a row at a time, as a drag would.
    std::set<const platform::RecyclingCellView*> madeRows;
    // The content can travel 10000 - 500 = 9500 units, so a step is about 31.7. No row can cross
    // the viewport between two steps, which the count of 100 hand-outs below depends on.
    for (int step = 1; step <= 300; ++step) {
        scroll->setNormalizedPosition({0.0f, 1.0f - static_cast<float>(step) / 300.0f});
        for (const auto& view : list->scroller->ActiveCellViews()) {
            const auto* shownRow = static_cast<const PooledRow*>(view.get());
            // A mismatch ends the test here instead of repeating the same failure over the
            // remaining steps.
            ASSERT_EQ(shownRow->Data->rank, shownRow->dataIndex);
            EXPECT_FLOAT_EQ(shownRow->gameObject().getComponent<platform::RectTransform>()->rect().height, 100.0f);
            madeRows.insert(shownRow);
        }
    }
    EXPECT_EQ(Shown(), (std::vector<std::string>{"95:95", "96:96", "97:97", "98:98", "99:99"}));
    // Off a row boundary the viewport touches six rows: at offset 50 it shows the lower half of
    // row 0, rows 1 to 4 and the upper half of row 5.
    EXPECT_LE(madeRows.size(), 6u) << "rows are reused, not made per item";
    EXPECT_EQ(RowObjects(), madeRows.size());
    EXPECT_EQ(list->CellViews.size(), 100u) << "each item was handed out once on the way down";
}

TEST_F(PooledScrollListTest, GeneratingAgainAfterAChangeShowsTheNewItemsFromTheTop) {
    Fill(100);
    list->GenerateCellData();
    // Leaving the top first gives the check for 1.0 below its meaning; without this the position
    // would be at the top anyway.
    scroll->setNormalizedPosition({0.0f, 0.5f});
    Fill(8, 1000);
    list->GenerateCellData();
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"0:1000", "1:1001", "2:1002", "3:1003", "4:1004"}));
    scroll->setNormalizedPosition({0.0f, 0.0f});
    // Eight rows are 800 high, so the lowest offset is 800 - 500 = 300 and the first row in view
    // is index 3.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"3:1003", "4:1004", "5:1005", "6:1006", "7:1007"}));
}

TEST_F(PooledScrollListTest, TheCanvasDrawsOnlyTheRowsInViewClippedToTheViewport) {
    Fill(100);
    list->GenerateCellData();
    scroll->setNormalizedPosition({0.0f, 1.0f - 50.0f / 9500.0f});  // half a row down
    platform::CanvasRegistry canvas(ui.scene);
    const auto& items = canvas.BuildDrawList();
    std::vector<std::string> labels;
    for (const auto& item : items) {
        if (item.kind != platform::CanvasDrawKind::Text) continue;
        labels.push_back(item.text);
        EXPECT_TRUE(item.clipped);
        // The clip is as high as the viewport, not as a row, and it is set on labels of rows
        // wholly in view as well.
        EXPECT_FLOAT_EQ(item.clip.height, 500.0f);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"0", "1", "2", "3", "4", "5"}));
}

}  // namespace
}  // namespace velmora_test
