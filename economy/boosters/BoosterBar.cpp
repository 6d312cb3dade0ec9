/*
 * Builds two pieces of booster interface in code: the bar of four booster buttons on a canvas of
 * its own in the game scene, and the box of three power-up buttons added to the map's level-play
 * popup. Both take the same path: Buying gathers the services, AddBuyPopup puts a buy popup for
 * each item in the catalog, and the button builders then load those popups by name, so the popups
 * must come first. Small helpers place parts by fractions of their parent, and AddLook makes the
 * picture and badges and hands their pointers to the button's state context. MapGoals also gives
 * the map popup goals made without a board.
 */
#include "economy/boosters/BoosterBar.h"

#include <functional>

#include "economy/boosters/BuyBoosterPopupButtons.h"
#include "economy/lives/LifeSystemInstaller.h"
#include "economy/store/StoreRoute.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/powerups/ConsumablePrice.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "level_entry/popups/LevelPopups.h"
#include "level_entry/power_up_buttons/BoosterBoxButtons.h"
#include "level_entry/power_up_buttons/BoosterButtons.h"
#include "level_entry/power_up_buttons/PowerUpCounters.h"
#include "level_entry/power_up_buttons/PowerUpUIStateContext.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/ObjectPools.h"
#include "match3/rules/gameplay/MatchThreeRules.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/rules/ports/GoalWidgetsPort.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/Instantiator.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/statemodifiers/StateModifiers.h"
#include "ui/timers/ConsumableTimers.h"

namespace ombrix::economy::boosters {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

namespace pu = ombrix::powerupuistatemachine;
namespace m3 = ombrix::gameplay::match3;
namespace store = ombrix::economy::store;
namespace statemodifiers = ombrix::utilities::common::ui::statemodifiers;
using ombrix::ui::popups::Popup;
using ombrix::ui::popups::PopupFrom;
using ombrix::ui::popups::PopupManager;

namespace {

constexpr platform::Color BarButtonColor{0.27f, 0.36f, 0.62f, 1.0f};
// The pictures are white, so the darkened look of a disabled button reads (0.5, 0.5, 0.5).
constexpr platform::Color BarPictureColor = platform::Color::white();
constexpr platform::Color SelectedColor{0.4f, 0.85f, 0.4f, 1.0f};
constexpr platform::Color BadgeColor{0.85f, 0.2f, 0.2f, 1.0f};
constexpr platform::Color LockColor{0.3f, 0.3f, 0.3f, 1.0f};

// The anchors are fractions of the parent, (0, 0) at its lower left. Callers also go outside 0 to
// 1 to hang a part beyond the parent's edge, as the shuffle's buttons and the unlimited timer do.
// Passing false for shown makes a part that stays hidden until something activates it.
platform::GameObject& Part(platform::GameObject& parent, const std::string& name, platform::Vector2 anchorMin,
                           platform::Vector2 anchorMax, bool shown) {
    auto& part = parent.createChild(name);
    AnchorScreenPart(part, anchorMin, anchorMax);
    part.setActive(shown);
    return part;
}

// Raycasts are off by default so that pictures and badges lying over a button do not take its
// taps. The button roots turn them on again on the returned image, as they are the ones to be hit.
platform::Image& Quad(platform::GameObject& object, platform::Color color) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(color);
    image.raycastTarget = false;
    return image;
}

// A button of a popup that only closes it.
class ClosePopupButtonListener final
    : public platform::Cloneable<ClosePopupButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    // With the popup manager already gone the click does nothing.
    void OnClickListener() override {
        if (const auto popups = popups_.lock()) popups->ClosePopup(popupName);
    }
    // Weak, so that the listener, which sits inside a popup's content, does not keep the manager
    // alive.
    std::weak_ptr<PopupManager> popups_;
    // Has to be the name the popup has in the catalog; AddBuyPopup passes one name to both.
    std::string popupName;
};

// The panel of a small popup: its title, and the buttons the caller adds.
std::shared_ptr<platform::GameObject> PanelTemplate(const std::string& name, const std::string& title) {
    // Made outside any scene and owned by the returned pointer, since it serves as the content a
    // popup is made from.
    std::shared_ptr<platform::GameObject> panel = platform::GameObject::createDetached("Content_" + name);
    AnchorScreenPart(*panel, {0.2f, 0.3f}, {0.8f, 0.7f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& heading = Part(*panel, "Title", {0.05f, 0.62f}, {0.95f, 0.92f}, true);
    ScreenLabel(heading, title, 30.0f, palette::Ink);
    return panel;
}

// The caption is a child that fills the button. It is made even for an empty caption, which leaves
// a label in place for a component to write into.
platform::GameObject& PanelButton(platform::GameObject& panel, const std::string& name, const std::string& caption,
                                  platform::Vector2 anchorMin, platform::Vector2 anchorMax) {
    auto& button = Part(panel, name, anchorMin, anchorMax, true);
    button.addComponent<platform::Image>().setColor(palette::Ok);
    button.addComponent<platform::Button>();
    auto& label = Part(button, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}, true);
    ScreenLabel(label, caption, 26.0f, palette::Label);
    return button;
}

void AddCloseButton(platform::GameObject& panel, const std::shared_ptr<PopupManager>& popups, const std::string& name,
                    platform::Vector2 anchorMin, platform::Vector2 anchorMax) {
    auto& close = PanelButton(panel, "Close", "Close", anchorMin, anchorMax);
    auto& listener = close.addComponent<ClosePopupButtonListener>();
    listener.popups_ = popups;
    listener.popupName = name;
}

// What a buy popup needs of the scene.
struct BuyServices {
    std::shared_ptr<ombrix::data::PlayerData> player;
    // A second PlayerData beside player: on the map it is the one bound under
    // BoosterBarShownInventoryId. The buttons and their state contexts are given shown, while the
    // bar's count labels are given player, so the two must not be swapped.
    std::shared_ptr<ombrix::data::PlayerData> shown;
    std::shared_ptr<PopupManager> popups;
    std::shared_ptr<platform::SignalBus> bus;
    std::shared_ptr<ombrix::economy::lives::IStoreOpener> store;
    // A function rather than a price list, because the popups are built before the prices need to
    // have loaded. Each call looks up the current list, and the result can be null.
    BuyConsumablePackButton::PriceList prices;
};

constexpr const char* BoosterBarShownInventoryId = ombrix::data::PlayerData::UIPlayerDataId;

BuyServices Buying(std::shared_ptr<ombrix::data::PlayerData> player, std::shared_ptr<ombrix::data::PlayerData> shown,
                   const std::shared_ptr<PopupManager>& popups, const std::shared_ptr<platform::SignalBus>& bus,
                   std::shared_ptr<ombrix::economy::lives::IStoreOpener> store,
                   const std::shared_ptr<ombrix::gameplay::integration::ConsumablePriceInitializer>& prices) {
    BuyServices services;
    services.player = std::move(player);
    services.shown = std::move(shown);
    services.popups = popups;
    services.bus = bus;
    services.store = std::move(store);
    // The price function holds the initializer weakly: keeping a popup does not keep the
    // initializer alive, and once it is gone the function returns null.
    const std::weak_ptr<ombrix::gameplay::integration::ConsumablePriceInitializer> weak = prices;
    services.prices = [weak]() -> std::shared_ptr<const ombrix::gameplay::integration::ConsumablePrice> {
        const auto initializer = weak.lock();
        return initializer ? initializer->CurrentData() : nullptr;
    };
    return services;
}

std::shared_ptr<store::StoreOpenEventSender> StoreOpenSender(
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analytics) {
    return std::make_shared<store::StoreOpenEventSender>(std::move(analytics));
}

// "Buy 3" for coins, and Close.
template <class BuyButton>
void AddBuyPopup(ombrix::ui::popups::PopupCatalog& catalog, const BuyServices& services, const std::string& name,
                 const std::string& title) {
    // Apart from the name and title, BuyButton is the one thing that differs between the buy
    // popups, so it decides what a purchase is for. Name, title and BuyButton have to be chosen
    // together.
    auto panel = PanelTemplate(name, title);
    // A fixed text, not read from the price list: a change of pack size has to be made here as
    // well.
    ScreenLabel(Part(*panel, "Pack", {0.05f, 0.42f}, {0.95f, 0.6f}, true), "3 for coins", 24.0f, palette::Ink);
    // The buy button's caption is its price label.
    auto& buy = PanelButton(*panel, "Buy", "", {0.08f, 0.1f}, {0.48f, 0.4f});
    // Sits on the same object as the Button component that PanelButton added.
    auto& button = buy.addComponent<BuyButton>();
    button.popupName = name;
    button.Construct(services.player, services.shown, services.popups, services.bus, services.store);
    button.ConstructPrices(services.prices);
    AddCloseButton(*panel, services.popups, name, {0.52f, 0.1f}, {0.92f, 0.4f});
    // From here LoadPopup can find the popup by this name, which is why the buttons that load it
    // are built afterwards.
    catalog.Add(PopupFrom(name, panel));
}

// One button's look, as both kinds of button carry it.
// The picture is the booster's own (named as its consumable), its name written under it.
template <class Context>
void AddLook(platform::GameObject& root, Context& context, const std::string& caption, const std::string& sprite) {
    // Root is the button's own object, and the pointers stored in the context below are plain
    // pointers to its children, valid as long as those children exist. The two context types share
    // the member names used here, which is what lets one template serve both the bar and the box.
    auto& picture = Part(root, "Picture", {0.12f, 0.3f}, {0.88f, 0.94f}, true);
    auto& image = Quad(picture, BarPictureColor);
    image.sprite = platform::Sprite{sprite};
    // One line, shrunk to the box: a name broken inside its word reads as two.
    ScreenLabel(Part(root, "Name", {0.02f, 0.02f}, {0.98f, 0.3f}, true), caption, 16.0f, palette::Ink)
        .enableWordWrapping = false;
    context.boosterImageObject = &picture;
    // This strip and the badges below start hidden; the context gets their pointers so that it can
    // show the ones that fit the button's state.
    auto& selected = Part(root, "Selected", {0.0f, 0.0f}, {1.0f, 0.12f}, false);
    Quad(selected, SelectedColor);
    context.selectedBackground = &selected;
    // Count, plus and tick take the same upper right corner, so only one of them can be readable
    // at a time. The corner starts at 0.62 of the width, which leaves the left one for the bar's
    // free badge (up to 0.5) and the box's unlimited badge (up to 0.6).
    auto& count = Part(root, "CountBadge", {0.62f, 0.7f}, {1.0f, 1.0f}, false);
    Quad(count, BadgeColor);
    context.countBadge = &count;
    auto& plus = Part(root, "PlusBadge", {0.62f, 0.7f}, {1.0f, 1.0f}, false);
    Quad(plus, palette::Ok);
    ScreenLabel(Part(plus, "Plus", {0.0f, 0.0f}, {1.0f, 1.0f}, true), "+", 22.0f, palette::Label);
    context.plusBadge = &plus;
    auto& tick = Part(root, "TickBadge", {0.62f, 0.7f}, {1.0f, 1.0f}, false);
    Quad(tick, SelectedColor);
    ScreenLabel(Part(tick, "Tick", {0.0f, 0.0f}, {1.0f, 1.0f}, true), "v", 22.0f, palette::Label);
    context.tickBadge = &tick;
    auto& lock = Part(root, "LockBadge", {0.2f, 0.2f}, {0.8f, 0.8f}, false);
    Quad(lock, LockColor);
    context.lockBadge = &lock;
}

// The label starts empty and is returned so that the caller can put its own counter on it:
// BoosterCounter in the bar, PowerUpCounter in the box. Being a child of the badge, it is hidden
// along with it.
platform::UIText& CountText(platform::GameObject& countBadge) {
    return ScreenLabel(Part(countBadge, "Count", {0.0f, 0.0f}, {1.0f, 1.0f}, true), "", 20.0f, palette::Label);
}

struct BarBoosterKind {
    const char* name;
    const char* caption;
    // Has to equal a name the BoosterBar constructor gives to AddBuyPopup, as AddBarButton loads
    // the popup by it.
    const char* buyPopup;
    const char* sprite;
};

// The order is a contract. The index picks the place in the bar, the constructor pairs it with a
// button class, ButtonNames repeats it, and index 3 is taken to be the shuffle. The captions
// differ from the names in places: Booster_Horizontal is shown as "Rake" and Booster_Vertical as
// "Brick".
const std::array<BarBoosterKind, 4>& BarKinds() {
    static const std::array<BarBoosterKind, 4> kinds{
        {{"Booster_Hammer", "Hammer", "Popup_BuyHammer", "GPBooster1"},
         {"Booster_Horizontal", "Rake", "Popup_BuyHorizontal", "GPBooster2"},
         {"Booster_Vertical", "Brick", "Popup_BuyVertical", "GPBooster3"},
         {"Booster_Shuffle", "Shuffle", "Popup_BuyShuffle", "GPBooster4"}}};
    return kinds;
}

// The text over the board while a booster waits for its target; the shuffle's screen also holds
// its confirm and cancel buttons.
std::shared_ptr<platform::GameObject> UsageScreen(const std::string& caption,
                                                  const std::shared_ptr<platform::SignalBus>& bus, bool shuffle) {
    std::shared_ptr<platform::GameObject> screen = platform::GameObject::createDetached("UsageScreen_" + caption);
    AnchorScreenPart(*screen, {0.1f, 0.8f}, {0.9f, 0.88f});
    Quad(*screen, palette::Panel);
    ScreenLabel(Part(*screen, "Hint", {0.0f, 0.0f}, {1.0f, 1.0f}, true),
                shuffle ? "Shuffle the board?" : "Tap a piece for the " + caption, 24.0f, palette::Ink);
    // The shuffle has no target piece to tap, so it needs buttons to go ahead or back out.
    if (shuffle) {
        // Negative heights hang both buttons below the hint strip. The strip covers 0.8 to 0.88 of
        // its parent, a height of 0.08, so -1.2 to -0.1 of it comes to about 0.704 to 0.792 of
        // that parent.
        auto& confirm = PanelButton(*screen, "Confirm", "Shuffle", {0.55f, -1.2f}, {0.95f, -0.1f});
        confirm.addComponent<pu::ShuffleButtonUI>().Construct(bus);
        auto& cancel = PanelButton(*screen, "Cancel", "Cancel", {0.05f, -1.2f}, {0.45f, -0.1f});
        cancel.addComponent<pu::ShuffleCancelButtonUI>().Construct(bus);
    }
    return screen;
}

template <class Button>
pu::BoosterButtonUIBase& AddBarButton(platform::GameObject& bar, size_t index, const BoosterBar::Services& game) {
    const auto& bus = game.bus;
    const BarBoosterKind& kind = BarKinds()[index];
    // Buttons are 0.15 wide with gaps of 0.04: index 0 covers 0.14 to 0.29 and index 3 covers 0.71
    // to 0.86, so the row is centred. A fifth at this spacing would run from 0.90 to 1.05, past
    // the edge of the band.
    const float left = 0.14f + 0.19f * static_cast<float>(index);
    // Kept inactive until the last line of the setup, so that the button goes live only when its
    // components have their services and the context has its pointers.
    auto& root = Part(bar, kind.name, {left, 0.08f}, {left + 0.15f, 0.92f}, false);
    // The root's own image is what catches the tap, so it undoes the default of Quad.
    Quad(root, BarButtonColor).raycastTarget = true;
    root.addComponent<platform::Button>();
    // A tutorial's focus dims the buttons it does not teach.
    statemodifiers::PlaceModifier<statemodifiers::OnTutorialFocusChangeImageColor>(root, bus);
    auto& button = root.addComponent<Button>();
    const auto& shown = game.shown;
    button.Construct(shown, game.core);
    button.Construct(std::make_shared<ombrix::systems::levels::NoBoosterTutorials>());
    // Relies on the constructor having added the buy popups to this same catalog before the first
    // button is built.
    button.buyBoosterPopup = game.catalog->LoadPopup(kind.buyPopup);
    // Index 3 is the shuffle's row in BarKinds; moving the rows without changing this test would
    // give the confirm and cancel buttons to another booster.
    button.BoosterScreen = UsageScreen(kind.caption, bus, index == 3);
    button.Construct(bus, game.popups, game.gameState, game.gameplayData, game.instantiator);
    auto& context = root.addComponent<pu::BoosterUIStateContext>();
    context.ConstructPlayerData(shown);
    context.Construct(bus);
    AddLook(root, context, kind.caption, kind.sprite);
    auto& free = Part(root, "FreeBadge", {0.0f, 0.7f}, {0.5f, 1.0f}, false);
    Quad(free, palette::Ok);
    ScreenLabel(Part(free, "Free", {0.0f, 0.0f}, {1.0f, 1.0f}, true), "Free", 16.0f, palette::Label);
    context.freeBadge = &free;
    context.button = root.getComponent<platform::Button>();
    // Only the picture is listed for darkening; the button's background and its badges are not.
    context.imagesToDarken = {context.boosterImageObject->template getComponent<platform::Image>()};
    auto& count = CountText(*context.countBadge);
    // The counter takes player, unlike the button and the context above, which take shown.
    count.gameObject().addComponent<pu::BoosterCounter>().Construct(game.player);
    root.setActive(true);
    return button;
}

}  // namespace

// Built from BarKinds, and in the same order as the pointers from Buttons, so a name and a button
// with the same index belong together.
const std::array<const char*, 4>& BoosterBar::ButtonNames() {
    static const std::array<const char*, 4> names{BarKinds()[0].name, BarKinds()[1].name, BarKinds()[2].name,
                                                  BarKinds()[3].name};
    return names;
}

BoosterBar::BoosterBar(const Services& game) {
    // In the game scene a player short of coins gets the in-app store screen: no sliding menu here.
    const auto buying =
        Buying(game.player, game.shown, game.popups, game.bus,
               std::make_shared<store::StoreRoute>(game.popups, std::shared_ptr<store::ISliderMenuController>(),
                                                   StoreOpenSender(game.analytics)),
               game.prices);
    auto& catalog = *game.catalog;
    // These names have to match the buyPopup column of BarKinds, and the four calls have to stay
    // ahead of the AddBarButton calls, which load the popups by those names.
    AddBuyPopup<BuyBoosterPopupContinueButtonHammer>(catalog, buying, "Popup_BuyHammer", "Hammer");
    AddBuyPopup<BuyBoosterPopupContinueButtonHorizontal>(catalog, buying, "Popup_BuyHorizontal", "Rake");
    AddBuyPopup<BuyBoosterPopupContinueButtonVertical>(catalog, buying, "Popup_BuyVertical", "Brick");
    AddBuyPopup<BuyBoosterPopupContinueButtonShuffle>(catalog, buying, "Popup_BuyShuffle", "Shuffle");
    const auto& bus = game.bus;

    auto& canvas = game.scene->createGameObject(BarName);
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = sortingOrder;
    root_ = &canvas;
    // The band spans the full width and the lowest barShare of the canvas. It stays inactive until
    // all four buttons are in it.
    auto& bar = Part(canvas, "Band", {0.0f, 0.0f}, {1.0f, barShare}, false);
    // The win closes the level's interface: the band slides down off the screen and stays there.
    statemodifiers::PlaceModifier<statemodifiers::OnGameWinChangeLocalPosition>(bar, bus).offset = {0.0f, -400.0f,
                                                                                                    0.0f};
    // Each number is a row of BarKinds and must go with its button class: 0 hammer, 1 horizontal,
    // 2 vertical, 3 shuffle.
    buttons_.push_back(&AddBarButton<pu::BoosterHammerButtonUI>(bar, 0, game));
    buttons_.push_back(&AddBarButton<pu::BoosterHorizontalButtonUI>(bar, 1, game));
    buttons_.push_back(&AddBarButton<pu::BoosterVerticalButtonUI>(bar, 2, game));
    buttons_.push_back(&AddBarButton<pu::BoosterShuffleButtonUI>(bar, 3, game));
    bar.setActive(true);
}

BoosterBar::~BoosterBar() = default;

// The list is a fresh copy, but its pointers are borrowed: the caller must not delete them.
std::vector<pu::BoosterButtonUIBase*> BoosterBar::Buttons() const {
    std::vector<pu::BoosterButtonUIBase*> buttons;
    for (const auto& button : buttons_) buttons.push_back(button.get());
    return buttons;
}

namespace {

struct BoxKind {
    const char* name;
    const char* caption;
    // Has to equal a name AddLevelPlayBoosterBox gives to AddBuyPopup before it loads the popup.
    const char* buyPopup;
    const char* sprite;
};

// Each power-up's button shows its unlimited time counting down, by the timer of its items.
template <class Type, class Timer>
void AddBoxButton(platform::GameObject& box, size_t index, const BoxKind& kind, platform::DiContainer& project,
                  const std::shared_ptr<PopupManager>& popups, const std::shared_ptr<pu::ChosenPowerUps>& chosen,
                  const std::shared_ptr<Popup>& buy) {
    // Three buttons fill the row: index 0 covers 0.04 to 0.30, index 1 covers 0.37 to 0.63 and
    // index 2 covers 0.70 to 0.96.
    const float left = 0.04f + 0.33f * static_cast<float>(index);
    auto& root = Part(box, kind.name, {left, 0.0f}, {left + 0.26f, 1.0f}, true);
    Quad(root, BarButtonColor).raycastTarget = true;
    root.addComponent<platform::Button>();
    // The same PlayerData goes to the button, its context and its timer, so that the three agree
    // on what the player has.
    const auto shown = project.tryResolve<ombrix::data::PlayerData>(BoosterBarShownInventoryId);
    auto& type = root.addComponent<Type>();
    type.Construct(shown, project.tryResolve<ombrix::data::CoreDataModel>());
    auto& context = root.addComponent<pu::PowerUpUIStateContext>();
    context.ConstructPlayerData(shown);
    context.Construct(chosen);
    auto& listener = root.addComponent<pu::BoosterBoxButtonListener>();
    listener.Construct(popups);
    listener.buyBoosterPopup = buy;
    AddLook(root, context, kind.caption, kind.sprite);
    auto& unlimited = Part(root, "UnlimitedBadge", {0.0f, 0.7f}, {0.6f, 1.0f}, false);
    Quad(unlimited, SelectedColor);
    ScreenLabel(Part(unlimited, "Unlimited", {0.0f, 0.0f}, {1.0f, 1.0f}, true), "oo", 18.0f, palette::Label);
    context.unlimitedBadge = &unlimited;
    // Lies below the button's lower edge and starts hidden. The context gets this object to show
    // or hide, while the power-up component gets the countdown on it.
    auto& timer = Part(root, "UnlimitedTimer", {0.0f, -0.3f}, {1.0f, 0.0f}, false);
    auto& countdown = timer.addComponent<Timer>();
    countdown._timerText = &ScreenLabel(timer, "", 16.0f, palette::Ink);
    countdown.Construct(std::make_shared<ombrix::ui::timers::UIPlayerData>(ombrix::ui::timers::UIPlayerData{shown}));
    type._timer = &countdown;
    context.unlimitedTimerText = &timer;
    context.button = root.getComponent<platform::Button>();
    CountText(*context.countBadge).gameObject().addComponent<pu::PowerUpCounter>();
    // A child of the lock badge, so the text is seen only while the lock is.
    auto& level =
        ScreenLabel(Part(*context.lockBadge, "OpenLevel", {0.0f, 0.0f}, {1.0f, 1.0f}, true), "", 22.0f, palette::Label);
    level.gameObject().addComponent<pu::PowerUpLockLevel>();
}

// The goals of the carried level record, made as the board makes them, for the map's popup.
std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider> MapGoals(platform::DiContainer& project) {
    // The provider takes the level carrier rather than a level, so it is not tied here to one
    // record.
    auto provider = std::make_shared<ombrix::gameplay::integration::Match3LevelDataProviderMap>();
    const auto carrier =
        project.tryResolve<m3::DataCarrier<m3::ScriptableLevel>>(ombrix::signals::DataCarrierIds::ScriptableLevelId);
    const auto prefabs = project.tryResolve<m3::GameplayPrefabsContainer>();
    // Without the prefabs no goal can be built the board's way. The provider is still returned,
    // with the carrier alone, so the popup and its goal items get a provider in either case.
    if (!prefabs) {
        provider->Construct(carrier, nullptr, nullptr, nullptr);
        return provider;
    }
    // The goals are made in a container of their own, which the provider keeps through its builder.
    auto scope = std::make_shared<platform::DiContainer>();
    // Points at the container's instantiator but shares ownership of the container itself, so
    // whoever holds this pointer keeps the container and its bindings alive.
    std::shared_ptr<platform::Instantiator> instantiator{scope, &scope->instantiator()};
    m3::MatchThreeRules::Install();
    m3::CollectionGoal::Register(*instantiator);
    // No board is running on the map. These four bindings let the container still answer for
    // pools, effects, sound and the top bar when something made in it asks for them.
    scope->bindInstance<m3::LevelContentObjectPoolContainers>(std::make_shared<m3::NoObjectPools>());
    scope->bindInstance<m3::EffectCreator>(std::make_shared<m3::NoEffects>());
    scope->bindInstance<m3::AudioController>(std::make_shared<m3::RecordingAudio>());
    scope->bindInstance<m3::GameTopBarMissionController>(std::make_shared<m3::NoTopBar>());
    auto creator = std::make_shared<m3::GameplayItemCreator>(prefabs, instantiator);
    // The goals' services hold the builder weakly: it does not own itself.
    scope->bindInstance(std::shared_ptr<platform::Instantiator>(std::shared_ptr<void>(), instantiator.get()));
    scope->bindInstance(prefabs);
    // Also bound without ownership. The creator was given the instantiator, which owns the
    // container, so an owning binding could close a circle that is never freed. The owning pointer
    // goes to the provider below, which has to keep it for as long as the binding is used.
    scope->bindInstance(std::shared_ptr<m3::GameplayItemCreator>(std::shared_ptr<void>(), creator.get()));
    provider->Construct(carrier, instantiator, prefabs, creator);
    return provider;
}

std::shared_ptr<platform::GameObject> GoalItemTemplate(
    const std::shared_ptr<ombrix::gameplay::integration::ILevelDataProvider>& goals) {
    std::shared_ptr<platform::GameObject> item = platform::GameObject::createDetached("Goal");
    // Both horizontal anchors are at 0, so the width is a fixed 90 units, while the height follows
    // the row.
    AnchorScreenPart(*item, {0.0f, 0.0f}, {0.0f, 1.0f}).sizeDelta = {90.0f, 0.0f};
    auto& ui = item->addComponent<ombrix::systems::levels::MissionObjectUILevelPlay>();
    ui.Construct(goals);
    auto& picture = Part(*item, "Picture", {0.15f, 0.35f}, {0.85f, 1.0f}, true);
    ui.missionImage = &Quad(picture, BarPictureColor);
    ui.targetCountText =
        &ScreenLabel(Part(*item, "Target", {0.0f, 0.0f}, {1.0f, 0.35f}, true), "", 22.0f, palette::Ink);
    return item;
}

// Lays the goal items side by side, in their order under the container.
class GoalRow final : public platform::Cloneable<GoalRow> {
protected:
    // Runs every frame, so goal items that the popup adds or removes later fall into place without
    // a call from it.
    void lateUpdate() override {
        auto& row = gameObject();
        // Centres lie 95 units apart, the first at 47.5 and the second at 142.5, which leaves 5
        // units between items 90 wide. A child without a RectTransform is not moved but still uses
        // up its place.
        for (size_t i = 0; i < row.childCount(); ++i)
            if (auto* rect = row.child(i).getComponent<platform::RectTransform>())
                rect->anchoredPosition = {95.0f * (static_cast<float>(i) + 0.5f), 0.0f};
    }
};

}  // namespace

// The level-play popup has to be in the catalog already. This function changes that popup's own
// template, so it should run once for each: a second run would add another goal row and another
// box.
void AddLevelPlayBoosterBox(ombrix::ui::popups::PopupCatalog& catalog, const std::shared_ptr<PopupManager>& popups,
                            platform::DiContainer& project, const std::shared_ptr<platform::SignalBus>& bus,
                            platform::FrameTasks& tasks, platform::DiContainer& mapScene,
                            const std::string& levelPlayPopup) {
    // Checked before anything else, so on failure no popup is added, no price loading starts and
    // nothing is bound.
    const auto levelPlay = catalog.LoadPopup(levelPlayPopup);
    if (!levelPlay || !levelPlay->ContentTemplate()) {
        platform::Log::error("AddLevelPlayBoosterBox | the map has no level-play popup");
        return;
    }
    using Prices = ombrix::gameplay::integration::ConsumablePriceInitializer;
    // The map reads the price list of its own loader, unless the application binds one.
    auto prices = project.tryResolve<Prices>();
    if (!prices) {
        prices =
            std::make_shared<Prices>(tasks, Prices::DefaultPath(), ombrix::config::RemoteConfigOrUnfetched(project));
        ombrix::utilities::common::extensions::async::TaskExtensions::FireAndForget(prices->InitializeAsync());
        // One loader for the run: the map's other buy buttons (the life shop) and later visits read it.
        project.bindInstance(prices);
    }
    // On the map a player short of coins slides the menu to its store page; the menu is built
    // after these popups, so the route finds it when the store opens.
    const auto route = std::make_shared<store::StoreRoute>(
        popups, [&mapScene] { return mapScene.tryResolve<ombrix::ui::slider::ISliderMenuController>(); },
        StoreOpenSender(project.tryResolve<systems::analytics::analyticsevent::IAnalyticsEvent>()));
    auto buying =
        Buying(project.tryResolve<ombrix::data::PlayerData>(),
               project.tryResolve<ombrix::data::PlayerData>(BoosterBarShownInventoryId), popups, bus, route, prices);
    // Replaces the weak lookup made by Buying with one that owns the loader, so the popups keep
    // the price list available themselves.
    buying.prices = [prices] {
        return std::shared_ptr<const ombrix::gameplay::integration::ConsumablePrice>(prices->CurrentData());
    };
    // Go by class and popup names here, not by titles: the CrossRocket power-up is shown as
    // "Bomb", and the one called Bomb in code is shown as "Rubic cube".
    AddBuyPopup<BuyPowerUpPopupContinueButtonRocket>(catalog, buying, "Popup_BuyRocket", "Rocket");
    AddBuyPopup<BuyPowerUpPopupContinueButtonCrossRocket>(catalog, buying, "Popup_BuyCrossRocket", "Bomb");
    AddBuyPopup<BuyPowerUpPopupContinueButtonBomb>(catalog, buying, "Popup_BuyBomb", "Rubic cube");

    // The panel grows to hold, from the top: the header, the goals, the booster box, Play.
    auto& panel = const_cast<platform::GameObject&>(*levelPlay->ContentTemplate());
    if (auto* rect = panel.getComponent<platform::RectTransform>()) {
        rect->anchorMin = {0.1f, 0.12f};
        rect->anchorMax = {0.9f, 0.88f};
    }
    // Stays null when the panel has no "Title" child with a text; the header is then simply not
    // handed to the popup.
    platform::UIText* header = nullptr;
    for (size_t i = 0; i < panel.childCount(); ++i) {
        auto& child = panel.child(i);
        auto* rect = child.getComponent<platform::RectTransform>();
        // The parts are found by name, and children with other names keep their place. With the
        // two rows added later, the heights are Play 0.04 to 0.18, box 0.24 to 0.52, goals 0.56 to
        // 0.8 and title 0.82 to 0.97, so a change to one band has to respect its neighbours.
        if (child.name() == "Title" && rect) {
            rect->anchorMin = {0.05f, 0.82f};
            rect->anchorMax = {0.95f, 0.97f};
            header = child.getComponent<platform::UIText>();
        } else if (rect && child.name() == ombrix::systems::levels::LevelEntryScreenParts::Button) {
            // Play at the foot; the close keeps its corner.
            rect->anchorMin = {0.3f, 0.04f};
            rect->anchorMax = {0.7f, 0.18f};
        }
    }
    auto goals = MapGoals(project);
    auto& popupUi = panel.addComponent<ombrix::systems::levels::LevelPlayPopupUI>();
    // The same object goes to the popup and to the three button contexts, so the box and the popup
    // work on one set of choices.
    const auto chosen = project.tryResolve<pu::ChosenPowerUps>(ombrix::signals::DataCarrierIds::MenuPlayPowerUpsId);
    popupUi.Construct(project.tryResolve<ombrix::data::CoreDataModel>(), goals, chosen);
    // The header reads "Level N" from the text table each time the popup opens.
    if (header) popupUi.popupHeaderText = platform::Ref<platform::UIText>(header);
    // The item template gets the same goal provider as the popup, so both read the same goals.
    popupUi.missionObjectTemplate = GoalItemTemplate(goals);
    auto& goalRow = Part(panel, "Goals", {0.05f, 0.56f}, {0.95f, 0.8f}, true);
    goalRow.addComponent<GoalRow>();
    popupUi.missionsInstantiateParent = &goalRow;

    auto& box = Part(panel, "BoosterBox", {0.05f, 0.24f}, {0.95f, 0.52f}, true);
    const std::array<BoxKind, 3> kinds{{{"PowerUp_Rocket", "Rocket", "Popup_BuyRocket", "MPPowerUp1"},
                                        {"PowerUp_CrossRocket", "Bomb", "Popup_BuyCrossRocket", "MPPowerUp2"},
                                        {"PowerUp_Bomb", "Rubic", "Popup_BuyBomb", "MPPowerUp3"}}};
    namespace timers = ombrix::ui::timers;
    // The power-up class, its timer, the index and the row of kinds belong together in each call.
    // The buy popup can be loaded because it was added to the catalog above.
    AddBoxButton<pu::PowerUpRocket, timers::MPPowerUp1Timer>(box, 0, kinds[0], project, popups, chosen,
                                                             catalog.LoadPopup(kinds[0].buyPopup));
    AddBoxButton<pu::PowerUpCrossRocket, timers::MPPowerUp2Timer>(box, 1, kinds[1], project, popups, chosen,
                                                                  catalog.LoadPopup(kinds[1].buyPopup));
    AddBoxButton<pu::PowerUpBomb, timers::MPPowerUp3Timer>(box, 2, kinds[2], project, popups, chosen,
                                                           catalog.LoadPopup(kinds[2].buyPopup));
}

}  // namespace ombrix::economy::boosters
