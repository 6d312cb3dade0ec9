#pragma once
// The board's matching loop: whenever matching is allowed it runs a pass of the gameplay's
// Matching, at most once per 0.1 s of wall-clock time unless a swap forces one sooner. The
// gameplay's Matching flag is set for the length of each pass and from a forced request until
// that pass ends.
#include <memory>
#include <string>
#include <typeindex>

#include "match3/model/contents/LevelContent.h"

namespace ombrix::gameplay::match3 {

class MatchingProcessor : public LevelContent {
public:
    bool forceMatch = false;

    // Asks for a pass at once; a request that comes while a pass runs is spent by that pass.
    void MatchForce();

    // The processor is filed under no base type of its own.
    std::type_index GetContentBaseType() const override { return typeid(void); }
    std::string ClassName() const override { return "MatchingProcessor"; }

    void OnAddToSpace(Space& space) override;

private:
    static platform::Routine Logic(std::weak_ptr<MatchingProcessor> self);
};

}  // namespace ombrix::gameplay::match3
