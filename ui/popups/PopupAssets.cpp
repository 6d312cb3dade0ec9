/*
 * Files popups under their own names and hands out shared pointers, so callers of one key get the
 * same object.
 */
#include "ui/popups/PopupAssets.h"

namespace ombrix::ui::popups {

void PopupCatalog::Add(std::shared_ptr<Popup> popup) {
    // Null is refused here, which lets OnApplicationQuit call each entry unchecked.
    if (!popup) return;
    const std::string key = popup->name();
    // A later popup of the same name replaces the earlier one.
    popups_[key] = std::move(popup);
}

std::shared_ptr<Popup> PopupCatalog::LoadPopup(const std::string& key) {
    const auto found = popups_.find(key);
    return found == popups_.end() ? nullptr : found->second;
}

std::vector<std::string> PopupCatalog::Names() const {
    std::vector<std::string> names;
    names.reserve(popups_.size());
    for (const auto& [key, popup] : popups_) names.push_back(key);
    return names;
}

void PopupCatalog::OnApplicationQuit() {
    for (auto& [key, popup] : popups_) popup->OnApplicationQuit();
}

}  // namespace ombrix::ui::popups
