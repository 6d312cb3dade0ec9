#pragma once
// Puts the object's renderer on a designer-chosen sorting layer and order when it starts.
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "match3/runtime/behaviours/SortingLayerAndOrder.h"

namespace ombrix::gameplay::match3 {

class SetSortingLayer : public platform::Cloneable<SetSortingLayer, BaseBehaviour> {
public:
    SortingLayerAndOrder sorting;

    void Refresh();

protected:
    void start() override { Refresh(); }
};

}  // namespace ombrix::gameplay::match3
