#pragma once
// A named box for one value that one step of the game fills and a later one, often in another
// scene, reads: the level chosen on the map, a won level's rewards, the package just bought.
// Bound in the container under a fixed id (DataCarrierIds), so every receiver of that id shares
// one carrier. No events, no checks, no copies: a carried object is shared with every reader,
// and the reader that has consumed a value resets it.
#include <utility>

namespace ombrix::data {

template <class T>
class DataCarrier {
public:
    void SetData(T data) { Data = std::move(data); }
    // Back to empty: none, 0 or false.
    void ResetData() { Data = T{}; }

    T Data{};
};

}  // namespace ombrix::data
