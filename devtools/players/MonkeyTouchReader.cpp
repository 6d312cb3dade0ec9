/*
 * Feeds automated play into a space's touch control through a routine that runs beside the game.
 * Attaching first silences the other touch providers, then adds the given one to the space and
 * starts the routine. From then on the touch list held by the control is the shared state: it is
 * read into, handed to the provider and trimmed, once per pass.
 */
#include "devtools/players/MonkeyTouchReader.h"

#include <algorithm>

#include "match3/runtime/touch/TouchControlProvider.h"

namespace velmora::devtools {

using namespace ombrix::gameplay::match3;

bool MonkeyTouchReader::Attach(Space& space, const std::shared_ptr<MonkeyControlProvider>& monkey) {
    const auto control = space.context()->GetArgument<TouchControl>();
    // Checked before a provider is switched off, so a false return leaves the space as it was.
    if (!control || !monkey) return false;
    // The space's own provider pauses its pointer reader while it is switched off.
    for (const auto& provider : space.context()->GetAll<TouchControlProvider>())
        if (provider != monkey) provider->SetEnabled(false);
    space.AddItem(monkey);
    auto reading = Reading(control, monkey);
    space.core->Run(std::move(reading));
    return true;
}

platform::Routine MonkeyTouchReader::Reading(std::weak_ptr<TouchControl> weakControl,
                                             std::weak_ptr<MonkeyControlProvider> weakMonkey) {
    for (;;) {
        {
            // Locked inside the inner block so that both strong references are gone before the
            // yield; held across it, the suspended routine would keep the control and the provider
            // alive.
            const auto control = weakControl.lock();
            const auto monkey = weakMonkey.lock();
            if (!control || !monkey || !monkey->IsAliveControls()) co_return;
            if (monkey->IsControl()) {
                control->DesktopReader(monkey);
                auto& touches = control->touches;
                if (!touches.empty()) {
                    monkey->Control(touches);
                    // Finished stories go only after the provider has seen them in Control. The
                    // release is reported on the pass that empties the list, not on later passes
                    // that find it already empty.
                    std::erase_if(touches, [](const auto& story) { return story->IsComplete(); });
                    if (touches.empty()) monkey->OnReleaseControl();
                }
            }
        }
        co_yield nullptr;
    }
}

}  // namespace velmora::devtools
