#pragma once
// A selector of one text out of a list, with a previous and a next button beside the shown
// value. Clamp stops at both ends (the button that cannot move is switched off); Loop wraps.
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class UIText;
}  // namespace platform

namespace ombrix::ui {

enum class NavigationMode { Clamp = 0, Loop = 1 };

class ValueNavigatorUi final : public platform::Cloneable<ValueNavigatorUi> {
public:
    ValueNavigatorUi() = default;
    ValueNavigatorUi(const ValueNavigatorUi& other)
        : Cloneable(other),
          prevBtn(other.prevBtn),
          nextBtn(other.nextBtn),
          text(other.text),
          mode(other.mode),
          values(other.values),
          Index(other.Index) {}

    platform::Ref<platform::Button> prevBtn;
    platform::Ref<platform::Button> nextBtn;
    platform::Ref<platform::UIText> text;
    NavigationMode mode = NavigationMode::Clamp;
    std::vector<std::string> values;
    // The selected position; writing it does not refresh.
    int Index = 0;

    const std::vector<std::string>& Values() const { return values; }
    // Replaces the list, selects the first and refreshes.
    void SetValues(std::vector<std::string> newValues);
    const std::string& Value() const;
    void SelectPrev();
    void SelectNext();
    // The first position holding exactly this text; nothing changes when none does. No refresh.
    void Select(const std::string& targetValue);
    // Every value replaced by the function's result for it, last to first, then a refresh.
    void UpdateValues(const std::function<std::string(const std::string&)>& update);

protected:
    void onEnable() override { Refresh(); }
    void start() override;

private:
    void Refresh();
    int Last() const { return static_cast<int>(values.size()) - 1; }

    bool wired_ = false;
};

}  // namespace ombrix::ui
