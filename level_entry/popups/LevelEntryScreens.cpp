/*
 * Builds the level-entry popups as templates and puts most of them into a catalogue. The plain
 * ones share one builder that fills a titled-popup specification, so they differ only in name,
 * title, button label and an optional close cross. The update popup is assembled part by part
 * because it also needs a description and a view component that fills its texts. Popup names come
 * from the classes that open them or from the caller, which keeps both sides on the same string.
 */
#include "level_entry/popups/LevelEntryScreens.h"

#include <string>
#include <utility>

#include "level_entry/opener/LevelPlayOpener.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "level_entry/popups/LevelEntryPopups.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/services/UrlOpener.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/TitledPopup.h"
#include "ui/settings/SettingsButtons.h"

namespace ombrix::systems::levels {

namespace {

using ombrix::ui::AnchorScreenPart;
using ombrix::ui::ScreenLabel;
namespace palette = ombrix::ui::palette;

// A plain popup: a panel with its title and, where the popup has one, a button.
std::shared_ptr<ui::popups::Popup> LevelEntryScreen(const std::string& name, const std::string& title,
                                                    const std::string& buttonText, bool closable = false) {
    // All plain popups get the same layout from here, so a changed span or font shows in each of
    // them. The button's vertical span ends at 0.35 and the title's begins at 0.6, which keeps the
    // two apart. The content is named after the popup: "Popup_LevelPlay" gives
    // "Content_Popup_LevelPlay".
    ombrix::ui::popups::TitledPopupSpec spec;
    spec.name = name;
    spec.contentName = "Content_" + name;
    spec.title = title;
    spec.panelSpan = {{0.15f, 0.3f}, {0.85f, 0.7f}};
    spec.titleSpan = {{0.05f, 0.6f}, {0.95f, 0.9f}};
    spec.titleFont = 32.0f;
    // An empty label also leaves the button name empty, which is how a popup such as "No lives"
    // asks for no button.
    spec.buttonName = buttonText.empty() ? std::string() : std::string(LevelEntryScreenParts::Button);
    spec.buttonLabel = buttonText;
    spec.buttonSpan = {{0.3f, 0.1f}, {0.7f, 0.35f}};
    spec.buttonColour = palette::Ok;
    spec.labelName = "Caption";
    spec.labelFont = 28.0f;
    spec.labelColour = platform::Color::white();
    // A player who only came to look leaves by the cross in the corner.
    if (closable)
        spec.moreButtons.push_back({LevelEntryScreenParts::Close,
                                    "X",
                                    false,
                                    {},
                                    {},
                                    ombrix::ui::popups::ScreenSpan{{0.86f, 0.82f}, {0.98f, 0.98f}},
                                    palette::Ink});
    return ombrix::ui::popups::MakeTitledPopup(spec);
}

// "Popup_Update": its header and description, set from the remote configuration when it opens,
// the store button and the close button, which a forced update hides.
}  // namespace

// `levelPlayPopup` must not be null, since it is turned into a std::string. The update popup is
// not added here: it needs a URL opener and the remote configuration, and MakeUpdatePopup returns
// it to the caller instead.
void AddLevelEntryScreens(ui::popups::PopupCatalog& catalog, const char* levelPlayPopup, int32_t currentLevel) {
    AddLevelPlayScreen(catalog, levelPlayPopup, currentLevel);
    catalog.Add(LevelEntryScreen(LevelPlayOpener::NoConnectionPopup, "No connection", "OK"));
    catalog.Add(LevelEntryScreen(LevelPlayOpener::PoorConnectionPopup, "Poor connection", ""));
    catalog.Add(LevelEntryScreen(LevelPlayOpener::NewLevelsPopup, "New levels", "Play"));
    catalog.Add(LevelEntryScreen(LevelPlayOpener::ComingSoonPopup, "New levels soon", ""));
    catalog.Add(LevelEntryScreen(LevelPlayOpener::ComingSoonStaticPopup, "New levels soon", ""));
    catalog.Add(LevelEntryScreen(LevelPlayOpener::LoadProcessingScreen, "Loading...", ""));
    // The name is the constant that the play button opens when no life is left, so the two cannot
    // drift apart.
    catalog.Add(LevelEntryScreen(LevelPlayButtonListener::LifeShopPopup, "No lives", ""));
}

// Takes the plain popup and adds the listener to the template itself, so no later wiring is needed
// for its button. The template therefore keeps a share of `popups` for as long as it lives.
std::shared_ptr<ui::popups::Popup> MakeNoConnectionScreen(std::shared_ptr<ui::popups::PopupManager> popups) {
    auto popup = LevelEntryScreen(LevelPlayOpener::NoConnectionPopup, "No connection", "OK");
    // The popup hands out its content as const; the cast is what allows a component to be added to
    // it.
    auto content = std::const_pointer_cast<platform::GameObject>(popup->ContentTemplate());
    // The button is found by its object name, so the name given in the builder and the one
    // compared here must stay the same constant.
    for (auto* button : content->getComponentsInChildren<platform::Button>(true))
        if (button->gameObject().name() == LevelEntryScreenParts::Button)
            button->gameObject().addComponent<NoConnectionPopupButtonListener>().Construct(popups);
    return popup;
}

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& LevelPlayPopupNames() {
    static const std::vector<std::string> names{"Popup_LevelPlay",
                                                "Popup_LevelPlay_Hard",
                                                "Popup_LevelPlay_SuperHard",
                                                "Popup_CrownTutorialLevelPlay",
                                                "Popup_CrownHardTutorialLevelPlay",
                                                "Popup_CrownSuperHardTutorialLevelPlay"};
    return names;
}

// The level is written into the title as text when the popup is made: 12 gives "Level 12". A later
// level change does not alter a template already in the catalogue.
void AddLevelPlayScreen(ui::popups::PopupCatalog& catalog, const std::string& name, int32_t currentLevel) {
    catalog.Add(LevelEntryScreen(name, "Level " + std::to_string(currentLevel), "Play", true));
}

// Both arguments are moved on to the components that use them. A null configuration still gives a
// working window, because the view then keeps its defaults.
std::shared_ptr<ui::popups::Popup> MakeUpdatePopup(std::shared_ptr<platform::UrlOpener> urlOpener,
                                                   std::shared_ptr<const config::IRemoteConfig> remoteConfig) {
    std::shared_ptr<platform::GameObject> panel =
        platform::GameObject::createDetached("Content_" + std::string(LevelPlayOpener::UpdatePopup));
    AnchorScreenPart(*panel, {0.12f, 0.28f}, {0.88f, 0.72f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    platform::GameObject& heading = panel->createChild("Header");
    AnchorScreenPart(heading, {0.05f, 0.72f}, {0.95f, 0.92f});
    // The header and the description start empty; UpdatePopupUI writes them when it starts.
    auto& header = ScreenLabel(heading, "", 32.0f, palette::Ink);
    platform::GameObject& body = panel->createChild("Description");
    AnchorScreenPart(body, {0.08f, 0.38f}, {0.92f, 0.7f});
    auto& description = ScreenLabel(body, "", 24.0f, palette::Ink);
    platform::GameObject& update = panel->createChild("Update");
    AnchorScreenPart(update, {0.3f, 0.08f}, {0.7f, 0.3f});
    update.addComponent<platform::Image>().setColor(palette::Ok);
    update.addComponent<platform::Button>();
    update.addComponent<ui::settings::UpdateButtonListener>().Construct(std::move(urlOpener));
    platform::GameObject& caption = update.createChild("Caption");
    // A span from 0 to 1 on both axes makes the caption cover its whole button.
    AnchorScreenPart(caption, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(caption, "Update", 28.0f, platform::Color::white());
    platform::GameObject& close = panel->createChild(LevelEntryScreenParts::UpdateClose);
    AnchorScreenPart(close, {0.86f, 0.84f}, {0.98f, 0.98f});
    close.addComponent<platform::Image>().setColor(palette::Ink);
    // Its listener is added to each window as it opens: the template holds no stack.
    close.addComponent<platform::Button>();
    platform::GameObject& cross = close.createChild("Caption");
    AnchorScreenPart(cross, {0.0f, 0.0f}, {1.0f, 1.0f});
    ScreenLabel(cross, "X", 24.0f, platform::Color::white());
    // Added after the parts exist, since the view needs references to them. These name the
    // template's own parts, and each clone maps them to its copies in onCloned.
    auto& view = panel->addComponent<UpdatePopupUI>();
    view.headerText = platform::Ref<platform::UIText>(&header);
    view.updateContentText = platform::Ref<platform::UIText>(&description);
    view.closeButton = platform::Ref<platform::GameObject>(&close);
    view.Construct(std::move(remoteConfig));
    // Gives up this function's share of the panel, so the panel must not be used after this call.
    return ui::popups::PopupFrom(LevelPlayOpener::UpdatePopup, std::move(panel));
}

}  // namespace ombrix::systems::levels
