/*
 * Keeps the field's text, with typed and assigned text both ending in setText, which cuts, stores,
 * shows and then notifies. AppendTyped edits a local copy and commits it at a single-line return
 * and at the end, so listeners hear of a batch and not of each character.
 */
#include "platform/canvas/InputField.h"

#include <utility>

#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"

namespace platform {

namespace {
// The cut never splits a UTF-8 sequence: it steps back over continuation bytes.
std::string CutAtLimit(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // The limit counts bytes: three letters and a two-byte character under a limit of 4 are cut to
    // the three letters.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
}  // namespace

void InputField::onCloned(const CloneMap& map) {
    textComponent = map.map(textComponent);
    placeholder = map.map(placeholder);
}

void InputField::setText(const std::string& text) {
    std::string cut = CutAtLimit(text, characterLimit);
    // Compared after the cut, so typing at the end of a full field notifies nobody.
    if (cut == text_) return;
    text_ = std::move(cut);
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::AppendTyped(const std::string& typed) {
    if (!interactable) return;
    std::string edited = text_;
    for (const char c : typed) {
        if (c == '\b') {
            // Back over the continuation bytes to the character's first byte.
            while (!edited.empty() && (static_cast<unsigned char>(edited.back()) & 0xC0) == 0x80) edited.pop_back();
            if (!edited.empty()) edited.pop_back();
        } else if (c == '\n') {
            if (multiLine) {
                edited += c;
                continue;
            }
            // Committed first, so change listeners run before submit listeners, and the latter get
            // the text as cut.
            setText(edited);
            onSubmit.Invoke(text_);
        } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F && Takes(c, edited)) {
            // Bytes above 0x7F arrive here one at a time, so a multi-byte character is built up
            // over several passes.
            edited += c;
        }
    }
    setText(edited);
}

// Judges against the text edited so far: typing "1.2.3" into an empty decimal field leaves "1.23".
bool InputField::Takes(char c, const std::string& sofar) const {
    const bool digit = c >= '0' && c <= '9';
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return digit || (c == '-' && sofar.empty());
        case ContentType::DecimalNumber:
            return digit || (c == '-' && sofar.empty()) || (c == '.' && sofar.find('.') == std::string::npos);
    }
    return true;
}

void InputField::Show() {
    if (UIText* shown = textComponent.get()) shown->text = text_;
    if (GameObject* hint = placeholder.get()) hint->setActive(text_.empty());
}

}  // namespace platform
