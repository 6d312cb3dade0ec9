// The texts of the settings and support screens: a vibration pattern the content store holds,
// and an address typed into the contact-us form. Whatever they hold, a pattern that is taken keeps
// every bound (so no routine plays for longer than its entries allow), and an address that is
// taken is one bare address of plain characters.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "platform/base/Log.h"
#include "ui/haptics/HapticPattern.h"
#include "ui/support/ContactUs.h"

namespace velmora::fuzz {

int HapticPatternInput(const uint8_t* data, size_t size) {
    namespace haptics = ombrix::ui::haptics;
    Quiet();
    platform::LogCapture quiet;
    const auto pattern = haptics::ParseHapticPattern(TextOf(data, size), "fuzz");
    if (!pattern) return 0;
    if (pattern->hapticConstants.size() > haptics::HapticConstantScriptableObject::MaxEntries) std::abort();
    for (const auto& entry : pattern->hapticConstants)
        if (!std::isfinite(entry.duration) || entry.duration < 0.0f ||
            entry.duration > haptics::HapticConstantScriptableObject::MaxEntrySeconds)
            std::abort();
    return 0;
}

int MailAddressInput(const uint8_t* data, size_t size) {
    const std::string text(TextOf(data, size));
    if (!ombrix::ui::support::IsBareMailAddress(text)) return 0;
    if (text.size() > 254 || text.find('@') == std::string::npos || text.find('@') != text.rfind('@')) std::abort();
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7f || c == '<') std::abort();
    return 0;
}

}  // namespace velmora::fuzz
