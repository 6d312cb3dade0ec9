#pragma once
// A milestone log per key object, for tracing one case through several steps: a case starts with
// "Start", each step appends a milestone and gets back how many there are, and a later step may
// rewind to a number it kept before appending. Release numbers the milestones from 1, one a line.
#include <string>
#include <unordered_map>
#include <vector>

namespace ombrix::gameplay::match3 {

class DebugCases {
public:
    static void NewCase(const void* key);
    // The count of milestones after appending; std::out_of_range for a key without a case.
    static int Milestone(const void* key, const std::string& text);
    // Cuts the case back to its first `milestone` texts (when it holds that many), then appends.
    // std::out_of_range for a negative milestone or a key without a case.
    static int Milestone(const void* key, const std::string& text, int milestone);
    static void RemoveCase(const void* key);
    // "1. Start\n2. ..."; the case stays. std::out_of_range for a key without a case.
    static std::string Release(const void* key);
    // Writes Release to the log as an ordinary line.
    static void Log(const void* key);
    static bool initialized();

private:
    static std::unordered_map<const void*, std::vector<std::string>>& cases();
    static bool& initializedFlag();
};

}  // namespace ombrix::gameplay::match3
