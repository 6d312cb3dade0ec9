#pragma once
// The store as a buy button opens it when the coins fall short: on the map the map menu slides
// to its first page (where the store is), elsewhere the "Screen_InApp" screen opens; either way
// the store-open event goes out with the button's source. The store side binds it.
#include <string>

namespace ombrix::economy::lives {

class IStoreOpener {
public:
    virtual ~IStoreOpener() = default;
    virtual void OpenStore(const std::string& source, bool onMap) = 0;
};

}  // namespace ombrix::economy::lives
