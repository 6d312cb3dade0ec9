/*
 * Hands the map's canvas and its two containers to the challenge's builder; without a canvas
 * nothing is built.
 */
#include "features/challenges/challenge/C7L1DMapRow.h"

#include "features/challenges/challenge/C7L1DMap.h"

namespace ombrix::features::challenges {

void C7L1DMapRow::Build(map::MapRows& rows) {
    if (auto* canvas = map::MapCanvas(rows)) BuildC7L1DMapParts(*canvas, rows.project, rows.sceneContainer);
}

}  // namespace ombrix::features::challenges
