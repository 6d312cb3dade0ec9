#pragma once
// The two text helpers the console's files share: lower case (ASCII, as command words are
// matched) and white space trimmed at both ends.
#include <string>

namespace ombrix::devtools::consoletext {

inline std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

inline std::string Trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    return text.substr(first, last - first + 1);
}

}  // namespace ombrix::devtools::consoletext
