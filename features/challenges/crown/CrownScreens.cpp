/*
 * Builds the crown's parts for the level-play popups, the map and the game screen from code. Three
 * entry points do the work: one extends popup templates and adds the info popup to the catalog,
 * the other two build a detached crown object and place a copy of it in a scene. Each resolves the
 * CrownManager first and adds nothing when there is none. Views are given their services and child
 * references on the template, before it is shown.
 */
#include "features/challenges/crown/CrownScreens.h"

#include <string>

#include "features/challenges/crown/CrownDataModel.h"
#include "features/challenges/crown/CrownManager.h"
#include "features/challenges/crown/CrownTutorial.h"
#include "features/challenges/crown/CrownViews.h"
#include "foundation/data/CoreDataModel.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/Slider.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::features::challenges {

namespace {

namespace palette = ui::palette;

constexpr const char* CrownTutorialText =
    "Win levels in a row to raise your crown: each stage brings power-ups to your next level!";
constexpr platform::Color CrownTrack{0.35f, 0.3f, 0.25f, 1.0f};
// Has to agree with the manager's MaxCrownStage and with the Crown_0 to Crown_3 pictures. The
// starting texts "0 / 3" and "0/3" spell the number out and do not follow this constant.
constexpr int32_t CrownStages = 3;

// The info popup's close button: the stack is held weakly, as the popup's template lives in the
// stack's own catalog.
class CrownInfoCloseButtonListener final
    : public platform::Cloneable<CrownInfoCloseButtonListener, ui::AbstractButtonListener> {
public:
    std::weak_ptr<ui::popups::PopupManager> popups;
    void OnClickListener() override {
        // If the popup stack is already gone, the lock gives null and the click does nothing.
        if (const auto held = popups.lock()) held->ClosePopup(CrownSceneNames::InfoPopup);
    }
};

// Matches on a part of the name, so each level-play form whose name contains this text gets the
// banner.
bool IsCrownTutorialForm(const std::string& name) { return name.find("TutorialLevelPlay") != std::string::npos; }

platform::Image& Picture(platform::GameObject& parent, const std::string& name, const std::string& sprite,
                         platform::Vector2 min, platform::Vector2 max) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    auto& image = part.addComponent<platform::Image>();
    image.sprite = platform::Sprite{sprite};
    // Pictures let touches through by default, so that decoration does not block what lies under
    // it. A caller that needs a touchable picture turns this back on, as the map's info button
    // does.
    image.raycastTarget = false;
    return image;
}

// The stage's filled band, empty until a view fills it.
platform::Image& StageRing(platform::GameObject& parent, platform::Vector2 min, platform::Vector2 max) {
    auto& ring = Picture(parent, "Ring", "", min, max);
    ring.setColor(palette::Lit);
    // The fill amount has an effect only with the filled image type; 0 hides the band at first.
    ring.type = platform::Image::Type::Filled;
    ring.setFillAmount(0.0f);
    return ring;
}

std::string CrownSprite(int32_t stage) { return "Crown_" + std::to_string(stage); }

// The stage pictures, the stage-0 picture and the three base crowns, on the part given.
template <class View>
void AddCrownPictures(View& view, platform::GameObject& holder) {
    // Stage 0 is included, so the index in this list is the stage itself: 4 sprites, with Crown_2
    // at index 2.
    for (int32_t stage = 0; stage <= CrownStages; ++stage) view.crownStageSprites.push_back({CrownSprite(stage)});
    view.crownStageImg = &Picture(holder, "Stage0", CrownSprite(0), {0.0f, 0.0f}, {1.0f, 1.0f});
    for (int32_t stage = 1; stage <= CrownStages; ++stage) {
        auto& base = Picture(holder, "Stage" + std::to_string(stage), CrownSprite(stage), {0.0f, 0.0f}, {1.0f, 1.0f});
        // Here the list starts at stage 1, so stage s sits at index s - 1, unlike in the sprite
        // list above.
        view.crownBaseObjects.emplace_back(&base.gameObject());
    }
}

void AddCrownTutorialBanner(platform::GameObject& panel, const std::shared_ptr<CrownManager>& crown,
                            platform::DiContainer& project) {
    // The vertical anchors lie above 1, so the banner hangs just over the panel's top edge and
    // takes no room inside it.
    auto& banner = ui::AnchoredScreenPart(panel, CrownScreenParts::Tutorial, {0.0f, 1.01f}, {1.0f, 1.15f});
    banner.addComponent<platform::Image>().setColor(palette::TitleInk);
    auto& text = ui::AnchoredScreenPart(banner, "Text", {0.04f, 0.05f}, {0.96f, 0.95f});
    ui::ScreenLabel(text, CrownTutorialText, 20.0f, palette::Lit);
    // The data models come through tryResolve, so the banner may be handed null ones if they are
    // not bound.
    banner.addComponent<CrownTutorial>().Construct(crown, project.tryResolve<data::CoreDataModel>(),
                                                   project.tryResolve<CrownDataModel>());
}

// The strip under the booster box: the crown of the stage shown, the slider and "S / 3".
void AddCrownBar(platform::GameObject& panel, const std::shared_ptr<CrownManager>& crown,
                 platform::DiContainer& project) {
    auto& strip = ui::AnchoredScreenPart(panel, CrownScreenParts::Bar, {0.05f, 0.185f}, {0.95f, 0.235f});
    auto& bar = strip.addComponent<CrownBarUI>();
    bar.Construct(crown, project.tryResolve<CrownDataModel>(), project.tryResolve<data::CoreDataModel>());
    // The anchors run from -0.3 to 1.3, which makes the crown 1.6 times as tall as the strip and
    // lets it stick out above and below.
    auto& picture = Picture(strip, "Crown", CrownSprite(0), {0.0f, -0.3f}, {0.1f, 1.3f});
    bar.crownStageImg = &picture;
    for (int32_t stage = 0; stage <= CrownStages; ++stage) bar.crownStageSprites.push_back({CrownSprite(stage)});
    auto& track = ui::AnchoredScreenPart(strip, "Slider", {0.12f, 0.2f}, {0.78f, 0.8f});
    track.addComponent<platform::Image>().setColor(CrownTrack);
    // Both horizontal anchors are 0, so the fill has no width until the slider, which gets it as
    // its fillRect, stretches it along the track.
    auto& fill = ui::AnchoredScreenPart(track, "Fill", {0.0f, 0.0f}, {0.0f, 1.0f});
    fill.addComponent<platform::Image>().setColor(palette::Lit);
    auto& slider = track.addComponent<platform::Slider>();
    slider.fillRect = fill.getComponent<platform::RectTransform>();
    bar.stageSlider = &slider;
    auto& text = ui::AnchoredScreenPart(strip, "StageText", {0.8f, 0.0f}, {1.0f, 1.0f});
    bar.stageText = &ui::ScreenLabel(text, "0 / 3", 20.0f, palette::Ink);
}

// Starts from the standard titled popup and adds the crown's content to its template: the ring, a
// layer for the effects, and one column per stage with a crown, a tick and a target text.
std::shared_ptr<ui::popups::Popup> CrownInfoPopupOf(const std::shared_ptr<CrownManager>& crown,
                                                    platform::DiContainer& project,
                                                    const std::shared_ptr<ui::popups::PopupManager>& popups) {
    ui::popups::TitledPopupSpec spec;
    spec.name = CrownSceneNames::InfoPopup;
    spec.contentName = std::string("Content_") + CrownSceneNames::InfoPopup;
    spec.title = "Crown";
    spec.panelSpan = {{0.12f, 0.25f}, {0.88f, 0.75f}};
    spec.titleSpan = {{0.05f, 0.82f}, {0.95f, 0.97f}};
    spec.buttonName = CrownScreenParts::InfoClose;
    spec.buttonLabel = "OK";
    spec.buttonSpan = {{0.35f, 0.04f}, {0.65f, 0.16f}};
    spec.buttonColour = palette::Ok;
    auto popup = ui::popups::MakeTitledPopup(spec);
    // The popup exposes its template as const; the cast is needed to add parts to it. This happens
    // before the popup enters the catalog.
    auto& panel = const_cast<platform::GameObject&>(*popup->ContentTemplate());
    auto& info = panel.addComponent<CrownInfoPopup>();
    info.Construct(project.tryResolve<CrownDataModel>(), crown);
    info._fillBar = &StageRing(panel, {0.1f, 0.7f}, {0.9f, 0.76f});
    auto& effects = ui::AnchoredScreenPart(panel, "Effects", {0.0f, 0.0f}, {1.0f, 1.0f});
    info.particleSpawnPos = &effects.transform();
    // The glow is a detached object of its own and not a child of the panel, so it does not appear
    // just because the popup is opened.
    std::shared_ptr<platform::GameObject> glow = platform::GameObject::createDetached("CrownGlow");
    glow->addComponent<platform::RectTransform>().sizeDelta = {120.0f, 120.0f};
    auto& shine = glow->addComponent<platform::Image>();
    shine.sprite = platform::Sprite{"FlightStar"};
    shine.raycastTarget = false;
    info.particle = glow;
    for (int32_t stage = 1; stage <= CrownStages; ++stage) {
        // Three columns 0.26 wide with gaps of 0.05: stage 1 spans 0.06 to 0.32, stage 2 0.37 to
        // 0.63 and stage 3 0.68 to 0.94, which leaves the same margin on both sides.
        const float left = 0.06f + 0.31f * static_cast<float>(stage - 1);
        auto& place =
            ui::AnchoredScreenPart(panel, "Crown" + std::to_string(stage), {left, 0.2f}, {left + 0.26f, 0.66f});
        Picture(place, "Crown", CrownSprite(stage), {0.1f, 0.35f}, {0.9f, 1.0f});
        auto& tick = Picture(place, "Tick", "CrownTick", {0.6f, 0.3f}, {0.95f, 0.6f});
        auto& target = ui::AnchoredScreenPart(place, "Target", {0.0f, 0.0f}, {1.0f, 0.3f});
        ui::ScreenLabel(target, "Win " + std::to_string(stage) + " in a row", 18.0f, palette::Ink);
        // Pushed in stage order, so stage 1 is at index 0.
        info.crownDatas.push_back({&tick.gameObject(), &target, &place.transform()});
    }
    // The titled popup made the button itself, so it is found again by the name set in the spec.
    // Only direct children of the panel are searched.
    for (size_t i = 0; i < panel.childCount(); ++i)
        if (panel.child(i).name() == CrownScreenParts::InfoClose)
            panel.child(i).addComponent<CrownInfoCloseButtonListener>().popups = popups;
    return popup;
}

// The crown object without its place: the ring, the stage crowns and the "S/3" text. Made
// outside the scene and shown in it whole, so that its creation step sees its services.
std::shared_ptr<platform::GameObject> CrownObjectOf(const std::shared_ptr<CrownManager>& crown,
                                                    platform::DiContainer& project) {
    std::shared_ptr<platform::GameObject> made = platform::GameObject::createDetached(CrownScreenParts::MapObject);
    // Each stage reached plays its own animation when the ring has filled to it.
    auto& animator = made->addComponent<platform::Animator>();
    auto& view = made->addComponent<CrownMapObjectUI>();
    for (int32_t stage = 1; stage <= CrownStages; ++stage) {
        const std::string trigger = "Stage" + std::to_string(stage);
        // The animator and the view must get the same string, as the view asks for the animation
        // by this name.
        animator.addTrigger(trigger);
        view._crownAnimationDatas.push_back({stage, trigger});
    }
    view.Construct(crown, project.tryResolve<CrownDataModel>(), project.tryResolve<data::CoreDataModel>());
    // The negative anchors put the ring just below the object's own rectangle, clear of the crowns
    // and the text.
    view._fillBar = &StageRing(*made, {0.0f, -0.12f}, {1.0f, -0.02f});
    auto& crowns = ui::AnchoredScreenPart(*made, "Crowns", {0.1f, 0.2f}, {0.6f, 1.0f});
    AddCrownPictures(view, crowns);
    auto& text = ui::AnchoredScreenPart(*made, "Text", {0.0f, 0.0f}, {0.6f, 0.25f});
    view.crownStageText = &ui::ScreenLabel(text, "0/3", 22.0f, palette::Label);
    return made;
}

}  // namespace

// Extends the level-play forms already in the catalog, so it has to run after they are added: a
// form that is not found, or has no content, is skipped. The bar goes onto the template itself, so
// a second call would add a second bar. The info popup is added once, whichever forms were found.
void AddCrownLevelPlayParts(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                            const std::shared_ptr<ui::popups::PopupManager>& popups) {
    const auto crown = project.tryResolve<CrownManager>();
    if (!crown) return;
    for (const auto& form : systems::levels::LevelPlayPopupNames()) {
        const auto popup = catalog.LoadPopup(form);
        if (!popup || !popup->ContentTemplate()) continue;
        auto& panel = const_cast<platform::GameObject&>(*popup->ContentTemplate());
        AddCrownBar(panel, crown, project);
        if (IsCrownTutorialForm(form)) AddCrownTutorialBanner(panel, crown, project);
    }
    catalog.Add(CrownInfoPopupOf(crown, project, popups));
}

void AddCrownMapObject(platform::GameObject& canvas, platform::DiContainer& project,
                       const std::shared_ptr<ui::popups::PopupManager>& popups) {
    const auto crown = project.tryResolve<CrownManager>();
    // The canvas must already belong to a scene, since the scene makes the copy; otherwise nothing
    // is added.
    auto* scene = canvas.scene();
    if (!crown || !scene) return;
    const auto made = CrownObjectOf(crown, project);
    // A cell of the left feature column, which keeps it clear of the other features' buttons.
    ui::AnchorScreenPart(*made, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& view = *made->getComponent<CrownMapObjectUI>();
    auto& info = Picture(*made, CrownScreenParts::InfoButton, "", {0.65f, 0.45f}, {0.95f, 0.95f});
    info.setColor(palette::Action);
    // Picture switched touches off, and the button cannot be pressed without them.
    info.raycastTarget = true;
    info.gameObject().addComponent<platform::Button>();
    info.gameObject().addComponent<CrownLevelPlayObjectInfoButtonListener>().Construct(popups);
    auto& mark = ui::AnchoredScreenPart(info.gameObject(), "Label", {0.0f, 0.0f}, {1.0f, 1.0f});
    ui::ScreenLabel(mark, "i", 26.0f, palette::Label);
    view.infoButtonGameObject = &info.gameObject();
    // The scene gets a copy and the original is released when this function returns, so the info
    // button and its reference in the view have to be in place before this line.
    scene->instantiate(*made,
                       &ui::layout::FeatureColumnPart(canvas, ui::layout::FeatureSide::Left, "CrownMapObjectHolder"));
}

// Shows the same crown object during a level, but without the info button, so the view's
// infoButtonGameObject stays unset.
void AddCrownGameObject(platform::GameObject& bar, platform::DiContainer& project) {
    const auto crown = project.tryResolve<CrownManager>();
    auto* scene = bar.scene();
    if (!crown || !scene) return;
    const auto made = CrownObjectOf(crown, project);
    // Inside the band, above the moves at its right end: clear of the board below the band.
    auto& rect = ui::AnchorScreenPart(*made, {1.0f, 1.0f}, {1.0f, 1.0f});
    // Both anchors are the band's top right corner, so the object does not stretch with the band:
    // its size is exactly 110 by 50, and the position below moves it 100 left and 30 down from
    // that corner.
    rect.sizeDelta = {110.0f, 50.0f};
    rect.anchoredPosition = {-100.0f, -30.0f};
    scene->instantiate(*made, &bar);
}

}  // namespace ombrix::features::challenges
