#pragma once
// A per-level change of the move limit as a plain record: the level, build and revision it was
// made for, the player segment, and the moves it adds. The game binds a carrier for it under
// "MoveModifierData" but nothing fills or reads it yet.
#include <string>

namespace ombrix::systems::levels {

struct LevelMoveModifierData {
    LevelMoveModifierData() = default;
    // The platform is left empty.
    LevelMoveModifierData(int levelNo, std::string appVersion, int revisionNo, int segmentNo, int moveRevisionNo,
                          int additiveMove)
        : AppVersion(std::move(appVersion)),
          LevelNo(levelNo),
          RevisionNo(revisionNo),
          SegmentNo(segmentNo),
          AdditiveMove(additiveMove),
          MoveRevisionNo(moveRevisionNo) {}

    std::string AppVersion;
    std::string platform;
    int LevelNo = 0;
    int RevisionNo = 0;
    int SegmentNo = 0;
    int AdditiveMove = 0;
    int MoveRevisionNo = 0;
};

struct MoveModifierData {
    int TotalMove = 0;
    int CalculatedMove = 0;
    LevelMoveModifierData LevelMoveModifier;
};

}  // namespace ombrix::systems::levels
