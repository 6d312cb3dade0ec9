/*
 * Holds the schedule record, with its start date kept as text and parsed anew whenever it is asked
 * for. The same parse decides whether a remote record is accepted, so an accepted record has a
 * readable date.
 */
#include "gameplay/integration/unlock/LevelUnlockConfig.h"

#include <fmt/format.h>

#include "foundation/time/DateTimeSerializer.h"

namespace ombrix::gameplay::integration {

LevelUnlockConfig::LevelUnlockConfig(int32_t version, const std::string& initialDateTimeText, int32_t initialLevels,
                                     int32_t maximumLevels, int32_t perWeek, bool disableUnlock)
    : version_(version),
      initialDateTime(initialDateTimeText),
      initialLevelCount(initialLevels),
      maximumLevelCount(maximumLevels),
      levelsPerWeek(perWeek),
      disableNewLevelUnlock(disableUnlock) {
    // Equality compares the text, so dates written differently have to be brought to one form here
    // to compare equal. An unreadable date stays as given and is reported later by
    // InitialDateTime.
    if (const auto parsed = InitialDateTime()) SetInitialDateTime(*parsed);
}

std::optional<platform::DateTime> LevelUnlockConfig::InitialDateTime() const {
    platform::DateTime parsed;
    if (!utilities::common::DateTimeSerializer::TryParseFromDateTimeString(initialDateTime, parsed, true))
        return std::nullopt;
    return parsed;
}

void LevelUnlockConfig::SetInitialDateTime(const platform::DateTime& value) {
    // Parts are padded with zeros, so 5 March 2024, 7:08:09 becomes "2024-03-05 07:08:09".
    // Fractions of a second are dropped.
    initialDateTime = fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", value.year(), value.month(), value.day(),
                                  value.hour(), value.minute(), value.second());
}

bool LevelUnlockConfig::operator==(const LevelUnlockConfig& other) const {
    return this == &other ||
           (initialDateTime == other.initialDateTime && initialLevelCount == other.initialLevelCount &&
            maximumLevelCount == other.maximumLevelCount && levelsPerWeek == other.levelsPerWeek &&
            disableNewLevelUnlock == other.disableNewLevelUnlock);
}

const platform::JsonFields<LevelUnlockConfig>& LevelUnlockConfig::jsonFields() {
    using Config = LevelUnlockConfig;
    // Built on the first call and shared from then on. The names are the keys of the JSON record,
    // so renaming one would cut it off from records already written. The fields are bound
    // directly, so a date read this way does not pass through the rewriting in the constructor.
    static const auto table = platform::JsonFields<Config>()
                                  .field("version", &Config::version_)
                                  .field("initialDateTime", &Config::initialDateTime)
                                  .field("initialLevelCount", &Config::initialLevelCount)
                                  .field("maximumLevelCount", &Config::maximumLevelCount)
                                  .field("levelsPerWeek", &Config::levelsPerWeek)
                                  .field("disableNewLevelUnlock", &Config::disableNewLevelUnlock);
    return table;
}

bool LevelUnlockConfigInitializer::ValidateRemoteData(const LevelUnlockConfig& dataFromRemote) {
    // Only the date is tested; zero, negative or very large counts pass.
    return dataFromRemote.InitialDateTime().has_value();
}

}  // namespace ombrix::gameplay::integration
