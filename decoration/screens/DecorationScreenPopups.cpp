/*
 * Builds the content of six decoration popups in code and returns each as a popup that owns a
 * detached object tree. The small helpers make roots, bands, labels and buttons; each Make
 * function adds them to a root, wires the screen's components to the parts, and finally moves the
 * root into the popup. The motto and photo screens are driven by animation: an entry clip plays,
 * its events call methods by name, and the last of them reveals a button that was built hidden.
 * Children draw in the order they are made, so backdrops come first.
 */
#include "decoration/screens/DecorationScreenPopups.h"

#include <utility>

#include "decoration/screens/DecorationScreens.h"
#include "decoration/screens/ScreenAnimations.h"
#include "foundation/localization/Localization.h"
#include "level_entry/popups/LevelPopupButtons.h"
#include "map/tutorials/steps/TapToContinueTutorialStepPopupUI.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::decoration {

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

// An alpha of 0.82 lets 18 percent of what lies behind the screen show through.
constexpr Color kRoomScreenShade{0.05f, 0.04f, 0.1f, 0.82f};
constexpr Color kRoomScreenPanel{0.97f, 0.93f, 0.86f, 1.0f};
constexpr Color kRoomScreenInk{0.18f, 0.13f, 0.1f, 1.0f};
constexpr Color kRoomScreenGold{0.96f, 0.76f, 0.26f, 1.0f};
constexpr Color kRoomScreenButton{0.22f, 0.58f, 0.36f, 1.0f};
constexpr Color kRoomScreenPhotoFrame{1.0f, 1.0f, 1.0f, 1.0f};

// The root is stretched over its whole parent. The returned pointer is its sole owner until the
// Make function moves it into the popup, so an early exit would free the whole tree.
std::unique_ptr<GameObject> RoomScreenRoot(const char* name) {
    auto content = GameObject::createDetached(name);
    ui::AnchorScreenPart(*content, {0.0f, 0.0f}, {1.0f, 1.0f});
    return content;
}

// Images let touches through unless asked otherwise, so that decoration does not block a button
// behind it. Anything that is to be tapped, or is to stop taps, must pass true.
platform::Image& RoomScreenImage(GameObject& object, Color colour, bool catchesTouches = false) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    image.raycastTarget = catchesTouches;
    return image;
}

// A part spanning the width of its parent less `margin` each side, at `y` from the parent's centre
// and `height` tall: a panel or a line that keeps inside a window narrower than its art's width.
GameObject& RoomScreenBand(GameObject& parent, const char* name, float y, float height, float margin) {
    // Once the horizontal anchors are 0 and 1, the x size is a difference from the parent's width:
    // a margin of 20 in a parent 480 wide gives -40 and so 440. Both vertical anchors stay at 0.5,
    // which keeps the height absolute. Bands nest: a margin of 20 inside one of 10 ends up 30 from
    // the outer edge.
    GameObject& band = ui::ScreenPart(parent, name, {0.0f, y}, {-2.0f * margin, height});
    auto& rect = *band.getComponent<platform::RectTransform>();
    rect.anchorMin = {0.0f, 0.5f};
    rect.anchorMax = {1.0f, 0.5f};
    return band;
}

// A label that shows the text of a key when it is first enabled.
platform::UIText& RoomScreenKeyedLabel(GameObject& parent, const char* name, const char* key, Vector2 at, Vector2 size,
                                       float fontSize, Color colour) {
    GameObject& object = ui::ScreenPart(parent, name, at, size);
    // The key itself is the label's first text and stays there until the localization component
    // replaces it.
    auto& label = ui::ScreenLabel(object, key, fontSize, colour);
    object.addComponent<localization::Localization>().SetLocalizedTextKey(key);
    return label;
}

// A keyed label across its parent less `margin` each side.
platform::UIText& RoomScreenKeyedLine(GameObject& parent, const char* name, const char* key, float y, float height,
                                      float margin, float fontSize, Color colour) {
    // Differs from the keyed label above only in its width, which follows the parent instead of
    // being fixed.
    GameObject& object = RoomScreenBand(parent, name, y, height, margin);
    auto& label = ui::ScreenLabel(object, key, fontSize, colour);
    object.addComponent<localization::Localization>().SetLocalizedTextKey(key);
    return label;
}

platform::UIText& RoomScreenPlainLabel(GameObject& parent, const char* name, Vector2 at, Vector2 size, float fontSize,
                                       Color colour) {
    // Starts empty because its text depends on the room; the screen component that is given the
    // label fills it in.
    return ui::ScreenLabel(ui::ScreenPart(parent, name, at, size), "", fontSize, colour);
}

// A full-screen dimming that takes the touches behind the screen.
GameObject& RoomScreenShade(GameObject& content) {
    // Callers make the shade before the other parts. Made later, it would draw over them and take
    // their touches.
    GameObject& shade = content.createChild(DecorationScreenParts::Shade);
    ui::AnchorScreenPart(shade, {0.0f, 0.0f}, {1.0f, 1.0f});
    RoomScreenImage(shade, kRoomScreenShade, true);
    return shade;
}

GameObject& RoomScreenButton(GameObject& parent, const char* name, const char* key, Vector2 at, Vector2 size) {
    GameObject& button = ui::ScreenPart(parent, name, at, size);
    // The image has to catch touches, since it is the area through which the button is pressed.
    RoomScreenImage(button, kRoomScreenButton, true);
    button.addComponent<platform::Button>();
    // The label gets the button's full size and its text by key, so a longer translation has the
    // whole button to fit in. The game object is returned, not the button component, because
    // callers go on to add listeners to it or hide it.
    RoomScreenKeyedLabel(button, "Label", key, {0.0f, 0.0f}, size, 28.0f, Color::white());
    return button;
}

// The button that opens a share view of the room over the screen.
template <class Listener>
Listener& RoomScreenShareButton(GameObject& parent, Vector2 at, const DecorationScreenServices& services) {
    GameObject& button = ui::ScreenPart(parent, DecorationScreenParts::Share, at, {220.0f, 64.0f});
    RoomScreenImage(button, kRoomScreenButton, true);
    button.addComponent<platform::Button>();
    ui::ScreenLabel(ui::ScreenPart(button, "Label", {0.0f, 0.0f}, {200.0f, 50.0f}), "Share", 28.0f, Color::white());
    // The listener type must have a Construct that takes the share service and must derive from
    // AbstractButtonListener. Its own Construct hides the inherited one of the same name, so the
    // base's is called by its qualified name; both calls are needed, one for sharing and one for
    // the audio controller.
    auto& listener = button.addComponent<Listener>();
    listener.Construct(services.share);
    listener.ui::AbstractButtonListener::Construct(services.audioController);
    return listener;
}

// Closes the popup of that name. The definition is a name only: the template must not hold the
// asset it belongs to.
template <class Listener>
Listener& RoomScreenCloseListener(GameObject& button, const char* popupName, const DecorationScreenServices& services) {
    auto& listener = button.addComponent<Listener>();
    // The popup owns the content, the content owns this listener, and the listener owns its popup
    // definition. With the real content in that definition the shared pointers would form a ring
    // and never be freed, so the asset is left empty and the name alone tells which popup to
    // close.
    listener.popup = ui::popups::PopupFrom(popupName, std::shared_ptr<const platform::GameObject>());
    // Each base has its own Construct and each must run: this one supplies the manager that closes
    // the popup, the next one the audio controller.
    listener.systems::levels::CloseButtonListener::Construct(services.popupManager);
    listener.ui::AbstractButtonListener::Construct(services.audioController);
    return listener;
}

std::shared_ptr<platform::AnimationClip> RoomScreenClip(const char* name, float length,
                                                        std::initializer_list<std::pair<float, const char*>> calls) {
    auto clip = std::make_shared<platform::AnimationClip>(name, length, platform::WrapMode::Once);
    // Function names are plain strings that the compiler cannot check: renaming a method on the
    // receiving component means changing the name here too. The clip plays once, so an event
    // placed at its full length marks the end of the entry or exit and comes a single time.
    for (const auto& [time, function] : calls) {
        platform::AnimationEvent event;
        event.time = time;
        event.functionName = function;
        clip->addEvent(std::move(event));
    }
    return clip;
}

}  // namespace

std::shared_ptr<ui::popups::Popup> MakeAreaCompletedScreen(const DecorationScreenServices& services) {
    auto content = RoomScreenRoot(DecorationScreenNames::AreaCompleted);
    // The whole screen is the tap that closes it, and "Tap to continue" is its caption.
    GameObject& tap = RoomScreenShade(*content);
    tap.addComponent<platform::Button>();
    RoomScreenCloseListener<systems::levels::CloseButtonListener>(tap, DecorationScreenNames::AreaCompleted, services);
    // The caption is a child of the shade and reaches from -205 to -155, clear of the banner,
    // which spans -40 to 160.
    RoomScreenKeyedLine(tap, DecorationScreenParts::TapToContinueText, DecorationScreenTexts::TapToContinue, -180.0f,
                        50.0f, 70.0f, 26.0f, Color::white());
    GameObject& banner = RoomScreenBand(*content, "Banner", 60.0f, 200.0f, 10.0f);
    // Must not catch touches: the banner lies in front of the shade, and a tap on it has to fall
    // through to the close button there.
    RoomScreenImage(banner, kRoomScreenGold);
    RoomScreenKeyedLine(banner, DecorationScreenParts::Title, DecorationScreenTexts::AreaCompletedTitle, 0.0f, 120.0f,
                        20.0f, 48.0f, kRoomScreenInk);
    // Moving the pointer hands over ownership without moving any object, so the pointers and
    // references taken between parts stay valid. The content variable is empty afterwards.
    return ui::popups::PopupFrom(DecorationScreenNames::AreaCompleted, std::move(content));
}

std::shared_ptr<ui::popups::Popup> MakeDecorationMottoScreen(const DecorationScreenServices& services) {
    auto content = RoomScreenRoot(DecorationScreenNames::Motto);
    // A margin of 0 makes the panel as wide as the screen. No shade is built here, so of the
    // backdrop parts only this band, from -110 to 190, stops touches.
    GameObject& panel = RoomScreenBand(*content, "MottoPanel", 40.0f, 300.0f, 0.0f);
    RoomScreenImage(panel, kRoomScreenPanel, true);
    auto& motto = content->addComponent<DecorationMottoScreenUI>();
    motto._descriptionText = &ui::ScreenLabel(RoomScreenBand(panel, DecorationScreenParts::Motto, 20.0f, 220.0f, 30.0f),
                                              "", 34.0f, kRoomScreenInk);
    // Construct follows the assignment of the description label, which the component needs in
    // order to show the motto.
    motto.Construct(services.conceptDataModel, services.conceptReferenceHolder);

    GameObject& takePhoto = RoomScreenButton(*content, DecorationScreenParts::TakePhoto,
                                             DecorationScreenTexts::TakePhoto, {0.0f, -190.0f}, {300.0f, 80.0f});
    // Hidden at first; the event at the end of the entry clip calls OpenTakePhotoButton on the
    // receiver, which holds this button. The share button further down has no such step and is
    // there from the start.
    takePhoto.setActive(false);

    auto& animation = content->addComponent<platform::Animation>();
    const auto in = RoomScreenClip(DecorationScreenParts::MottoInClip, DecorationScreenParts::MottoInSeconds,
                                   {{DecorationScreenParts::MottoInSeconds, "OpenTakePhotoButton"}});
    // The second half of the sequence: the button's listener fires the trigger, the trigger starts
    // this clip, and the event at its end calls ClosePopup. The screen therefore closes only after
    // the clip has run its full length.
    auto out = RoomScreenClip(DecorationScreenParts::TakePhotoClip, DecorationScreenParts::TakePhotoSeconds,
                              {{DecorationScreenParts::TakePhotoSeconds, "ClosePopup"}});
    // The button has done its part once the photo is being taken.
    out->sampler = [](GameObject* screen, float) {
        // The button is looked up by name under the screen that is passed in, since a captured
        // pointer would always mean this template's button, even when a copy is playing. Only
        // direct children are searched, so the button must stay a child of the root. The time is
        // ignored: each sample switches the button off, and repeating that changes nothing.
        if (!screen) return;
        for (size_t i = 0; i < screen->childCount(); ++i)
            if (screen->child(i).name() == DecorationScreenParts::TakePhoto) screen->child(i).setActive(false);
    };
    // The clips are registered under their own names, and the animator below finds them by the
    // same names. Taking the name from the clip in both places keeps the two in step.
    animation.addClip(in, in->name);
    animation.addClip(out, out->name);
    auto& animator = content->addComponent<platform::Animator>();
    animator.entryClip = in->name;
    // Ties the trigger name that the listener's class declares to the exit clip; the listener gets
    // this animator further down.
    animator.addTrigger(AreaCompletedTakePhotoButtonListener::TakePhotoTrigger, out->name);
    // Sits on the root beside the animation whose events name its methods. It needs the manager to
    // close the popup and the button to reveal it.
    auto& receiver = content->addComponent<AreaCompletedAnimatorController>();
    receiver._popupManager = services.popupManager;
    receiver._takePhotoButton = &takePhoto;

    auto& listener = takePhoto.addComponent<AreaCompletedTakePhotoButtonListener>();
    listener._animator = &animator;
    listener.Construct(services.audioController);
    RoomScreenShareButton<ShareMottoButtonListener>(*content, {0.0f, -290.0f}, services);
    return ui::popups::PopupFrom(DecorationScreenNames::Motto, std::move(content));
}

std::shared_ptr<ui::popups::Popup> MakeAreaCompletedPhotoScreen(const DecorationScreenServices& services) {
    auto content = RoomScreenRoot(DecorationScreenNames::AreaCompletedPhoto);
    // The screen's own backdrop: the stack's shared one goes a frame after the screen opens.
    GameObject& background = content->createChild(DecorationScreenParts::PhotoBackground);
    ui::AnchorScreenPart(background, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Stops touches over the whole screen, but has no button, so a tap on it does not close
    // anything.
    RoomScreenImage(background, kRoomScreenShade, true);

    GameObject& frame = ui::ScreenPart(*content, "PhotoFrame", {0.0f, 40.0f}, {440.0f, 500.0f});
    RoomScreenImage(frame, kRoomScreenPhotoFrame);
    auto& photo = content->addComponent<AreaCompletedScreenPhotoUI>();
    // In a frame of 440 by 500 the picture leaves 20 units free at the sides and at the top and 80
    // at the bottom, where the room title fits from -230 to -180.
    GameObject& picture = ui::ScreenPart(frame, DecorationScreenParts::Picture, {0.0f, 30.0f}, {400.0f, 400.0f});
    // White leaves the colours of the sprite unchanged, as the image's colour is multiplied with
    // it.
    photo._conceptSprite = &RoomScreenImage(picture, Color::white());
    photo._roomTitle = &RoomScreenPlainLabel(frame, DecorationScreenParts::RoomTitle, {0.0f, -205.0f}, {400.0f, 50.0f},
                                             30.0f, kRoomScreenInk);
    photo.Construct(services.conceptDataModel, services.conceptReferenceHolder);

    // Reaches from -290 to -230, which is 20 units below the frame's lower edge at -210.
    GameObject& tap = ui::ScreenPart(*content, DecorationScreenParts::TapToContinue, {0.0f, -260.0f}, {420.0f, 60.0f});
    // Fully transparent, yet it catches touches: it gives the button an area larger than the
    // caption's letters.
    RoomScreenImage(tap, Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    tap.addComponent<platform::Button>();
    auto& label =
        RoomScreenKeyedLabel(tap, DecorationScreenParts::TapToContinueText, DecorationScreenTexts::TapToContinue,
                             {0.0f, 0.0f}, {420.0f, 60.0f}, 28.0f, Color::white());
    // Hiding this object hides its children with it, the caption and the share button added below.
    // The last event of the entry clip shows them together, so the screen cannot be left or shared
    // from before the entry has ended.
    tap.setActive(false);

    auto& animation = content->addComponent<platform::Animation>();
    const auto in = RoomScreenClip(DecorationScreenParts::PhotoInClip, DecorationScreenParts::PhotoInSeconds,
                                   {{DecorationScreenParts::CameraSoundAt, "TriggerCameraSound"},
                                    {DecorationScreenParts::TapeStickSoundAt, "TriggerTapeStickSound"},
                                    {DecorationScreenParts::PhotoInSeconds, "EnableTapToContinueButton"}});
    animation.addClip(in, in->name);
    // Has an entry clip but no trigger, unlike the motto screen's: this screen is left through the
    // close listener and not through an exit clip started here.
    auto& animator = content->addComponent<platform::Animator>();
    animator.entryClip = in->name;
    auto& receiver = content->addComponent<AreaCompletedPhotoAnimatorController>();
    // This is the object that EnableTapToContinueButton has to show. If it were not set, the
    // hidden button would have no way to appear.
    receiver._tapToContinueButton = &tap;
    receiver.Construct(services.popupManager, services.audioController);

    auto& close = RoomScreenCloseListener<AreaCompletedClosePhotoButtonListener>(
        tap, DecorationScreenNames::AreaCompletedPhoto, services);
    // The listener gets the parts of this screen that it works on besides closing the popup: the
    // animator, the caption's object and the backdrop.
    close._animator = &animator;
    close._tapToContinueText = &label.gameObject();
    close._background = &background;
    // Shown with the tap to continue, once the photo's entry has played: the share switches the
    // screen's animator off, which must not stop that entry half-way.
    RoomScreenShareButton<ShareRoomButtonListener>(tap, {0.0f, -80.0f}, services)._animator = &animator;
    return ui::popups::PopupFrom(DecorationScreenNames::AreaCompletedPhoto, std::move(content));
}

std::shared_ptr<ui::popups::Popup> MakeNewRoomUnlockedScreen(const DecorationScreenServices& services) {
    auto content = RoomScreenRoot(DecorationScreenNames::NewRoomUnlocked);
    // The shade has no button here, so it only blocks touches to what lies behind; a tap does not
    // dismiss this screen.
    RoomScreenShade(*content);
    GameObject& banner = RoomScreenBand(*content, "Banner", 40.0f, 240.0f, 10.0f);
    RoomScreenImage(banner, kRoomScreenGold);
    // Within the banner's 240 units the title spans 25 to 95 and the room title below it -75 to
    // 15, which leaves 10 units between them.
    RoomScreenKeyedLine(banner, DecorationScreenParts::Title, DecorationScreenTexts::NewRoomUnlockedTitle, 60.0f, 70.0f,
                        20.0f, 40.0f, kRoomScreenInk);
    auto& screen = content->addComponent<DecorationNewRoomUnlockedScreenUI>();
    screen._roomTitle = &ui::ScreenLabel(RoomScreenBand(banner, DecorationScreenParts::RoomTitle, -30.0f, 90.0f, 20.0f),
                                         "", 46.0f, kRoomScreenInk);
    // The screen has no close button and closes itself after this time. It is set before Construct
    // so that the component is complete when it gets its services.
    screen.waitAndCloseDuration = DecorationScreenParts::NewRoomUnlockedSeconds;
    screen.Construct(services.popupManager, services.slideListedItems, services.conceptDataModel,
                     services.conceptReferenceHolder);
    return ui::popups::PopupFrom(DecorationScreenNames::NewRoomUnlocked, std::move(content));
}

std::shared_ptr<ui::popups::Popup> MakeNewStoriesComingSoonPopup(const DecorationScreenServices& services) {
    auto content = RoomScreenRoot(DecorationScreenNames::NewStoriesComingSoon);
    // Fixed in size, not a band, so it does not narrow with the window. From the top, the picture
    // spans 240 to -60, the text -75 to -165 and the close button -192 to -268, all within the
    // panel's 300 either way.
    GameObject& panel = ui::ScreenPart(*content, "Panel", {0.0f, 0.0f}, {560.0f, 600.0f});
    RoomScreenImage(panel, kRoomScreenPanel, true);
    auto& popup = content->addComponent<NewStoriesComingSoonPopupUI>();
    GameObject& picture = ui::ScreenPart(panel, DecorationScreenParts::Picture, {0.0f, 90.0f}, {380.0f, 300.0f});
    popup._conceptImage = &RoomScreenImage(picture, Color::white());
    // Runs after the image is assigned, since the picture comes from the data model and the
    // catalogue passed here.
    popup.Construct(services.conceptDataModel, services.conceptReferenceHolder);
    RoomScreenKeyedLabel(panel, DecorationScreenParts::Title, DecorationScreenTexts::NewStoriesComingSoon,
                         {0.0f, -120.0f}, {500.0f, 90.0f}, 30.0f, kRoomScreenInk);
    GameObject& close = RoomScreenButton(panel, DecorationScreenParts::Close, DecorationScreenTexts::Close,
                                         {0.0f, -230.0f}, {240.0f, 76.0f});
    RoomScreenCloseListener<systems::levels::CloseButtonListener>(close, DecorationScreenNames::NewStoriesComingSoon,
                                                                  services);
    return ui::popups::PopupFrom(DecorationScreenNames::NewStoriesComingSoon, std::move(content));
}

std::shared_ptr<ui::popups::Popup> MakeDecorationTutorialScreen(const DecorationScreenServices& services,
                                                                std::string questName) {
    auto content = RoomScreenRoot(DecorationScreenNames::DecorationTutorial);
    // Sits low, from -300 to -100, and no shade is made, so the area above it stays visible and
    // open to touches.
    GameObject& panel = RoomScreenBand(*content, "Panel", -200.0f, 200.0f, 20.0f);
    RoomScreenImage(panel, kRoomScreenPanel, true);
    RoomScreenKeyedLine(panel, DecorationScreenParts::Title, DecorationScreenTexts::DecorationTutorial, 40.0f, 90.0f,
                        20.0f, 28.0f, kRoomScreenInk);
    GameObject& select =
        RoomScreenButton(panel, DecorationScreenParts::SelectQuest, DecorationScreenTexts::DecorationTutorialButton,
                         {0.0f, -50.0f}, {260.0f, 70.0f});
    // The helper has just added this component, so the pointer can be dereferenced without a test.
    auto& button = *select.getComponent<platform::Button>();
    auto& screen = content->addComponent<DecorationTutorialScreenUI>();
    screen.questName = std::move(questName);
    // The same button also goes to the tutorial step component added to the root below, so both
    // refer to one button and a replacement has to be set in both.
    screen.questSelectButton = &button;
    // The screen has no close listener on its button; the component gets the name of its own popup
    // instead, together with the manager.
    screen.willCloseScreen = DecorationScreenNames::DecorationTutorial;
    screen.Construct(services.conceptLoader, services.popupManager);
    // The tutorial's own button: the one a player answering the tutorial taps.
    content->addComponent<map::tutorials::TapToContinueTutorialStepPopupUI>().tapToContinueButtons.push_back(&button);
    return ui::popups::PopupFrom(DecorationScreenNames::DecorationTutorial, std::move(content));
}

}  // namespace ombrix::decoration
