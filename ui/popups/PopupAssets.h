#pragma once
// Where the popup stack finds popup assets by name. The asset system hands out one asset object
// per key, so the window an asset holds is shared by every caller that names it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/popups/Popup.h"

namespace ombrix::ui::popups {

class IPopupAssets {
public:
    virtual ~IPopupAssets() = default;
    // The asset of that key, or none when nothing has the key; a failing load throws.
    virtual std::shared_ptr<Popup> LoadPopup(const std::string& key) = 0;
};

// The game's popup assets, registered by name.
class PopupCatalog final : public IPopupAssets {
public:
    void Add(std::shared_ptr<Popup> popup);
    std::shared_ptr<Popup> LoadPopup(const std::string& key) override;
    // The names of every popup registered, in name order.
    std::vector<std::string> Names() const;
    // Every asset forgets the window of the run that ends.
    void OnApplicationQuit();
    // Forgets every popup. A window's template holds the stack its buttons act on, and the stack
    // holds this catalogue: the scene that made both clears it when it ends, so both go.
    void Clear() { popups_.clear(); }

private:
    std::map<std::string, std::shared_ptr<Popup>> popups_;
};

}  // namespace ombrix::ui::popups
