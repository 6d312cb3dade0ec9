#pragma once
// The cover picture under the transition animation. A start, retry or return puts a new cover
// under this object, transparent, and fades it in over 0.35 s; OnFadeOut fades the cover on
// screen out over 0.5 s and destroys it (nothing without a cover). Levels 2 to 20 start behind
// their own picture and retry behind a random one; every other start, and every return to the
// map, shows the house background, chosen by the player's room progress.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/SignalBus.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Image;
class SpriteRenderer;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::systems::levels {

// The alpha of a cover screen: it tints every graphic below its object, over the graphic's own
// alpha, as a canvas group does.
class CoverCanvasGroup final : public platform::Cloneable<CoverCanvasGroup> {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float value);

private:
    float alpha_ = 1.0f;
    std::map<const void*, float> ownAlpha_;
};

struct LoadingScreenData {
    std::string ScreenName;
    std::shared_ptr<const platform::GameObject> LoadingScreen;
};

class LoadingLevelSO {
public:
    int MinIndex = 2;
    std::map<int, LoadingScreenData> loadingData;

    std::shared_ptr<const platform::GameObject> GetCurrentScreen(int currentLevel) const;
    // The screen under a key drawn from MinIndex up to, not including, the number of entries.
    std::shared_ptr<const platform::GameObject> GetRandomScreen() const;
};

class LoadingHouseBackground final : public platform::Cloneable<LoadingHouseBackground> {
public:
    static constexpr const char* OpenedRoomKey = "LastOpenedRoomIndex";

    std::vector<platform::Sprite> backgroundImages;
    platform::Ref<platform::SpriteRenderer> currentBackgroundSpriteRenderer;
    platform::Ref<platform::Image> currentBackGroundImage;
    int maxRoomCount = 20;

    // (stored room / maxRoomCount) modulo the number of images.
    int CalculateCurrentLoadingImage() const;
    static int GetOpenedRoomsIndex();

protected:
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;
};

class LoadingToGameManager final : public platform::Cloneable<LoadingToGameManager> {
public:
    static constexpr float FadeInSeconds = 0.35f;
    static constexpr float FadeOutSeconds = 0.5f;
    static constexpr int FirstPictureLevel = 2;
    static constexpr int LastPictureLevel = 20;

    LoadingToGameManager() = default;
    LoadingToGameManager(const LoadingToGameManager& other)
        : platform::Cloneable<LoadingToGameManager>(other),
          loadingData(other.loadingData),
          _houseLoading(other._houseLoading),
          _coreDataModel(other._coreDataModel),
          _signalBus(other._signalBus) {}

    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel, std::shared_ptr<platform::SignalBus> signalBus);

    LoadingLevelSO loadingData;
    std::shared_ptr<const platform::GameObject> _houseLoading;
    platform::GameObject* CurrentScreen() const { return _currentScreen.get(); }

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void PlayActions();
    void RetryActions();
    void ReturnActions();
    void FadeOut();
    bool ShowsLevelPicture() const;
    void CreateScreen(const std::shared_ptr<const platform::GameObject>& screen);
    void FadeIn();

    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::Ref<platform::GameObject> _currentScreen;
    std::vector<platform::SignalSubscription> subscriptions_;
};

// Fades a splash cover out as soon as it is shown, then removes it.
class SplashLoadingFade final : public platform::Cloneable<SplashLoadingFade> {
public:
    static constexpr float FadeSeconds = 0.5f;
    platform::Ref<CoverCanvasGroup> loadingScreen;

protected:
    void onEnable() override;
    void onCloned(const platform::CloneMap& map) override;
};

}  // namespace ombrix::systems::levels
