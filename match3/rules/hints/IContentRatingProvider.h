#pragma once
// What rates the board's contents as targets for seeking pieces: a goal rates the items it
// still wants. The board announces a provider whose ratings changed on
// onContentRatingProviderUpdate.
#include <cstdint>

namespace ombrix::gameplay::match3 {

class SlotContent;

class IContentRatingProvider {
public:
    virtual ~IContentRatingProvider() = default;
    virtual int32_t RateContent(SlotContent& content) = 0;
};

}  // namespace ombrix::gameplay::match3
