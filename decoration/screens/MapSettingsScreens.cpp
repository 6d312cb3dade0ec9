/*
 * Builds the map's settings popup and rating popup in code, adds both to the scene's popup
 * catalogue, and places the button for the settings on a canvas over the map. InstallMapSettings
 * runs it all: templates first, then the canvas with a MapSettingsWiring component that holds the
 * services. The buttons in the templates are built without services; when the popup stack reports
 * an opened window, the wiring looks up the listeners inside it and hands them what they need,
 * once per window. The switches differ, as they get their settings model while the template is
 * built. A new kind of listener in either popup therefore needs its own pass in Wire.
 */
#include "decoration/screens/MapSettingsScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "decoration/screens/ScreenAnimations.h"
#include "economy/flights/InOutAssets.h"
#include "economy/flights/SocialMediaRewardFlight.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/SettingsDataModel.h"
#include "foundation/data/Transaction.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/services/UrlOpener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/settings/SettingsButtons.h"
#include "ui/settings/SettingsToggles.h"
#include "ui/settings/SocialMediaRewards.h"

namespace ombrix::decoration {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::PlaceScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;
namespace palette = ombrix::ui::palette;

using ombrix::ui::popups::PopupManager;
using platform::Color;
using platform::GameObject;
using platform::Vector2;
namespace settings = ombrix::ui::settings;
using Parts = MapSettingsParts;

constexpr Color mapSettingsStarColour{0.45f, 0.42f, 0.38f, 1.0f};
// The rating's stars are the game's star, as the top bar draws it.
constexpr const char* kRateUsStar = "FlightStar";
constexpr Color mapSettingsSocialStripColour{0.84f, 0.8f, 0.74f, 1.0f};
constexpr Vector2 mapSettingsTrackSize{90, 40};
constexpr Vector2 mapSettingsLinkSize{150, 50};
// Under the popup layer of the map (1000), over the map itself.
constexpr int mapSettingsButtonSortingOrder = 10;
// The share of the screen's height above the button: the map's top bar (a tenth) and the
// decoration view's bar under it.
constexpr float mapSettingsButtonTop = 0.8f;

// Makes a filled button with a label stretched over it and returns the handler, so that the caller
// can set further fields. The handler goes on after the Button it works with. It has no services
// yet; Wire supplies them when the window opens.
template <class Handler>
Handler& MapSettingsButton(GameObject& parent, const char* name, Vector2 at, Vector2 size, const std::string& text) {
    GameObject& button = ScreenPart(parent, name, at, size);
    button.addComponent<platform::Image>().setColor(palette::Action);
    button.addComponent<platform::Button>();
    GameObject& label = button.createChild("Label");
    AnchorScreenPart(label, {0, 0}, {1, 1});
    ScreenLabel(label, text, 20.0f, palette::Label);
    return button.addComponent<Handler>();
}

// One row: its caption and a sliding switch whose knob moves between the Off and On marks, over
// a background shown while the setting is on. The element reads and writes the player's settings.
template <class Element>
void MapSettingsRow(GameObject& panel, const char* name, float y,
                    const std::shared_ptr<ombrix::data::SettingsDataModel>& model) {
    // The row's name doubles as its object name and its visible caption, so renaming one changes
    // the other.
    GameObject& row = ScreenPart(panel, name, {0, y}, {300, 48});
    GameObject& caption = ScreenPart(row, "Caption", {-70, 0}, {150, 40});
    ScreenLabel(caption, name, 22.0f, palette::Ink);
    GameObject& track = ScreenPart(row, "Switch", {90, 0}, mapSettingsTrackSize);
    track.addComponent<platform::Image>().setColor(palette::Muted);
    // The element gets the model here, at build time, so Wire has no pass for the switches. The
    // rows of the popup are all given the same model.
    track.addComponent<Element>().Construct(model);
    track.addComponent<platform::Toggle>();
    GameObject& background = track.createChild(Parts::Background);
    AnchorScreenPart(background, {0, 0}, {1, 1});
    background.addComponent<platform::Image>().setColor(palette::Go);
    // The marks are bare points without a picture, a quarter of the track from its middle: a width
    // of 90 puts them at -22.5 and 22.5. The knob is 34 wide, so at either mark its outer edge
    // reaches 39.5 and stays within the half width of 45. A wider knob or a narrower track has to
    // keep that margin.
    GameObject& off = ScreenPart(track, Parts::Off, {-mapSettingsTrackSize.x / 4, 0}, {1, 1});
    GameObject& on = ScreenPart(track, Parts::On, {mapSettingsTrackSize.x / 4, 0}, {1, 1});
    GameObject& knob = ScreenPart(track, Parts::Knob, {-mapSettingsTrackSize.x / 4, 0}, {34, 34});
    knob.addComponent<platform::Image>().setColor(palette::Label);
    auto& ui = track.addComponent<settings::SettingsToggleUI>();
    // The moving part is the knob; the two marks below give its end positions. All four references
    // stay within this one track, so the rows do not affect each other.
    ui.handlerObject = platform::Ref<platform::Transform>(&knob.transform());
    ui.selectedBackground = platform::Ref<GameObject>(&background);
    ui.offTargetPosition = platform::Ref<platform::Transform>(&off.transform());
    ui.onTargetPosition = platform::Ref<platform::Transform>(&on.transform());
}

// Changes just the popup that the base listener opens. The name is the constant that RateUsPopup
// registers its template under, so the two cannot drift apart. Wire finds this class through its
// base type, and it needs no pass of its own.
class MapRateUsButtonListener final
    : public platform::Cloneable<MapRateUsButtonListener, settings::OpenPopupButtonListener> {
protected:
    const char* PopupName() const override { return settings::RateUsOpenShopButtonListener::PopupName; }
};

// The panel is created outside any scene and is owned by the returned pointer until it is moved
// into a popup. The title's centre sits 35 below the top edge: a height of 560 puts it at y 245, a
// height of 240 at y 85.
std::shared_ptr<GameObject> MapPanel(const std::string& name, Vector2 size, const std::string& title) {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    PlaceScreenPart(*panel, {0, 0}, size);
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    GameObject& heading = ScreenPart(*panel, "Title", {0, size.y / 2 - 35}, {size.x - 40, 50});
    ScreenLabel(heading, title, 32.0f, palette::Ink);
    return panel;
}

// Positions count from the panel's middle, so with a height of 560 the usable range is -280 to
// 280. The four switches step down by 55 from 180 to 15, and the button rows follow at -50, -110
// and -200. A further row has to fit between these or the panel has to grow.
std::shared_ptr<ombrix::ui::popups::Popup> SettingsMapPopup(
    const std::shared_ptr<ombrix::data::SettingsDataModel>& model) {
    auto panel = MapPanel(settings::SettingsScreenNames::SettingsMap, {380, 560}, "Settings");
    MapSettingsRow<settings::SettingsElementMusic>(*panel, "Music", 180, model);
    MapSettingsRow<settings::SettingsElementSound>(*panel, "Sound", 125, model);
    MapSettingsRow<settings::SettingsElementVibration>(*panel, "Vibration", 70, model);
    MapSettingsRow<settings::SettingsElementNotification>(*panel, "Notification", 15, model);
    MapSettingsButton<settings::PravicyPolicyButtonListener>(*panel, Parts::Privacy, {-85, -50}, mapSettingsLinkSize,
                                                             "Privacy");
    MapSettingsButton<settings::TermsOfSeviesButtonListener>(*panel, Parts::Terms, {85, -50}, mapSettingsLinkSize,
                                                             "Terms");
    // The strip behind the two social rewards, gone once both were taken.
    GameObject& socialStrip = ScreenPart(*panel, Parts::SocialBackground, {0, -110}, {360, mapSettingsLinkSize.y + 16});
    // The strip is 360 by 66, which leaves 8 above and below the 50 high buttons. The buttons,
    // centred at -85 and 85 and 150 wide, reach from -160 to 160, inside its edges at -180 and
    // 180. It is created before them because it has to lie behind them.
    socialStrip.addComponent<platform::Image>().setColor(mapSettingsSocialStripColour);
    socialStrip.addComponent<ombrix::decoration::SocialMediaBackgroundUI>();
    for (auto [social, at] : {std::pair{Parts::Facebook, -85.0f}, std::pair{Parts::Instagram, 85.0f}}) {
        // The amount in the caption is fixed text and is not read from the reward itself.
        const std::string caption = std::string(social) + " +100";
        // The listener type is a template argument, so it has to be chosen by a branch and cannot
        // be carried in the pair. The name is compared as text, not as a pointer.
        if (std::string(social) == Parts::Facebook) {
            auto& reward = MapSettingsButton<settings::FacebookRewardButtonListener>(*panel, social, {at, -110},
                                                                                     mapSettingsLinkSize, caption);
            // The listener is told which Button it governs; here that is the one MapSettingsButton
            // put on the same object.
            reward.mediaRewardButton = reward.gameObject().getComponent<platform::Button>();
        } else {
            auto& reward = MapSettingsButton<settings::InstagramRewardButtonListener>(*panel, social, {at, -110},
                                                                                      mapSettingsLinkSize, caption);
            reward.mediaRewardButton = reward.gameObject().getComponent<platform::Button>();
        }
    }
    MapSettingsButton<MapRateUsButtonListener>(*panel, Parts::RateUs, {-85, -200}, mapSettingsLinkSize, "Rate us");
    // Which popup to close is not known while the template is built; Wire fills it in for each
    // window.
    MapSettingsButton<ombrix::systems::levels::CloseButtonListener>(*panel, Parts::Close, {85, -200},
                                                                    mapSettingsLinkSize, "Close");
    return ombrix::ui::popups::PopupFrom(settings::SettingsScreenNames::SettingsMap, std::move(panel));
}

// Five stars side by side, each the star's picture dimmed; star N lights the first N.
std::shared_ptr<ombrix::ui::popups::Popup> RateUsPopup() {
    const std::string name = settings::RateUsOpenShopButtonListener::PopupName;
    auto panel = MapPanel(name, {400, 240}, "Rate us");
    std::vector<platform::Ref<GameObject>> lit;
    std::vector<settings::RateUsOpenShopButtonListener*> stars;
    for (int i = 0; i < Parts::StarCount; ++i) {
        // The 2.0 is the middle index of five stars: the first lands at x -140, the third at 0 and
        // the fifth at 140. Another star count needs another middle. At 60 wide and 70 apart,
        // neighbours keep a gap of 10. The object names count from 1.
        GameObject& star = ScreenPart(*panel, std::string(Parts::Star) + std::to_string(i + 1),
                                      {70.0f * (static_cast<float>(i) - 2.0f), -20}, {60, 60});
        auto& face = star.addComponent<platform::Image>();
        face.sprite = platform::Sprite{kRateUsStar};
        face.setColor(mapSettingsStarColour);
        star.addComponent<platform::Button>();
        GameObject& light = star.createChild(Parts::Lit);
        AnchorScreenPart(light, {0.0f, 0.0f}, {1.0f, 1.0f});
        light.addComponent<platform::Image>().sprite = platform::Sprite{kRateUsStar};
        // Switched off in the template, so a new window starts with no star lit.
        light.setActive(false);
        lit.emplace_back(&light);
        auto& listener = star.addComponent<settings::RateUsOpenShopButtonListener>();
        // Ratings count from 1, so the leftmost star gives 1 and the fifth gives 5.
        listener.rate = static_cast<uint8_t>(i + 1);
        stars.push_back(&listener);
    }
    // A second loop, because the list is complete only after the last star is built; assigned
    // inside the first loop, star 1 would know one light and star 2 just two. The plain pointers
    // are not used beyond this point.
    for (auto* star : stars) star->starObjects = lit;
    return ombrix::ui::popups::PopupFrom(name, std::move(panel));
}

// Without the map's flight assets or references a social reward lands in the interface's copy
// when it starts.
class MapRewardLanding final : public settings::ISocialMediaRewardFlight {
public:
    explicit MapRewardLanding(std::shared_ptr<ombrix::data::PlayerData> shown) : shown_(std::move(shown)) {}
    // Plays no flight, so the position, the text and the number are ignored. The reward is added
    // to the displayed data in one transaction, and only when the reward, the player data and its
    // consumables are all present.
    void StartInoutSequence(std::shared_ptr<const ombrix::data::ConsumableData> data, platform::Vector3,
                            std::function<void()> onEnded, const std::string&, int) override {
        if (data && shown_ && shown_->consumableData())
            ombrix::data::Transaction<ombrix::data::ConsumableData>(*shown_->consumableData()).AddThenCommit(*data);
        // Runs within the same call, even when nothing was added, so a caller waiting for the end
        // is not left hanging. Such a caller must be ready for the callback before
        // StartInoutSequence returns.
        if (onEnded) onEnded();
    }

private:
    std::shared_ptr<ombrix::data::PlayerData> shown_;
};

// A social reward is shown where it is granted, over the settings: the float flight, which
// counts it in at its start.
std::shared_ptr<settings::ISocialMediaRewardFlight> SocialRewardFlight(platform::DiContainer& project,
                                                                       platform::DiContainer& sceneContainer) {
    // The assets come from the project's container and the references from the scene's; the flight
    // needs both, and with either one absent the landing below takes over.
    const auto assets = project.tryResolve<ombrix::economy::flights::InOutAssets>();
    const auto references = sceneContainer.tryResolve<ombrix::economy::flights::InOutControllerReferences>();
    if (assets && references)
        return std::make_shared<ombrix::economy::flights::SocialMediaRewardFlight>(assets->Float(), references);
    // This is the player data registered under the interface's id, not the one the wiring hands to
    // the reward listeners. If it is not bound, the landing gets null and still reports its end.
    return std::make_shared<MapRewardLanding>(
        project.tryResolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId));
}

// The map's services for the two popups; a window is wired when it first shows, and the wiring
// ends with the map scene.
class MapSettingsWiring final : public platform::Cloneable<MapSettingsWiring> {
public:
    // Declaring the copy constructor removes the implicit default one, which addComponent needs.
    // The copy constructor passes on only the base, so a copy starts with empty services, no
    // connection and no record of wired windows.
    MapSettingsWiring() = default;
    // A copy wires no stack of its own.
    MapSettingsWiring(const MapSettingsWiring& other) : platform::Cloneable<MapSettingsWiring>(other) {}

    // The stack is held weakly, so this component does not keep it alive. The callback captures
    // this, which is why the connection is kept and cut in onDestroy.
    void Start(std::shared_ptr<PopupManager> popups) {
        popups_ = popups;
        opened_ = popups->PopupOpened.connect([this](const PopupManager::PopupPtr& popup) {
            if (popup) Wire(popup);
        });
    }

    // InstallMapSettings fills these before Start. Wire reads them when a window opens, so a later
    // change does not reach windows that are already wired. Those resolved with tryResolve can be
    // null and are passed on as they are.
    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<ombrix::data::CoreDataModel> core;
    std::shared_ptr<ombrix::data::PlayerData> player;
    std::shared_ptr<settings::ISocialMediaRewardFlight> flight;
    std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent> attribution;
    std::shared_ptr<platform::UrlOpener> urlOpener;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> runner;

protected:
    // Without this, a popup opened after the canvas is gone would call into a destroyed component.
    void onDestroy() override { opened_.disconnect(); }

private:
    // Runs at each opening the stack reports, for whatever popup it is, and not just for the two
    // built here. Listener kinds that a window does not contain simply give empty loops.
    void Wire(const PopupManager::PopupPtr& popup) {
        GameObject* window = popup->ObjectInScene.get();
        const auto popups = popups_.lock();
        if (!window || !popups) return;
        // A popup that opens again with the same window stops here, so its listeners are
        // constructed once. A popup that comes with a new window is wired afresh.
        for (const auto& done : wired_)
            if (done.get() == window) return;
        wired_.emplace_back(*window);
        // The search goes by base type, so it also reaches the rating button, whose class is
        // derived from this one.
        for (auto* item : window->getComponentsInChildren<settings::OpenPopupButtonListener>(true))
            item->Construct(popups);
        for (auto* item : window->getComponentsInChildren<settings::OpenPageButtonListener>(true))
            item->Construct(urlOpener);
        for (auto* item : window->getComponentsInChildren<ombrix::systems::levels::CloseButtonListener>(true)) {
            // The template left this unset; the button closes the popup whose window it sits in,
            // so it is set per window.
            item->popup = popup;
            item->Construct(popups);
        }
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // runner but owns nothing: its use count is 0 and it never deletes. The runner belongs to
        // the canvas, so a plain shared_ptr made from the raw pointer would destroy it a second
        // time. Listeners must not use the pointer after the canvas is gone. A null runner gives a
        // null pointer.
        const std::shared_ptr<ombrix::utilities::common::CoroutineRunner> shared{std::shared_ptr<void>{}, runner.get()};
        // One pass covers both social buttons through their common base.
        for (auto* item : window->getComponentsInChildren<settings::SocialMediaRewardAbstractListener>(true))
            item->Construct(player, flight, bus, shared, urlOpener);
        for (auto* item : window->getComponentsInChildren<settings::RateUsOpenShopButtonListener>(true))
            item->Construct(attribution, core, popups, urlOpener);
    }

    std::weak_ptr<PopupManager> popups_;
    platform::Connection opened_;
    std::vector<platform::Ref<GameObject>> wired_;
};

}  // namespace

void InstallMapSettings(platform::Scene& scene, platform::DiContainer& project, platform::DiContainer& sceneContainer) {
    const auto popups = sceneContainer.tryResolve<PopupManager>();
    const auto catalog = sceneContainer.tryResolve<ombrix::ui::popups::PopupCatalog>();
    // Both are needed: the catalogue takes the templates, and the stack opens them and reports
    // each opening to the wiring. The check comes before anything is created, so a failure leaves
    // the scene and the catalogue untouched.
    if (!popups || !catalog) {
        platform::Log::error("MapSettings | the map has no popup stack: its settings are left out");
        return;
    }
    auto model = project.tryResolve<ombrix::data::SettingsDataModel>();
    // With no model bound to the project, the switches get a fresh one to read and write. It is
    // not added to the container, so code that resolves the model from there does not see it.
    if (!model) model = std::make_shared<ombrix::data::SettingsDataModel>();
    catalog->Add(SettingsMapPopup(model));
    catalog->Add(RateUsPopup());

    GameObject& canvas = scene.createGameObject("MapSettingsCanvas");
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = mapSettingsButtonSortingOrder;
    auto& wiring = canvas.addComponent<MapSettingsWiring>();
    wiring.bus = project.tryResolve<platform::SignalBus>();
    wiring.core = project.tryResolve<ombrix::data::CoreDataModel>();
    wiring.player = project.tryResolve<ombrix::data::PlayerData>();
    wiring.flight = SocialRewardFlight(project, sceneContainer);
    wiring.attribution = project.tryResolve<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>(
        ombrix::systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId);
    // The browser, unless the run binds its own opener.
    wiring.urlOpener = project.tryResolve<platform::UrlOpener>();
    if (!wiring.urlOpener) wiring.urlOpener = std::make_shared<platform::XdgUrlOpener>();
    // The runner sits on the same canvas as the wiring, so the pointer that Wire hands out without
    // ownership refers to an object that lives as long as the wiring's own.
    wiring.runner = &canvas.addComponent<ombrix::utilities::common::CoroutineRunner>();
    // Called once the services are set, since from here on any opened popup is wired with whatever
    // they hold.
    wiring.Start(popups);

    GameObject& object = canvas.createChild(Parts::Button);
    auto& rect = object.addComponent<platform::RectTransform>();
    // Below the top bar, whose star counter takes the corner, and below the decoration view's
    // bar under it; right of the middle: the daily event's bar hangs on the left, the feature
    // column stands on the right.
    rect.anchorMin = {0.5f, mapSettingsButtonTop};
    // With both anchors at one point the button keeps its fixed size on any screen. On a canvas
    // 1000 high that point is at 800, and the offset below moves it down to 728 and 56 to the
    // right of the middle.
    rect.anchorMax = {0.5f, mapSettingsButtonTop};
    rect.sizeDelta = {72, 72};
    // In the row of the room's buttons, below the daily event's bar.
    rect.anchoredPosition = {56, -72};
    object.addComponent<platform::Image>().setColor(palette::Action);
    object.addComponent<platform::Button>();
    GameObject& label = object.createChild("Label");
    AnchorScreenPart(label, {0, 0}, {1, 1});
    ScreenLabel(label, "*", 30.0f, palette::Label);
    // This button stands in the scene and not in a popup window, so Wire never visits it and it
    // gets the stack here.
    object.addComponent<settings::SettingsButtonListener>().Construct(popups);
}

}  // namespace ombrix::decoration
