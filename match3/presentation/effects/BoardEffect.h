#pragma once
// A visual effect as it plays on a board or in a space: when it joins, the routines of all its
// body's providers start together on the space's scheduler, and once the last has ended the
// effect kills itself, which sends its body back to its pool. No emitter draws effect items
// from a pool: every emit makes a new one.
#include <memory>

#include "match3/model/contents/Effect.h"

namespace ombrix::gameplay::match3 {

class EffectBody;

class BoardEffect : public Effect {
public:
    std::string ClassName() const override { return "Effect"; }

    // The body when it is an effect body.
    EffectBody* effectBody() const;

    void OnAddToSpace(Space& space) override;
};

}  // namespace ombrix::gameplay::match3
