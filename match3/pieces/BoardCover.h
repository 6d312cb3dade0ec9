#pragma once
// The dark cover the shuffle booster lays over the whole board while the player decides, and a
// tutorial over every slot but the taught ones. The presentation makes it from the "TutorialBlackMask" body template as
// a tutorial mask over the board's slots body; a game without bodies has no cover to show.
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class SlotsBody;

class BoardCover {
public:
    virtual ~BoardCover() = default;
    // Takes the cover off the board; a second call does nothing.
    virtual void Remove() = 0;
};

class BoardCoverMaker {
public:
    virtual ~BoardCoverMaker() = default;
    // A cover from the named body template under the board's slots body, over the listed cells
    // with none left open; none when the template or the slots body is missing.
    virtual std::shared_ptr<BoardCover> Cover(const std::string& bodyName, SlotsBody* slotsBody,
                                              const std::vector<int2>& cells) = 0;
    // The same, with the sides that face the excluded cells (a tutorial's taught slots) pulled in
    // by the mask's second offset. A maker without that offset covers as Cover does.
    virtual std::shared_ptr<BoardCover> CoverAround(const std::string& bodyName, SlotsBody* slotsBody,
                                                    const std::vector<int2>& cells, const std::vector<int2>& excluded) {
        (void)excluded;
        return Cover(bodyName, slotsBody, cells);
    }
};

class NoBoardCover final : public BoardCoverMaker {
public:
    std::shared_ptr<BoardCover> Cover(const std::string&, SlotsBody*, const std::vector<int2>&) override {
        return nullptr;
    }
};

}  // namespace ombrix::gameplay::match3
