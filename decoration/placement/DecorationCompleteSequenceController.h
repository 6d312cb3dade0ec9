#pragma once
// The end of an item's variation choice, in the decoration view and in the room preview. Each
// call starts one routine on the controller's object and returns at once; two calls run two
// routines side by side.
//
// Decoration view, `CompleteCoroutine(abort)`:
//   1. the item bar hides;
//   2. an abort ends the choice as unsuccessful in the same frame;
//   3. otherwise the item's completion effect runs: a first placement flies its trail to the star
//      counter in 0.8 s, and its landing moves the room's progress bar one item and refreshes
//      its reward marks; a new variation of a placed item only bursts;
//   4. 1.3 s later the choice ends as confirmed (a new item about 2.1 s after the confirm).
// Preview, `CompleteCoroutine()`: the bar hides and the share and close buttons return at once,
// the effect bursts, and 1 s later the choice is stored for the previewed room.
#include "platform/routine/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::gameplay::integration {
class DecorationLotusProgressBarUI;
}  // namespace ombrix::gameplay::integration

namespace ombrix::decoration {

class IRoomOnScreen;

class DecorationCompleteSequenceController final
    : public platform::Cloneable<DecorationCompleteSequenceController, platform::RoutineBehaviour> {
public:
    static constexpr float EndDelaySeconds = 1.3f;

    void Construct(const IRoomOnScreen* conceptLoader) { _conceptLoader = conceptLoader; }
    void CompleteCoroutine(bool abort);
    platform::Routine CompleteCoroutineCor(bool abort);

    // Set by the scene; the progress bar may be absent.
    platform::Ref<platform::GameObject> selectionBar;
    platform::Ref<gameplay::integration::DecorationLotusProgressBarUI> _decorationLotusProgressBarUI;

private:
    const IRoomOnScreen* _conceptLoader = nullptr;
};

class DecorationPreviewCompleteSequenceController final
    : public platform::Cloneable<DecorationPreviewCompleteSequenceController, platform::RoutineBehaviour> {
public:
    static constexpr float EndDelaySeconds = 1.0f;

    void Construct(const IRoomOnScreen* conceptPreviewController) {
        _conceptPreviewController = conceptPreviewController;
    }
    void CompleteCoroutine();
    platform::Routine CompleteCoroutineCor();

    // Set by the scene.
    platform::Ref<platform::GameObject> selectionBar;
    platform::Ref<platform::GameObject> _shareButton;
    platform::Ref<platform::GameObject> _closeButton;

private:
    const IRoomOnScreen* _conceptPreviewController = nullptr;
};

}  // namespace ombrix::decoration
