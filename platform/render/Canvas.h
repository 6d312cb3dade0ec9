#pragma once
// What mesh code reads of the UI canvas an element sits on: how many screen pixels one UI unit
// covers.
namespace platform {

struct Canvas {
    float scaleFactor = 1.0f;
};

}  // namespace platform
