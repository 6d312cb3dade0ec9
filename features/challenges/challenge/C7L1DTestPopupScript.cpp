/*
 * Lets a tester reset the challenge model or write a stage typed into a text field. The text
 * passes through ParseStage and SetStage, and the field is changed only when both succeed, so
 * unchanged text tells the tester that the input was refused.
 */
#include "features/challenges/challenge/C7L1DTestPopupScript.h"

#include <charconv>

#include "features/challenges/challenge/C7L1DData.h"
#include "platform/base/Log.h"
#include "platform/canvas/InputField.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::features::challenges {

void C7L1DTestPopupScript::ResetC7L1D() {
    if (_c7L1DDataModel) _c7L1DDataModel->Reset();
}

void C7L1DTestPopupScript::SetC7L1DStage() {
    if (!c7L1DStageInputField || !_c7L1DDataModel) return;
    if (const auto done = SetStage(*_c7L1DDataModel, c7L1DStageInputField->text()))
        c7L1DStageInputField->setText(*done);
}

std::optional<int32_t> C7L1DTestPopupScript::ParseStage(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    // std::from_chars accepts a minus sign but no plus, so the plus is taken off here. A lone "+"
    // leaves empty text, which then fails to parse.
    if (text.front() == '+') text.remove_prefix(1);
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is no digit, so the end must be compared as well:
    // " +4 " gives 4, while "3a" and "2.5" are refused. A number too large for int32_t comes back
    // as an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<std::string> C7L1DTestPopupScript::SetStage(C7L1DDataModel& model, std::string_view text) {
    const auto stage = ParseStage(text);
    if (!stage) return std::nullopt;
    model.SetCurrentStage(*stage);
    platform::Log::info("C7L1D state " + std::to_string(*stage) + " olarak ayarlandı.");
    return std::string(DoneText);
}

void C7L1DTestPopupScript::onCloned(const platform::CloneMap& map) {
    c7L1DStageInputField = map.map(c7L1DStageInputField);
}

}  // namespace ombrix::features::challenges
