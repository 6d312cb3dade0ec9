/*
 * Builds the tournaments' part of the map in code: a button for each controller found, its step in
 * the map sequence, and the popup templates. BuildTournamentMapParts is the way in; it gathers the
 * services, calls the button builders and fills the popup catalog. The start popups made here are
 * plain panels whose parts are known by name. When a popup opens, TournamentPopupWiring matches
 * its name with those the controllers give, finds the parts by name and adds the components that
 * make them work. Builder and wiring must therefore use the same names.
 */
#include "features/tournaments/common/TournamentMapRow.h"

#include <string>
#include <utility>

#include "economy/flights/InOutController.h"
#include "economy/flights/MapButtonInOut.h"
#include "features/tournaments/common/TournamentMapButtons.h"
#include "features/tournaments/common/TournamentMapSteps.h"
#include "features/tournaments/common/TournamentRewardFlights.h"
#include "features/tournaments/common/TournamentStartPopups.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedBar.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedScreens.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DScreens.h"
#include "foundation/audio/AudioController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/data/CoreDataModel.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "online/composition/OnlineInstallers.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/canvas/Button.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/texts/FloatingText.h"

namespace ombrix::features::tournaments {

namespace {

namespace palette = ui::palette;
using platform::GameObject;
using Names = TournamentMapNames;

// The two races' own colours: a violet fifteen-level button, a deep-blue two-dimensional one.
constexpr platform::Color FifteenFace{0.45f, 0.25f, 0.7f, 1.0f};
constexpr platform::Color Endless2DFace{0.12f, 0.3f, 0.65f, 1.0f};
constexpr platform::Color RankFace{0.1f, 0.1f, 0.25f, 1.0f};
constexpr platform::Color DotFace{0.9f, 0.2f, 0.25f, 1.0f};
constexpr platform::Color PopupFace{0.25f, 0.2f, 0.45f, 1.0f};
constexpr const char* LevelPlayPopup = "Popup_LevelPlay";

// The corners are fractions of the parent: {0, 0} to {1, 1} fills it, and a value above 1 reaches
// over its edge, as the notification dots do.
GameObject& Part(GameObject& parent, const char* name, platform::Vector2 min, platform::Vector2 max,
                 platform::Color colour) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    part.addComponent<platform::Image>().setColor(colour);
    return part;
}

// Gives the label an object of its own under `name`, by which the wiring can find it later.
platform::UIText& Text(GameObject& parent, const char* name, platform::Vector2 min, platform::Vector2 max,
                       const std::string& text, float size, platform::Color colour = palette::Label) {
    return ui::ScreenLabel(ui::AnchoredScreenPart(parent, name, min, max), text, size, colour);
}

// Makes the look and a Button with no listener. What a click does is added by the wiring once the
// popup's window is open.
GameObject& PopupButton(GameObject& panel, const char* name, const char* label, platform::Vector2 min,
                        platform::Vector2 max, platform::Color colour) {
    auto& button = Part(panel, name, min, max, colour);
    button.addComponent<platform::Button>();
    Text(button, "Label", {0, 0}, {1, 1}, label, 24.0f);
    return button;
}

// Returns the first match, so a name looked up here should occur once in the window. "Label"
// occurs in every popup button and would give whichever comes first.
GameObject* ChildNamed(GameObject& window, const std::string& name) {
    // The argument takes in inactive children too; the loading cover is switched off when the
    // wiring looks for it.
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

// Null stands for both a missing child and a child without the component, so the callers need a
// single test.
template <class T>
T* ChildComponent(GameObject& window, const char* name) {
    auto* child = ChildNamed(window, name);
    return child ? child->getComponent<T>() : nullptr;
}

std::shared_ptr<GameObject> Panel(const std::string& name, const char* title, platform::Vector2 min,
                                  platform::Vector2 max) {
    // Made outside the scene, since it is a template for the catalog and not something to be seen
    // yet.
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_" + name);
    ui::AnchorScreenPart(*panel, min, max);
    panel->addComponent<platform::Image>().setColor(PopupFace);
    Text(*panel, "Title", {0.05f, 0.82f}, {0.95f, 0.97f}, title, 32.0f);
    return panel;
}

std::shared_ptr<ui::popups::Popup> FifteenStartPopup(const std::string& name) {
    auto panel = Panel(name, "Level Race", {0.15f, 0.3f}, {0.85f, 0.7f});
    Text(*panel, Names::Description, {0.05f, 0.55f}, {0.95f, 0.8f},
         "Win 15 levels before the others to win the top chest.", 22.0f);
    // Left empty on purpose: the window's component gets this label as its timer text when the
    // popup is wired.
    Text(*panel, Names::Timer, {0.2f, 0.4f}, {0.8f, 0.55f}, "", 26.0f, palette::Lit);
    PopupButton(*panel, Names::Start, "Start", {0.1f, 0.08f}, {0.45f, 0.3f}, palette::Go);
    PopupButton(*panel, Names::Close, "Close", {0.55f, 0.08f}, {0.9f, 0.3f}, palette::Muted);
    // Has the same corners as the Start button, so it covers that button exactly while a join is
    // under way.
    auto& loading = Part(*panel, Names::Loading, {0.1f, 0.08f}, {0.45f, 0.3f}, palette::Muted);
    Text(loading, "Label", {0, 0}, {1, 1}, "Joining...", 22.0f);
    // Hidden in the template, so a fresh window opens with the Start button in view.
    loading.setActive(false);
    return ui::popups::PopupFrom(name, std::move(panel));
}

std::shared_ptr<ui::popups::Popup> Endless2DStartPopup(const std::string& name) {
    auto panel = Panel(name, "Endless Tournament", {0.15f, 0.3f}, {0.85f, 0.7f});
    // The description is empty here and is handed to TournamentEndless2DStartPopupUI, whereas the
    // race's popup carries a fixed text.
    Text(*panel, Names::Description, {0.05f, 0.45f}, {0.95f, 0.8f}, "", 22.0f);
    PopupButton(*panel, Names::Play, "Play", {0.1f, 0.08f}, {0.45f, 0.3f}, palette::Go);
    PopupButton(*panel, Names::Close, "Close", {0.55f, 0.08f}, {0.9f, 0.3f}, palette::Muted);
    PopupButton(*panel, Names::Info, "?", {0.86f, 0.84f}, {0.96f, 0.96f}, palette::Muted);
    return ui::popups::PopupFrom(name, std::move(panel));
}

// The "No Connection" notices of the taps and joins, over the map's popups.
std::shared_ptr<ui::texts::FloatingTextProvider> Notices(ui::popups::PopupManager* popups,
                                                         platform::DiContainer& instantiator) {
    // The provider needs a parent to float its texts over. Without one the result is null, and the
    // tap listener then skips its notice.
    if (!popups || !popups->PopupParent()) return nullptr;
    auto settings = std::make_shared<ui::texts::FloatingTextSettings>();
    std::shared_ptr<GameObject> label = GameObject::createDetached("TournamentFlyText");
    ui::PlaceScreenPart(*label, {0.0f, 0.0f}, {520.0f, 60.0f});
    ui::ScreenLabel(*label, "", 30.0f, palette::TitleInk);
    label->addComponent<ui::texts::FloatingTextUI>();
    settings->text = label;
    settings->moveDistance = 60.0f;
    return std::make_shared<ui::texts::FloatingTextProvider>(settings, *popups->PopupParent(), instantiator);
}

// The button's frame: the face, its title, the countdown and the icon that pops in after a level.
// A tournament's button in the map's feature column on `side`.
GameObject& ButtonFrame(GameObject& canvas, const char* name, const char* title, ui::layout::FeatureSide side,
                        platform::Color face) {
    auto& object = ui::layout::FeatureColumnPart(canvas, side, name);
    object.addComponent<platform::Image>().setColor(face);
    // Switched off before the components are added, so they don't start half-built: their
    // Construct calls find an inactive object and leave onEnable to the moment the visibility part
    // shows the button.
    object.setActive(false);
    object.addComponent<platform::Button>();
    Text(object, "Title", {0.05f, 0.6f}, {0.95f, 0.95f}, title, 20.0f);
    return object;
}

economy::flights::MapButtonInOut& FlyIn(GameObject& object, const std::shared_ptr<audio::AudioController>& audio,
                                        platform::Color colour) {
    auto& icon = Part(object, Names::FlyIcon, {0.35f, 0.35f}, {0.65f, 0.65f}, colour);
    // Out of sight at rest; the icon is there for the flight that CheckInOut starts.
    icon.setActive(false);
    auto& inOut = object.addComponent<economy::flights::MapButtonInOut>();
    inOut.Construct(audio);
    inOut._inOutObjectTransform = &icon.transform();
    inOut._inOutObjectImage = icon.getComponent<platform::Image>();
    return inOut;
}

// What both button builders draw on. The shared pointers come from optional lookups and may be
// null, so a builder passes them on without using them itself.
struct Shared {
    std::shared_ptr<ui::popups::PopupManager> popups;
    std::shared_ptr<audio::AudioController> audio;
    ConnectionCheckerPtr connection;
    std::shared_ptr<ui::texts::FloatingTextProvider> notices;
    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<nakama::NakamaProfileController> profile;
    platform::FrameTasks* frames = nullptr;
};

// Gives each opened window of the two tournaments its components. It holds the stack and the
// steps weakly: a template holding the stack would keep the stack, and the catalog, alive.
class TournamentPopupWiring final : public platform::Cloneable<TournamentPopupWiring> {
public:
    // The controllers and most services are held strongly, while the popup stack, the two steps
    // and the level opener are weak and have to be locked before use.
    struct Services {
        std::weak_ptr<ui::popups::PopupManager> popups;
        std::shared_ptr<Tournament15LevelUnlimitedController> fifteen;
        std::weak_ptr<Tournament15LevelUnlimitedSequenceControllerNew> fifteenStep;
        std::shared_ptr<TournamentEndless2DController> endless2D;
        std::weak_ptr<TournamentEndless2DSequenceControllerNew> endless2DStep;
        std::shared_ptr<nakama::NakamaProfileController> profile;
        std::shared_ptr<ui::texts::FloatingTextProvider> notices;
        ConnectionCheckerPtr connection;
        std::shared_ptr<audio::AudioController> audio;
        std::weak_ptr<systems::levels::ILevelPlayOpener> opener;
        std::shared_ptr<const systems::levels::HardLevelPlayVariant> variant;
        std::shared_ptr<data::CoreDataModel> core;
        platform::Ref<utilities::common::CoroutineRunner> runner;
        platform::FrameTasks* frames = nullptr;
        TournamentRewardFlights flights;
        TournamentRewardPopovers popovers;
    };

    TournamentPopupWiring() = default;
    // Copies nothing but the base: a clone has no services and no connection, and wires no window
    // until its own Construct is called.
    TournamentPopupWiring(const TournamentPopupWiring& other) : Cloneable(other) {}

    void Construct(const std::shared_ptr<ui::popups::PopupManager>& popups, Services services) {
        // Stored before connecting, so the first popup to open already finds the services.
        // `popups` must not be null; BuildTournamentMapParts returns early when there is none.
        services_ = std::move(services);
        opened_ = popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) { Wire(popup); });
    }

private:
    void Wire(const ui::popups::PopupManager::PopupPtr& popup) {
        // The lock keeps the stack alive until this window is wired, and it is passed on to the
        // steps below that need it.
        const auto held = services_.popups.lock();
        auto* window = popup ? popup->ObjectInScene.get() : nullptr;
        // Nothing can be wired once the stack is gone, or when the popup has no object in the
        // scene.
        if (!held || !window) return;
        const std::string& name = popup->name();
        // A project may have one tournament without the other, so each block stands behind its own
        // controller.
        if (services_.fifteen) {
            const auto& names = services_.fifteen->GetTournamentPopupNames();
            if (name == names.StartPopup) WireFifteenStart(*window);
            if (name == names.MainScreen) WireFifteenMain(*window, held);
            if (name == names.InfoScreen) WireFifteenInfo(*window, held, name);
            // Every level-play popup ("Popup_LevelPlay", its hard and super-hard looks) carries the bar.
            if (name.rfind(LevelPlayPopup, 0) == 0) {
                // The search at position 0 is a test for a prefix: a name with more after
                // "Popup_LevelPlay" passes, one with text in front of it does not.
                Tournament15LevelUnlimitedBottomBarUI::Services bar;
                bar.controller = services_.fifteen;
                bar.profile = services_.profile;
                bar.connection = services_.connection;
                bar.popups = services_.popups;
                bar.notices = services_.notices;
                AddFifteenLevelBar(*window, std::move(bar));
            }
        }
        if (services_.endless2D) {
            const auto& names = services_.endless2D->GetTournamentPopupNames();
            if (name == names.StartPopup) WireEndless2DStart(*window, held);
            if (name == names.MainScreen) WireEndless2DMain(*window, held);
            if (name == names.StartScreen)
                WireEndless2DStarted(*window, held, services_.endless2D, services_.flights.single,
                                     services_.popovers.visuals);
        }
    }

    void WireFifteenStart(GameObject& window) {
        // The same window can be reported as opened more than once. The component doubles as a
        // mark that the work is done; a second one would react to each click again.
        if (window.getComponent<Tournament15LevelUnlimitedStartPopupUI>()) return;
        auto& ui = window.addComponent<Tournament15LevelUnlimitedStartPopupUI>();
        // The names are those FifteenStartPopup gave its parts. A part that is missing leaves its
        // reference empty.
        ui._titleText = ChildComponent<platform::UIText>(window, "Title");
        ui._timerText = ChildComponent<platform::UIText>(window, Names::Timer);
        ui._startButton = ChildComponent<platform::Button>(window, Names::Start);
        ui._closeButton = ChildComponent<platform::Button>(window, Names::Close);
        ui._loadingIndicator = ChildNamed(window, Names::Loading);
        Tournament15LevelUnlimitedStartPopupUI::Services services;
        services.controller = services_.fifteen;
        services.popups = services_.popups;
        services.profile = services_.profile;
        services.floatingText = services_.notices;
        services.step = services_.fifteenStep;
        services.frames = services_.frames;
        // Comes after the references are set, so that Construct can already use the labels and
        // buttons.
        ui.Construct(std::move(services));
    }

    void WireFifteenMain(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        // Keeps a window that is shown again from getting a second screen component.
        if (window.getComponent<Tournament15LevelUnlimitedScreenUI>()) return;
        WireFifteenScreen(window, popups, services_.fifteen, services_.profile, services_.connection, services_.notices,
                          services_.flights, services_.popovers);
    }

    void WireEndless2DStart(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        // Also keeps the three buttons below from collecting further listeners when the window is
        // opened again.
        if (window.getComponent<TournamentEndless2DStartPopupUI>()) return;
        auto& ui = window.addComponent<TournamentEndless2DStartPopupUI>();
        ui.descriptionText = ChildComponent<platform::UIText>(window, Names::Description);
        ui.Construct(services_.endless2D, services_.notices, services_.connection);
        if (auto* play = ChildNamed(window, Names::Play)) {
            auto& listener = play->addComponent<TournamentEndless2DPlayButtonListener>();
            // The listener's own Construct hides the one of its base, so the base is named in full
            // to give it the audio.
            listener.ui::AbstractButtonListener::Construct(services_.audio);
            // Copied into the function below, which outlives this call. The level is read when
            // that function runs, not now, so a level won since then counts; without a model it is
            // 0.
            const auto core = services_.core;
            // The opener is locked at wiring time, so the listener gets null if the opener has
            // gone by then.
            listener.Construct(services_.endless2D, popups, services_.opener.lock(), services_.runner,
                               services_.endless2DStep, services_.variant,
                               [core] { return core ? core->currentLevel() : 0; });
        }
        if (auto* info = ChildNamed(window, Names::Info)) {
            auto& listener = info->addComponent<TournamentEndless2DInfoButtonListener>();
            listener.ui::AbstractButtonListener::Construct(services_.audio);
            listener.Construct(services_.endless2D, popups);
        }
        if (auto* close = ChildComponent<platform::Button>(window, Names::Close)) {
            // The window belongs to the popup stack; a strong pointer in its own click handler
            // would keep the stack alive in a circle.
            const std::weak_ptr<ui::popups::PopupManager> weak = popups;
            // A copy of the name, because the handler runs long after this call has returned.
            const std::string own = services_.endless2D->GetTournamentPopupNames().StartPopup;
            close->onClick.AddListener([weak, own] {
                if (const auto held = weak.lock()) held->ClosePopup(own);
            });
        }
    }

    void WireEndless2DMain(GameObject& window, const std::shared_ptr<ui::popups::PopupManager>& popups) {
        // Same mark as for the other windows: one screen component for each window.
        if (window.getComponent<TournamentEndless2DScreenUI>()) return;
        WireEndless2DScreen(window, popups, services_.endless2D, services_.connection, services_.notices,
                            services_.flights, services_.popovers);
    }

    Services services_;
    platform::Connection opened_;
};

Tournament15LevelUnlimitedMapButtonUI* BuildFifteenButton(
    GameObject& canvas, GameObject& host, const std::shared_ptr<Tournament15LevelUnlimitedController>& c,
    const Shared& shared) {
    auto& object = ButtonFrame(canvas, Names::FifteenButton, "Level Race", ui::layout::FeatureSide::Left, FifteenFace);
    auto& dot = Part(object, Names::Dot, {0.84f, 0.76f}, {1.02f, 1.04f}, DotFace);
    // The mark parts start hidden, and UpdateNotificationState, SetRankText and UpdateClaimState
    // turn them on once the button is enabled.
    dot.setActive(false);
    auto& rank = Part(object, Names::RankGroup, {0.05f, 0.34f}, {0.45f, 0.6f}, RankFace);
    auto& rankText = ui::ScreenLabel(rank, "", 18.0f, palette::Label);
    rank.setActive(false);
    auto& claim = Part(object, Names::ClaimGroup, {0.5f, 0.34f}, {0.95f, 0.6f}, palette::Lit);
    ui::ScreenLabel(claim, "Claim!", 16.0f, palette::Ink);
    claim.setActive(false);
    // One object carries both the countdown's label and, further down, the timer that writes it.
    auto& timerObject = ui::AnchoredScreenPart(object, Names::Timer, {0.3f, 0.02f}, {0.95f, 0.32f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 18.0f, palette::Label);
    auto& clock = Part(object, Names::Clock, {0.06f, 0.05f}, {0.28f, 0.29f}, palette::Label);
    const auto hand = [&clock](const char* name, float length, platform::Color colour) -> platform::Transform& {
        // Starts at the clock's middle and reaches up by `length`: the hour hand spans 0.5 to 0.78
        // of the height, the minute hand 0.5 to 0.92.
        auto& part = Part(clock, name, {0.45f, 0.5f}, {0.55f, 0.5f + length}, colour);
        // Moves the turning point to the hand's lower end, which lies on the middle of the clock.
        // Around its own centre the hand would spin like a propeller.
        part.getComponent<platform::RectTransform>()->pivot = {0.5f, 0.0f};
        return part.transform();
    };
    auto& hourHand = hand(Names::HourHand, 0.28f, palette::Offer);
    auto& minuteHand = hand(Names::MinuteHand, 0.42f, palette::Ink);

    auto& button = object.addComponent<Tournament15LevelUnlimitedMapButtonUI>();
    button.MapButtonInOut = &FlyIn(object, shared.audio, palette::Lit);
    button._notificationIcon = &dot;
    button._rankNotificationGroup = &rank;
    button._rankNotificationText = &rankText;
    // This is also the timer's label, so the text SetRemainingTime writes stands until the timer's
    // next update.
    button._tournamentEndTimer = &timerText;
    button._claimGroup = &claim;
    // Stores the services and no more, since the object is still inactive; the handlers are
    // connected when it is first shown.
    button.Construct(c, shared.connection);

    auto& timer = timerObject.addComponent<Tournament15LevelUnlimitedTimer>();
    timer.timerText = &timerText;
    auto& hands = clock.addComponent<Tournament15LevelUnlimitedTimerAnimation>();
    hands.minuteHandTransform = &minuteHand;
    hands.hourHandTransform = &hourHand;
    // The button's clock is small: a quick minute hand reads as time running out.
    hands.duration = 2.0f;
    // Needs timerText set before the object is shown, or the first update would have nowhere to
    // write.
    timer.Construct(c, shared.bus, shared.connection);

    auto& listener = object.addComponent<TournamentMapButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(shared.audio);
    // Lets the "No Connection" notice float at the button itself. The two-dimensional button sets
    // no target, so its notice uses the popups' parent.
    listener.flyTextTarget = &object.transform();
    listener.Construct(c, shared.popups, shared.notices, shared.connection);

    // Lives under the host and not under the button, so switching the button off leaves this part
    // enabled.
    auto& shown =
        host.createChild(Names::FifteenVisibility).addComponent<Tournament15LevelUnlimitedMapButtonController>();
    shown.buttonObject = &object;
    // Comes after the button, timer and listener are complete. With the host active it asks the
    // controller at once and may show the button, which enables everything built above.
    shown.Construct(c);
    // The end time is written once; the countdown then runs on the timer.
    if (c->MapButtonCanOpen()) button.SetRemainingTime(c->RemainingTime());
    // The scene object owns the component; the caller gets a plain pointer and must not delete it.
    return &button;
}

TournamentEndless2DMapButtonController* BuildEndless2DButton(GameObject& canvas, GameObject& host,
                                                             const std::shared_ptr<TournamentEndless2DController>& c,
                                                             const Shared& shared) {
    auto& object =
        ButtonFrame(canvas, Names::Endless2DButton, "Endless", ui::layout::FeatureSide::Right, Endless2DFace);
    auto& badge = Part(object, Names::Dot, {0.84f, 0.76f}, {1.02f, 1.04f}, DotFace);
    badge.setActive(false);
    // Not hidden here as in the race's button: InitializeMapButton decides on it as soon as the
    // button is enabled.
    auto& rankObject = Part(object, Names::RankText, {0.3f, 0.34f}, {0.7f, 0.6f}, RankFace);
    auto& rankText = ui::ScreenLabel(rankObject, "", 18.0f, palette::Label);
    auto& timerObject = ui::AnchoredScreenPart(object, Names::Timer, {0.05f, 0.02f}, {0.95f, 0.32f});
    auto& timerText = ui::ScreenLabel(timerObject, "", 18.0f, palette::Label);

    auto& button = object.addComponent<TournamentEndless2DMapButtonController>();
    button.MapButtonInOut = &FlyIn(object, shared.audio, palette::Action);
    // The rank's text object is the whole rank panel: hiding the text hides its panel.
    button.rankText = &rankText;
    button.notificationBadgeGameobject = &badge;
    // The references above have to be in place by now, for enabling the button draws the rank and
    // the badge straight away.
    button.Construct(c, shared.connection);

    auto& timer = timerObject.addComponent<TournamentEndless2DTimer>();
    timer.timerText = &timerText;
    // The plain timer never decides early, so here the finish text always comes together with the
    // end event.
    timer.Construct(c, shared.bus, shared.connection);

    auto& listener = object.addComponent<TournamentMapButtonListener>();
    listener.ombrix::ui::AbstractButtonListener::Construct(shared.audio);
    listener.Construct(c, shared.popups, shared.notices, shared.connection);

    auto& shown =
        host.createChild(Names::Endless2DVisibility).addComponent<TournamentEndless2DMapButtonActiveController>();
    shown.buttonObject = &object;
    // Last for the same reason as in BuildFifteenButton: it may show the button, and the parts
    // must be ready by then.
    shown.Construct(c);
    return &button;
}

}  // namespace

TournamentMapParts BuildTournamentMapParts(GameObject& canvas, platform::DiContainer& project,
                                           platform::DiContainer& sceneContainer, platform::FrameTasks& frames) {
    TournamentMapParts parts;
    const auto fifteen = project.tryResolve<Tournament15LevelUnlimitedController>();
    const auto endless2D = project.tryResolve<TournamentEndless2DController>();
    // With neither controller bound, the map stays untouched: no host object, no popups, and the
    // returned parts are empty.
    if (!fifteen && !endless2D) return parts;
    Shared shared;
    shared.popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    shared.audio = project.tryResolve<audio::AudioController>();
    // Asked for by id, so that this is the checker bound under the session's id and not just one
    // of the same type.
    shared.connection = project.tryResolve<utilities::connectivity::INetworkConnectionChecker>(
        nakama::NakamaInstaller::SessionCheckerId);
    // Built once for both tournaments, so the taps and the popups share one source of notices. It
    // needs the popup stack, hence the order.
    shared.notices = Notices(shared.popups.get(), sceneContainer);
    shared.bus = project.tryResolve<platform::SignalBus>();
    shared.profile = project.tryResolve<nakama::NakamaProfileController>();
    shared.frames = &frames;

    // Holds the parts that must go on working while the buttons are hidden: the two visibility
    // switches and the popup wiring.
    auto& host = canvas.createChild("TournamentMapParts");
    const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>();
    if (fifteen) {
        parts.fifteenButton = BuildFifteenButton(canvas, host, fifteen, shared);
        // The button has to exist first, because the step is given a pointer to it.
        parts.fifteenStep = std::make_shared<Tournament15LevelUnlimitedSequenceControllerNew>(
            fifteen, shared.profile, shared.popups, parts.fifteenButton);
        // Bound under the common base type and a name of its own, so the map sequence can ask for
        // the step without knowing its class.
        sceneContainer.bindInstance<map::sequence::FeaturesWithFlyerSequenceElement>(
            parts.fifteenStep, Tournament15LevelUnlimitedSequenceControllerNew::StepName);
        if (catalog) {
            // The templates take the controller's own popup names, the same ones that Wire
            // compares and that the controller can name for a tap. Without a catalog the buttons
            // are still built, but these popups are not added.
            catalog->Add(FifteenStartPopup(fifteen->GetTournamentPopupNames().StartPopup));
            catalog->Add(FifteenScreenPopup(fifteen->GetTournamentPopupNames().MainScreen));
            catalog->Add(FifteenInfoPopup(fifteen->GetTournamentPopupNames().InfoScreen));
        }
    }
    if (endless2D) {
        parts.endless2DButton = BuildEndless2DButton(canvas, host, endless2D, shared);
        parts.endless2DStep =
            std::make_shared<TournamentEndless2DSequenceControllerNew>(endless2D, shared.popups, parts.endless2DButton);
        sceneContainer.bindInstance<map::sequence::FeaturesWithFlyerSequenceElement>(
            parts.endless2DStep, TournamentEndless2DSequenceControllerNew::StepName);
        if (catalog) {
            catalog->Add(Endless2DStartPopup(endless2D->GetTournamentPopupNames().StartPopup));
            catalog->Add(Endless2DScreenPopup(endless2D->GetTournamentPopupNames().MainScreen));
            catalog->Add(Endless2DStartedPopup(endless2D->GetTournamentPopupNames().StartScreen));
        }
    }
    // Without a popup stack no window can open, so there is nothing to wire; the buttons and steps
    // made so far are still returned.
    if (!shared.popups) return parts;
    TournamentPopupWiring::Services services;
    // Kept as a weak pointer in the wiring, like the steps below. For the steps, `parts` and the
    // scene container hold the strong ones.
    services.popups = shared.popups;
    services.fifteen = fifteen;
    services.fifteenStep = parts.fifteenStep;
    services.endless2D = endless2D;
    services.endless2DStep = parts.endless2DStep;
    services.profile = shared.profile;
    services.notices = shared.notices;
    services.connection = shared.connection;
    services.audio = shared.audio;
    services.opener = sceneContainer.tryResolve<systems::levels::ILevelPlayOpener>();
    services.variant =
        std::make_shared<systems::levels::HardLevelPlayVariant>(project.tryResolve<systems::levels::IHardLevels>());
    services.core = project.tryResolve<data::CoreDataModel>();
    // The runner is optional: without these references it stays empty, and the Play listener is
    // handed an empty one.
    if (const auto references = sceneContainer.tryResolve<economy::flights::InOutControllerReferences>())
        services.runner = references->CoroutineRunner;
    services.frames = &frames;
    services.flights = MakeTournamentRewardFlights(project, sceneContainer);
    services.popovers = MakeTournamentRewardPopovers(project, sceneContainer);
    // The wiring sits on the host, so it lasts as long as the map's tournament parts do. It comes
    // after the catalog is filled and before the caller can open one of these popups.
    host.addComponent<TournamentPopupWiring>().Construct(shared.popups, std::move(services));
    return parts;
}

}  // namespace ombrix::features::tournaments
