#pragma once
// A value handed from one scene to the next (the level record to play). The app's data layer
// owns the carriers; the match-3 scene reads them.
#include <memory>

namespace ombrix::gameplay::match3 {

template <class T>
class DataCarrier {
public:
    bool HasData() const { return static_cast<bool>(Data); }
    std::shared_ptr<T> Data;
};

}  // namespace ombrix::gameplay::match3
