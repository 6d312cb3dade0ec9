#pragma once
// The board model's own level-content classes that a settings record can name, entered once in
// the class list that the content storage and the field build create contents from. The match
// rules install it together with theirs; tests that build boards from records call it directly.
namespace ombrix::gameplay::match3 {

struct Match3ModelTypes {
    static void Install();
};

}  // namespace ombrix::gameplay::match3
