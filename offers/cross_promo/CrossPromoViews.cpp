/*
 * Shows the promoted games to the player through a popup, a map button and two buttons under the
 * coming-soon popup. CrossPromoMapRow::Build makes one CrossPromoDataController and shares it
 * between the views, the click listeners and the sequence step. Whoever opens the popup first
 * tells that controller which game is meant; the popup's onEnable and its link button read the
 * choice back. The shared CrossPromoDataModel carries the do-not-show-again choice, which stops
 * the triggers and, through OnChanged, hides the map button. Popup contents are detached
 * templates, so onCloned must point a view's references at the copy before onEnable fills them.
 * CrossPromoInstaller::InstallBindings has to run on the project container first, or Build does
 * nothing.
 */
#include "offers/cross_promo/CrossPromoViews.h"

#include <string>
#include <utility>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/UrlOpener.h"
#include "ui/layout/FeatureColumns.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers::crosspromo {

namespace {

namespace palette = ombrix::ui::palette;

// These two are localization keys, not display text: CrossPromoPopupUI::onEnable passes them
// through SetLocalized.
constexpr const char* GetKey = "GET";
constexpr const char* DoNotShowAgainKey = "DoNotShowAgain";

std::string Localized(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

void SetLocalized(const platform::Ref<platform::UIText>& text, const std::string& key) {
    // A game without its texts leaves the label as it stands.
    if (auto* label = text.get(); label && !key.empty()) label->text = Localized(key);
}

// One fresh copy of the template under parent; earlier copies go.
void PlaceCopy(const platform::Ref<platform::GameObject>& parent,
               const std::shared_ptr<const platform::GameObject>& original) {
    // The views call this on each enable, so the old children go first; otherwise a popup opened
    // twice would stack two cards. Everything under parent is destroyed, which is why the callers
    // give the card a "Background" object of its own and never pass the button or panel that also
    // holds labels.
    auto* place = parent.get();
    auto* scene = place ? place->scene() : nullptr;
    // The copy is made by the parent's scene, so a parent that is gone, or still part of a
    // detached template, is left untouched.
    if (!scene) return;
    while (place->childCount() > 0) scene->destroyImmediate(place->child(0));
    // A null template still clears the place: the card of the game shown before does not stay
    // behind.
    if (original) scene->instantiate(*original, place);
}

// A popup manager that no longer exists turns the click into a no-op. The game must already be set
// on the controller, because the popup reads it when it is enabled.
void OpenPopup(const std::weak_ptr<ui::popups::PopupManager>& popups) {
    if (const auto manager = popups.lock()) manager->OpenPopup(std::string(CrossPromoDataController::PopupName), true);
}

platform::GameObject& Button(platform::GameObject& parent, const char* name, platform::Vector2 min,
                             platform::Vector2 max, platform::Color colour) {
    // min and max are fractions of the parent's rectangle with y growing upwards, so {0.3, 0.14}
    // to {0.7, 0.27} is a centred strip near the lower edge. The click listener is not added here;
    // each caller adds its own component to the returned object.
    auto& button = parent.createChild(name);
    ui::AnchorScreenPart(button, min, max);
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    return button;
}

platform::UIText& Caption(platform::GameObject& parent, const std::string& text, float size, platform::Color colour) {
    auto& caption = parent.createChild("Label");
    ui::AnchorScreenPart(caption, {0, 0}, {1, 1});
    return ui::ScreenLabel(caption, text, size, colour);
}

// A game's look: a tinted card with a band across it, in the game's own colours, and the game's
// emblem below the band.
std::shared_ptr<const platform::GameObject> GameCard(const std::string& name, platform::Color card,
                                                     platform::Color band, const char* emblem, const std::string& title,
                                                     float font) {
    // The card belongs to no scene and is never shown itself; PlaceCopy instantiates it under a
    // view's background object. It fills whatever parent it gets, so the same layout serves the
    // small map button and the wide popup.
    auto object = platform::GameObject::createDetached(name);
    ui::AnchorScreenPart(*object, {0, 0}, {1, 1});
    object->addComponent<platform::Image>().setColor(card);
    auto& stripe = object->createChild("Band");
    ui::AnchorScreenPart(stripe, {0.0f, 0.62f}, {1.0f, 0.82f});
    stripe.addComponent<platform::Image>().setColor(band);
    // The emblem ends at 0.6 and the band starts at 0.62, so the two do not overlap. The picture
    // is kept out of pointer hits, so that it does not take a tap meant for the button it
    // decorates.
    auto& picture =
        ui::AnchoredScreenPart(*object, "Emblem", {0.3f, 0.14f}, {0.7f, 0.6f}).addComponent<platform::Image>();
    picture.sprite.name = emblem;
    picture.raycastTarget = false;
    // An empty title adds no label, and font is then not read. Only the map button's cards pass a
    // title, since that button has no caption of its own; the popup and the new-levels buttons
    // have separate text objects.
    if (!title.empty()) Caption(*object, title, font, palette::Label);
    return object;
}

}  // namespace

// --- the step ---

void CrossPromoSequenceControllerNew::Construct(std::shared_ptr<CrossPromoDataController> controller,
                                                std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                                std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                std::shared_ptr<CrossPromoDataModel> model) {
    _controller = std::move(controller);
    _coreDataModel = std::move(coreDataModel);
    _popupManager = std::move(popupManager);
    _model = std::move(model);
    // A fresh source, so that a result set before a repeated Construct cannot finish the task that
    // StartTaskAsync hands out afterwards.
    _completionSource = {};
}

// Without a core model the level counts as 0; FailCount falls back in the same way, which reads as
// a level without fails.
int CrossPromoSequenceControllerNew::CurrentLevel() const {
    return _coreDataModel ? _coreDataModel->currentLevel() : 0;
}

int CrossPromoSequenceControllerNew::FailCount() const { return _coreDataModel ? _coreDataModel->levelFailCount() : 0; }

// Only asks: neither the saved flags nor the controller's chosen game change here. The fail count
// splits the cases, so a level with 0 fails can match only the win list and one with 1 or more
// only the lose ranges.
bool CrossPromoSequenceControllerNew::HasAction() {
    if (!_controller || !_model || _model->DoNotShowAgain()) return false;
    const int level = CurrentLevel();
    const int fails = FailCount();
    if (fails == 0 && _controller->IsCurrentLevelWinLevel(level)) return true;
    return fails > 0 && !_model->IsLosePopupShown() && _controller->IsCurrentLevelInLoseLevelRange(level);
}

// The decision shared by both sequence controllers. True means more than a yes: the controller
// then holds the game to show and, for a lose popup, the model already has the range marked as
// shown. Call it only when the popup is to be opened right after.
bool CrossPromoOpensPopup(CrossPromoDataController& controller, CrossPromoDataModel& model,
                          const data::CoreDataModel* coreDataModel) {
    if (model.DoNotShowAgain()) return false;
    const int level = coreDataModel ? coreDataModel->currentLevel() : 0;
    // Forgets the once-per-range flag after its range is passed. With a saved end of 20, level 20
    // keeps the flag and level 21 clears it. This has to come before the lose test below, so that
    // a level in the next range can open its popup in the same call.
    if (model.IsLosePopupShown() && model.LoseRangeEndLevel() < level) model.SetIsLosePopupShown(false);
    const int fails = coreDataModel ? coreDataModel->levelFailCount() : 0;
    if (fails == 0 && controller.IsCurrentLevelWinLevel(level)) {
        controller.SetGameNameAndLinkForWinSequence(level);
        return true;
    }
    if (fails >= 1 && !model.IsLosePopupShown() && controller.IsCurrentLevelInLoseLevelRange(level)) {
        // The range test uses the level passed in, while the end comes from the position fixed
        // when the controller was made. If it was made at level 9 and a range covers 10 to 15,
        // level 10 passes the test but gets end 0. Nothing is marked as shown then, so a
        // controller made later can still open the popup for this range.
        const int end = controller.GetCurrentLoseLevelRangeEndLevel();
        if (end > 0) {
            controller.SetGameNameAndLinkForLoseSequence();
            // Stores the flag and the range's end together. The end is what the clearing test
            // above compares with the level on later calls.
            model.SetLosePopupShown(end);
            return true;
        }
        // The controller was made before this level reached the range: no range end to keep.
        platform::Log::warning("CrossPromoSequenceControllerNew (StartTaskAsync) | Level " + std::to_string(level) +
                               " has no lose range position; nothing opens.");
    }
    return false;
}

// The returned task tells the sequence when to go on. It is already complete when there is nothing
// to show or the popup cannot open; otherwise it completes when the watch reports back through the
// callback.
platform::Task<> CrossPromoSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    // The pointers must be tested before CrossPromoOpensPopup, which takes both objects by
    // reference. Testing the player's choice here as well returns without the log line below.
    if (!_controller || !_model || _model->DoNotShowAgain()) return platform::completedTask();
    if (!CrossPromoOpensPopup(*_controller, *_model, _coreDataModel.get())) {
        platform::Log::info("Cross Promo Sequence Controller New StartTaskAsync default");
        return platform::completedTask();
    }
    // The callback captures a bare this, so the step has to stay alive until the callback has run
    // or been dropped.
    if (!OpenAndWatch(_controller->GetCurrentGamePopupName(), [this] { _completionSource.trySetResult(); }))
        return platform::completedTask();
    return _completionSource.task();
}

void CrossPromoSequenceController::Construct(std::shared_ptr<CrossPromoDataController> controller,
                                             std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                             std::shared_ptr<ui::popups::PopupManager> popupManager,
                                             std::shared_ptr<CrossPromoDataModel> model) {
    _controller = std::move(controller);
    _coreDataModel = std::move(coreDataModel);
    _popupManager = std::move(popupManager);
    _model = std::move(model);
}

// The callback form of the same step: OnSequenceElementNoAction takes the place of the completed
// task, OnSequenceElementCompleted that of the finished one. The order of the conditions matters:
// null tests first, then the decision that sets the game, and the opening last, since
// short-circuiting keeps a refused trigger from opening anything.
void CrossPromoSequenceController::StartElementSequence() {
    // A popup that cannot open reports as if nothing opened.
    if (!_controller || !_model || !CrossPromoOpensPopup(*_controller, *_model, _coreDataModel.get()) ||
        !watch_.OpenAndWatch(_popupManager.get(), _controller->GetCurrentGamePopupName(), true,
                             CrossPromoSequenceControllerNew::StepName, [this] { OnSequenceElementCompleted(); })) {
        OnSequenceElementNoAction();
    }
}

// --- the map button ---

void CrossPromoMapButtonController::Construct(std::shared_ptr<CrossPromoDataController> controller,
                                              std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                              std::shared_ptr<CrossPromoDataModel> model) {
    _controller = std::move(controller);
    _coreDataModel = std::move(coreDataModel);
    _model = std::move(model);
    // Drops the connection of an earlier Construct, so a replaced model can no longer hide the
    // button. A player who has already opted out needs no new connection, because start() then
    // leaves the button hidden.
    changed_.disconnect();
    if (!_model || _model->DoNotShowAgain()) return;
    // The model raises OnChanged for its other setters too, for example when a lose popup is
    // marked as shown, so the handler filters on the choice itself. While the button is inactive
    // it stays connected and does nothing.
    changed_ = _model->OnChanged().connect([this](const CrossPromoDataModel& now, const CrossPromoDataModel&) {
        auto* button = _mapButtonTransform.get();
        if (!now.DoNotShowAgain() || !button || !button->activeSelf()) return;
        button->setActive(false);
        // Kept as the last statement, because disconnecting may release the very lambda that is
        // running, along with its captured this.
        changed_.disconnect();
    });
}

// Only ever turns the button on; BuildMapButton leaves it inactive. The range is tested once, with
// the level held at this moment, so Construct and _mapButtonTransform must be in place before.
void CrossPromoMapButtonController::start() {
    auto* button = _mapButtonTransform.get();
    if (!button || !_controller || !_model || _model->DoNotShowAgain()) return;
    if (_controller->IsCurrentLevelInNormalRange(_coreDataModel ? _coreDataModel->currentLevel() : 0))
        button->setActive(true);
}

// Points the reference at the clone's own background. Without this the clone would still refer to
// the object it was copied from.
void CrossPromoMapButtonUI::onCloned(const platform::CloneMap& map) { bgTransform = map.map(bgTransform); }

void CrossPromoMapButtonUI::onEnable() {
    if (const auto held = controller.lock()) PlaceCopy(bgTransform, held->GetMapButtonBg());
}

// The game is chosen before the popup opens, since CrossPromoPopupUI::onEnable reads the
// controller's current game as soon as it runs.
void CrossPromoMapButtonListener::OnClickListener() {
    const auto held = controller.lock();
    if (!held) return;
    held->SetGameNameAndLinkForMapButton();
    OpenPopup(popups);
}

// --- the popup ---

void CrossPromoPopupUI::onCloned(const platform::CloneMap& map) {
    // These references were set by MakeCrossPromoPopup to parts of the template. Each must be
    // mapped, and a reference added to the view needs a line here too, or onEnable would write
    // into the template and leave the visible copy empty.
    bgTransform = map.map(bgTransform);
    headerText = map.map(headerText);
    sloganText = map.map(sloganText);
    buttonText = map.map(buttonText);
    doNotShowAgainText = map.map(doNotShowAgainText);
}

// Fills the popup from the game the controller holds now. It runs again on each enable, so a popup
// object used twice shows the second game's card and texts in place of the first's.
void CrossPromoPopupUI::onEnable() {
    const auto held = controller.lock();
    if (!held) return;
    PlaceCopy(bgTransform, held->GetPopupBg());
    SetLocalized(headerText, held->GetCurrentGameHeaderLocalizationKey());
    SetLocalized(sloganText, held->GetCurrentGameSloganLocalizationKey());
    SetLocalized(buttonText, GetKey);
    SetLocalized(doNotShowAgainText, DoNotShowAgainKey);
}

// The link is read at the click, not when the popup opened, so it follows the controller's current
// game. The popup stays open afterwards.
void CrossPromoPopupButtonListener::OnClickListener() {
    const auto held = controller.lock();
    if (!held || !urlOpener) return;
    // The link is remote text: the opener takes only http and https and logs a refusal.
    const auto& link = held->GetCurrentGameLink();
    if (!urlOpener->OpenURL(link))
        platform::Log::warning("CrossPromoPopupButtonListener (OnClickListener) | The link of " +
                               held->GetCurrentGameName() + " was not opened.");
}

void CrossPromoDoNotShowAgainButtonListener::OnClickListener() {
    // Raises OnChanged, through which CrossPromoMapButtonController hides the map button; the
    // listener itself needs no knowledge of that button.
    if (const auto saved = model.lock()) saved->SetDoNotShowAgain(true);
    if (const auto manager = popups.lock()) manager->ClosePopup(std::string(CrossPromoDataController::PopupName));
}

void CrossPromoCloseButtonListener::OnClickListener() {
    if (const auto manager = popups.lock()) manager->ClosePopup(std::string(CrossPromoDataController::PopupName));
}

// --- the new-levels screen ---

void CrossPromoNewLevelsComingUIController::onCloned(const platform::CloneMap& map) {
    // Both slots hold pointers into the coming-soon popup's template, set by AddNewLevelsButtons,
    // and need the same mapping to the copy.
    for (auto* game : {&_firstGameModel, &_secondGameModel}) {
        game->GameButton = map.map(game->GameButton);
        game->GameBgPosition = map.map(game->GameBgPosition);
        game->GameButtonText = map.map(game->GameButtonText);
    }
    _crossPromoHeaderText = map.map(_crossPromoHeaderText);
}

// With no game to promote the whole part turns itself off. Otherwise the buttons, which are built
// inactive, are turned on one by one, so a campaign with only one usable game shows one button. A
// model that is gone counts as a player who opted out.
void CrossPromoNewLevelsComingUIController::onEnable() {
    const auto held = controller.lock();
    const bool first = held && held->IsFirstGameAvailable();
    const bool second = held && held->IsSecondGameAvailable();
    if (!first && !second) {
        gameObject().setActive(false);
        return;
    }
    if (const auto saved = model.lock(); !saved || saved->DoNotShowAgain()) return;
    const auto show = [](const CrossPromoNewLevelModels& game, const std::string& key,
                         const std::shared_ptr<const platform::GameObject>& bg) {
        if (auto* button = game.GameButton.get()) button->setActive(true);
        SetLocalized(game.GameButtonText, key);
        PlaceCopy(game.GameBgPosition, bg);
    };
    // first and second can be true only when held is set, and at least one of them is true from
    // here on, so the uses of held below need no further test.
    if (first) show(_firstGameModel, held->GetFirstGameHeaderLocalizationKey(), held->GetFirstGameButtonBg());
    if (second) show(_secondGameModel, held->GetSecondGameHeaderLocalizationKey(), held->GetSecondGameButtonBg());
    SetLocalized(_crossPromoHeaderText, held->GetNewLevelsHeaderLocalizationKey());
}

// Serves both buttons: the second game's listener inherits this click and overrides only
// SetGameNameAndLink, so the choice always precedes the opening.
void CrossPromoNewLevelsComingFirstGameButtonListener::OnClickListener() {
    const auto held = controller.lock();
    if (!held) return;
    SetGameNameAndLink(*held);
    OpenPopup(popups);
}

void CrossPromoNewLevelsComingFirstGameButtonListener::SetGameNameAndLink(CrossPromoDataController& held) {
    held.SetGameNameAndLinkForFirstGame();
}

void CrossPromoNewLevelsComingSecondGameButtonListener::SetGameNameAndLink(CrossPromoDataController& held) {
    held.SetGameNameAndLinkForSecondGame();
}

// --- data and wiring ---

std::shared_ptr<const CrossPromoInGameDataSo> MakeShippedCrossPromoInGameData() {
    auto data = std::make_shared<CrossPromoInGameDataSo>();
    data->_crossPromoNewLevelsHeaderLocalizationKey = "CrossPromo_NewLevels_Header";
    const platform::Color lanternCard{0.16f, 0.32f, 0.55f, 1.0f};
    const platform::Color lanternBand{0.96f, 0.76f, 0.3f, 1.0f};
    const platform::Color mossCard{0.3f, 0.52f, 0.24f, 1.0f};
    const platform::Color mossBand{0.86f, 0.5f, 0.36f, 1.0f};
    // Each game's emblem: a lantern over a playing card, a sprouting field.
    const char* lantern = "CrossPromo_Lanternbay";
    const char* moss = "CrossPromo_Mossgrove";
    // The three cards stand in the order of the struct's fields: map button, popup, new-levels
    // button. They share one type, so swapped cards would still compile and appear in the wrong
    // places. The leading name identifies the entry to the controller, whose InGame takes a name;
    // keep its spelling equal to the campaign record's game names.
    data->_crossPromoInGameDataList.push_back(
        {"Lanternbay Solitaire",
         GameCard("LanternbayMapButtonBg", lanternCard, lanternBand, lantern, "Lanternbay", 20.0f),
         GameCard("LanternbayPopupBg", lanternCard, lanternBand, lantern, "", 0.0f),
         GameCard("LanternbayNewLevelsButtonBg", lanternCard, lanternBand, lantern, "", 0.0f),
         "CrossPromo_Lanternbay_Header", "CrossPromo_Lanternbay_Slogan"});
    data->_crossPromoInGameDataList.push_back(
        {"Mossgrove Farm", GameCard("MossgroveMapButtonBg", mossCard, mossBand, moss, "Mossgrove", 20.0f),
         GameCard("MossgrovePopupBg", mossCard, mossBand, moss, "", 0.0f),
         GameCard("MossgroveNewLevelsButtonBg", mossCard, mossBand, moss, "", 0.0f), "CrossPromo_Mossgrove_Header",
         "CrossPromo_Mossgrove_Slogan"});
    return data;
}

void CrossPromoInstaller::InstallBindings(platform::DiContainer& container) {
    // Makes a second call harmless: the container keeps its first provider, and with it the one
    // model that the views and the saved choice share.
    if (container.hasBinding<CrossPromoDataProvider>()) return;
    const auto provider = std::make_shared<CrossPromoDataProvider>();
    container.bindInstance(provider);
    // Bound separately because Build resolves the model itself, not the provider, and takes a
    // missing model to mean that the feature is not installed.
    container.bindInstance(provider->Model);
    config::BindConfigRecord<CrossPromoLevelInitializer>(container, CrossPromoLevelRow);
    config::BindConfigRecord<CrossPromoDataInitializer>(container, CrossPromoDataRow);
}

namespace {

std::shared_ptr<ui::popups::Popup> MakeCrossPromoPopup(const std::shared_ptr<CrossPromoDataController>& controller,
                                                       const std::shared_ptr<CrossPromoDataModel>& model,
                                                       const std::shared_ptr<ui::popups::PopupManager>& popups,
                                                       std::shared_ptr<platform::UrlOpener> urlOpener) {
    // Builds the template only. The header, slogan, GET and do-not-show-again labels start empty
    // and get their text in CrossPromoPopupUI::onEnable, when the game is known.
    auto panel = platform::GameObject::createDetached("Content_Popup_CrossPromo");
    ui::AnchorScreenPart(*panel, {0.12f, 0.22f}, {0.88f, 0.78f});
    panel->addComponent<platform::Image>().setColor(palette::Panel);
    auto& bg = panel->createChild("Background");
    ui::AnchorScreenPart(bg, {0.04f, 0.3f}, {0.96f, 0.96f});
    auto& header = panel->createChild("Header");
    ui::AnchorScreenPart(header, {0.06f, 0.8f}, {0.94f, 0.94f});
    auto& headerText = ui::ScreenLabel(header, "", 32.0f, palette::Label);
    auto& slogan = panel->createChild("Slogan");
    ui::AnchorScreenPart(slogan, {0.06f, 0.36f}, {0.94f, 0.56f});
    auto& sloganText = ui::ScreenLabel(slogan, "", 24.0f, palette::Label);

    auto& get = Button(*panel, "Get", {0.3f, 0.14f}, {0.7f, 0.27f}, palette::Go);
    auto& getText = Caption(get, "", 28.0f, palette::Label);
    auto& getting = get.addComponent<CrossPromoPopupButtonListener>();
    getting.controller = controller;
    // The opener is held by a shared pointer and stays alive with the listener, whereas the
    // controller is locked at each click and may be gone by then.
    getting.urlOpener = std::move(urlOpener);
    auto& never = Button(*panel, "DoNotShowAgain", {0.05f, 0.02f}, {0.6f, 0.11f}, palette::Panel);
    auto& neverText = Caption(never, "", 20.0f, palette::Ink);
    auto& choosing = never.addComponent<CrossPromoDoNotShowAgainButtonListener>();
    choosing.model = model;
    choosing.controller = controller;
    choosing.popups = popups;
    auto& close = Button(*panel, "Close", {0.65f, 0.02f}, {0.95f, 0.11f}, {0.55f, 0.55f, 0.6f, 1.0f});
    Caption(close, "Close", 20.0f, palette::Label);
    close.addComponent<CrossPromoCloseButtonListener>().popups = popups;

    auto& ui = panel->addComponent<CrossPromoPopupUI>();
    ui.controller = controller;
    // Addresses of parts inside the panel. They stay valid through the std::move below, which
    // hands over the pointer to the panel and not the object itself.
    ui.bgTransform = &bg;
    ui.headerText = &headerText;
    ui.sloganText = &sloganText;
    ui.buttonText = &getText;
    ui.doNotShowAgainText = &neverText;
    return ui::popups::PopupFrom(CrossPromoDataController::PopupName, std::move(panel));
}

void BuildMapButton(platform::GameObject& mapCanvas, const std::shared_ptr<CrossPromoDataController>& controller,
                    const std::shared_ptr<CrossPromoDataModel>& model,
                    const std::shared_ptr<const data::CoreDataModel>& core,
                    const std::shared_ptr<ui::popups::PopupManager>& popups) {
    auto& button =
        ui::layout::FeatureColumnPart(mapCanvas, ui::layout::FeatureSide::Left, CrossPromoMapRow::MapButtonName);
    button.addComponent<platform::Image>().setColor(palette::Panel);
    button.addComponent<platform::Button>();
    // A separate object for the game's card, because PlaceCopy empties its parent before it places
    // a copy.
    auto& bg = button.createChild("Background");
    ui::AnchorScreenPart(bg, {0.06f, 0.06f}, {0.94f, 0.94f});
    auto& look = button.addComponent<CrossPromoMapButtonUI>();
    look.controller = controller;
    look.bgTransform = &bg;
    auto& listener = button.addComponent<CrossPromoMapButtonListener>();
    listener.popups = popups;
    listener.controller = controller;
    // Hidden until the controller finds the current level in a range.
    button.setActive(false);
    // The controller sits on an object of its own: the button starts inactive, and the component
    // that turns it on must be able to run while it is hidden.
    auto& holder = mapCanvas.createChild("CrossPromoMapButtonController");
    auto& shows = holder.addComponent<CrossPromoMapButtonController>();
    shows._mapButtonTransform = &button;
    shows.Construct(controller, core, model);
}

// The promoted games' buttons under the coming-soon popup's countdown.
void AddNewLevelsButtons(ui::popups::PopupCatalog& catalog, const std::shared_ptr<CrossPromoDataController>& controller,
                         const std::shared_ptr<CrossPromoDataModel>& model,
                         const std::shared_ptr<ui::popups::PopupManager>& popups) {
    // Extends a popup that is already in the catalog. When it is missing only these two buttons
    // are left out; Build goes on with the sequence step and the map button.
    const auto soon = catalog.LoadPopup("Popup_NewLevelsComingSoon");
    if (!soon || !soon->ContentTemplate()) {
        platform::Log::error("CrossPromoMapRow | the map has no coming-soon popup: its game buttons are left out");
        return;
    }
    // The accessor gives a const template, but the part has to be added in place, so that copies
    // made from now on contain it. A copy made earlier would lack it.
    auto& panel = const_cast<platform::GameObject&>(*soon->ContentTemplate());
    auto& part = panel.createChild(CrossPromoMapRow::NewLevelsPartName);
    // Negative heights lie below the popup's panel: the part starts 0.04 of the panel's height
    // under its lower edge and reaches down to 0.62, which makes it 0.58 high.
    ui::AnchorScreenPart(part, {0.0f, -0.62f}, {1.0f, -0.04f});
    part.addComponent<platform::Image>().setColor(palette::Panel);
    auto& header = part.createChild("Header");
    ui::AnchorScreenPart(header, {0.05f, 0.72f}, {0.95f, 0.95f});
    auto& headerText = ui::ScreenLabel(header, "", 24.0f, palette::Ink);
    auto& controls = part.addComponent<CrossPromoNewLevelsComingUIController>();
    controls.controller = controller;
    controls.model = model;
    controls._crossPromoHeaderText = &headerText;
    const auto game = [&](platform::GameObject& button, float left, CrossPromoNewLevelModels& slot,
                          CrossPromoNewLevelsComingFirstGameButtonListener& listener) {
        // Each button is 0.42 wide. With left at 0.05 and 0.53 they span 0.05 to 0.47 and 0.53 to
        // 0.95, leaving a gap of 0.06 between them and equal margins outside.
        ui::AnchorScreenPart(button, {left, 0.08f}, {left + 0.42f, 0.66f});
        button.addComponent<platform::Image>().setColor(palette::Panel);
        button.addComponent<platform::Button>();
        auto& bg = button.createChild("Background");
        ui::AnchorScreenPart(bg, {0, 0}, {1, 1});
        auto& text = Caption(button, "", 22.0f, palette::Label);
        listener.controller = controller;
        listener.popups = popups;
        slot.GameButton = &button;
        slot.GameBgPosition = &bg;
        slot.GameButtonText = &text;
        // CrossPromoNewLevelsComingUIController::onEnable turns it on again if its game is
        // available.
        button.setActive(false);
    };
    auto& first = part.createChild("FirstGame");
    auto& second = part.createChild("SecondGame");
    game(first, 0.05f, controls._firstGameModel,
         first.addComponent<CrossPromoNewLevelsComingFirstGameButtonListener>());
    // The second listener derives from the first, so the same lambda can fill its controller and
    // popups.
    game(second, 0.53f, controls._secondGameModel,
         second.addComponent<CrossPromoNewLevelsComingSecondGameButtonListener>());
}

}  // namespace

void CrossPromoMapRow::Build(platform::GameObject& mapCanvas, platform::DiContainer& project,
                             platform::DiContainer& sceneContainer,
                             std::shared_ptr<const CrossPromoInGameDataSo> inGameData) {
    const auto model = project.tryResolve<CrossPromoDataModel>();
    if (!model) return;
    const auto levels = project.tryResolve<CrossPromoLevelInitializer>();
    const auto campaigns = project.tryResolve<CrossPromoDataInitializer>();
    const auto core = project.tryResolve<data::CoreDataModel>();
    // The records are read once, here. One adopted later reaches the player with the next
    // controller, when a map is built again. Missing initializers give null records, which leave
    // the controller without a campaign.
    auto controller = std::make_shared<CrossPromoDataController>(
        std::move(inGameData), levels ? levels->CurrentData() : nullptr, campaigns ? campaigns->CurrentData() : nullptr,
        project.tryResolve<utilities::common::IDateTimeNowProvider>(), core);
    // The views lock the controller at each use and do not keep it alive; this binding holds it
    // for the scene.
    sceneContainer.bindInstance(controller);
    const auto popups = sceneContainer.tryResolve<ui::popups::PopupManager>();
    auto urlOpener = project.tryResolve<platform::UrlOpener>();
    if (!urlOpener) urlOpener = std::make_shared<platform::XdgUrlOpener>();
    // Without a catalog neither popup part is added, yet the step and the map button are still
    // built.
    if (const auto catalog = sceneContainer.tryResolve<ui::popups::PopupCatalog>()) {
        catalog->Add(MakeCrossPromoPopup(controller, model, popups, urlOpener));
        AddNewLevelsButtons(*catalog, controller, model, popups);
    }
    auto step = std::make_shared<CrossPromoSequenceControllerNew>();
    step->Construct(controller, core, popups, model);
    // Bound under the step's name as a general sequence element, so the sequence can find it
    // without knowing this class. Construct comes first, so whoever resolves it gets a step that
    // is ready to start.
    sceneContainer.bindInstance<map::sequence::NewSequenceElement>(step, CrossPromoSequenceControllerNew::StepName);
    BuildMapButton(mapCanvas, controller, model, core, popups);
}

}  // namespace ombrix::offers::crosspromo
