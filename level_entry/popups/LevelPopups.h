#pragma once
// The level popups' own components, each doing its work once, when its popup is made:
// - LevelPlayPopupUI ("Popup_LevelPlay" and its hard and crown forms): writes the header
//   "Level {0}", makes one goal item per goal of the level under its goal container, and empties
//   the list of chosen pre-level power-ups, so the booster box starts from nothing (power-ups
//   with unlimited time are chosen again by their buttons);
// - the goal items (MissionObjectUILevelPlay there, MissionObjectUIRetryLevel in the retry
//   popups): each shows the goal at its own place among its siblings, with its target amount or
//   with a tick or cross for whether it was reached;
// - GameLiteLevelPlayPopupUI ("Popup_GameLiteLevelPlay"): the player types a level; the play
//   button stores it as the current level. Only a whole number from 1 up is taken: anything else
//   is refused with a log line and the current level stays;
// - LevelQuitPopupUI ("Popup_LevelQuit"): the life the player would lose, or the unlimited-life
//   icon and text while unlimited lives run.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/powerups/MPPowerUpsToSpawnProvider.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class InputField;
class UIText;
}  // namespace platform

namespace ombrix::systems::levels {

class MissionObjectUIBase : public platform::Component {
public:
    static constexpr const char* NoGoalLine =
        "MissionObjectUI sibling index is grater than mission entry count! Returning...";

    void Construct(std::shared_ptr<gameplay::integration::ILevelDataProvider> levelDataProvider) {
        _levelDataProvider = std::move(levelDataProvider);
    }

    virtual bool TryGetMission(std::shared_ptr<gameplay::match3::IMissionEntry>& missionEntry);
    virtual void UpdateMissionObjectUI(gameplay::match3::IMissionEntry& missionEntry);
    virtual gameplay::integration::MissionEntries GetMissionEntries();

    platform::Ref<platform::Image> missionImage;

protected:
    void awake() override;
    void onCloned(const platform::CloneMap& map) override;

    std::shared_ptr<gameplay::integration::ILevelDataProvider> _levelDataProvider;
};

class MissionObjectUILevelPlay final : public platform::Cloneable<MissionObjectUILevelPlay, MissionObjectUIBase> {
public:
    void UpdateMissionObjectUI(gameplay::match3::IMissionEntry& missionEntry) override;

    platform::Ref<platform::UIText> targetCountText;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class MissionObjectUIRetryLevel final : public platform::Cloneable<MissionObjectUIRetryLevel, MissionObjectUIBase> {
public:
    bool TryGetMission(std::shared_ptr<gameplay::match3::IMissionEntry>& missionEntry) override;
    void UpdateMissionObjectUI(gameplay::match3::IMissionEntry& missionEntry) override;

    platform::Ref<platform::GameObject> missionCompletedTick;
    platform::Ref<platform::GameObject> missionFailedCross;

protected:
    void onCloned(const platform::CloneMap& map) override;
};

class LevelPlayPopupUI final : public platform::Cloneable<LevelPlayPopupUI> {
public:
    static constexpr const char* HeaderKey = "Level {0}";

    void Construct(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                   std::shared_ptr<gameplay::integration::ILevelDataProvider> levelDataProvider,
                   std::shared_ptr<gameplay::integration::MenuPlayPowerUpsCarrier> menuPlayPowerUps) {
        _coreDataModel = std::move(coreDataModel);
        _levelDataProvider = std::move(levelDataProvider);
        _menuPlayPowerUps = std::move(menuPlayPowerUps);
    }

    void SetPopupHeader();
    void InstantiateMissionObjects();
    void ResetMenuPlayPowerUps();

    // The template of one goal item; its goal item gets the level data provider.
    std::shared_ptr<const platform::GameObject> missionObjectTemplate;
    // Holds the goal items and nothing else: each finds its goal by its place in it.
    platform::Ref<platform::GameObject> missionsInstantiateParent;
    platform::Ref<platform::UIText> popupHeaderText;

protected:
    void awake() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<gameplay::integration::ILevelDataProvider> _levelDataProvider;
    std::shared_ptr<gameplay::integration::MenuPlayPowerUpsCarrier> _menuPlayPowerUps;
};

// The level typed into the light popup's field.
class GameLiteLevelPlayPopupUI final : public platform::Cloneable<GameLiteLevelPlayPopupUI> {
public:
    static constexpr const char* RefusedLine = "GameLiteLevelPlayPopupUI | '{0}' is not a level; the level stays {1}.";

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) { _coreDataModel = std::move(coreDataModel); }
    void SetLevelToData();

    platform::Ref<platform::InputField> levelInputField;
    platform::Ref<platform::Button> levelPlayButton;

protected:
    void awake() override;
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

class LevelQuitPopupUI final : public platform::Cloneable<LevelQuitPopupUI> {
public:
    static constexpr const char* UnlimitedLifeKey = "Description_Popup_Quit_UnlimitedLife";
    static constexpr const char* NormalLifeKey = "Description_Popup_QuitLevel_1";

    // The persistent inventory.
    void Construct(std::shared_ptr<data::PlayerData> playerData) { _playerData = std::move(playerData); }
    void CheckLifeTypeAndChangeUI();

    platform::Ref<platform::Image> lifeImage;
    platform::Ref<platform::UIText> descriptionText;
    platform::Sprite normalLifeIcon;
    platform::Sprite unlimitedLifeIcon;

protected:
    void awake() override { CheckLifeTypeAndChangeUI(); }
    void onCloned(const platform::CloneMap& map) override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
};

}  // namespace ombrix::systems::levels
