#pragma once
// The UI text input field: the text the player typed, and the value listeners told of every
// change. Text beyond the field's character limit is cut there, so no typed or pasted text
// grows without bound. The field shows its text on its text component and its placeholder only
// while it is empty.
#include <cstddef>
#include <string>

#include "platform/base/UnityEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class GameObject;
class UIText;

class InputField final : public Cloneable<InputField> {
public:
    static constexpr size_t DefaultCharacterLimit = 4096;

    InputField() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    InputField(const InputField& other)
        : Cloneable<InputField>(other),
          characterLimit(other.characterLimit),
          multiLine(other.multiLine),
          interactable(other.interactable),
          textComponent(other.textComponent),
          placeholder(other.placeholder),
          text_(other.text_) {}
    void onCloned(const CloneMap& map) override;

    size_t characterLimit = DefaultCharacterLimit;
    // A single-line field takes no return.
    bool multiLine = false;
    // A field that does not take input ignores typing; its text may still be set.
    bool interactable = true;
    UnityEvent<const std::string&> onValueChanged;
    Ref<UIText> textComponent;
    Ref<GameObject> placeholder;

    const std::string& text() const { return text_; }
    // Cut at the limit (whole UTF-8 characters kept); the listeners hear only a real change.
    void setText(const std::string& text);
    // Typed text: '\b' takes back the last whole character, '\n' starts a line where the field
    // has lines; other control characters are dropped.
    void AppendTyped(const std::string& typed);

protected:
    void onEnable() override { Show(); }

private:
    void Show();

    std::string text_;
};

}  // namespace platform
