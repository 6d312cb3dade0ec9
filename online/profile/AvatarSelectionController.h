#pragma once
// The avatar grid: every profile picture in rows of three inside a recycling list. Pressing a
// cell selects its picture alone (the other cells lose their frame), tells the holding popup's
// listeners (picture, place) and remembers the place; SaveAvatarSelection then writes that place
// as the account's avatar reference with the unchanged display name. The grid lives as long as
// its popup: each opening starts with nothing selected, and the player's current avatar is not
// preselected. A save outlives the grid (the profile popup closes without waiting for it).
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Event.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

namespace ombrix::nakama {

class NakamaProfileController;

struct AvatarModel {
    platform::Sprite AvatarSprite;
    bool IsSelected = false;
};
using AvatarModelPtr = std::shared_ptr<AvatarModel>;
using AvatarSelectedHandler = std::function<void(const AvatarModelPtr&)>;

// One picture of a row; its button (on the same object) presses OnAvatarClicked.
class AvatarCellView final : public platform::Cloneable<AvatarCellView> {
public:
    AvatarCellView() = default;
    // A copy shows no model and calls no handler until it is filled.
    AvatarCellView(const AvatarCellView& other)
        : platform::Cloneable<AvatarCellView>(other),
          avatarImage(other.avatarImage),
          selectionIndicator(other.selectionIndicator),
          selectionFrame(other.selectionFrame) {}
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::Image> avatarImage;
    platform::Ref<platform::GameObject> selectionIndicator;
    platform::Ref<platform::GameObject> selectionFrame;

    void SetData(AvatarModelPtr model, AvatarSelectedHandler handler);
    void OnAvatarClicked();
    void RefreshCellView();
    const AvatarModelPtr& Model() const { return model_; }

protected:
    void awake() override;

private:
    AvatarModelPtr model_;
    AvatarSelectedHandler handler_;
};

class AvatarRowCellView final : public platform::Cloneable<AvatarRowCellView, platform::RecyclingCellView> {
public:
    AvatarRowCellView() = default;
    void onCloned(const platform::CloneMap& map) override;

    std::vector<platform::Ref<AvatarCellView>> avatarCellViews;

    // Cell j shows the row's j-th model, or is hidden when the row has none.
    void SetData(const std::vector<AvatarModelPtr>& rowItems, const AvatarSelectedHandler& handler);
    // Redraws the cells that show a model; hidden cells are left alone.
    void RefreshCellView();
};

class AvatarSelectionController final : public platform::Cloneable<AvatarSelectionController>,
                                        public platform::IRecyclingScrollerDelegate {
public:
    static constexpr int avatarsPerRow = 3;
    static constexpr float DefaultRowHeight = 150.0f;

    AvatarSelectionController() = default;
    // A copy has its own models, built when it first becomes active, and no listeners.
    AvatarSelectionController(const AvatarSelectionController& other)
        : platform::Cloneable<AvatarSelectionController>(other),
          _enhancedScroller(other._enhancedScroller),
          _avatarRowCellPrefab(other._avatarRowCellPrefab),
          _avatarRowCellHeight(other._avatarRowCellHeight),
          profileSource_(other.profileSource_) {}
    void onCloned(const platform::CloneMap& map) override;

    // The profile service as it is when asked (none before the first sign-in run has ended): its
    // pictures when the grid first shows, its saved name when the selection is saved.
    void Construct(std::function<std::shared_ptr<NakamaProfileController>()> profileSource);

    platform::Ref<platform::RecyclingScroller> _enhancedScroller;
    // The row template, an inactive part of the grid's own window; the list copies it.
    platform::Ref<AvatarRowCellView> _avatarRowCellPrefab;
    float _avatarRowCellHeight = DefaultRowHeight;
    // (picture, place in the list); the picture is none when a model has lost it.
    platform::Event<const platform::Sprite*, int> _onAvatarSelected;

    int GetNumberOfCells(platform::RecyclingScroller& scroller) override;
    float GetCellViewSize(platform::RecyclingScroller& scroller, int dataIndex) override;
    platform::RecyclingCellView* GetCellView(platform::RecyclingScroller& scroller, int dataIndex,
                                             int cellIndex) override;
    void OnAvatarSelected(const AvatarModelPtr& model);
    platform::Task<> SaveAvatarSelection();

    const std::vector<AvatarModelPtr>& AvatarModels() const { return _avatarModels; }
    int SelectedIndex() const { return _tempSelectedAvatarIndex; }

protected:
    void onEnable() override;

private:
    std::vector<AvatarModelPtr> _avatarModels;
    std::vector<platform::Sprite> _avatarSprites;
    int _tempSelectedAvatarIndex = -1;
    bool built_ = false;
    std::function<std::shared_ptr<NakamaProfileController>()> profileSource_;
};

}  // namespace ombrix::nakama
