#pragma once
// One row of the room list, in one of three states by the current room:
//   - a finished room (number below the current): its photo, else its full picture, a badge and
//     the preview button set to the room;
//   - the current room: its in-progress picture, the button that slides the map to the room, and
//     the progress bar "placed/all" once the room is loaded (at ConceptStarted when it is not yet);
//   - a room not reached: its empty picture in grey with a lock; a tap floats
//     "Description_Room_Lock".
// Rows are recycled: every set-up sets every part of the row, but for the bar, which only the
// progress step touches. Each change of the progress model sets the row up again.
#include <memory>
#include <string>

#include "decoration/stages/RoomData.h"
#include "platform/base/Event.h"
#include "platform/base/UnityEvent.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Material.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Slider;
class Transform;
class UIText;
}  // namespace platform

namespace ombrix::ui::slider {
class ISliderMenuController;
}  // namespace ombrix::ui::slider

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::decoration {

class ConceptDataModel;
class ConceptLoader;
class RoomPanel;

struct RoomStageServices {
    std::shared_ptr<ConceptDataModel> conceptDataModel;
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingTextProvider;
    std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController;
    ConceptLoader* conceptLoader = nullptr;
    platform::SignalBus* signalBus = nullptr;
};

class RoomStage final : public platform::Cloneable<RoomStage, platform::RecyclingCellView> {
public:
    static constexpr const char* LockMessageKey = "Description_Room_Lock";
    static constexpr int DecorationPage = 1;

    RoomStage() = default;
    // A copy keeps the template's services and scene data; its room and subscriptions are its own.
    RoomStage(const RoomStage& other);

    platform::Ref<platform::UIText> _conceptName;
    platform::Ref<platform::Image> _conceptImage;
    std::shared_ptr<platform::Material> _grayScaleMaterial;
    platform::Ref<platform::GameObject> _spawnButtonGroup;
    platform::Ref<platform::GameObject> _lockObject;
    platform::Ref<platform::GameObject> _completedBadge;
    platform::Ref<platform::Button> _slideDecorationButton;
    platform::Ref<platform::Button> _lockMessageButton;
    platform::Ref<platform::Transform> _flyTextPosition;
    platform::Ref<platform::GameObject> _progressBarGroup;
    platform::Ref<platform::UIText> _progressBarText;
    platform::Ref<platform::Slider> _progressBar;

    void Construct(RoomStageServices services);
    void onCloned(const platform::CloneMap& map) override;

    platform::UIText* ConceptName() const { return _conceptName.get(); }
    const RoomData& GetRoomData() const { return roomData; }
    void SetRoomData(const RoomData& value);
    void SetRoomPanel(RoomPanel* roomPanel);
    RoomPanel* GetRoomPanel() const { return _roomPanel.get(); }

    void SetUpRow(int currentConceptIndex);
    void SetUpRow(ConceptDataModel& updateddata, const ConceptDataModel& olddata);
    void CompletedConceptSetup();
    void InProgressConceptSetup();
    void LockConceptSetup();

    float CurrentProgress() const { return _currentProgress; }
    float Capacity() const { return _capacity; }
    // Whether the row waits for ConceptStarted to show its bar.
    bool WaitsForConceptStarted() const { return _conceptStarted.active(); }

protected:
    void start() override;
    void onDestroy() override;

private:
    void SetUpState(int current);
    void ProgressStep();
    void ShowFloatingLockMessage();

    RoomStageServices _services;
    platform::Ref<ConceptLoader> _conceptLoader;
    RoomData roomData;
    AddressableConcept _addressableConcept;
    platform::Ref<RoomPanel> _roomPanel;
    float _currentProgress = 0.0f;
    float _capacity = 0.0f;
    platform::Connection _modelChanged;
    platform::SignalSubscription _conceptStarted;
    platform::UnityEvent<>::ListenerId _slideListener{};
    platform::UnityEvent<>::ListenerId _lockListener{};
    bool _wired = false;
};

}  // namespace ombrix::decoration
