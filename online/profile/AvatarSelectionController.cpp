/*
 * Fills a recycling list with rows of avatar pictures and turns a press into a saved account
 * reference. When first enabled, the grid copies the sprites of the profile config into shared
 * models, and the list then asks it for row counts and row views. Cells hold the same model
 * pointers as the grid, so a press travels from cell to grid, the grid rewrites the IsSelected
 * flags, and the active rows redraw from them. The chosen index waits in _tempSelectedAvatarIndex
 * for SaveAvatarSelection, which hands it to the profile controller.
 */
#include "online/profile/AvatarSelectionController.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "online/profile/NakamaDataModel.h"
#include "online/profile/NakamaProfileConfig.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace ombrix::nakama {

namespace {

// The save outlives the grid: it holds what it needs by value.
platform::Task<> SaveAvatarIndex(std::shared_ptr<NakamaProfileController> profile, std::string displayName, int index) {
    // The place travels as decimal text in the avatar argument; false means this save does not
    // mark the free name change as spent.
    auto update = profile->UpdateAccountRequestAsync(std::move(displayName), std::to_string(index), false);
    co_await update;
    platform::Log::info(fmt::format("Saved avatar index: {0}", index));
}

// The co_return makes this a coroutine, so the throw is kept in the returned task and reaches
// whoever awaits it, not the caller of SaveAvatarSelection.
platform::Task<> AvatarSaveRefused(std::string why) {
    throw std::runtime_error(why);
    co_return;
}

}  // namespace

void AvatarCellView::onCloned(const platform::CloneMap& map) {
    avatarImage = map.map(avatarImage);
    selectionIndicator = map.map(selectionIndicator);
    selectionFrame = map.map(selectionFrame);
}

void AvatarCellView::awake() {
    if (auto* button = gameObject().getComponent<platform::Button>())
        button->onClick.AddListener([this] { OnAvatarClicked(); });
}

void AvatarCellView::SetData(AvatarModelPtr model, AvatarSelectedHandler handler) {
    model_ = std::move(model);
    handler_ = std::move(handler);
    RefreshCellView();
}

void AvatarCellView::RefreshCellView() {
    if (!model_) return;
    if (auto* image = avatarImage.get()) image->sprite = model_->AvatarSprite;
    if (auto* indicator = selectionIndicator.get()) indicator->setActive(model_->IsSelected);
    if (auto* frame = selectionFrame.get()) frame->setActive(model_->IsSelected);
}

void AvatarCellView::OnAvatarClicked() {
    if (!model_) return;
    // The grid's handler clears every flag and sets this one again, so the other cells lose their
    // frame there, not here.
    model_->IsSelected = true;
    if (auto* indicator = selectionIndicator.get()) indicator->setActive(true);
    if (auto* frame = selectionFrame.get()) frame->setActive(model_->IsSelected);
    if (handler_) handler_(model_);
}

void AvatarRowCellView::onCloned(const platform::CloneMap& map) {
    for (auto& cell : avatarCellViews) cell = map.map(cell);
}

void AvatarRowCellView::SetData(const std::vector<AvatarModelPtr>& rowItems, const AvatarSelectedHandler& handler) {
    // Rows are recycled, so each cell is shown or hidden anew on every fill. In a row of three
    // cells with one item, cell 0 is shown and cells 1 and 2 are hidden.
    for (size_t j = 0; j < avatarCellViews.size(); ++j) {
        auto* cell = avatarCellViews[j].get();
        if (!cell) continue;
        const bool shown = j < rowItems.size();
        cell->gameObject().setActive(shown);
        if (shown) cell->SetData(rowItems[j], handler);
    }
}

void AvatarRowCellView::RefreshCellView() {
    for (const auto& cell : avatarCellViews)
        if (cell && cell->gameObject().activeSelf() && cell->Model()) cell->RefreshCellView();
}

void AvatarSelectionController::onCloned(const platform::CloneMap& map) {
    _enhancedScroller = map.map(_enhancedScroller);
    _avatarRowCellPrefab = map.map(_avatarRowCellPrefab);
}

void AvatarSelectionController::Construct(std::function<std::shared_ptr<NakamaProfileController>()> profileSource) {
    profileSource_ = std::move(profileSource);
}

void AvatarSelectionController::onEnable() {
    if (built_) return;
    built_ = true;
    if (const auto profile = profileSource_ ? profileSource_() : nullptr)
        _avatarSprites = profile->Config()->ProfileAvatar.Avatars;
    _avatarModels.clear();
    for (const auto& sprite : _avatarSprites)
        _avatarModels.push_back(std::make_shared<AvatarModel>(AvatarModel{sprite}));
    if (auto* list = _enhancedScroller.get()) {
        // The models must exist by now, and the delegate must be set before the reload, because
        // the list learns its rows by asking this object.
        list->SetDelegate(*this);
        list->ReloadData();
    }
}

int AvatarSelectionController::GetNumberOfCells(platform::RecyclingScroller&) {
    const int models = static_cast<int>(_avatarModels.size());
    // Rounds up so that a part-filled row counts: 7 models give (7 + 2) / 3 = 3 rows, and 0 models
    // give 0.
    return (models + avatarsPerRow - 1) / avatarsPerRow;
}

float AvatarSelectionController::GetCellViewSize(platform::RecyclingScroller&, int) { return _avatarRowCellHeight; }

platform::RecyclingCellView* AvatarSelectionController::GetCellView(platform::RecyclingScroller& scroller,
                                                                    int dataIndex, int) {
    auto* prefab = _avatarRowCellPrefab.get();
    if (!prefab) return nullptr;
    auto& row = static_cast<AvatarRowCellView&>(scroller.GetCellView(*prefab));
    // With 7 models, row 2 has first = 6 and last = min(9, 7) = 7, so one item; without the min
    // the range would run past the end.
    const size_t first = static_cast<size_t>(dataIndex) * avatarsPerRow;
    const size_t last = std::min(first + avatarsPerRow, _avatarModels.size());
    const std::vector<AvatarModelPtr> items(_avatarModels.begin() + static_cast<std::ptrdiff_t>(first),
                                            _avatarModels.begin() + static_cast<std::ptrdiff_t>(last));
    row.SetData(items, [this](const AvatarModelPtr& model) { OnAvatarSelected(model); });
    return &row;
}

void AvatarSelectionController::OnAvatarSelected(const AvatarModelPtr& model) {
    for (const auto& each : _avatarModels) each->IsSelected = false;
    model->IsSelected = true;
    // Only active rows are redrawn; a row filled later by GetCellView reads the flags then.
    if (auto* list = _enhancedScroller.get())
        for (const auto& view : list->ActiveCellViews())
            if (view) static_cast<AvatarRowCellView&>(*view).RefreshCellView();
    const auto found = std::find(_avatarModels.begin(), _avatarModels.end(), model);
    const int index = found == _avatarModels.end() ? -1 : static_cast<int>(found - _avatarModels.begin());
    // Listeners must take the new place from the argument: SelectedIndex() still gives the earlier
    // one until raise returns.
    _onAvatarSelected.raise(&model->AvatarSprite, index);
    _tempSelectedAvatarIndex = index;
}

platform::Task<> AvatarSelectionController::SaveAvatarSelection() {
    if (_tempSelectedAvatarIndex == -1) {
        platform::Log::info("No avatar selected to save.");
        return platform::completedTask();
    }
    const auto profile = profileSource_ ? profileSource_() : nullptr;
    if (!profile) return AvatarSaveRefused("the avatar grid has no profile service to save through");
    // The update carries a display name along with the picture, so the saved one is passed on; an
    // absent name goes as empty text.
    return SaveAvatarIndex(profile, profile->Model()->DisplayName().value_or(std::string()), _tempSelectedAvatarIndex);
}

}  // namespace ombrix::nakama
