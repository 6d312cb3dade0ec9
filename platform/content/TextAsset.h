#pragma once
// A shipped text as the resource store hands it out: the file's text as it is, for the reader
// that asked for it to parse.
#include <string>
#include <utility>

#include "platform/scene/Ref.h"

namespace platform {

class TextAsset : public Object {
public:
    explicit TextAsset(std::string value) : text(std::move(value)) {}
    std::string text;
};

}  // namespace platform
