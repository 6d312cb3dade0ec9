#pragma once
// Texts that share one font size: the size automatic sizing fits to the longest of them (by
// visible characters, markup left out; the first of equal ones), so a column of labels reads as
// one. Resize runs when the group starts, unless switched off.
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class UIText;
}

namespace ombrix::ui::texts {

class TmpTextGroup final : public platform::Cloneable<TmpTextGroup> {
public:
    bool resizeOnStart = true;
    std::vector<platform::Ref<platform::UIText>> tmpTexts;

    // Adds the text unless it is in the group already.
    void AddTmpText(platform::UIText& tmpText);
    void ClearTmpTexts() { tmpTexts.clear(); }
    void Resize();
    void ResizeSingle();
    void onCloned(const platform::CloneMap& map) override;

protected:
    void start() override {
        if (resizeOnStart) Resize();
    }

private:
    // Fits the one text and gives its size to the whole group.
    void FitAndShare(platform::UIText& fitted, bool ignoreActiveState);
};

}  // namespace ombrix::ui::texts
