#pragma once
// The shuffle booster's dark cover as the game shows it: a body from the pool of the cover's
// template ("TutorialBlackMask"), put under the board's slots body with its own local transform,
// whose tutorial mask is built over the given cells (for the shuffle, every cell with none left
// open). Taking the cover off gives
// the body back to its pool.
#include <memory>

#include "match3/model/ports/ObjectPools.h"
#include "match3/pieces/BoardCover.h"

namespace ombrix::gameplay::match3 {

class TutorialMaskCover final : public BoardCoverMaker {
public:
    explicit TutorialMaskCover(std::shared_ptr<LevelContentObjectPoolContainers> pools) : pools_(std::move(pools)) {}

    std::shared_ptr<BoardCover> Cover(const std::string& bodyName, SlotsBody* slotsBody,
                                      const std::vector<int2>& cells) override;
    std::shared_ptr<BoardCover> CoverAround(const std::string& bodyName, SlotsBody* slotsBody,
                                            const std::vector<int2>& cells, const std::vector<int2>& excluded) override;

private:
    std::shared_ptr<LevelContentObjectPoolContainers> pools_;
};

}  // namespace ombrix::gameplay::match3
