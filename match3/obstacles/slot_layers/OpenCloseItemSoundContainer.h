#pragma once
// The sounds an opening and closing item's body carries besides the common ones: one as it
// opens, one as it closes, both played in the board's bank.
#include <string>

#include "match3/model/contents/SlotContentSoundContainer.h"

namespace ombrix::gameplay::match3 {

class OpenCloseItemSoundContainer final
    : public platform::Cloneable<OpenCloseItemSoundContainer, SlotContentSoundContainer> {
public:
    std::string OpenSound;
    std::string CloseSound;
};

}  // namespace ombrix::gameplay::match3
