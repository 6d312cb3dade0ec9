#pragma once
// The first content a cell files under the base type T, as a T; none when there is none. It
// reads the cell's own filing, so it answers for any family whether or not a prototype of it is
// in the content storage.
#include <memory>

#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

template <class T>
std::shared_ptr<T> FirstBaseContent(const Slot& slot) {
    const auto list = slot.GetAllContent<T>();
    return list && !list->empty() ? list->front() : nullptr;
}

}  // namespace ombrix::gameplay::match3
