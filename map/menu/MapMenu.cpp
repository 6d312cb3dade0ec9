/*
 * Adds a player's ways from the map to the store and the campaign sale to a scene that already has
 * its top bar. Build looks up the popup manager, the popup catalog and the page slider, then puts
 * the campaign popup in the catalog before anything can ask for it. One component subscribes to
 * the manager's opening signal and gives a popup's buttons their services as its window appears.
 * The counters, the bottom bar and the theme button are then wired to the same manager and slider.
 * Scene objects are found by name, and a counter or canvas that isn't found is passed over.
 */
#include "map/menu/MapMenu.h"

#include <memory>
#include <string>

#include "economy/store/CurrencyBarButtons.h"
#include "economy/store/StoreRoute.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "map/menu/MapBottomBar.h"
#include "map/scene/MapRows.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/tweens/TweenSequence.h"

namespace ombrix::map::menu {

namespace {

namespace tweens = ombrix::ui::tweens;
namespace palette = ombrix::ui::palette;
using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenButton;
using ombrix::ui::ScreenPart;
using ombrix::ui::popups::PopupManager;

constexpr platform::Color MenuBarColor{0.12f, 0.1f, 0.18f, 0.9f};
constexpr platform::Color MenuHighlightColor{0.95f, 0.66f, 0.18f, 1.0f};
// Alpha 0 keeps an Image on the object while drawing nothing: the counters keep their look, and
// the highlight shows through the page buttons.
constexpr platform::Color MenuClear{0.0f, 0.0f, 0.0f, 0.0f};
// Three buttons fit the narrowest screen the game runs on (480 units).
constexpr platform::Vector2 MenuButtonSize{140.0f, 40.0f};
// 140 wide buttons at a step of 150 leave gaps of 10. Centred at -150, 0 and 150 they span -220 to
// 220, which is 440 of the 480 units.
constexpr float MenuButtonStep = 150.0f;

// Makes a list with one scale tween. The scale is an absolute target and not a factor on the
// present size: 1.2 ends at (1.2, 1.2, 1.2), and 1 brings the target back from there.
tweens::TweenDataList MenuScale(platform::Transform& target, float scale) {
    tweens::TweenData entry;
    entry.objectToTween = target;
    entry.tweenType = tweens::TweenType::Scale;
    entry.targetVector = platform::Vector3::one() * scale;
    entry.duration = MapMenu::HighlightSeconds;
    tweens::TweenDataList list;
    list.TweenDatas.push_back(entry);
    return list;
}

// Walks the scene's roots in order and returns the first object of that name, or null. Objects
// without a RectTransform aren't seen, and with duplicate names the earliest one wins.
platform::GameObject* FindInScene(platform::Scene& scene, const std::string& name) {
    for (size_t i = 0; i < scene.rootCount(); ++i)
        for (auto* rect : scene.root(i).getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// Position and size are in the parent's units. BottomBar looks up a child called "Label" in the
// result and uses it unchecked, so the button has to come with one.
platform::GameObject& MenuButton(platform::GameObject& parent, const std::string& name, platform::Vector2 at,
                                 platform::Vector2 size, platform::Color colour, const std::string& caption) {
    return ScreenButton(ScreenPart(parent, name, at, size), colour, caption, 26.0f);
}

// Builds a popup template with a Close button and, on request, a Buy button. With both, Buy covers
// x from -150 to -10 and Close from 10 to 150, inside a panel that reaches from -180 to 180.
// Without Buy, Close moves to the centre.
std::shared_ptr<ombrix::ui::popups::Popup> MenuPopup(const std::string& name, const std::string& title, bool buy) {
    ombrix::ui::popups::TitledPopupSpec spec;
    spec.name = name;
    spec.contentName = "Content_" + name;
    spec.title = title;
    spec.panelSize = {360.0f, 240.0f};
    spec.titleAt = {0.0f, 70.0f};
    spec.titleSize = {320.0f, 50.0f};
    spec.titleFont = 30.0f;
    spec.titleColour = palette::TitleInk;
    spec.labelFont = 26.0f;
    spec.labelColour = platform::Color::white();
    // The buy button's caption is its price, set when the window opens.
    if (buy)
        spec.moreButtons.push_back(
            {MapMenu::BuyButtonName, "", true, {-80.0f, -60.0f}, {140.0f, 56.0f}, std::nullopt, palette::Go});
    // The wiring component finds the buttons by these same name constants once the window opens,
    // so a button named otherwise would stay without its listener.
    spec.buttonName = MapMenu::CloseButtonName;
    spec.buttonLabel = "Close";
    spec.buttonAt = {buy ? 80.0f : 0.0f, -60.0f};
    spec.buttonSize = {140.0f, 56.0f};
    spec.buttonColour = palette::Muted;
    return ombrix::ui::popups::MakeTitledPopup(spec);
}

// Matches names like FindInScene but stays within one object's tree, so the "Close" or "Buy" of
// another popup can't be picked up by mistake.
platform::GameObject* ChildNamed(platform::GameObject& window, const std::string& name) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// The popups' buttons get their services when a window opens: a close button that held its own
// popup in the template would keep it alive.
class MapMenuPopupWiring final : public platform::Cloneable<MapMenuPopupWiring> {
public:
    MapMenuPopupWiring() = default;
    // The subscription isn't copied: a clone hears nothing until its own Construct is called.
    MapMenuPopupWiring(const MapMenuPopupWiring&) : platform::Cloneable<MapMenuPopupWiring>() {}

    void Construct(const std::shared_ptr<PopupManager>& popups, IMapStoreOpening::BuyButtonWiring buyButton) {
        // The handler holds the manager weakly. A strong pointer stored in the manager's own
        // signal would be a cycle that keeps the manager alive.
        opened_ = popups->PopupOpened.connect([weak = std::weak_ptr<PopupManager>(popups),
                                               buyButton](const PopupManager::PopupPtr& popup) {
            const auto held = weak.lock();
            auto* window = popup ? popup->ObjectInScene.get() : nullptr;
            if (!held || !window) return;
            // The signal reports other popups too; these two names are the ones wired here, and
            // the rest are left alone.
            const bool ours = popup->name() == ombrix::economy::store::StarBarButtonListener::NotEnoughStarPopup ||
                              popup->name() == ombrix::map::menu::CampaignThemeMapButtonListener::CampaignThemePopup;
            if (!ours) return;
            // The check for an existing listener keeps a window that is seen again from getting a
            // second one, which would answer the same tap twice.
            if (auto* close = ChildNamed(*window, MapMenu::CloseButtonName);
                close && !close->getComponent<ombrix::systems::levels::CloseButtonListener>()) {
                auto& listener = close->addComponent<ombrix::systems::levels::CloseButtonListener>();
                listener.Construct(held);
                listener.popup = popup;
            }
            // Unlike the close listener this has no check for earlier wiring, so the callback runs
            // at each opening that finds a Buy button. It gets a null label when the button has no
            // "Label" text.
            if (auto* buy = ChildNamed(*window, MapMenu::BuyButtonName)) {
                auto* label = ChildNamed(*buy, "Label");
                buyButton(*buy, label ? label->getComponent<platform::UIText>() : nullptr, held);
            }
        });
    }

private:
    platform::Connection opened_;
};

void CounterTaps(platform::Scene& scene, platform::DiContainer& project, const std::shared_ptr<PopupManager>& popups,
                 const std::shared_ptr<ombrix::ui::slider::ISliderMenuController>& slider) {
    namespace analytics = ombrix::systems::analytics::analyticsevent;
    // The counter is made by the top bar, so this has to run after it. The slider is passed on as
    // it is and may be null.
    if (auto* coins = FindInScene(scene, MapSceneNames::CoinCounterName)) {
        coins->addComponent<platform::Image>().setColor(MenuClear);
        coins->addComponent<platform::Button>();
        coins->addComponent<ombrix::economy::store::CoinBarButtonListener>().Construct(
            slider, std::make_shared<ombrix::economy::store::StoreOpenEventSender>(
                        project.tryResolve<analytics::IAnalyticsEvent>()));
    }
    if (auto* stars = FindInScene(scene, MapSceneNames::StarCounterName)) {
        stars->addComponent<platform::Image>().setColor(MenuClear);
        stars->addComponent<platform::Button>();
        stars->addComponent<ombrix::economy::store::StarBarButtonListener>().Construct(popups);
    }
}

// Builds the bar on a canvas of its own, so its sorting order doesn't depend on the map's canvas.
// The anchors give it the full width and the lowest 7% of the height. The slider may be null.
void BottomBar(platform::Scene& scene, const std::shared_ptr<ombrix::ui::slider::ISliderMenuController>& slider) {
    auto& canvas = scene.createGameObject("MapBottomBarCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = MapMenu::SortingOrder;
    auto& bar = scene.createGameObject(MapMenu::BottomBarName, &canvas);
    AnchorScreenPart(bar, {0.0f, 0.0f}, {1.0f, 0.07f});
    bar.addComponent<platform::Image>().setColor(MenuBarColor);
    // Created before the buttons, so it is the earlier sibling and lies behind their captions.
    auto& highlight = bar.createChild(MapMenu::HighlightName);
    auto& highlightRect = PlaceScreenPart(highlight, {0.0f, 0.0f}, MenuButtonSize);
    highlight.addComponent<platform::Image>().setColor(MenuHighlightColor);
    int page = 0;
    for (const char* name : MapMenu::PageNames) {
        // Pages 0, 1 and 2 land at -150, 0 and 150. The "- 1" centres exactly three names; another
        // number of pages needs another offset.
        const platform::Vector2 at{MenuButtonStep * static_cast<float>(page - 1), 0.0f};
        auto& button = MenuButton(bar, name, at, MenuButtonSize, MenuClear, name);
        // Its own first tween gives the highlight's move its duration.
        button.addComponent<tweens::TweenSequence>().sequences.push_back(MenuScale(button.transform(), 1.0f));
        // The label grows on its page and shrinks back when the menu leaves it.
        auto& label = *ChildNamed(button, "Label");
        auto& labelTweens = label.addComponent<tweens::TweenSequence>();
        // The order matters: index 0 is the growth to 1.2, index 1 the return to 1.
        labelTweens.sequences = {MenuScale(label.transform(), MapMenu::SelectedLabelScale),
                                 MenuScale(label.transform(), 1.0f)};
        auto& animations = label.addComponent<ombrix::map::menu::BottomBarButtonAnimationController>();
        animations.sequence = platform::Ref<tweens::TweenSequence>(&labelTweens);
        auto& listener = button.addComponent<ombrix::map::menu::MapBottomBarButtonListener>();
        listener.Construct(slider);
        // Stores this button's index, then advances the counter. From here on the index has to be
        // read from the listener, as the starting highlight does below.
        listener.screenIndex = page++;
        listener.textAnimationController =
            platform::Ref<ombrix::map::menu::BottomBarButtonAnimationController>(&animations);
        // The listeners share the one highlight, which moves from button to button.
        listener.background = platform::Ref<platform::RectTransform>(&highlightRect);
        // Puts the highlight under the starting page without a tween. With no slider it stays at
        // the bar's centre, under page 1.
        if (slider && slider->DefaultPage() == listener.screenIndex) highlightRect.anchoredPosition = at;
    }
}

}  // namespace

void MapMenu::Build(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer,
                    IMapStoreOpening& store) {
    const auto popups = sceneContainer.tryResolve<PopupManager>();
    const auto catalog = sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    const auto slider = sceneContainer.tryResolve<ombrix::ui::slider::ISliderMenuController>();
    // Without a manager or a catalog nothing is added, not even the bar. A missing slider doesn't
    // stop the build, since BottomBar tests for it.
    if (!popups || !catalog) return;
    // "Popup_NotEnoughStar" is the decoration HUD's, with its play-a-level continue; its close is
    // wired here when it opens.
    // The theme sale's own popup; a run without the sale keeps the plain one.
    if (auto theme = store.CampaignThemePopup(popups))
        catalog->Add(std::move(theme));
    else
        catalog->Add(
            MenuPopup(ombrix::map::menu::CampaignThemeMapButtonListener::CampaignThemePopup, "Campaign theme", true));
    // This object exists to carry the subscription, and the buy wiring it gets is for the campaign
    // product.
    scene.createGameObject("MapMenuPopupWiring")
        .addComponent<MapMenuPopupWiring>()
        .Construct(popups, store.ProductBuyButton(CampaignThemeProduct));

    CounterTaps(scene, project, popups, slider);
    BottomBar(scene, slider);
    if (auto* mapCanvas = FindInScene(scene, MapSceneNames::MapCanvasName)) {
        // Position and size are zero because the anchors set below define the whole rectangle: 18%
        // of the canvas width by 8% of its height.
        auto& theme = MenuButton(*mapCanvas, CampaignThemeButtonName, {0.0f, 0.0f}, {0.0f, 0.0f}, palette::Go, "Theme");
        auto& rect = *theme.getComponent<platform::RectTransform>();
        rect.anchorMin = {0.02f, 0.74f};
        rect.anchorMax = {0.2f, 0.82f};
        theme.addComponent<ombrix::map::menu::CampaignThemeMapButtonListener>().Construct(popups);
        // Comes last, so the store receives a button that already has its place and its tap
        // listener.
        store.CampaignThemeButton(scene, theme);
    }
}

}  // namespace ombrix::map::menu
