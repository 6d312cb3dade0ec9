#include "match3/runtime/context/ContextedBehaviour.h"

#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/ui/IUIRefresh.h"
#include "match3/runtime/ui/UIRefresh.h"

namespace ombrix::gameplay::match3 {

void ContextedBehaviour::Kill() {
    if (auto owner = context()) owner->Remove(this);
    OnKill();
}

void ContextedBehaviour::OnKill() { gameObject().destroy(); }

void ContextedBehaviour::Initialize() {
    isInitialized = true;
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Add(refresh);
}

// The context and the repaint service do not own the component: a destroyed one must leave
// both, or they would hold a dead member.
void ContextedBehaviour::onDestroy() {
    if (auto owner = context()) owner->Remove(this);
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Remove(refresh);
}

bool ContextedBehaviour::EqualContent(const ILiveContexted* other) const {
    const auto* behaviour = dynamic_cast<const ContextedBehaviour*>(other);
    if (!behaviour || !behaviour->isAlive() || behaviour->isDestroying()) return false;
    if (behaviour == this) return true;
    if (_original && behaviour->_original) return _original.get() == behaviour->_original.get();
    return behaviour->_original.get() == &gameObject() || _original.get() == &behaviour->gameObject();
}

}  // namespace ombrix::gameplay::match3
