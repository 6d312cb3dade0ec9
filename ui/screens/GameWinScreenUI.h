#pragma once
// The components of the screens at a level's end: the win screen (its coin count and the
// handler its continue button gets), the two handlers that leave the level behind the loading
// screen's animations, the short pre-win screen whose animation sets how long it stays, the
// next button's language choice and the hooks of the win animation's events.
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"

namespace ombrix::ui::screens {

// The loading screen's curtain as a scene change asks for it: it closes before the old scene
// goes and opens once the new one is there.
class LoadingScreenController {
public:
    virtual ~LoadingScreenController() = default;
    virtual platform::Task<> CloseAnimationAsync() = 0;
    virtual platform::Task<> OpenAnimationAsync() = 0;
};

// What the handlers of the continue button need.
struct LevelLeaveServices {
    std::shared_ptr<systems::SceneLoader> sceneLoader;
    std::shared_ptr<LoadingScreenController> loadingScreen;
    std::shared_ptr<data::PlayerData> playerData;
    // The interface copy ("UIPlayerData").
    std::shared_ptr<data::PlayerData> uiPlayerData;
    std::shared_ptr<data::PlayerDataSynchronizer> synchronizer;
};

// Back to the map: the curtain closes, the lives of the inventory are copied to the interface
// copy, "Map" loads and the curtain opens. It replaces every click listener of its button.
class GameWinScreenLoadMapButton final : public platform::Cloneable<GameWinScreenLoadMapButton> {
public:
    static constexpr const char* MapScene = "Map";
    void Construct(LevelLeaveServices services);
    void Close();

private:
    LevelLeaveServices services_;
};

// On to the next level: the curtain's steps are queued when the handler is added; a tap only
// loads "LevelCommon".
class GameWinScreenLoadNextLevelButton final : public platform::Cloneable<GameWinScreenLoadNextLevelButton> {
public:
    static constexpr const char* NextLevelScene = "LevelCommon";
    void Construct(LevelLeaveServices services);
    void Close();

private:
    LevelLeaveServices services_;
};

class GameWinScreenUI final : public platform::Cloneable<GameWinScreenUI> {
public:
    GameWinScreenUI() = default;
    GameWinScreenUI(const GameWinScreenUI& other);
    void onCloned(const platform::CloneMap& map) override;

    // Shows the coins of `gameWinRewards` (0 without a "VirtualCurrency" item or bundle) and
    // gives the continue button its one handler.
    void Construct(std::shared_ptr<const data::ConsumableData> gameWinRewards, LevelLeaveServices services);

    bool shouldLoadNextLevel = false;
    platform::Ref<platform::Button> tapToSkipButton;
    platform::Ref<platform::UIText> gameWinCoinCountText;
};

// The short screen before the win screen; its animator's current state sets how long it stays.
// The loop's pre-win step reads the length through this class.
class PreWinScreenUI : public platform::Cloneable<PreWinScreenUI> {
public:
    PreWinScreenUI() = default;
    PreWinScreenUI(const PreWinScreenUI& other);
    void onCloned(const platform::CloneMap& map) override;

    // The length in seconds of the state layer 0 plays now; 0 without an animator.
    virtual float GetAnimLength() const;

    platform::Ref<platform::Animator> animator;
};

// The next button's caption: the text for an English system, a picture for every other one.
class GameWinNextButtonLocalizationUI final : public platform::Cloneable<GameWinNextButtonLocalizationUI> {
public:
    GameWinNextButtonLocalizationUI() = default;
    GameWinNextButtonLocalizationUI(const GameWinNextButtonLocalizationUI& other);
    void onCloned(const platform::CloneMap& map) override;

    platform::Ref<platform::UIText> buttonText;
    platform::Ref<platform::GameObject> nextImage;

    // The system's language from LC_ALL, LC_MESSAGES or LANG (the first set and not empty), as
    // its two-letter code ("en" from "en_GB.UTF-8"); "en" for none, "C" or "POSIX".
    static std::string SystemLanguage();

protected:
    void start() override;
};

// Names the win animation's events may call; none of them plays a sound: the win's sound starts
// with the win screen.
class GameWinScreenAnimationEventTrigger final : public platform::Cloneable<GameWinScreenAnimationEventTrigger> {
public:
    void TriggerGameWinSound() {}
    void TriggerFireworksSound() {}
    void TriggerWinScreenStarSound() {}
};

}  // namespace ombrix::ui::screens
