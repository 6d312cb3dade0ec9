/*
 * Breaks tagged text into coloured runs in one pass from left to right. Split collects visible
 * characters in a stretch, and a colour tag first flushes that stretch in the colour in force,
 * then changes the stack of open colours. ParseColor supplies the stack's entries from the tag
 * values.
 */
#include "platform/canvas/RichTextRuns.h"

#include <array>
#include <charconv>
#include <utility>

namespace platform {

namespace {

struct NamedRichColor {
    std::string_view name;
    Color color;
};

constexpr std::array<NamedRichColor, 10> kNamedRichColors{{
    {"black", {0.0f, 0.0f, 0.0f, 1.0f}},
    {"white", {1.0f, 1.0f, 1.0f, 1.0f}},
    {"red", {1.0f, 0.0f, 0.0f, 1.0f}},
    {"green", {0.0f, 1.0f, 0.0f, 1.0f}},
    {"blue", {0.0f, 0.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f, 1.0f}},
    {"orange", {1.0f, 0.5f, 0.0f, 1.0f}},
    {"purple", {0.63f, 0.13f, 0.94f, 1.0f}},
    {"pink", {1.0f, 0.75f, 0.8f, 1.0f}},
    {"grey", {0.5f, 0.5f, 0.5f, 1.0f}},
}};

// Expects two characters. The check on the end pointer refuses a pair such as "1g", where parsing
// stops after the first digit; "80" gives 128 / 255, about 0.5.
std::optional<float> HexChannel(std::string_view two) {
    int value = 0;
    const auto [end, error] = std::from_chars(two.data(), two.data() + 2, value, 16);
    if (error != std::errc() || end != two.data() + 2) return std::nullopt;
    return static_cast<float>(value) / 255.0f;
}

// A tag's value without its optional quotes.
std::string_view Unquoted(std::string_view value) {
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::optional<Color> RichTextRuns::ParseColor(std::string_view value) {
    value = Unquoted(value);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = value.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        // Alpha starts at 1, so six digits give an opaque colour and eight overwrite it.
        float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
        for (size_t i = 0; i < hex.size() / 2; ++i) {
            const auto channel = HexChannel(hex.substr(i * 2, 2));
            if (!channel) return std::nullopt;
            channels[i] = *channel;
        }
        return Color{channels[0], channels[1], channels[2], channels[3]};
    }
    // Names must match exactly, case included: "Red" finds nothing.
    for (const auto& named : kNamedRichColors)
        if (named.name == value) return named.color;
    return std::nullopt;
}

bool RichTextRuns::HasTags(std::string_view text) {
    const size_t open = text.find('<');
    return open != std::string_view::npos && text.find('>', open + 1) != std::string_view::npos;
}

std::vector<RichTextRun> RichTextRuns::Split(std::string_view text) {
    std::vector<RichTextRun> runs;
    // The open colours, innermost last; an entry of none stands for a colour tag not understood.
    std::vector<std::optional<Color>> open;
    // Tags opened past the depth bound: their closes are theirs, not an outer colour's.
    size_t beyond = 0;
    std::string stretch;
    // Entries of none are passed over, so text in an unknown colour inside a red tag stays red.
    const auto current = [&open]() -> std::optional<Color> {
        for (auto it = open.rbegin(); it != open.rend(); ++it)
            if (*it) return *it;
        return std::nullopt;
    };
    // Must run before the stack changes, since it reads the colour in force. Equal neighbours are
    // joined: "a<color=zzz>b</color>c" comes out as the single run "abc" without a colour.
    const auto flush = [&] {
        if (stretch.empty()) return;
        const auto colour = current();
        if (!runs.empty() && runs.back().color == colour)
            runs.back().text += stretch;
        else
            runs.push_back({std::move(stretch), colour});
        // A moved-from string has no promised content, so it is emptied explicitly before reuse.
        stretch.clear();
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t close = text[i] == '<' ? text.find('>', i + 1) : std::string_view::npos;
        // A lone '<' is a character like any other.
        if (close == std::string_view::npos) {
            stretch.push_back(text[i]);
            continue;
        }
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        // Jumps to the '>', and the loop's increment steps past it. Tags other than colour tags
        // vanish here without ending the stretch.
        i = close;
        if (tag.substr(0, 6) == "color=") {
            flush();
            if (open.size() < MaxDepth)
                open.push_back(ParseColor(tag.substr(6)));
            else
                ++beyond;
        } else if (tag == "/color") {
            flush();
            // With 17 nested colours the first close only lowers this count, and the sixteenth
            // colour stays open.
            if (beyond > 0)
                --beyond;
            else if (!open.empty())
                open.pop_back();
        }
    }
    // The text after the last colour tag has no later tag to flush it.
    flush();
    return runs;
}

}  // namespace platform
