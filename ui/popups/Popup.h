#pragma once
// The designer asset behind every popup, full-screen screen and bar: its content template, the
// animations that bring it in and take it out, and further templates shown beneath the content.
// Its name is the popup's identity everywhere ("Popup_LevelPlay", "Screen_GameWin",
// "Bar_PlayOn"). While the popup is open the asset also holds the window the popup stack built
// for it (ObjectInScene), so a later build reuses that window as long as it exists.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupAnimation.h"

namespace platform {
class Transform;
}

namespace ombrix::ui::popups {

class Popup {
public:
    explicit Popup(std::string name) : name_(std::move(name)) {}
    Popup(const Popup&) = delete;
    Popup& operator=(const Popup&) = delete;

    const std::string& name() const { return name_; }

    const std::shared_ptr<const platform::GameObject>& ContentTemplate() const { return content_; }
    void SetContentTemplate(std::shared_ptr<const platform::GameObject> content) { content_ = std::move(content); }

    std::shared_ptr<PopupAnimation> popInAnimation;
    std::shared_ptr<PopupAnimation> popOutAnimation;
    // Instantiated beneath the content in list order; empty entries are skipped.
    std::vector<std::shared_ptr<const platform::GameObject>> Additionals;

    // Nothing reads it: the device's back button closes no popup.
    bool CanCloseWithDeviceBack() const { return canCloseWithDeviceBack; }
    bool canCloseWithDeviceBack = true;

    // The window built for this popup; reads as none once that window is destroyed.
    platform::Ref<platform::GameObject> ObjectInScene;
    // The window's last child, the instantiated content; none without a window.
    platform::Transform* PopupTransformInScene() const;

    // Play the animation on the transform and answer its duration; 0, playing nothing, when the
    // slot is empty.
    float PlayPopInAnimation(platform::Transform& popupTransform);
    float PlayPopOutAnimation(platform::Transform& popupTransform);

    // The asset outlives a play run: windows of the run are forgotten when it ends.
    void OnApplicationQuit() { ObjectInScene = nullptr; }

private:
    std::string name_;
    std::shared_ptr<const platform::GameObject> content_;
};

// A popup of that name whose window is built from `content`.
inline std::shared_ptr<Popup> PopupFrom(const std::string& name, std::shared_ptr<const platform::GameObject> content) {
    auto popup = std::make_shared<Popup>(name);
    popup->SetContentTemplate(std::move(content));
    return popup;
}

// Whether an object is a close: a button whose name says it closes ("Close", "CloseButton").
bool IsCloseButton(const platform::GameObject& object);

// Every close below `content` drawn as the cross (ui::CloseCross), so that every popup's close
// looks the same whoever built the popup.
void CrossTheCloses(platform::GameObject& content);

// The same, from content still being made: its closes are crossed as it is handed over (a builder
// that adds a close after this crosses it with CrossTheCloses).
std::shared_ptr<Popup> PopupFrom(const std::string& name, std::shared_ptr<platform::GameObject> content);
inline std::shared_ptr<Popup> PopupFrom(const std::string& name, std::unique_ptr<platform::GameObject> content) {
    return PopupFrom(name, std::shared_ptr<platform::GameObject>(std::move(content)));
}

}  // namespace ombrix::ui::popups
