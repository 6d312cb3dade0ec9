/*
 * Adds a component that implements IUIRefresh to UIRefresh on awake and removes it on destroy;
 * overrides must call these to keep that pairing.
 */
#include "match3/runtime/behaviours/Behaviour.h"

#include "match3/runtime/ui/IUIRefresh.h"
#include "match3/runtime/ui/UIRefresh.h"

namespace ombrix::gameplay::match3 {

void Behaviour::awake() {
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Add(refresh);
}

void Behaviour::onDestroy() {
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Remove(refresh);
}

}  // namespace ombrix::gameplay::match3
