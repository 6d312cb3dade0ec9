/*
 * Steps an index through a list of texts and mirrors it to a label and two buttons. A click moves
 * the index by the rule of the current mode and ends in a refresh, which works out the label and
 * both button states afresh from index, list and mode. With an empty list, stepping does nothing.
 */
#include "ui/groups/ValueNavigatorUi.h"

#include <algorithm>
#include <stdexcept>

#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"

namespace ombrix::ui {

namespace {

[[noreturn]] void UnknownMode() { throw std::out_of_range("mode: not a navigation mode"); }

const std::string& NoValue() {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    return empty;
}

}  // namespace

void ValueNavigatorUi::start() {
    if (wired_) return;
    wired_ = true;
    if (auto* button = prevBtn.get()) button->onClick.AddListener([this] { SelectPrev(); });
    if (auto* button = nextBtn.get()) button->onClick.AddListener([this] { SelectNext(); });
}

void ValueNavigatorUi::SetValues(std::vector<std::string> newValues) {
    values = std::move(newValues);
    // Reset before the refresh, because the old index may lie beyond the new list.
    Index = 0;
    Refresh();
}

const std::string& ValueNavigatorUi::Value() const {
    // For an empty list Last() is -1, so index 0 is already outside and the empty text is
    // returned.
    if (Index < 0 || Index > Last()) return NoValue();
    return values[static_cast<size_t>(Index)];
}

void ValueNavigatorUi::Refresh() {
    if (auto* label = text.get()) label->text = Value();
    bool prev = false;
    bool next = false;
    switch (mode) {
        case NavigationMode::Loop: prev = next = true; break;
        case NavigationMode::Clamp:
            prev = Index != 0;
            next = Index != Last();
            break;
        default: UnknownMode();
    }
    if (auto* button = prevBtn.get()) button->interactable = prev;
    if (auto* button = nextBtn.get()) button->interactable = next;
}

void ValueNavigatorUi::SelectPrev() {
    if (values.empty()) return;
    switch (mode) {
        // With three values, stepping back from 0 selects 2.
        case NavigationMode::Loop: Index = Index == 0 ? Last() : Index - 1; break;
        case NavigationMode::Clamp: Index = std::max(Index - 1, 0); break;
        default: UnknownMode();
    }
    Refresh();
}

void ValueNavigatorUi::SelectNext() {
    if (values.empty()) return;
    switch (mode) {
        // With three values, 2 moves to (2 + 1) % 3 = 0. The empty check above keeps the divisor
        // from being zero.
        case NavigationMode::Loop: Index = (Index + 1) % static_cast<int>(values.size()); break;
        case NavigationMode::Clamp: Index = std::min(Index + 1, Last()); break;
        default: UnknownMode();
    }
    Refresh();
}

void ValueNavigatorUi::Select(const std::string& targetValue) {
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == targetValue) {
            Index = static_cast<int>(i);
            return;
        }
    }
}

void ValueNavigatorUi::UpdateValues(const std::function<std::string(const std::string&)>& update) {
    // The test compares before it decrements, so the body sees size - 1 down to 0 and the unsigned
    // counter is never used after wrapping.
    for (size_t i = values.size(); i-- > 0;) values[i] = update(values[i]);
    Refresh();
}

}  // namespace ombrix::ui
