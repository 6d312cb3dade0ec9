#pragma once
// The map's decoration button, the new-room button's visibility, the decoration view's top bar,
// and the two touch blockers.
//
// Decoration button: the home icon while the view is open; the brush icon otherwise, glowing
// (particle, ready group, looping tween) when some unplaced item of the loaded room costs no
// more than the stars held. Readiness is worked out only when the button starts, when the view
// closes, when the decoration tutorial ends, and, for a button that started before any room
// was loaded, when the first room starts: stars gained in between light nothing.
//
// New-room button: a room that starts shows it when it has paid its reward, or is an earlier
// room than the current one, and another room follows it in the catalogue. It never hides the
// button; the button's own click does.
#include <memory>
#include <string>
#include <vector>

#include "decoration/placement/ComponentSubscriptions.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace platform

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace ombrix::ui::tweens {
class TweenSequence;
}  // namespace ombrix::ui::tweens

namespace ombrix::decoration {

class ConceptDataModel;
class ILoadedRoom;
class IRoomOnScreen;

class DecorationMetaButtonController final : public platform::Cloneable<DecorationMetaButtonController> {
public:
    void Construct(platform::SignalBus* signalBus, const IRoomOnScreen* conceptLoader,
                   std::shared_ptr<data::PlayerData> playerData);
    void SetDefaultIconUI();
    void ChangeButtonIconToDecor();
    void ChangeButtonIconToDefault();
    bool IsReady() const;

    // Set by the scene.
    platform::Ref<platform::GameObject> _homeObject;
    platform::Ref<platform::GameObject> _brushObject;
    platform::Ref<platform::GameObject> _readyGroup;
    platform::Ref<platform::ParticleSystem> _particle;
    platform::Ref<ui::tweens::TweenSequence> _tweenSequence;

protected:
    void start() override { SetDefaultIconUI(); }
    void onDestroy() override;

private:
    void SetUp();
    void ShowGlow(bool shown);

    platform::SignalBus* _signalBus = nullptr;
    const IRoomOnScreen* _conceptLoader = nullptr;
    std::shared_ptr<data::PlayerData> _playerData;
    ComponentSubscriptions _subscriptions;
    ComponentSubscriptions _pendingConceptStarted;
};

class DecorationNewRoomButtonController final : public platform::Cloneable<DecorationNewRoomButtonController> {
public:
    void Construct(std::shared_ptr<ConceptDataModel> conceptDataModel, const ILoadedRoom* conceptLoader,
                   platform::SignalBus* signalBus);
    void CheckButtonState();

    // Set by the scene.
    platform::Ref<platform::GameObject> _buttonObject;

protected:
    void onDestroy() override { _subscriptions.Clear(); }

private:
    std::shared_ptr<ConceptDataModel> _conceptDataModel;
    const ILoadedRoom* _conceptLoader = nullptr;
    ComponentSubscriptions _subscriptions;
};

// Shown from an item's opening or the view's opening to the view's close. It subscribes when it
// first starts and lets go when disabled, for good. While it shows, the widgets of the layer below
// that hang where it stands (named in `coveredNames`, children of `coveredLayer`) are out of sight
// and out of reach, and come back as it closes.
class DecorationTopBarController final : public platform::Cloneable<DecorationTopBarController> {
public:
    void Construct(platform::SignalBus* signalBus) { _signalBus = signalBus; }
    void OpenBar();
    void CloseBar();

    // Set by the scene.
    platform::Ref<platform::GameObject> barParent;
    platform::Ref<platform::GameObject> coveredLayer;
    std::vector<std::string> coveredNames;

protected:
    void start() override;
    void onDisable() override { _subscriptions.Clear(); }

private:
    void ShowCovered(bool shown);

    platform::SignalBus* _signalBus = nullptr;
    ComponentSubscriptions _subscriptions;
};

// A full-screen image that swallows touches while it is a touch target.
class TouchBlocker : public platform::Component {
public:
    TouchBlocker() = default;
    TouchBlocker(const TouchBlocker& other) : platform::Component(other) {}
    void EnableRaycast();
    void DisableRaycast();

protected:
    void start() override;

    ComponentSubscriptions _subscriptions;

private:
    platform::Image* OwnImage();
    platform::Ref<platform::Image> _image;
};

// Catches touches while the decoration view is open, lets them through while an item's choice
// ends and after the view closes.
class DecorationBlockerRaycastController final
    : public platform::Cloneable<DecorationBlockerRaycastController, TouchBlocker> {
public:
    void Construct(platform::SignalBus* signalBus);

protected:
    void onDestroy() override { _subscriptions.Clear(); }
};

// Lets touches through while an item of the preview is chosen and catches them again after.
class DecorationPreviewBlockerRaycastController final
    : public platform::Cloneable<DecorationPreviewBlockerRaycastController, TouchBlocker> {
public:
    void Construct(platform::SignalBus* signalBus);

protected:
    void onDestroy() override { _subscriptions.Clear(); }
};

}  // namespace ombrix::decoration
