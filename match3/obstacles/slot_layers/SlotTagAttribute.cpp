#include "match3/obstacles/slot_layers/SlotTagAttribute.h"

#include <array>

namespace ombrix::gameplay::match3 {

namespace {

// The sixteen console colours in their enumeration's order.
constexpr std::array<platform::Color, 16> kConsoleColors{{
    {0.0f, 0.0f, 0.0f},                 // black
    {0.0f, 0.0f, 0.5f},                 // dark blue
    {0.0f, 0.5f, 0.0f},                 // dark green
    {0.0f, 0.5f, 0.5f},                 // dark cyan
    {0.5f, 0.0f, 0.0f},                 // dark red
    {0.5f, 0.0f, 0.5f},                 // dark magenta
    {0.5f, 0.46f, 0.008f},              // dark yellow
    {0.5f, 0.5f, 0.5f},                 // grey
    {0.25f, 0.25f, 0.25f},              // dark grey
    {0.0f, 0.0f, 1.0f},                 // blue
    {0.0f, 1.0f, 0.0f},                 // green
    {0.0f, 1.0f, 1.0f},                 // cyan
    {1.0f, 0.0f, 0.0f},                 // red
    {1.0f, 0.0f, 1.0f},                 // magenta
    {1.0f, 0.92156863f, 0.015686275f},  // yellow
    {1.0f, 1.0f, 1.0f},                 // white
}};

}  // namespace

SlotTagAttribute::SlotTagAttribute(int32_t symbolColor, int32_t backgroundColor, int32_t priority)
    : priority(priority), color(FromConsoleColor(symbolColor)), background(FromConsoleColor(backgroundColor)) {}

platform::Color SlotTagAttribute::FromConsoleColor(int32_t consoleColor) {
    if (consoleColor < 0 || consoleColor >= static_cast<int32_t>(kConsoleColors.size()))
        return platform::Color::clear();
    return kConsoleColors[static_cast<size_t>(consoleColor)];
}

}  // namespace ombrix::gameplay::match3
