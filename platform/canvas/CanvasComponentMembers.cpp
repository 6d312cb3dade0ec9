/*
 * Hands the member table one set of readers for each widget type, keyed by its typeid, so that a
 * tool can look up a widget's state by name. Each entry pairs a name with a captureless function
 * that reads the component it is given, so registering needs no widget to exist. Each type gives
 * two lists: the first reads plain fields, the second goes through getters.
 */
#include "platform/canvas/CanvasComponentMembers.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/Toggle.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/ComponentMembers.h"

namespace platform {

void RegisterCanvasComponentMembers() {
    using M = ComponentMembers;
    M::Register(typeid(UIText),
                {{M::Member<UIText>("text", [](const UIText& t) { return t.text; }),
                  M::Member<UIText>("fontSize", [](const UIText& t) { return t.fontSize; }),
                  M::Member<UIText>("enableAutoSizing", [](const UIText& t) { return t.enableAutoSizing; }),
                  M::Member<UIText>("fontSizeMin", [](const UIText& t) { return t.fontSizeMin; }),
                  M::Member<UIText>("fontSizeMax", [](const UIText& t) { return t.fontSizeMax; }),
                  M::Member<UIText>("maxVisibleCharacters", [](const UIText& t) { return t.maxVisibleCharacters; })},
                 {M::Member<UIText>("color", [](const UIText& t) { return t.color(); })}});
    M::Register(typeid(Image), {{M::Member<Image>("sprite",
                                                  [](const Image& i) {
                                                      // An image whose sprite has no name reports no value
                                                      // rather than an empty string, so a plain coloured
                                                      // quad can be told from a named sprite.
                                                      return i.sprite.name.empty()
                                                                 ? std::optional<std::string>()
                                                                 : std::optional<std::string>(i.sprite.name);
                                                  })},
                                {M::Member<Image>("color", [](const Image& i) { return i.color(); }),
                                 M::Member<Image>("fillAmount", [](const Image& i) { return i.fillAmount(); })}});
    // Both names give the same answer, because the getter only returns the field.
    M::Register(typeid(Button),
                {{M::Member<Button>("interactable", [](const Button& b) { return b.interactable; })},
                 {M::Member<Button>("IsInteractable", [](const Button& b) { return b.IsInteractable(); })}});
    M::Register(typeid(Toggle), {{M::Member<Toggle>("interactable", [](const Toggle& t) { return t.interactable; })},
                                 {M::Member<Toggle>("isOn", [](const Toggle& t) { return t.isOn(); })}});
}

}  // namespace platform
