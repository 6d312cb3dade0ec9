#pragma once
// Marks the child of a chip body that is the chip's icon: the part that bounces and shows the
// colour's sprite.
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

class SimpleChipIconReferencer : public platform::Cloneable<SimpleChipIconReferencer> {};

}  // namespace ombrix::gameplay::match3
