#include "platform/canvas/InputField.h"

#include <utility>

namespace platform {

namespace {
// The cut never splits a UTF-8 sequence: it steps back over continuation bytes.
std::string CutAtLimit(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}
}  // namespace

void InputField::setText(const std::string& text) {
    std::string cut = CutAtLimit(text, characterLimit);
    if (cut == text_) return;
    text_ = std::move(cut);
    onValueChanged.Invoke(text_);
}

}  // namespace platform
