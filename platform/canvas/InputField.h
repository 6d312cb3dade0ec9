#pragma once
// The UI text input field: the text the player typed, and the value listeners told of every
// change. Text beyond the field's character limit is cut there, so no typed or pasted text
// grows without bound. The field shows its text on its text component and its placeholder only
// while it is empty. A number field takes only what can make its kind of number. The field a
// press selected has the focus; a return typed into a single-line field submits it.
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
    enum class ContentType { Standard, IntegerNumber, DecimalNumber };

    InputField() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    InputField(const InputField& other)
        : Cloneable<InputField>(other),
          characterLimit(other.characterLimit),
          multiLine(other.multiLine),
          interactable(other.interactable),
          contentType(other.contentType),
          textComponent(other.textComponent),
          placeholder(other.placeholder),
          text_(other.text_) {}
    void onCloned(const CloneMap& map) override;

    size_t characterLimit = DefaultCharacterLimit;
    // A single-line field takes no return.
    bool multiLine = false;
    // A field that does not take input ignores typing; its text may still be set.
    bool interactable = true;
    ContentType contentType = ContentType::Standard;
    UnityEvent<const std::string&> onValueChanged;
    // A return in a single-line field, with the text.
    UnityEvent<const std::string&> onSubmit;
    Ref<UIText> textComponent;
    Ref<GameObject> placeholder;

    const std::string& text() const { return text_; }
    // Cut at the limit (whole UTF-8 characters kept); the listeners hear only a real change.
    void setText(const std::string& text);
    // Typed text: '\b' takes back the last whole character, '\n' starts a line where the field
    // has lines; other control characters are dropped.
    void AppendTyped(const std::string& typed);
    bool isFocused() const { return focused_; }
    // The pointer's selection gives and takes the focus.
    void setFocused(bool focused) { focused_ = focused; }

protected:
    void onEnable() override { Show(); }

private:
    void Show();

    bool Takes(char c, const std::string& sofar) const;

    std::string text_;
    bool focused_ = false;
};

}  // namespace platform
