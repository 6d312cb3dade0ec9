/*
 * Builds the dialogue popup as a detached object tree and wires it while building: small helpers
 * make the repeated parts, and what they return goes into the fields of the controller on the
 * root. Both click controls are given that same controller, so next and skip address one object.
 * The finished tree is moved into the popup at the end, so all work on the root and its parts has
 * to come before that last step.
 */
#include "map/dialogue/DialogueScreen.h"

#include <string>

#include "map/dialogue/DialogueController.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::map::dialogue {

namespace {

using Parts = DialogueScreenParts;
using platform::Color;
using platform::GameObject;
using platform::Vector2;

constexpr Color kDialogueBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kDialoguePanel{0.97f, 0.94f, 0.88f, 1.0f};
constexpr Color kDialogueInk{0.16f, 0.12f, 0.1f, 1.0f};
constexpr Color kDialogueHeader{0.55f, 0.33f, 0.52f, 1.0f};
constexpr Color kDialogueSkip{0.3f, 0.3f, 0.35f, 1.0f};
constexpr Vector2 kDialoguePortraitSize{230.0f, 320.0f};

// A rectangle around one anchor point of its parent, at an offset, of a size.
platform::UIText& DialogueLabel(GameObject& object, const std::string& text, float size, Color colour,
                                platform::TextAlignment alignment = platform::TextAlignment::Center) {
    auto& label = ombrix::ui::ScreenLabel(object, text, size, colour);
    label.alignment = alignment;
    return label;
}

// An image takes no clicks unless asked to. Only the next-line and skip controls pass true, so the
// panel, portraits and headers do not catch a press meant for those two.
platform::Image& DialogueImage(GameObject& object, Color colour, bool raycast = false) {
    auto& image = object.addComponent<platform::Image>();
    image.setColor(colour);
    image.raycastTarget = raycast;
    return image;
}

// A black area spanning the screen's width at its top (`top`) or bottom edge, one height outside.
platform::RectTransform& BlackArea(GameObject& parent, const char* name, bool top) {
    GameObject& area = parent.createChild(name);
    auto& rect = area.addComponent<platform::RectTransform>();
    rect.anchorMin = {0.0f, top ? 1.0f : 0.0f};
    rect.anchorMax = {1.0f, top ? 1.0f : 0.0f};
    // Anchor and pivot lie on the same screen edge, so a y offset of 0 would put the area just
    // inside that edge. The top one starts at +110 and covers 0 to 110 units above the screen; the
    // bottom one starts at -110 and covers the same span below it.
    rect.pivot = {0.5f, top ? 1.0f : 0.0f};
    // The anchors already span the parent from 0 to 1, so a width delta of 0 means exactly the
    // parent's width.
    rect.sizeDelta = {0.0f, Parts::BlackHeight};
    rect.anchoredPosition = {0.0f, top ? Parts::BlackHeight : -Parts::BlackHeight};
    DialogueImage(area, kDialogueBlack);
    return rect;
}

platform::Image& Portrait(GameObject& parent, const char* name, float anchorX, bool mirrored) {
    GameObject& object = parent.createChild(name);
    ombrix::ui::PinScreenPart(object, {anchorX, 0.55f}, {0.0f, 0.0f}, kDialoguePortraitSize);
    // A negative horizontal scale flips the drawing without changing its size, so one sprite faces
    // opposite ways on the two sides.
    if (mirrored) object.transform().setLocalScale({-1.0f, 1.0f, 1.0f});
    return DialogueImage(object, Color::white());
}

// Uses the same horizontal anchors as the portraits (0.22 and 0.78), which keeps a name in line
// with its speaker; move both together. The label starts empty, and the caller gets the header
// object, not the label inside it.
GameObject& Header(GameObject& parent, const char* name, float anchorX) {
    GameObject& header = parent.createChild(name);
    ombrix::ui::PinScreenPart(header, {anchorX, 0.36f}, {0.0f, 0.0f}, {200.0f, 44.0f});
    DialogueImage(header, kDialogueHeader);
    GameObject& text = header.createChild("Name");
    ombrix::ui::AnchorScreenPart(text, {0.0f, 0.0f}, {1.0f, 1.0f});
    DialogueLabel(text, "", 26.0f, Color::white());
    return header;
}

// An indicator sits above the middle of the panel and reaches out to the left; a horizontal scale
// of -1 turns it to the right speaker.
platform::Image& Indicator(GameObject& parent, const char* name, Vector2 size) {
    GameObject& object = parent.createChild(name);
    auto& rect = ombrix::ui::PinScreenPart(object, {0.5f, 0.335f}, {0.0f, 0.0f}, size);
    // A pivot of 4 lies four widths right of the rectangle's left edge, so the whole shape sits
    // left of the anchor: the 40-wide arrow covers 160 to 120 units left of the middle. Scaling by
    // -1 turns it about that pivot, to 120 to 160 units on the right, with no change of position.
    rect.pivot = {4.0f, 0.5f};
    auto& image = DialogueImage(object, kDialoguePanel);
    image.sprite.name = DialogueScreenParts::TailSprite;
    return image;
}

}  // namespace

std::shared_ptr<ombrix::ui::popups::Popup> MakeDialogueScreen(const DialogueScreenServices* services) {
    auto content = GameObject::createDetached(DialogueController::PopupName);
    ombrix::ui::AnchorScreenPart(*content, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& controller = content->addComponent<DialogueController>();
    controller._mainCharacter = Speaker::Ilsa;
    controller._topBlack = &BlackArea(*content, Parts::TopBlack, true);
    controller._botBlack = &BlackArea(*content, Parts::BotBlack, false);
    controller._speakerImage1 = &Portrait(*content, Parts::LeftPortrait, 0.22f, false);
    controller._speakerImage2 = &Portrait(*content, Parts::RightPortrait, 0.78f, true);

    GameObject& panel = content->createChild(Parts::Panel);
    ombrix::ui::AnchorScreenPart(panel, {0.04f, 0.12f}, {0.96f, 0.32f});
    DialogueImage(panel, kDialoguePanel);
    GameObject& text = panel.createChild(Parts::Text);
    ombrix::ui::AnchorScreenPart(text, {0.04f, 0.1f}, {0.96f, 0.9f});
    controller._dialogueText = &DialogueLabel(text, "", 28.0f, kDialogueInk, platform::TextAlignment::Left);

    controller._headerLeft = &Header(*content, Parts::HeaderLeft, 0.22f);
    controller._headerRight = &Header(*content, Parts::HeaderRight, 0.78f);
    controller._dialogueArrow = &Indicator(*content, Parts::Arrow, {40.0f, 24.0f});
    controller._dialogueCircle = &Indicator(*content, Parts::Circle, {28.0f, 28.0f});

    GameObject& next = content->createChild(Parts::Next);
    ombrix::ui::AnchorScreenPart(next, {0.0f, 0.0f}, {1.0f, 1.0f});
    // Alpha 0 keeps the image invisible, while the raycast flag still gives the button a hit area
    // as large as the screen.
    DialogueImage(next, Color{0.0f, 0.0f, 0.0f, 0.0f}, true);
    next.addComponent<platform::Button>();
    next.addComponent<DialogueNextLineButtonListener>()._dialogueController = &controller;

    // Created after the next-line control, which spans the whole screen, so skip is the later
    // sibling where the two overlap.
    GameObject& skip = content->createChild(Parts::Skip);
    // The 55 units down are half of BlackHeight, so the pinned point lies at mid-height of the top
    // black area when that area rests at its edge.
    ombrix::ui::PinScreenPart(skip, {1.0f, 1.0f}, {-80.0f, -55.0f}, {120.0f, 50.0f});
    DialogueImage(skip, kDialogueSkip, true);
    skip.addComponent<platform::Button>();
    GameObject& label = skip.createChild(Parts::SkipLabel);
    ombrix::ui::AnchorScreenPart(label, {0.0f, 0.0f}, {1.0f, 1.0f});
    auto& skipListener = skip.addComponent<DiaogueEndDialogueButtonListener>();
    skipListener._dialogueController = &controller;
    skipListener._skipText = &DialogueLabel(label, "Skip", 24.0f, Color::white());
    // The struct is read here and its pointer is not kept, so it need only outlive this call.
    if (services) {
        controller.Construct(services->database, services->room, services->popups);
        skipListener.Construct(services->core);
    }

    return ombrix::ui::popups::PopupFrom(DialogueController::PopupName, std::move(content));
}

}  // namespace ombrix::map::dialogue
