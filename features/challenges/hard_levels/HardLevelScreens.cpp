#include "features/challenges/hard_levels/HardLevelScreens.h"

#include <string>

#include "features/challenges/hard_levels/HardLevelViews.h"
#include "foundation/localization/Localization.h"
#include "gameplay/loop/ports/HardLevelsPort.h"
#include "level_entry/popups/LevelEntryScreens.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"

namespace ombrix::features::challenges {

namespace {

namespace gl = gameplay::loop;
using Parts = HardLevelScreenParts;

// The ink of the badge's text on each ribbon; the colour the badge keeps is its ribbon's.
constexpr HardColor BadgeInk{{1.0f, 1.0f, 1.0f, 1.0f}, {1.0f, 0.93f, 0.8f, 1.0f}, {0.96f, 0.88f, 1.0f, 1.0f}};
constexpr HardColor RibbonColours{{0.31f, 0.67f, 0.35f, 1.0f}, {0.84f, 0.31f, 0.2f, 1.0f}, {0.57f, 0.22f, 0.75f, 1.0f}};
constexpr float BadgeFont = 20.0f;

platform::Image& BadgePicture(platform::GameObject& parent, const std::string& name, const std::string& sprite,
                              platform::Vector2 min, platform::Vector2 max) {
    auto& part = ui::AnchoredScreenPart(parent, name, min, max);
    auto& image = part.addComponent<platform::Image>();
    image.sprite = platform::Sprite{sprite};
    image.raycastTarget = false;
    return image;
}

// The text's font look by the mark: the same face, outlined more strongly the harder the level.
HardMaterial BadgeFontMaterials() {
    const auto look = [](const char* name) { return std::make_shared<platform::Material>("UI/TextOutline", name); };
    return {look("LevelBadgeFont_Normal"), look("LevelBadgeFont_Hard"), look("LevelBadgeFont_SuperHard")};
}

// The badge over the share of `parent` between the anchors.
void AddHardLevelBadge(platform::GameObject& parent, const std::shared_ptr<const gl::HardLevelsBaseSO>& lists,
                       platform::Vector2 min, platform::Vector2 max) {
    auto& badge = ui::AnchoredScreenPart(parent, Parts::Badge, min, max);
    auto& ribbons = badge.addComponent<HardLevelGameObject>();
    ribbons.Construct(lists);
    // The plain ribbon stands until the mark is read.
    auto& plain = BadgePicture(badge, Parts::Ribbon, "LevelBadge_Normal", {0.0f, 0.0f}, {1.0f, 1.0f});
    ribbons.currentGO = &plain.gameObject();
    ribbons.gameobject.normal =
        &BadgePicture(badge, Parts::NormalRibbon, "LevelBadge_Normal", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    ribbons.gameobject.hard =
        &BadgePicture(badge, Parts::HardRibbon, "LevelBadge_Hard", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    ribbons.gameobject.super =
        &BadgePicture(badge, Parts::SuperHardRibbon, "LevelBadge_SuperHard", {0.0f, 0.0f}, {1.0f, 1.0f}).gameObject();
    auto& colour = badge.addComponent<HardLevelColor>();
    colour.Construct(lists);
    colour.color = RibbonColours;

    auto& markImage = BadgePicture(badge, Parts::Mark, "LevelMark_Normal", {0.03f, 0.1f}, {0.21f, 0.9f});
    auto& marks = badge.addComponent<HardLevelImage>();
    marks.Construct(lists);
    marks._hardLevelImages.push_back({{{"LevelMark_Normal"}, {"LevelMark_Hard"}, {"LevelMark_SuperHard"}}, &markImage});

    auto& label = ui::AnchoredScreenPart(badge, Parts::Label, {0.22f, 0.0f}, {0.97f, 1.0f});
    auto& text = ui::ScreenLabel(label, "", BadgeFont, BadgeInk.normal);
    auto& keys = label.addComponent<HardText>();
    keys.normal = Parts::NormalKey;
    keys.hard = Parts::HardKey;
    keys.super = Parts::SuperHardKey;
    auto& written = label.addComponent<HardLevelText>();
    written.Construct(lists);
    written.text = &keys;
    written.currentText = &text;
    // After the text's own component, so that the translation of the key it set is what shows.
    label.addComponent<localization::Localization>(Parts::NormalKey);
    auto& ink = label.addComponent<HardLevelTextColor>();
    ink.Construct(lists);
    ink.color = BadgeInk;
    ink.textColor = &text;
    auto& font = label.addComponent<HardLevelTextMaterial>();
    font.Construct(lists);
    font._hardLevelTextMaterials.push_back({BadgeFontMaterials(), &text});
}

}  // namespace

void AddHardLevelPlayParts(ui::popups::PopupCatalog& catalog, platform::DiContainer& project) {
    const auto lists = project.tryResolve<gl::HardLevelsBaseSO>();
    if (!lists) return;
    for (const auto& form : systems::levels::LevelPlayPopupNames()) {
        const auto popup = catalog.LoadPopup(form);
        if (!popup || !popup->ContentTemplate()) continue;
        auto& panel = const_cast<platform::GameObject&>(*popup->ContentTemplate());
        // Astride the panel's top edge, above the header.
        AddHardLevelBadge(panel, lists, {0.25f, 0.965f}, {0.75f, 1.035f});
    }
}

void AddHardLevelGameParts(platform::GameObject& bar, platform::DiContainer& project) {
    const auto lists = project.tryResolve<gl::HardLevelsBaseSO>();
    auto* scene = bar.scene();
    if (!lists || !scene) return;
    // Made outside the scene and shown in it whole, so that each view's first enable sees its parts.
    const auto made = platform::GameObject::createDetached("HardLevelBadgeHolder");
    // Along the band's top edge, in its middle: inside the band, clear of the board below it.
    auto& rect = ui::AnchorScreenPart(*made, {0.5f, 1.0f}, {0.5f, 1.0f});
    rect.sizeDelta = {200.0f, 30.0f};
    rect.anchoredPosition = {0.0f, -18.0f};
    AddHardLevelBadge(*made, lists, {0.0f, 0.0f}, {1.0f, 1.0f});
    scene->instantiate(*made, &bar);
}

}  // namespace ombrix::features::challenges
