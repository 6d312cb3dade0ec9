#include "features/tournaments/TournamentDataModel.h"

#include <algorithm>

namespace ombrix::features::tournaments {

namespace {

class TournamentDataHandler final : public data::DefaultingDataHandler<TournamentDataModel> {
public:
    using DefaultingDataHandler<TournamentDataModel>::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "TournamentDataHandler"; }
};

}  // namespace

TournamentDataModel::TournamentDataModel(const TournamentDataModel& other)
    : IHasOnChangedEvent(), IHasVersion(), _tournamentDict(other._tournamentDict), _version(other._version) {}

void TournamentDataModel::SetRecord(const std::string& tournamentId, TournamentRecord record) {
    const TournamentDataModel old(*this);
    const auto found = std::find_if(_tournamentDict.begin(), _tournamentDict.end(),
                                    [&](const auto& entry) { return entry.first == tournamentId; });
    if (found != _tournamentDict.end())
        found->second = std::move(record);
    else
        _tournamentDict.emplace_back(tournamentId, std::move(record));
    onChanged_.raise(*this, old);
}

void TournamentDataModel::Set(const TournamentDataModel& other) {
    const TournamentDataModel old(*this);
    _tournamentDict = other._tournamentDict;
    _version = other._version;
    onChanged_.raise(*this, old);
}

platform::Json TournamentDataModel::PropertyJson() const {
    platform::Json records = platform::Json::object();
    for (const auto& [id, record] : _tournamentDict) records[id] = record.Members;
    return platform::Json{{"Version", _version}, {"TournamentDict", records}};
}

const platform::JsonFields<TournamentDataModel>& TournamentDataModel::jsonFields() {
    static const auto table = platform::JsonFields<TournamentDataModel>()
                                  .dictionary("_tournamentDict", &TournamentDataModel::_tournamentDict)
                                  .field("_version", &TournamentDataModel::_version);
    return table;
}

TournamentDataProvider::TournamentDataProvider(std::string fileName) : fileName_(std::move(fileName)) {
    PrepareDataHandler();
}

void TournamentDataProvider::PrepareDataHandler() { InitData(std::make_shared<TournamentDataHandler>(fileName_)); }

}  // namespace ombrix::features::tournaments
