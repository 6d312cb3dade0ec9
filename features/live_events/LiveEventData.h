#pragma once
// One live event's payload: its own settings as a JSON text, read only on request, and a table
// from content keys to the asset keys its content is downloaded by. Both come from the remote
// schedule record, so a settings text that is not readable as the settings asked for gives the
// caller's default with one warning, never a failure of the reader.
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/common/PairListDictionary.h"
#include "foundation/config/RemoteConfigValues.h"
#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"
#include "platform/task/Task.h"

namespace ombrix::features::liveevents {

// The settings side of a payload. GetDataAs reads the text as the caller's settings type:
//   - an empty or blank text gives defaultValue;
//   - otherwise the parser reads it, or the JSON reader when no parser is given (fields by
//     name, a missing one keeping the type's default);
//   - a text the reader refuses, or a parser that throws, gives defaultValue, logged once.
class ILiveEventConfigData {
public:
    virtual ~ILiveEventConfigData() = default;
    virtual const std::string& DataJson() const = 0;

    template <class T>
    T GetDataAs(T defaultValue) const {
        return GetDataAs<T>(std::move(defaultValue), {});
    }

    template <class T>
    T GetDataAs(T defaultValue, const std::type_identity_t<std::function<T(const std::string&)>>& parser) const {
        const std::string& text = DataJson();
        if (config::IsBlank(text)) return defaultValue;
        if (parser) {
            try {
                return parser(text);
            } catch (...) {
                WarnUnreadable(platform::readableTypeName<T>(), platform::describeError(std::current_exception()));
                return defaultValue;
            }
        }
        T read{};
        platform::JsonReadIssues issues;
        if (!platform::fromJsonText(text, read, &issues)) {
            std::string reasons;
            for (const auto& line : issues.lines()) reasons += (reasons.empty() ? "" : "; ") + line;
            WarnUnreadable(platform::readableTypeName<T>(), reasons);
            return defaultValue;
        }
        return read;
    }

private:
    static void WarnUnreadable(const std::string& typeName, const std::string& reason);
};

// The content side of a payload.
class ILiveEventAssetData {
public:
    virtual ~ILiveEventAssetData() = default;
    // The asset key stored for the content key; none when the table lacks it.
    virtual std::optional<std::string> GetAddressFor(const std::string& key) const = 0;
    // Every asset key of the table, in the table's order (a new list).
    virtual std::vector<std::string> AllAddresses() const = 0;
};

class ILiveEventData : public ILiveEventConfigData, public ILiveEventAssetData {};

// Stored as the two lists "keyData" and "valueData"; a key that comes twice keeps its later value.
class LiveEventDataKeyToAddressDictionary final
    : public utilities::common::PairListDictionary<std::string, std::string> {};

class LiveEventData final : public ILiveEventData {
public:
    LiveEventData() = default;
    LiveEventData(LiveEventDataKeyToAddressDictionary keyToAddress, std::string dataJson)
        : _keyToAddress(std::move(keyToAddress)), _dataJson(std::move(dataJson)) {}

    const std::string& DataJson() const override { return _dataJson; }
    std::optional<std::string> GetAddressFor(const std::string& key) const override;
    std::vector<std::string> AllAddresses() const override;

    static const platform::JsonFields<LiveEventData>& jsonFields();

private:
    LiveEventDataKeyToAddressDictionary _keyToAddress;
    std::string _dataJson;
};

}  // namespace ombrix::features::liveevents

template <>
struct platform::JsonCodec<ombrix::features::liveevents::LiveEventDataKeyToAddressDictionary>
    : ombrix::utilities::common::PairListDictionaryJsonCodec<
          ombrix::features::liveevents::LiveEventDataKeyToAddressDictionary> {};
