/*
 * Reads a level count from an optional input field and starts the controller's level-up task with
 * it, without waiting for the result.
 */
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedTestFunctions.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"

namespace ombrix::features::tournaments {

void Tournament15LevelUnlimitedTestFunctions::Tournament15LevelUnlimitedLevelUp() {
    if (!_tournament15LevelUnlimitedController) {
        platform::Log::warning("Tournament15LevelUnlimitedController is null!");
        return;
    }
    int32_t levelCount = 1;
    if (tournament15LevelInputField) {
        const std::string& text = tournament15LevelInputField->text();
        int32_t parsed = 0;
        const auto* end = text.data() + text.size();
        // from_chars stops at the first character that cannot belong to the number, so at == end
        // demands that the whole text was read: "12" gives 12, while "12a", " 5" or a number too
        // large for int32_t leave levelCount at 1.
        const auto [at, error] = std::from_chars(text.data(), end, parsed);
        if (!text.empty() && error == std::errc() && at == end) levelCount = parsed;
    }
    utilities::common::extensions::async::TaskExtensions::FireAndForget(
        _tournament15LevelUnlimitedController->LevelUpStateAsync(levelCount));
    // "Done" does not parse, so a second press without typing sends 1 level.
    if (tournament15LevelInputField) tournament15LevelInputField->setText(DoneText);
}

}  // namespace ombrix::features::tournaments
