#pragma once
// The player's tournament state as the cloud save needs it: one record per tournament id and
// the cloud-save version, saved as "tnmt". The tournaments themselves (their tiers, joins and
// results) give the records their members; until then a record is kept as the JSON object it
// was read as, so a copy from the server or the device's file passes through unchanged.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/Json.h"
#include "platform/json/JsonFields.h"

namespace ombrix::features::tournaments {

// One tournament's record: a JSON object of its public members.
struct TournamentRecord {
    platform::Json Members = platform::Json::object();
    bool operator==(const TournamentRecord&) const = default;
};

class TournamentDataModel final : public data::IHasOnChangedEvent<TournamentDataModel>, public data::IHasVersion {
public:
    using Dictionary = std::vector<std::pair<std::string, TournamentRecord>>;

    TournamentDataModel() = default;
    TournamentDataModel(const TournamentDataModel& other);
    TournamentDataModel& operator=(const TournamentDataModel&) = delete;

    int Version() const { return _version; }
    int version() const override { return _version; }
    const Dictionary& TournamentDict() const { return _tournamentDict; }
    // Adds or replaces the record of a tournament.
    void SetRecord(const std::string& tournamentId, TournamentRecord record);

    // Takes over the other's records and version.
    void Set(const TournamentDataModel& other);
    OnChangeHandler& OnChanged() override { return onChanged_; }
    platform::Json PropertyJson() const;
    static const platform::JsonFields<TournamentDataModel>& jsonFields();

private:
    Dictionary _tournamentDict;
    int _version = 0;
    OnChangeHandler onChanged_;
};

class TournamentDataProvider final : public data::DataProvider<TournamentDataModel> {
public:
    static constexpr const char* FILE_NAME = "tnmt";
    explicit TournamentDataProvider(std::string fileName = FILE_NAME);

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

}  // namespace ombrix::features::tournaments

namespace platform {

template <>
struct JsonCodec<ombrix::features::tournaments::TournamentRecord> {
    static constexpr const char* kind = "an object";
    static void write(const ombrix::features::tournaments::TournamentRecord& value, Json& out) { out = value.Members; }
    static bool read(const Json& in, ombrix::features::tournaments::TournamentRecord& value) {
        if (!in.is_object()) return false;
        value.Members = in;
        return true;
    }
};

}  // namespace platform
