/*
 * Builds the map's sliding menu and its three pages: a store page with a banner carousel, a map
 * page left clear, and an events page with a list of levels. Build sets up the slider controller
 * while its object is inactive, wakes it, and binds it in the scene container, where the bottom
 * bar's code later looks it up. The pages lie on one canvas strip that is moved against the map
 * camera, so the menu's sliding shows on the screen. Components that act as they wake are created
 * on inactive objects and switched on once their fields are set. The scene owns the objects, and
 * the pointers between them don't.
 */
#include "map/menu/MapPages.h"

#include <memory>
#include <string>

#include "economy/store/StoreRoute.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/audio/AudioController.h"
#include "foundation/data/CoreDataModel.h"
#include "map/menu/IMapBannerPages.h"
#include "map/menu/MapBottomBar.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasGroup.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/RectMask.h"
#include "platform/canvas/ScrollWidgets.h"
#include "platform/canvas/UICanvas.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"
#include "ui/banner/ScrollViewBannerController.h"
#include "ui/banner/ScrollViewBannerElement.h"
#include "ui/banner/ScrollViewBannerPageNavigator.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/groups/UIAndWorldCameraPosExchanger.h"
#include "ui/layout/AnimationHelpers.h"
#include "ui/layout/LayoutHelpers.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popovers/PopoverProvider.h"
#include "ui/popovers/PopoverUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/scroller/ObjectPoolScroller.h"
#include "ui/slider/PageSwiper.h"
#include "ui/slider/SliderMenuController.h"
#include "ui/texts/DebugTexts.h"

namespace ombrix::map::menu {

namespace {

using ombrix::ui::AnchoredScreenPart;
using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
using ombrix::ui::ScreenPart;
namespace palette = ombrix::ui::palette;

using ombrix::ui::popups::PopupManager;
using ombrix::ui::slider::SliderMenuController;

constexpr platform::Color PageColor{0.2f, 0.17f, 0.3f, 1.0f};
constexpr platform::Color BannerColor{0.95f, 0.66f, 0.18f, 1.0f};
constexpr platform::Color RowColor{0.3f, 0.26f, 0.42f, 1.0f};
constexpr platform::Color ClearColor{0.0f, 0.0f, 0.0f, 0.0f};
// The carousel's page is its own 1060 units wide; the carousel is drawn at this scale.
// Small enough that the banner and its two arrows fit a 480-pixel-wide window.
constexpr float BannerScale = 0.34f;
// In the carousel's own units: at a scale of 0.34 the banner is drawn 102 high.
constexpr float BannerHeight = 300.0f;
// The carousel's captions are set in its own units: at its scale these are read as about 28 and
// 24 pixels, where the pages' own 26 would come out at 9.
constexpr float BannerCaptionSize = 84.0f;
constexpr float BannerArrowSize = 72.0f;
constexpr float PagesCaptionSize = 26.0f;
constexpr float RowHeight = 60.0f;
// Levels listed beyond the current one: at level 5 the list ends with level 25.
constexpr int RoadAhead = 20;

// The map's pages lie beside one another in the world the map's camera looks at; on a screen
// canvas the strip of pages stands in for that, moving against the camera by the menu's own
// measure of a page (a page width in UI units over the same width in world units).
class MapPageStrip final : public platform::Cloneable<MapPageStrip> {
public:
    // Both references are set by MapPages::Build; the camera stays unset when the scene has none.
    platform::Ref<platform::Transform> camera;
    platform::Ref<SliderMenuController> menu;

protected:
    // Runs late in the frame, after ordinary updates have moved the camera, so the strip doesn't
    // trail a frame behind it.
    void lateUpdate() override {
        auto* rect = gameObject().getComponent<platform::RectTransform>();
        // A missing reference leaves the strip where it is, and the width test keeps the division
        // below from dividing by zero.
        if (!rect || !camera || !menu || menu->WindowSlideWidth() == 0.0f) return;
        // With a page 480 UI units and 6 world units wide, a camera at x = 3 puts the strip at
        // -240, half a page to the left. The y position isn't touched.
        rect->anchoredPosition.x = -camera->position().x * menu->WindowSlideWidthUI() / menu->WindowSlideWidth();
    }
};

// A banner that opens a popup of the map's stack when tapped; whether it shows is asked once, when
// the carousel is built.
class MapBannerPage final : public platform::Cloneable<MapBannerPage, ombrix::ui::banner::ScrollViewBannerElement> {
public:
    std::function<bool()> condition;
    // An empty condition counts as "don't show" instead of throwing when called.
    bool BannerOpenCondition() override { return condition && condition(); }
};

// Opens a popup by name through the manager. The weak pointer keeps the button from holding the
// manager alive; if it is gone or was never found, a tap does nothing.
class OpenPopupButtonListener final
    : public platform::Cloneable<OpenPopupButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    std::weak_ptr<PopupManager> popups;
    std::string popupName;
    void OnClickListener() override {
        if (const auto held = popups.lock()) held->OpenPopup(popupName, true);
    }
};

// The info button's popover over the events page.
class PopoverButtonListener final
    : public platform::Cloneable<PopoverButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    std::weak_ptr<ombrix::ui::popovers::PopoverProvider> provider;
    platform::Ref<ombrix::ui::popovers::PopoverUI> popover;
    platform::Ref<platform::Transform> anchor;
    std::string text;
    // Does nothing unless the provider is alive and both the popover and its anchor are set. The
    // button's x is read at the tap and not stored, because the page it sits on slides.
    void OnClickListener() override {
        const auto held = provider.lock();
        if (!held || !popover || !anchor) return;
        held->CreatePopover(*popover, false, text, *anchor, transform().position().x);
    }
};

// One level of the road in the events page's list.
struct RoadLevel final : ombrix::ui::scroller::ObjectPoolScrollerData {
    // Counted from 1. The two flags are never both set: played means below the current level, next
    // means equal to it, and levels ahead have neither.
    int32_t level = 0;
    bool played = false;
    bool next = false;
};

// A row of the recycling list. One row object shows different levels as the list scrolls, so
// binding rewrites the whole text and leaves nothing of the former level.
class RoadLevelRow final
    : public platform::Cloneable<RoadLevelRow, ombrix::ui::scroller::ObjectPoolScrollerCellView<RoadLevel>> {
public:
    platform::Ref<platform::UIText> label;
    void SetCellData(std::shared_ptr<RoadLevel> data) override {
        Data = data;
        if (!label || !data) return;
        // With 5 as the current level, the rows read "Level 4: won", "Level 5: next" and "Level
        // 6".
        label->text = "Level " + std::to_string(data->level) + (data->next ? ": next" : data->played ? ": won" : "");
    }
    // Points the clone at its own text. Without this, rows made from the template would go on
    // writing into the template's label.
    void onCloned(const platform::CloneMap& map) override { label = map.map(label); }
};

class RoadList final
    : public platform::Cloneable<RoadList, ombrix::ui::scroller::ObjectPoolScrollerController<RoadLevel>> {
protected:
    // Generates the cells from the data list, so the scroller, the row template and the list have
    // to be filled before start runs. EventsPage does that directly after adding the component.
    void start() override {
        Construct();
        GenerateCellData();
    }
};

// A component whose scene data is set before it wakes (it acts when created).
template <class T, class Set>
T& AddSet(platform::GameObject& object, Set set) {
    // Remembered so that an object which was inactive before the call stays inactive after it.
    const bool active = object.activeSelf();
    // Has to come before addComponent: on an active object the component would wake before set had
    // filled its fields.
    object.setActive(false);
    auto& component = object.addComponent<T>();
    set(component);
    // This is where the component wakes, if the object was active to begin with.
    object.setActive(active);
    return component;
}

// A button of the pages, which shrinks a little while pressed.
platform::Button& PagesButton(platform::GameObject& object, platform::Color colour, const std::string& caption,
                              float size = PagesCaptionSize) {
    object.addComponent<platform::Image>().setColor(colour);
    auto& button = object.addComponent<platform::Button>();
    ScreenLabel(AnchoredScreenPart(object, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, size,
                platform::Color::white());
    auto& press = object.addComponent<ombrix::ui::layout::ButtonAnimationsController>();
    // The press animation works on the whole object and not just its image, so the caption shrinks
    // along with the background.
    press.buttonBackground = &object.transform();
    return button;
}

// A page width measured as the menu measures it: UI units across, world units per UI unit.
platform::RectTransform& PageMeasure(platform::Scene& scene, const platform::Camera* camera) {
    // A helper object that draws nothing: its size holds the page in UI units and its scale the
    // world units per UI unit. The screen is read once, when the pages are built.
    auto& object = scene.createGameObject("MapPageMeasure");
    auto& rect = object.addComponent<platform::RectTransform>();
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    rect.sizeDelta = {width, height};
    // An orthographic camera sees twice its size in height. Size 5 on a screen 800 high gives
    // 0.0125, so a width of 480 is 6 world units. Without a camera, or with a height of 0, the
    // factor is 1, which also avoids a division by zero.
    const float worldPerUnit = camera && height > 0.0f ? 2.0f * camera->orthographicSize() / height : 1.0f;
    object.transform().setLocalScale({worldPerUnit, worldPerUnit, 1.0f});
    return rect;
}

// Makes a page answer swipes. The slider is dereferenced here, so it must not be null.
void AddSwiper(platform::GameObject& object, const std::shared_ptr<SliderMenuController>& slider,
               const std::shared_ptr<ombrix::ui::slider::IStoreOpenEventSender>& sender) {
    auto& swiper = object.addComponent<ombrix::ui::slider::PageSwiper>();
    swiper.percentThreshold = MapPages::PercentThreshold;
    // Taken from the slider, so that the swipe and the menu work on the same camera.
    swiper._mapCameraTransform = slider->_mapCameraTransform;
    swiper.Construct(slider, sender);
}

// Makes one banner template under the inactive templates object and adds it to the carousel's
// elements. The condition is stored here and asked later, through BannerOpenCondition.
void Banner(platform::GameObject& templates, MapRows& rows,
            std::vector<platform::Ref<ombrix::ui::banner::ScrollViewBannerElement>>& elements, const char* name,
            const std::string& caption, const char* popup, const char* picture, std::function<bool()> condition) {
    auto& banner = templates.createChild(name);
    banner.addComponent<platform::RectTransform>();
    auto& content = AnchoredScreenPart(banner, "Content", {0.0f, 0.0f}, {1.0f, 1.0f});
    PagesButton(content, BannerColor, caption, BannerCaptionSize);
    // The page's own picture under its caption.
    if (auto* image = content.getComponent<platform::Image>()) {
        image->sprite.name = picture;
        // White replaces the banner colour set by PagesButton, which would otherwise tint the
        // picture.
        image->setColor(platform::Color::white());
    }
    auto& listener = content.addComponent<OpenPopupButtonListener>();
    // Kept as a weak pointer; if no manager is bound, the banner still shows and its tap does
    // nothing.
    listener.popups = rows.sceneContainer.tryResolve<PopupManager>();
    listener.popupName = popup;
    auto& element = banner.addComponent<MapBannerPage>();
    element.condition = std::move(condition);
    elements.emplace_back(&element);
}

// Lays out the store page. The carousel's area is off while its parts are made and comes on in the
// last line, when nothing is left to set.
void StorePage(MapRows& rows, platform::GameObject& page, const std::shared_ptr<SliderMenuController>& slider) {
    ScreenLabel(AnchoredScreenPart(page, "Title", {0.05f, 0.78f}, {0.95f, 0.88f}), "Store", 34.0f,
                platform::Color::white());
    auto& version = AnchoredScreenPart(page, MapPages::VersionName, {0.05f, 0.08f}, {0.95f, 0.12f});
    auto& versionLabel = ScreenLabel(version, "", 18.0f, palette::Muted);
    // The label has to be in place before the version text wakes, hence AddSet.
    AddSet<ombrix::ui::texts::VersionText>(version, [&](auto& text) { text.verisonText = &versionLabel; });
    // Equal anchors make this a point, halfway across and 60% up the page; the size comes from
    // sizeDelta alone.
    auto& area = AnchoredScreenPart(page, MapPages::BannerName, {0.5f, 0.6f}, {0.5f, 0.6f});
    area.transform().setLocalScale({BannerScale, BannerScale, 1.0f});
    auto* areaRect = area.getComponent<platform::RectTransform>();
    // Drawn at 0.34, a page 1060 wide takes about 360 units.
    areaRect->sizeDelta = {ombrix::ui::banner::ScrollViewBannerController::PageWidth, BannerHeight};
    // Off before the carousel is added, so that it can't wake with half of its fields set.
    area.setActive(false);
    auto& viewport = AnchoredScreenPart(area, "Viewport", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Cuts the strip off at the width of one page, so the neighbouring banners stay hidden.
    viewport.addComponent<platform::RectMask>();
    auto& strip = viewport.createChild("Strip");
    auto& stripRect = strip.addComponent<platform::RectTransform>();
    stripRect.anchorMin = {0.0f, 0.0f};
    stripRect.anchorMax = {0.0f, 1.0f};
    // With anchors and pivot at the left edge, the strip starts at the viewport's left side and
    // further pages extend to the right.
    stripRect.pivot = {0.0f, 0.5f};
    stripRect.sizeDelta = {ombrix::ui::banner::ScrollViewBannerController::PageWidth, 0.0f};
    auto& grid = strip.addComponent<platform::GridLayoutGroup>();
    grid.cellSize = {ombrix::ui::banner::ScrollViewBannerController::PageWidth, BannerHeight};
    // A single row keeps the banners side by side however many there are.
    grid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    grid.constraintCount = 1;
    grid.childAlignment = {0.0f, 0.5f};
    // The negative anchors put the dots below the area. They are children of the area and not of
    // the viewport, whose mask would hide them.
    auto& dots = AnchoredScreenPart(area, "Dots", {0.3f, -0.25f}, {0.7f, -0.05f});
    auto& dotGrid = dots.addComponent<platform::GridLayoutGroup>();
    dotGrid.cellSize = {40.0f, 40.0f};
    dotGrid.spacing = {20.0f, 0.0f};
    dotGrid.constraint = platform::GridLayoutGroup::Constraint::FixedRowCount;
    dotGrid.constraintCount = 1;
    dotGrid.childAlignment = {0.5f, 0.5f};

    // The templates the carousel makes its pages and dots from, out of sight.
    auto& templates = rows.scene.createGameObject("BannerTemplates");
    templates.setActive(false);
    auto& dot = templates.createChild("Dot");
    dot.addComponent<platform::RectTransform>();
    auto& navigator = dot.addComponent<ombrix::ui::banner::ScrollViewBannerPageNavigator>();
    navigator._buttonImage = &dot.addComponent<platform::Image>();
    auto& carousel = area.addComponent<ombrix::ui::banner::MapScrollViewBannerController>();
    // The theme banner comes first, and its condition always lets it show.
    Banner(templates, rows, carousel._bannerElements, MapPages::ThemeBannerName, "Campaign theme",
           ombrix::map::menu::CampaignThemeMapButtonListener::CampaignThemePopup, MapPages::ThemeBannerSprite,
           [] { return true; });
    // Further banners are optional: with no provider bound, the carousel has the theme banner
    // alone. Those that are added go into the same element list, after it.
    if (const auto more = rows.sceneContainer.tryResolve<IMapBannerPages>())
        more->AddPages(templates, carousel._bannerElements);
    carousel._bannerInstantiateParent = &strip;
    carousel._pageNavigatorInstantiateParent = &dots;
    carousel._pageNavigatorObject = &navigator;
    // The carousel gets the strip itself, the part that moves within the masked viewport.
    carousel._scrollRect = &stripRect;
    carousel._waitDuration = MapPages::BannerWaitSeconds;
    // The arrows stand outside the area, from -0.12 to 1.12 of its width. That is 1.24 x 1060 x
    // 0.34, about 447 units, so they still fit a width of 480.
    auto& left = AnchoredScreenPart(area, "Left", {-0.12f, 0.3f}, {-0.02f, 0.7f});
    carousel._leftNavigatorArrowButton = &PagesButton(left, BannerColor, "<", BannerArrowSize);
    auto& right = AnchoredScreenPart(area, "Right", {1.02f, 0.3f}, {1.12f, 0.7f});
    carousel._rightNavigatorArrowButton = &PagesButton(right, BannerColor, ">", BannerArrowSize);
    carousel.Construct(nullptr, slider);
    // The carousel wakes here, after its templates, elements, arrows and slider are all set.
    area.setActive(true);
}

// Builds the info popover, then the list of levels. The templates of both hang under one inactive
// object, so they aren't drawn themselves.
void EventsPage(MapRows& rows, platform::GameObject& page) {
    ScreenLabel(AnchoredScreenPart(page, "Title", {0.05f, 0.78f}, {0.8f, 0.88f}), "Events", 34.0f,
                platform::Color::white());

    // The popover the info button opens under itself.
    auto& templates = rows.scene.createGameObject("PopoverTemplates");
    templates.setActive(false);
    auto& bubble = ScreenPart(templates, "InfoPopover", {0.0f, -90.0f}, {320.0f, 120.0f});
    bubble.addComponent<platform::Image>().setColor(palette::Panel);
    auto& fade = bubble.addComponent<platform::CanvasGroup>();
    auto& textGroup = AnchoredScreenPart(bubble, "Text", {0.05f, 0.05f}, {0.95f, 0.95f});
    auto& text = ScreenLabel(textGroup, "", 20.0f, palette::Ink);
    auto& rewards = AnchoredScreenPart(bubble, "Rewards", {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& arrow = AnchoredScreenPart(bubble, "Arrow", {0.45f, 1.0f}, {0.55f, 1.1f});
    arrow.addComponent<platform::Image>().setColor(palette::Panel);
    // Hidden in the template, so a popover doesn't start out with its arrow showing.
    arrow.setActive(false);
    auto& popover = bubble.addComponent<ombrix::ui::popovers::PopoverUI>();
    popover._canvasGroup = &fade;
    popover._textGroup = &textGroup;
    popover._popoverText = &text;
    popover._rewardGroup = &rewards;
    // One arrow object serves as both top and bottom arrow; it lies just above the bubble's upper
    // edge.
    popover._topArrow = &arrow;
    popover._bottomArrow = &arrow;

    auto& info = AnchoredScreenPart(page, MapPages::InfoButtonName, {0.82f, 0.79f}, {0.95f, 0.87f});
    PagesButton(info, BannerColor, "?");
    // A point at the middle of the button's lower edge, from which the popover is placed.
    auto& anchor = AnchoredScreenPart(info, "PopoverAnchor", {0.5f, 0.0f}, {0.5f, 0.0f});
    auto& listener = info.addComponent<PopoverButtonListener>();
    // Found because Build runs the popover installer before it makes the pages. The listener keeps
    // it weakly.
    listener.provider = rows.sceneContainer.tryResolve<ombrix::ui::popovers::PopoverProvider>();
    listener.popover = &popover;
    listener.anchor = &anchor.transform();
    listener.text = "Your road of levels. The live events will open here.";

    // The road of levels, a recycling list over a slower background.
    auto& view = AnchoredScreenPart(page, MapPages::EventsListName, {0.1f, 0.12f}, {0.9f, 0.74f});
    // Invisible, but it gives the whole list area a graphic, including the gaps between rows.
    view.addComponent<platform::Image>().setColor(ClearColor);
    view.addComponent<platform::RectMask>();
    // Created before the content, so it is drawn behind the rows.
    auto& parallax = AnchoredScreenPart(view, MapPages::ParallaxName, {0.0f, 0.0f}, {1.0f, 1.0f});
    // It listens from its creation: it wakes once its scroll view is set.
    parallax.setActive(false);
    parallax.addComponent<platform::Image>().setColor(platform::Color{1.0f, 1.0f, 1.0f, 0.06f});
    auto& content = view.createChild("Content");
    auto& contentRect = content.addComponent<platform::RectTransform>();
    // Anchored and pivoted at the top left corner, so the content grows downward and level 1 is at
    // the top.
    contentRect.anchorMin = contentRect.anchorMax = contentRect.pivot = {0.0f, 1.0f};
    auto& scroll = view.addComponent<platform::ScrollRect>();
    scroll.content = &contentRect;
    scroll.viewport = view.getComponent<platform::RectTransform>();
    auto& effect = parallax.addComponent<ombrix::ui::layout::ScrollRectParallaxEffect>();
    effect._scrollRect = &scroll;
    effect._scrollSpeed = MapPages::ParallaxSpeed;
    parallax.setActive(true);
    auto& scroller = view.addComponent<platform::RecyclingScroller>();
    scroller.scrollRect = &scroll;

    auto& row = templates.createChild("RoadRow");
    auto& rowRect = row.addComponent<platform::RectTransform>();
    // Rows are 60 high and the body fills 84% of that, about 50, which leaves a gap of nearly 10
    // between neighbours.
    rowRect.sizeDelta = {400.0f, RowHeight};
    auto& rowView = row.addComponent<RoadLevelRow>();
    rowView.cellIdentifier = "RoadRow";
    auto& rowBody = AnchoredScreenPart(row, "Body", {0.02f, 0.08f}, {0.98f, 0.92f});
    rowBody.addComponent<platform::Image>().setColor(RowColor);
    rowView.label = &ScreenLabel(AnchoredScreenPart(rowBody, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), "", 24.0f,
                                 platform::Color::white());

    // The view is already active here, so the fields and the data below have to be set in this
    // same pass, before the list's start.
    auto& list = view.addComponent<RoadList>();
    list.scroller = &scroller;
    list.scrollItem = &rowView;
    const auto core = rows.project.tryResolve<ombrix::data::CoreDataModel>();
    // Without a data model the road starts at level 1: nothing is won, and 21 rows are listed.
    const int32_t current = core ? core->currentLevel() : 1;
    // The end is included: at level 5 the loop makes 25 rows, the first four won and the fifth
    // next.
    for (int32_t level = 1; level <= current + RoadAhead; ++level) {
        auto item = std::make_shared<RoadLevel>();
        item->level = level;
        item->played = level < current;
        item->next = level == current;
        list.CellDataList.push_back(std::move(item));
    }
}

}  // namespace

// Creates the canvas, the slider and the pages in an order that later steps rely on. It has to run
// before MapMenu::Build, which looks up the slider bound here.
void MapPages::Build(MapRows& rows) {
    // Comes first because EventsPage resolves the provider that this installs.
    ombrix::ui::popovers::PopoverProviderInstaller(rows.sceneContainer);
    const auto exchanger = rows.sceneContainer.tryResolve<ombrix::ui::UIAndWorldCameraPosExchanger>();
    // May be null. The page measure then uses a factor of 1, the menu has no camera to move, and
    // the strip stays still.
    platform::Camera* camera = exchanger ? exchanger->GetMainCamera() : nullptr;

    auto& canvas = rows.scene.createGameObject(CanvasName);
    canvas.addComponent<platform::RectTransform>();
    canvas.addComponent<platform::UICanvas>().sortingOrder = SortingOrder;
    auto& strip = rows.scene.createGameObject(StripName, &canvas);
    AnchorScreenPart(strip, {0.0f, 0.0f}, {1.0f, 1.0f});

    auto& menuObject = rows.scene.createGameObject(SliderName);
    // Off until the page list, the measure and the services are set, so the controller doesn't
    // wake without them.
    menuObject.setActive(false);
    auto& menu = menuObject.addComponent<SliderMenuController>();
    menu._mapCanvas = &PageMeasure(rows.scene, camera);
    if (camera) menu._mapCameraTransform = &camera->transform();
    menu._defaultPage = DefaultPage;
    menu._slideDuration = SlideSeconds;
    // Set before the controller wakes, so that it starts on the default page.
    menu.SetCurrentPage(DefaultPage);
    std::vector<platform::GameObject*> pages;
    // The order of the names is the page index: the code below takes 0 as the store, 1 as the map
    // and 2 as the events. The pages all start out covering the strip; nothing here sets them
    // apart, and the menu gets them through its screen list.
    for (const char* name : PageNames) {
        auto& page = rows.scene.createGameObject(name, &strip);
        AnchorScreenPart(page, {0.0f, 0.0f}, {1.0f, 1.0f});
        menu._screenList.emplace_back(page.getComponent<platform::RectTransform>());
        pages.push_back(&page);
    }
    // Sound is optional and asked for with tryResolve; the signal bus is required and asked for
    // with resolve.
    menu.Construct(rows.project.tryResolve<ombrix::audio::AudioController>(),
                   rows.project.resolve<platform::SignalBus>());
    menuObject.setActive(true);
    // An aliasing pointer with no owner: copies never delete the menu, which belongs to its scene
    // object, and none may be used after that object is gone. A weak_ptr made from it would be
    // expired at once, so holders have to keep the shared_ptr.
    const std::shared_ptr<SliderMenuController> slider(std::shared_ptr<void>{}, &menu);
    rows.sceneContainer.bindInstance<ombrix::ui::slider::ISliderMenuController>(slider);

    // Added once the menu has its camera reference, which is copied here; a camera set on the menu
    // later wouldn't reach the strip.
    auto& follower = strip.addComponent<MapPageStrip>();
    follower.camera = menu._mapCameraTransform;
    follower.menu = &menu;

    namespace analytics = ombrix::systems::analytics::analyticsevent;
    // One sender is shared by the swipers, so visits to the store by swipe are reported through
    // the same object.
    const auto sender = std::make_shared<ombrix::economy::store::StoreOpenEventSender>(
        rows.project.tryResolve<analytics::IAnalyticsEvent>());
    // The map's own page takes the swipes that begin on the map; the two side pages their own.
    if (auto* mapPage = rows.scene.find(map::MapSceneNames::PageName)) AddSwiper(*mapPage, slider, sender);
    // Page 1 is left out: an opaque background there would cover the map, and its swipes are taken
    // by the map's own object.
    for (size_t i : {size_t{0}, size_t{2}}) {
        pages[i]->addComponent<platform::Image>().setColor(PageColor);
        AddSwiper(*pages[i], slider, sender);
    }
    // The current level in a corner of the map, for test users.
    auto& level = AnchoredScreenPart(*pages[1], MapPages::LevelDebugName, {0.02f, 0.84f}, {0.3f, 0.88f});
    auto& levelLabel = ScreenLabel(level, "", 20.0f, platform::Color::white());
    // The text gets its label and data model before it wakes. The model may be null if none is
    // bound.
    AddSet<ombrix::ui::texts::CurrentLevelDebugText>(level, [&](auto& text) {
        text.tmpText = &levelLabel;
        text.Construct(rows.project.tryResolve<ombrix::data::CoreDataModel>());
    });
    StorePage(rows, *pages[0], slider);
    EventsPage(rows, *pages[2]);
}

}  // namespace ombrix::map::menu
