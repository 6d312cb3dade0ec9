#pragma once
// A text label of the match-3 scene (the board's feedback line); the UI implements it.
#include <string>

namespace ombrix::gameplay::match3 {

class ITextLabel {
public:
    virtual ~ITextLabel() = default;
    virtual void SetActive(bool value) = 0;
    virtual void SetText(const std::string& value) = 0;
};

}  // namespace ombrix::gameplay::match3
