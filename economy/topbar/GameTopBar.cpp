#include "economy/topbar/GameTopBar.h"

#include <string>
#include <utility>

#include "economy/flights/InOutTargets.h"
#include "economy/lives/LifeSystemInstaller.h"
#include "economy/store/CurrencyBarButtons.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/Localization.h"
#include "gameplay/integration/topbar/GameplayMoveText.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/statemodifiers/StateModifiers.h"
#include "ui/timers/TimerPorts.h"

namespace ombrix::economy::topbar {

namespace palette = ombrix::ui::palette;

namespace {

namespace integration = ombrix::gameplay::integration;
using platform::Vector2;

const platform::Color topBarCoin{0.98f, 0.78f, 0.18f, 1.0f};

platform::RectTransform& TopBarRect(platform::GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                                    Vector2 position = {}) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = size;
    rect.anchoredPosition = position;
    return rect;
}

platform::UIText& TopBarLabel(platform::GameObject& object, float fontSize) {
    auto& text = object.addComponent<platform::UIText>();
    text.fontSize = fontSize;
    text.setColor(palette::Label);
    text.raycastTarget = false;
    return text;
}

// Lays the goal widgets out side by side from the bar's left edge, as the bar's layout group.
class TopBarGoalsRow final : public platform::Cloneable<TopBarGoalsRow> {
public:
    void lateUpdate() override {
        // The widgets are made once, at the level's start: lay them out when their number changed.
        auto& row = gameObject();
        if (row.childCount() == laidOut_) return;
        laidOut_ = row.childCount();
        for (size_t i = 0; i < row.childCount(); ++i) {
            if (auto* rect = row.child(i).getComponent<platform::RectTransform>())
                rect->anchoredPosition = {GameTopBar::goalWidth * (static_cast<float>(i) + 0.5f), 0.0f};
        }
    }

private:
    size_t laidOut_ = 0;
};

// The goal widget: the goal's icon with its count under it and a tick over it once done.
std::shared_ptr<const platform::GameObject> TopBarGoalTemplate() {
    std::shared_ptr<platform::GameObject> widget = platform::GameObject::createDetached("MissionObject");
    TopBarRect(*widget, {0.0f, 0.5f}, {0.0f, 0.5f}, {GameTopBar::goalWidth, 100.0f});
    auto& ui = widget->addComponent<integration::MissionObjectUI>();
    auto& icon = widget->createChild("Icon");
    TopBarRect(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {56.0f, 56.0f}, {0.0f, 14.0f});
    auto& image = icon.addComponent<platform::Image>();
    image.raycastTarget = false;
    ui.missionIcon = platform::Ref<platform::Image>(&image);
    auto& count = widget->createChild("Count");
    TopBarRect(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {90.0f, 32.0f}, {0.0f, -32.0f});
    ui.missionTargetText = platform::Ref<platform::UIText>(&TopBarLabel(count, 26.0f));
    auto& tick = widget->createChild("Tick");
    TopBarRect(tick, {0.5f, 0.5f}, {0.5f, 0.5f}, {90.0f, 32.0f}, {0.0f, -32.0f});
    TopBarLabel(tick, 26.0f).text = "done";
    tick.setActive(false);
    ui.tick = platform::Ref<platform::GameObject>(&tick);
    return widget;
}

// The warning's word: it keeps its own text where the game ships no localized one.
std::shared_ptr<const platform::GameObject> TopBarWordTemplate() {
    std::shared_ptr<platform::GameObject> word = platform::GameObject::createDetached("LastMoveWord");
    TopBarRect(*word, {0.5f, 0.5f}, {0.5f, 0.5f}, {240.0f, 48.0f});
    TopBarLabel(*word, 36.0f);
    // The warning's words come from the language table, under the key the controller sets.
    word->addComponent<ombrix::localization::Localization>().SetLocalizedTextKey(
        ombrix::gameplay::integration::LastMoveController::LastMoveKey);
    word->addComponent<ombrix::ui::texts::FlyText>();
    return word;
}

// The coin counter under the moves: it shows the interface's copy
// of the coins and a tap opens the scene's store screen over whatever is open. The counter is the
// one part of the bar that takes touches.
void TopBarCoinCounter(platform::GameObject& bar, platform::DiContainer& sceneContainer,
                       platform::DiContainer& project) {
    auto& slot = bar.createChild(GameTopBar::coinCounterName);
    slot.setActive(false);
    // Under the moves, at the band's bottom edge: clear of the settings button over the band's
    // right end and of the win's coins in the middle.
    TopBarRect(slot, {1.0f, 0.0f}, {1.0f, 0.0f}, {110.0f, 26.0f}, {-80.0f, 13.0f});
    slot.addComponent<platform::Image>().setColor(platform::Color{0.0f, 0.0f, 0.0f, 0.25f});
    slot.addComponent<platform::Button>();
    auto& icon = slot.createChild("CoinIcon");
    TopBarRect(icon, {0.0f, 0.5f}, {0.0f, 0.5f}, {24.0f, 24.0f}, {18.0f, 0.0f});
    auto& iconImage = icon.addComponent<platform::Image>();
    iconImage.setColor(topBarCoin);
    iconImage.raycastTarget = false;
    auto& count = slot.createChild("Count");
    TopBarRect(count, {0.3f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f});
    auto& counter = slot.addComponent<ombrix::economy::flights::CoinTopBarUI>();
    counter.countText = platform::Ref<platform::UIText>(&TopBarLabel(count, 22.0f));
    counter.icon = platform::Ref<platform::Image>(&iconImage);
    counter.Construct(std::make_shared<ombrix::ui::timers::UIPlayerData>(ombrix::ui::timers::UIPlayerData{
        project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId)}));
    slot.addComponent<ombrix::economy::store::CoinBarGameSceneButtonListener>().Construct(
        sceneContainer.tryResolve<ombrix::ui::popups::PopupManager>());
    // A tutorial's focus locks and dims the store's way in until the focus is cleared.
    namespace statemodifiers = ombrix::utilities::common::ui::statemodifiers;
    const auto bus = sceneContainer.tryResolve<platform::SignalBus>();
    statemodifiers::PlaceModifier<statemodifiers::OnTutorialFocusChangeButtonState>(slot, bus);
    statemodifiers::PlaceModifier<statemodifiers::OnTutorialFocusChangeImageColor>(slot, bus);
    slot.setActive(true);
}

}  // namespace

GameTopBar::GameTopBar(
    platform::Scene& scene, platform::DiContainer& sceneContainer, std::shared_ptr<platform::SignalBus> bus,
    std::shared_ptr<integration::ILevelDataProvider> levels,
    std::shared_ptr<ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::match3::ScriptableLevel>> level,
    std::shared_ptr<integration::GameStateManager> gameState, platform::DiContainer& texts,
    std::shared_ptr<integration::GameWinCoinInOut::Pool> coinPool)
    : coinPool_(std::move(coinPool)) {
    auto& canvas = scene.createGameObject("TopBarCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = sortingOrder;
    auto& bar = scene.createGameObject("TopBar", &canvas);
    TopBarRect(bar, {0.0f, 1.0f - barShare}, {1.0f, 1.0f}, {0.0f, 0.0f});
    root_ = platform::Ref<platform::GameObject>(&bar);

    auto& goals = scene.createGameObject("Missions", &bar);
    TopBarRect(goals, {0.0f, 0.0f}, {0.7f, 1.0f}, {0.0f, 0.0f});
    goals.addComponent<TopBarGoalsRow>();
    missions_ = std::make_shared<integration::GameTopBarMissionController>(
        std::move(levels), TopBarGoalTemplate(), platform::Ref<platform::Transform>(&goals.transform()));

    auto& movesObject = scene.createGameObject("GameplayMoveText", &bar);
    // Left of the settings button at the bar's right end (72 units from the edge), with a gap.
    TopBarRect(movesObject, {1.0f, 0.5f}, {1.0f, 0.5f}, {110.0f, 60.0f}, {-135.0f, 0.0f});
    auto& movesText = TopBarLabel(movesObject, 44.0f);
    auto& moves = movesObject.addComponent<integration::GameplayMoveText>();
    moves.text = platform::Ref<platform::UIText>(&movesText);
    moves.Construct(std::move(level));
    moves_ = platform::Ref<integration::GameplayMoveText>(&moves);

    auto& rewards = scene.createGameObject("Rewards", &bar);
    TopBarRect(rewards, {0.5f, 0.5f}, {0.5f, 0.5f}, {200.0f, 80.0f});
    rewards.setActive(false);
    auto& coin = scene.createGameObject("RewardObjectCoin", &rewards);
    TopBarRect(coin, {0.5f, 0.5f}, {0.5f, 0.5f}, {48.0f, 48.0f}, {-50.0f, 0.0f});
    auto& coinImage = coin.addComponent<platform::Image>();
    coinImage.setColor(topBarCoin);
    coinImage.raycastTarget = false;
    auto& count = scene.createGameObject("Count", &rewards);
    TopBarRect(count, {0.5f, 0.5f}, {0.5f, 0.5f}, {100.0f, 60.0f}, {30.0f, 0.0f});
    auto& reward = rewards.addComponent<integration::RewardObjectUI>();
    reward.countText = platform::Ref<platform::UIText>(&TopBarLabel(count, 44.0f));
    reward.CoinTransform = platform::Ref<platform::Transform>(&coin.transform());
    reward.Construct(bus);
    reward_ = platform::Ref<integration::RewardObjectUI>(&reward);

    TopBarCoinCounter(bar, sceneContainer, texts);

    win_ = std::make_shared<integration::GameTopBarLevelWinController>();
    win_->missionsGroup = platform::Ref<platform::GameObject>(&goals);
    win_->rewardGroup = platform::Ref<platform::GameObject>(&rewards);

    auto& windows = scene.createGameObject("Windows", &canvas);
    // The warning flies in just below the band.
    TopBarRect(windows, {0.5f, 1.0f - barShare}, {0.5f, 1.0f - barShare}, {10.0f, 10.0f}, {0.0f, -60.0f});
    flyTexts_ = std::make_shared<ombrix::ui::texts::FlyTextProvider>(TopBarWordTemplate(), texts);
    lastMove_ = std::make_shared<integration::LastMoveController>(
        platform::Ref<platform::Transform>(&windows.transform()), flyTexts_, std::move(gameState));

    sceneContainer.bindInstance(missions_);
    sceneContainer.bindInstance(win_);
    sceneContainer.bindInstance(lastMove_);
    sceneContainer.bindInstance(flyTexts_);
}

GameTopBar::~GameTopBar() = default;

platform::Transform* GameTopBar::coinTransform() const {
    return reward_ && reward_->CoinTransform ? reward_->CoinTransform.get() : nullptr;
}

platform::Transform* GameTopBar::moveTextTransform() const { return moves_ ? &moves_->transform() : nullptr; }

}  // namespace ombrix::economy::topbar
