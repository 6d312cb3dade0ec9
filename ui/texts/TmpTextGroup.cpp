/*
 * Gives a group of labels one font size. Resize picks the label with the most visible characters,
 * automatic sizing fits that one alone, and the result is copied to the whole group.
 */
#include "ui/texts/TmpTextGroup.h"

#include <algorithm>
#include <string>

#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::ui::texts {

namespace {

// Counts UTF-8 characters rather than bytes: continuation bytes have the bit form 10xxxxxx and are
// skipped, so the two bytes C3 A9 count as 1.
size_t VisibleLength(const platform::UIText& text) {
    const std::string parsed = text.GetParsedText();
    return static_cast<size_t>(std::count_if(parsed.begin(), parsed.end(),
                                             [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

}  // namespace

void TmpTextGroup::onCloned(const platform::CloneMap& map) {
    for (auto& text : tmpTexts) text = map.map(text);
}

void TmpTextGroup::AddTmpText(platform::UIText& tmpText) {
    for (const auto& text : tmpTexts)
        if (text.get() == &tmpText) return;
    tmpTexts.emplace_back(&tmpText);
}

void TmpTextGroup::Resize() {
    if (tmpTexts.empty()) return;
    if (tmpTexts.size() == 1) {
        ResizeSingle();
        return;
    }
    platform::UIText* longest = nullptr;
    size_t longestLength = 0;
    for (const auto& text : tmpTexts) {
        if (!text) continue;
        // Switched off on every label, not just the longest, or a label still sizing itself could
        // depart from the shared size.
        text->enableAutoSizing = false;
        const size_t length = VisibleLength(*text);
        // Strictly longer: on equal lengths the earlier text decides.
        if (!longest || length > longestLength) {
            longest = text.get();
            longestLength = length;
        }
    }
    if (longest) FitAndShare(*longest, false);
}

void TmpTextGroup::ResizeSingle() {
    if (!tmpTexts.empty() && tmpTexts.front()) FitAndShare(*tmpTexts.front(), true);
}

void TmpTextGroup::FitAndShare(platform::UIText& fitted, bool ignoreActiveState) {
    fitted.enableAutoSizing = true;
    // The size must be read after this forced update, while automatic sizing is still on;
    // otherwise it would be the one from before the fit.
    fitted.ForceMeshUpdate(ignoreActiveState);
    const float size = fitted.fontSize;
    fitted.enableAutoSizing = false;
    for (const auto& text : tmpTexts)
        if (text) text->fontSize = size;
}

}  // namespace ombrix::ui::texts
