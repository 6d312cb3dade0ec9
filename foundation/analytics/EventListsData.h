#pragma once
// The parameters of one analytics event: three ordered lists of (name, value) pairs, texts,
// 64-bit integers and decimals. The record holds the very lists it was given (shared, never
// copied), so the sender's pairs are the event's pairs; a list may be absent. Names are free and
// may repeat: what a repeat means is the adapter's choice. Empty() is one record with three empty
// lists shared by every event without parameters: nothing appends to it.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::systems::analytics::analyticsevent {

class EventListsData {
public:
    using TextList = std::vector<std::pair<std::string, std::string>>;
    using LongList = std::vector<std::pair<std::string, int64_t>>;
    using DoubleList = std::vector<std::pair<std::string, double>>;

    // Three new empty lists.
    EventListsData();
    // Holds the given lists themselves; any of them may be null.
    EventListsData(std::shared_ptr<TextList> parameters, std::shared_ptr<LongList> longParameters,
                   std::shared_ptr<DoubleList> doubleParameters)
        : _parameters(std::move(parameters)),
          _longParameters(std::move(longParameters)),
          _doubleParameters(std::move(doubleParameters)) {}

    const std::shared_ptr<TextList>& Parameters() const { return _parameters; }
    const std::shared_ptr<LongList>& LongParameters() const { return _longParameters; }
    const std::shared_ptr<DoubleList>& DoubleParameters() const { return _doubleParameters; }

    // Empties the three lists in place; std::invalid_argument (nothing emptied) when one is absent.
    void Clear();

    // Made at the first use and kept for the run.
    static const std::shared_ptr<EventListsData>& Empty();

private:
    const std::shared_ptr<TextList> _parameters;
    const std::shared_ptr<LongList> _longParameters;
    const std::shared_ptr<DoubleList> _doubleParameters;
};

}  // namespace ombrix::systems::analytics::analyticsevent
