/*
 * Covers the screen while scenes change: a start, retry or return signal makes a cover object and
 * fades it in, and the fade-out signal fades it away and destroys it. CreateScreen leaves the
 * cover in _currentScreen, where FadeIn and FadeOut find it, so it has to run before FadeIn. The
 * house background and the splash fade act on their own when enabled.
 */
#include "level_entry/screens/LoadingToGameManager.h"

#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::systems::levels {

namespace {

// The tween reaches the group through a reference that can go null, so a cover destroyed mid-fade
// is read as 0 and no longer written.
std::shared_ptr<ui::tweens::UiTween<float>> CoverFade(CoverCanvasGroup& group, float to, float seconds) {
    platform::Ref<CoverCanvasGroup> held(&group);
    return ui::tweens::Play(
        std::make_shared<ui::tweens::UiTween<float>>([held] { return held.get() ? held.get()->alpha() : 0.0f; },
                                                     [held](const float& value) {
                                                         if (auto* alive = held.get()) alive->SetAlpha(value);
                                                     },
                                                     to, seconds));
}

}  // namespace

void CoverCanvasGroup::SetAlpha(float value) {
    alpha_ = value;
    for (auto* graphic : gameObject().getComponentsInChildren<platform::Graphic>(true)) {
        auto color = graphic->color();
        // try_emplace keeps the alpha first seen for a graphic, and later values scale that one. A
        // graphic at 0.5 goes to 0, then to 0.3 at 0.6 and back to 0.5 at 1; scaling its current
        // alpha would leave it at 0 after the first hide.
        const auto [own, added] = ownAlpha_.try_emplace(graphic, color.a);
        color.a = own->second * value;
        graphic->setColor(color);
    }
}

std::shared_ptr<const platform::GameObject> LoadingLevelSO::GetCurrentScreen(int currentLevel) const {
    const auto found = loadingData.find(currentLevel);
    return found == loadingData.end() ? nullptr : found->second.LoadingScreen;
}

std::shared_ptr<const platform::GameObject> LoadingLevelSO::GetRandomScreen() const {
    const int count = static_cast<int>(loadingData.size());
    if (count <= MinIndex) return nullptr;
    // The number drawn is used as a level key, not as a position, so a key without an entry gives
    // null and no cover is made.
    return GetCurrentScreen(platform::Random::Range(MinIndex, count));
}

int LoadingHouseBackground::GetOpenedRoomsIndex() { return platform::PlayerPrefs::GetInt(OpenedRoomKey, 1); }

int LoadingHouseBackground::CalculateCurrentLoadingImage() const {
    const int images = static_cast<int>(backgroundImages.size());
    if (images == 0 || maxRoomCount <= 0) return 0;
    // The picture changes every maxRoomCount rooms and the pictures repeat: with 3 rooms per
    // picture and 4 pictures, room 7 gives 2 and room 13 gives 4 % 4 = 0. A negative stored value
    // leaves a negative remainder, which is lifted back into range: -4 gives -1, then 3.
    const int index = GetOpenedRoomsIndex() / maxRoomCount % images;
    return index < 0 ? index + images : index;
}

void LoadingHouseBackground::onCloned(const platform::CloneMap& map) {
    currentBackgroundSpriteRenderer = map.map(currentBackgroundSpriteRenderer);
    currentBackGroundImage = map.map(currentBackGroundImage);
}

void LoadingHouseBackground::onEnable() {
    if (backgroundImages.empty()) return;
    const auto& sprite = backgroundImages[static_cast<size_t>(CalculateCurrentLoadingImage())];
    if (auto* image = currentBackGroundImage.get()) image->sprite = sprite;
    if (auto* renderer = currentBackgroundSpriteRenderer.get()) renderer->sprite = sprite;
}

void LoadingToGameManager::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                                     std::shared_ptr<platform::SignalBus> signalBus) {
    _coreDataModel = std::move(coreDataModel);
    _signalBus = std::move(signalBus);
}

void LoadingToGameManager::onEnable() {
    if (!_signalBus) return;
    using Effects = signals::ILoadingEffectEvent;
    subscriptions_.push_back(_signalBus->Subscribe<Effects::OnStartGame>([this] { PlayActions(); }));
    subscriptions_.push_back(_signalBus->Subscribe<Effects::OnRetryGame>([this] { RetryActions(); }));
    subscriptions_.push_back(_signalBus->Subscribe<Effects::OnReturnMap>([this] { ReturnActions(); }));
    subscriptions_.push_back(_signalBus->Subscribe<Effects::OnFadeOut>([this] { FadeOut(); }));
}

// The handlers hold a raw this, so they must go when the object is disabled; the clear keeps the
// next onEnable from piling onto old entries.
void LoadingToGameManager::onDisable() {
    for (auto& subscription : subscriptions_) subscription.unsubscribe();
    subscriptions_.clear();
}

bool LoadingToGameManager::ShowsLevelPicture() const {
    // Without a model the level counts as 0. PlayActions reads the model when this returns true,
    // so FirstPictureLevel has to stay above 0.
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    return level >= FirstPictureLevel && level <= LastPictureLevel;
}

void LoadingToGameManager::PlayActions() {
    CreateScreen(ShowsLevelPicture() ? loadingData.GetCurrentScreen(_coreDataModel->currentLevel()) : _houseLoading);
    FadeIn();
}

void LoadingToGameManager::RetryActions() {
    CreateScreen(ShowsLevelPicture() ? loadingData.GetRandomScreen() : _houseLoading);
    FadeIn();
}

void LoadingToGameManager::ReturnActions() {
    CreateScreen(_houseLoading);
    FadeIn();
}

// The cover is a child of this object, which outlives the scene change with it.
void LoadingToGameManager::CreateScreen(const std::shared_ptr<const platform::GameObject>& screen) {
    if (!screen || !gameObject().scene()) return;
    auto& made = gameObject().scene()->instantiate(*screen, &gameObject());
    if (auto* group = made.getComponent<CoverCanvasGroup>()) group->SetAlpha(0.0f);
    _currentScreen = platform::Ref<platform::GameObject>(&made);
}

void LoadingToGameManager::FadeIn() {
    auto* screen = _currentScreen.get();
    if (auto* group = screen ? screen->getComponent<CoverCanvasGroup>() : nullptr)
        CoverFade(*group, 1.0f, FadeInSeconds);
}

void LoadingToGameManager::FadeOut() {
    auto* screen = _currentScreen.get();
    if (!screen) return;
    platform::Ref<platform::GameObject> held(screen);
    const auto destroy = [held] {
        if (auto* alive = held.get()) alive->destroy();
    };
    auto* group = screen->getComponent<CoverCanvasGroup>();
    if (!group) {
        destroy();
        return;
    }
    // The cover goes only after the fade has ended. The callback holds this cover and not
    // _currentScreen, so a cover made meanwhile is not destroyed.
    CoverFade(*group, 0.0f, FadeOutSeconds)->onComplete(destroy);
}

void SplashLoadingFade::onCloned(const platform::CloneMap& map) { loadingScreen = map.map(loadingScreen); }

void SplashLoadingFade::onEnable() {
    auto* group = loadingScreen.get();
    if (!group) return;
    // What is destroyed is this component's own object, not the group that faded.
    platform::Ref<platform::GameObject> held(&gameObject());
    CoverFade(*group, 0.0f, FadeSeconds)->onComplete([held] {
        if (auto* alive = held.get()) alive->destroy();
    });
}

}  // namespace ombrix::systems::levels
