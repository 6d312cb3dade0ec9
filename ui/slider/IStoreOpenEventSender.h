#pragma once
// The "store_open" analytics event, sent with where the player came to the store from.
#include <string>

namespace ombrix::ui::slider {

class IStoreOpenEventSender {
public:
    virtual ~IStoreOpenEventSender() = default;
    virtual void SendStoreOpenEvent(const std::string& source) = 0;
};

}  // namespace ombrix::ui::slider
