#pragma once
// The map's UI steps aside for the decoration game. While a finished room is shown in the room
// preview the map's canvases take no touches and some objects appear or disappear
// (OnConceptPreviewActions and its two kinds); while an item's variation is chosen the map's
// buttons and page sliding are locked (ConceptInteractionBlocker); and a set of meta-UI elements
// slides out of the way and back (ConceptSlideListedItems).
#include <functional>
#include <vector>

#include "map/ports/IConceptSlideListedItems.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/statemodifiers/ChangePositionBase.h"

namespace ombrix::map::sequence {
class MapButtonDeactivator;
class MapButtonsActivator;
}  // namespace ombrix::map::sequence

namespace ombrix::decoration {

class ConceptLoader;

class OnConceptPreviewActions : public platform::Component {
public:
    OnConceptPreviewActions() = default;
    OnConceptPreviewActions(const OnConceptPreviewActions& other) : platform::Component(other) {}

    // Given its bus, it hears the preview's start and its close button until destroyed.
    void Construct(platform::SignalBus* signalBus);
    virtual void OnConceptPreviewStarted() = 0;
    virtual void OnConceptPreviewClosed() = 0;

protected:
    void onDestroy() override;

private:
    platform::SignalSubscription _started;
    platform::SignalSubscription _closed;
};

// Switches the map canvases' touch receivers off for the preview and on again at its close,
// whatever they were before.
class OnConceptPreviewActionsCanvasRaycast final
    : public platform::Cloneable<OnConceptPreviewActionsCanvasRaycast, OnConceptPreviewActions> {
public:
    void OnConceptPreviewStarted() override;
    void OnConceptPreviewClosed() override;

    // Set by the scene.
    std::vector<platform::Ref<platform::Component>> _mapCanvasGraphicRaycaster;
};

// Its own object is active during the preview exactly when `_setActiveOnStart`, and after it
// exactly when not.
class OnConceptPreviewActionsSetActive final
    : public platform::Cloneable<OnConceptPreviewActionsSetActive, OnConceptPreviewActions> {
public:
    OnConceptPreviewActionsSetActive() = default;
    OnConceptPreviewActionsSetActive(const OnConceptPreviewActionsSetActive& other)
        : platform::Cloneable<OnConceptPreviewActionsSetActive, OnConceptPreviewActions>(other),
          _setActiveOnStart(other._setActiveOnStart) {}

    void OnConceptPreviewStarted() override;
    void OnConceptPreviewClosed() override;

    // Set by the scene.
    bool _setActiveOnStart = false;
};

// Locks the map's buttons and sliding while an item is inspected, through the map's own button
// deactivator, and frees them through its activator. Either may be missing (nothing happens then).
class ConceptInteractionBlocker final : public platform::Cloneable<ConceptInteractionBlocker> {
public:
    ConceptInteractionBlocker() = default;
    ConceptInteractionBlocker(const ConceptInteractionBlocker&) : platform::Cloneable<ConceptInteractionBlocker>() {}

    void Construct(map::sequence::MapButtonsActivator* mapButtonsActivator,
                   map::sequence::MapButtonDeactivator* mapButtonDeactivator, platform::SignalBus* signalBus);
    void Subscribe();
    void Unsubscribe();
    void EnableButtons();
    void DisableButtons();

protected:
    void onDestroy() override { Unsubscribe(); }

private:
    platform::Ref<map::sequence::MapButtonsActivator> _mapButtonsActivator;
    platform::Ref<map::sequence::MapButtonDeactivator> _mapButtonDeactivator;
    platform::SignalBus* _signalBus = nullptr;
    platform::SignalSubscription _started;
    platform::SignalSubscription _completed;
};

// Slides its elements to their new positions or back, all starting at once. With `dialog` and
// the decoration view open the dialogue's list moves, else the plain list; without `dialog` the
// room is not asked.
class ConceptSlideListedItems final : public platform::Cloneable<ConceptSlideListedItems>,
                                      public map::IConceptSlideListedItems {
public:
    using PositionChanger = utilities::common::ui::statemodifiers::ChangePositionBase;

    ConceptSlideListedItems() = default;
    ConceptSlideListedItems(const ConceptSlideListedItems& other)
        : platform::Cloneable<ConceptSlideListedItems>(other),
          map::IConceptSlideListedItems(),
          _changePositionsList(other._changePositionsList),
          _dialogChangePositionsList(other._dialogChangePositionsList) {}

    void Construct(ConceptLoader* conceptLoader);
    void ToDefaultPosition(bool dialog) override;
    void ToNewPosition(bool dialog) override;

    // Set by the scene.
    std::vector<platform::Ref<PositionChanger>> _changePositionsList;
    std::vector<platform::Ref<PositionChanger>> _dialogChangePositionsList;

private:
    const std::vector<platform::Ref<PositionChanger>>& ListFor(bool dialog) const;

    platform::Ref<ConceptLoader> _conceptLoader;
};

}  // namespace ombrix::decoration
