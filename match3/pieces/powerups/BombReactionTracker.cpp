/*
 * Keeps a list of plain pointers to the reacting pieces and a flag that says whether the list has
 * entries; Enter adds one and the returned Hold takes it out.
 */
#include "match3/pieces/powerups/BombReactionTracker.h"

#include <algorithm>

namespace ombrix::gameplay::match3 {

void BombReactionTracker::Hold::Dispose() {
    if (!bomb) return;
    if (const auto owner = tracker.lock()) owner->UnSubscribe(*bomb);
    bomb = nullptr;
}

void BombReactionTracker::Subscribe(const ITrackableBomb& bomb) {
    bombBases.push_back(&bomb);
    isAnyBombReacting = true;
}

// With a piece listed twice, one call leaves one entry and the flag stays true. A piece that is
// not listed changes nothing.
void BombReactionTracker::UnSubscribe(const ITrackableBomb& bomb) {
    if (const auto found = std::find(bombBases.begin(), bombBases.end(), &bomb); found != bombBases.end())
        bombBases.erase(found);
    isAnyBombReacting = !bombBases.empty();
}

void BombReactionTracker::ClearSubscribes() {
    bombBases.clear();
    isAnyBombReacting = false;
}

std::unique_ptr<BombReactionTracker::Hold> BombReactionTracker::Enter(const ITrackableBomb& bomb) {
    Subscribe(bomb);
    return std::make_unique<Hold>(weak_from_this(), &bomb);
}

}  // namespace ombrix::gameplay::match3
