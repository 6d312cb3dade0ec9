#pragma once
// Two small views around level entry:
// - LoadingScreenTitle: on the loading screen, the motto of one room the player has reached
//   ("LastOpenedRoomIndex", counted from 1, 1 when absent), drawn at random and faded in from
//   transparent over 1.6 s. A stored room past the room list shows the last room's motto.
// - MapLevelButtonUI: the current level on the map's play button, written each time the label is
//   enabled (it does not follow changes while it stays enabled).
#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::systems::bundles {
class IConceptRooms;
}  // namespace ombrix::systems::bundles

namespace ombrix::systems::levels {

class LoadingScreenTitle final : public platform::Cloneable<LoadingScreenTitle> {
public:
    static constexpr const char* OpenedRoomKey = "LastOpenedRoomIndex";
    static constexpr float FadeSeconds = 1.6f;

    void Construct(std::shared_ptr<const bundles::IConceptRooms> decorationReferenceHolder) {
        _conceptReferenceHolder = std::move(decorationReferenceHolder);
    }
    void SetRandomTitleText();
    static int GetOpenedRoomsIndex();
    void FadeIn();

    platform::Ref<platform::UIText> titleUI;
    std::string randomTitleLocKey;

protected:
    void awake() override;
    void start() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<const bundles::IConceptRooms> _conceptReferenceHolder;
};

class MapLevelButtonUI final : public platform::Cloneable<MapLevelButtonUI> {
public:
    void Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel) {
        _coreDataModel = std::move(coreDataModel);
    }

    platform::Ref<platform::UIText> _levelText;

protected:
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
};

}  // namespace ombrix::systems::levels
