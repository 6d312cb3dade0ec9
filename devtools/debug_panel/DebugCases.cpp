/*
 * Keeps a list of text milestones for each key and prints it as numbered lines. Keys are compared
 * by address and not dereferenced. NewCase has to come before Milestone, Release or Log for a key,
 * since those throw std::out_of_range for an unknown one.
 */
#include "devtools/debug_panel/DebugCases.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

std::unordered_map<const void*, std::vector<std::string>>& DebugCases::cases() {
    static std::unordered_map<const void*, std::vector<std::string>> table;
    return table;
}

bool& DebugCases::initializedFlag() {
    static bool flag = false;
    return flag;
}

bool DebugCases::initialized() { return initializedFlag(); }

void DebugCases::NewCase(const void* key) {
    initializedFlag() = true;
    auto& milestones = cases()[key];
    milestones.clear();
    milestones.emplace_back("Start");
}

int DebugCases::Milestone(const void* key, const std::string& text) {
    auto& milestones = cases().at(key);
    milestones.push_back(text);
    return static_cast<int>(milestones.size());
}

int DebugCases::Milestone(const void* key, const std::string& text, int milestone) {
    if (milestone < 0) throw std::out_of_range("milestone");
    auto& milestones = cases().at(key);
    // Cuts the list back to its first entries, then appends: with Start, A and B, milestone 1
    // leaves Start and the new text and returns 2. A number beyond the size only appends; 0 drops
    // Start too.
    if (milestones.size() >= static_cast<size_t>(milestone)) milestones.resize(static_cast<size_t>(milestone));
    milestones.push_back(text);
    return static_cast<int>(milestones.size());
}

void DebugCases::RemoveCase(const void* key) { cases().erase(key); }

// The case stays in the table; RemoveCase is what erases it.
std::string DebugCases::Release(const void* key) {
    const auto& milestones = cases().at(key);
    std::string text;
    for (size_t i = 0; i < milestones.size(); ++i) {
        if (i > 0) text += '\n';
        text += fmt::format("{0}. {1}", i + 1, milestones[i]);
    }
    return text;
}

void DebugCases::Log(const void* key) { platform::Log::info(Release(key)); }

}  // namespace ombrix::gameplay::match3
