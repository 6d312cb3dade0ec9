#pragma once
// The data of one pass of the main loop. It holds nothing yet: the record exists so that a pass
// has its own object that later steps can extend without changing the manager.
namespace ombrix::gameplay::loop {

class LooperData {
public:
    LooperData() = default;
    // Copies nothing: a pass's data is never carried into another pass.
    LooperData(const LooperData&) {}
    LooperData& operator=(const LooperData&) { return *this; }
    void ResetData() {}
};

}  // namespace ombrix::gameplay::loop
