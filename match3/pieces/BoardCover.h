#pragma once
// The dark cover the shuffle booster lays over the whole board while the player decides. The
// presentation makes it from the "TutorialBlackMask" body template as a tutorial mask over the
// board's slots body; a game without bodies has no cover to show.
#include <memory>
#include <string>
#include <vector>

#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class Field;

class BoardCover {
public:
    virtual ~BoardCover() = default;
    // Takes the cover off the board; a second call does nothing.
    virtual void Remove() = 0;
};

class BoardCoverMaker {
public:
    virtual ~BoardCoverMaker() = default;
    // A cover from the named body template over the listed cells, none left open; none when the
    // template or the board's slots body is missing.
    virtual std::shared_ptr<BoardCover> Cover(const std::string& bodyName, Field& board,
                                              const std::vector<int2>& cells) = 0;
};

class NoBoardCover final : public BoardCoverMaker {
public:
    std::shared_ptr<BoardCover> Cover(const std::string&, Field&, const std::vector<int2>&) override {
        return nullptr;
    }
};

}  // namespace ombrix::gameplay::match3
