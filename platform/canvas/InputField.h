#pragma once
// The UI text input field: the text the player typed, and the value listeners told of every
// change. Text beyond the field's character limit is cut there, so no typed or pasted text
// grows without bound.
#include <cstddef>
#include <string>

#include "platform/base/UnityEvent.h"
#include "platform/scene/Component.h"

namespace platform {

class InputField final : public Cloneable<InputField> {
public:
    static constexpr size_t DefaultCharacterLimit = 4096;

    InputField() = default;
    // A copy starts without listeners: they belong to the wiring of the original.
    InputField(const InputField& other)
        : Cloneable<InputField>(other), characterLimit(other.characterLimit), text_(other.text_) {}

    size_t characterLimit = DefaultCharacterLimit;
    UnityEvent<const std::string&> onValueChanged;

    const std::string& text() const { return text_; }
    // Cut at the limit (whole UTF-8 characters kept); the listeners hear only a real change.
    void setText(const std::string& text);

private:
    std::string text_;
};

}  // namespace platform
