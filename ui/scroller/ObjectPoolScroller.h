#pragma once
// The game's adapter over the recycling list (long lists such as a leaderboard): a feature
// derives its item from ObjectPoolScrollerData, its row from ObjectPoolScrollerCellView and its
// list from ObjectPoolScrollerController, fills CellDataList and calls GenerateCellData. Only the
// rows in view exist; a row that scrolls in, new or reused, is filled with the item of its
// current position. Every row has the height of the row template.
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/canvas/ScrollWidgets.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Ref.h"

namespace ombrix::ui::scroller {

class ObjectPoolScrollerData {
public:
    virtual ~ObjectPoolScrollerData() = default;
};

template <class T>
class ObjectPoolScrollerCellView : public platform::RecyclingCellView {
public:
    static_assert(std::is_base_of_v<ObjectPoolScrollerData, T>, "a row shows an ObjectPoolScrollerData");

    std::shared_ptr<T> Data;

    // Fills the row from the item.
    virtual void SetCellData(std::shared_ptr<T> data) = 0;
};

template <class T>
class ObjectPoolScrollerController : public platform::Component, public platform::IRecyclingScrollerDelegate {
public:
    static_assert(std::is_base_of_v<ObjectPoolScrollerData, T>, "a list shows ObjectPoolScrollerData items");

    platform::Ref<platform::RecyclingScroller> scroller;
    platform::Ref<platform::RecyclingCellView> scrollItem;
    std::vector<std::shared_ptr<T>> CellDataList;
    // Every row handed to the list so far, a reused row once more each time it is handed out.
    std::vector<platform::Ref<platform::RecyclingCellView>> CellViews;

    void Construct() {
        const platform::RecyclingCellView* row = scrollItem.get();
        const auto* rect = row ? row->gameObject().template getComponent<platform::RectTransform>() : nullptr;
        _cellHeight = rect ? rect->rect().height : 0.0f;
    }

    // Makes this the list's source and shows the items again from the top.
    void GenerateCellData() {
        if (!scroller) return;
        scroller->SetDelegate(*this);
        scroller->ReloadData();
    }

    int GetNumberOfCells(platform::RecyclingScroller&) override { return static_cast<int>(CellDataList.size()); }
    float GetCellViewSize(platform::RecyclingScroller&, int) override { return _cellHeight; }
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& list, int dataIndex, int) override {
        if (!scrollItem) return nullptr;
        platform::RecyclingCellView& view = list.GetCellView(*scrollItem);
        if (auto* row = dynamic_cast<ObjectPoolScrollerCellView<T>*>(&view))
            row->SetCellData(CellDataList.at(static_cast<size_t>(dataIndex)));
        CellViews.emplace_back(&view);
        return &view;
    }

    float CellHeight() const { return _cellHeight; }

private:
    float _cellHeight = 0.0f;
};

}  // namespace ombrix::ui::scroller
