#pragma once
// The scene-wide register of power-ups that are still going off. Obstacles that must not change
// under a blast (conveyors, opening items, regrowing pieces) ask it once a frame and wait while
// anything reacts. A piece or combination enters before its blast and leaves when its hit has
// run; the same piece may stand in it more than once.
//
// A piece that is killed before its blast ends would otherwise stay listed until the level ends
// and freeze those obstacles on the boards after it, so entries are taken through a Hold that
// leaves the register when the hold goes, however the blast ends.
#include <memory>
#include <vector>

namespace ombrix::gameplay::match3 {

// What the register lists: a power-up piece or a combination of two.
class ITrackableBomb {
public:
    virtual ~ITrackableBomb() = default;
};

class BombReactionTracker : public std::enable_shared_from_this<BombReactionTracker> {
public:
    // One entry of the register; leaves it when disposed or destroyed, the second time does
    // nothing. It does not keep the register alive.
    class Hold {
    public:
        Hold(std::weak_ptr<BombReactionTracker> tracker, const ITrackableBomb* bomb)
            : tracker(std::move(tracker)), bomb(bomb) {}
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { Dispose(); }
        void Dispose();

    private:
        std::weak_ptr<BombReactionTracker> tracker;
        const ITrackableBomb* bomb;
    };

    void Subscribe(const ITrackableBomb& bomb);
    // Removes the first entry of the piece.
    void UnSubscribe(const ITrackableBomb& bomb);
    void ClearSubscribes();
    bool IsAnyBombReacting() const { return isAnyBombReacting; }

    // Subscribes the piece; the entry leaves with the returned hold.
    std::unique_ptr<Hold> Enter(const ITrackableBomb& bomb);

    std::vector<const ITrackableBomb*> bombBases;

private:
    bool isAnyBombReacting = false;
};

}  // namespace ombrix::gameplay::match3
