#pragma once
// One flight of a seeking piece, from take-off to landing: it reserves the best-rated target of
// the board, flies its effect there (turning to a new target whenever the rating drops its
// reservation), and reports where it landed. The flight outlives the piece that launched it, so
// it keeps only what it needs: the board's context and field, weakly, and its own copies of the
// landing's values.
//
// The flight holds a matching ticket and its reservation until it lands, however it ends: its
// effect arrives, is killed early, or never arrives (a watchdog lands it after a bound, with a
// log line); a board killed under it ends it as well.
#include <functional>
#include <memory>
#include <string>

#include "core/geometry/int2.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/pieces/powerups/ContentRating.h"
#include "platform/base/Vector.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class Effect;
class EffectCreator;
class Field;

struct SeekingFlight {
    // A flight whose effect has not landed by then is landed by the piece itself.
    static constexpr float Watchdog = 12.0f;
    // Stands for "no cell" where a coordinate is kept.
    static constexpr int2 NoCoordinate{0, -1};

    using Landing = std::function<void(const std::shared_ptr<Slot>& slot, int2 coordinate)>;

    std::weak_ptr<LiveContext> context;
    std::shared_ptr<platform::Instantiator> instantiator;
    std::weak_ptr<Field> field;
    std::shared_ptr<EffectCreator> effects;
    std::string ticketSource;
    std::string effectName;
    std::string hitEffectName;
    platform::Vector2 from;
    ItemColorInfo color = ItemColorInfo::None();
    // The carried power-up whose blast the target is chosen for; none for a plain flight.
    std::shared_ptr<const IRatingShapeProvider> shape;
    bool infected = false;
    // Whether the flight keeps the last target's coordinate for a landing cell that died.
    bool keepLastCoordinate = true;
    // Right after the flying effect left (none when no effect could be shown).
    std::function<void(const std::shared_ptr<Effect>&)> onTakeOff;
    // When the effect arrives, or at once without one: the reserved cell.
    Landing onArrive;
    // When the flight is over: the reserved cell, or the last one's coordinate.
    Landing completion;

    // The flight as a routine; it runs its first step at once when started that way.
    static platform::Routine Fly(std::shared_ptr<SeekingFlight> flight);

    std::shared_ptr<ContentRating> rating;
    std::shared_ptr<ContentRating::HitOrder> order;
    int2 lastValidCoordinate = NoCoordinate;
    bool arrived = false;

private:
    void UpdateTarget();
    void Arrive(const std::shared_ptr<Effect>& effect);
    // Lets the reservation go without choosing again; the cell it held, or none.
    std::pair<std::shared_ptr<Slot>, int2> Release();
};

}  // namespace ombrix::gameplay::match3
