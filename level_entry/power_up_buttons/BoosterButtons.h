/*
 * Binds each button kind to the board booster class it creates. The kind's base supplies the
 * inventory item and the log line, while the booster class also decides which enabling signal the
 * button hears. Each class passes itself to Cloneable and adds no members of its own.
 */
#pragma once
// The booster bar's eight buttons: hammer, horizontal, vertical and shuffle over the board's
// boosters, and their tutorial forms over the boosters that take nothing from the stock.
#include "level_entry/power_up_buttons/BoosterButtonUI.h"
#include "match3/pieces/boosters/LinedBooster.h"
#include "match3/pieces/boosters/LollipopBooster.h"
#include "match3/pieces/boosters/ShuffleBooster.h"

namespace ombrix::powerupuistatemachine {

namespace m3 = gameplay::match3;

// Counts the item GPBooster1. With a tutorial listed at level 12, the button is locked at level 11
// and open from 12.
class BoosterHammerButtonUI final
    : public platform::Cloneable<BoosterHammerButtonUI, BoosterHammerButtonUIBase<m3::LollipopBooster>> {};
class BoosterHorizontalButtonUI final
    : public platform::Cloneable<BoosterHorizontalButtonUI, BoosterHorizontalButtonUIBase<m3::LinedBoosterHorizontal>> {
};
// Counts GPBooster3; its line in the log speaks of a brick.
class BoosterVerticalButtonUI final
    : public platform::Cloneable<BoosterVerticalButtonUI, BoosterVerticalButtonUIBase<m3::LinedBoosterVertical>> {};
class BoosterShuffleButtonUI final
    : public platform::Cloneable<BoosterShuffleButtonUI, BoosterShuffleButtonUIBase<m3::ShuffleBooster>> {};

// Shares GPBooster1 with the plain hammer button, so both show the same count, but the enabling
// signal for LollipopBooster does not reach this form.
class BoosterHammerButtonUIForTutorial final
    : public platform::Cloneable<
          BoosterHammerButtonUIForTutorial,
          BoosterButtonUIForTutorial<BoosterHammerButtonUIBase<m3::LollipopBoosterForTutorial>>> {};
class BoosterHorizontalButtonUIForTutorial final
    : public platform::Cloneable<
          BoosterHorizontalButtonUIForTutorial,
          BoosterButtonUIForTutorial<BoosterHorizontalButtonUIBase<m3::LinedBoosterHorizontalForTutorial>>> {};
class BoosterVerticalButtonUIForTutorial final
    : public platform::Cloneable<
          BoosterVerticalButtonUIForTutorial,
          BoosterButtonUIForTutorial<BoosterVerticalButtonUIBase<m3::LinedBoosterVerticalForTutorial>>> {};
class BoosterShuffleButtonUIForTutorial final
    : public platform::Cloneable<
          BoosterShuffleButtonUIForTutorial,
          BoosterButtonUIForTutorial<BoosterShuffleButtonUIBase<m3::ShuffleBoosterForTutorial>>> {};

}  // namespace ombrix::powerupuistatemachine
