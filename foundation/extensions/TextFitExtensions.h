#pragma once
// Text-setting entry points for labels of the text-mesh component, over any text component that
// has SetText(text), plus its best-fit switch and font size. SetTextAndResizeOnce sets only the
// text; ResizeText stands for fitting a label to its box and, as the game has always shipped it,
// does nothing: best-fit sizing is the text component's own business, and no caller relies on
// a fit from here.
#include <functional>
#include <string>
#include <utility>

namespace extentionsassembly {

class TextFitExtensions {
public:
    // Best-fit switch and font size stay as they were.
    template <class Text>
    static void SetTextAndResizeOnce(Text& text, const std::string& value) {
        text.SetText(value);
    }

    // Leaves the component unchanged and never calls the callback.
    template <class Text>
    static void ResizeText(Text&, const std::function<void(Text&)>& callback = nullptr) {
        (void)callback;
    }
    template <class Text, class T>
    static void ResizeText(Text&, const std::function<void(Text&, T)>& callback, T argument) {
        (void)callback;
        (void)argument;
    }
};

}  // namespace extentionsassembly
