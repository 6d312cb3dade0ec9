/*
 * Debug buttons write a fixed streak index through the multiplier controller, and the text field
 * writes a progress index straight to the model; a handler whose target has not been supplied by
 * Construct does nothing.
 */
#include "features/tournaments/one_day/TE1DTestPanel.h"

#include <charconv>
#include <string>

#include "features/tournaments/one_day/TE1DControllers.h"
#include "features/tournaments/one_day/TE1DDataModel.h"

namespace ombrix::features::tournaments::endless1d {

void TE1DTestPanel::X1Set() {
    if (_multiplier) _multiplier->SetStreak(0);
}
void TE1DTestPanel::X5Set() {
    if (_multiplier) _multiplier->SetStreak(1);
}
void TE1DTestPanel::X10Set() {
    if (_multiplier) _multiplier->SetStreak(2);
}
void TE1DTestPanel::X20Set() {
    if (_multiplier) _multiplier->SetStreak(3);
}
void TE1DTestPanel::X100Set() {
    if (_multiplier) _multiplier->SetStreak(4);
}

void TE1DTestPanel::TE1DProgressBarSetIndex() {
    if (!inputField || !_model) return;
    const std::string& text = inputField->text();
    int32_t index = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, index);
    // The whole text must parse: "12" is taken, while "12a" stops short of the end, " 12" fails at
    // the space and a number too large for int32_t reports an error.
    if (text.empty() || error != std::errc() || at != end) return;
    _model->SetCurrentProgressIndex(index);
    inputField->setText(DoneText);
}

}  // namespace ombrix::features::tournaments::endless1d
