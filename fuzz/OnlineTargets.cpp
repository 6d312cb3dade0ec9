/*
 * Feeds fuzzed text to the readers of game server replies, cloud save values and tournament
 * replies. Each of the three entry functions takes the first byte, modulo its number of cases, to
 * pick a reader and passes it the rest. Parsed results are dropped, since what is tested is that a
 * reader either accepts or refuses the text. The functions share no state, so inputs can run in
 * any order.
 */
#include <string>

#include "features/tournaments/common/NakamaClientTournamentExtensions.h"
#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "online/cloudsave/NakamaStorageAdapter.h"
#include "online/cloudsave/StorageAdapters.h"
#include "online/migrations/SaveMigrations.h"
#include "platform/services/GameServerReplies.h"
#include "tools/game_server/TournamentProcedures.h"

namespace velmora::fuzz {

// A first byte of 13 gives 13 % 8 = 5 and reads the rest as the body of a 400 error. Only
// ApiResponseException counts as a refusal; another exception escapes and ends the run.
int GameServerReplyInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const std::string body(TextOf(data + 1, size - 1));
    namespace replies = nakama::replies;
    try {
        switch (data[0] % 8) {
            case 0: replies::ReadSession(body); break;
            case 1: replies::ReadAccount(body); break;
            case 2: replies::ReadStorageObjects(body); break;
            case 3: replies::ReadStorageAcks(body); break;
            case 4: replies::ReadLeaderboardRecord(body); break;
            case 5: replies::ErrorOf(400, body); break;
            case 6: replies::ReadRpc(body); break;
            default: nakama::Session::Restore(body, body); break;
        }
    } catch (const nakama::ApiResponseException&) {
        // A refused reply is the expected answer to most inputs.
    }
    return 0;
}

}  // namespace velmora::fuzz

namespace velmora::fuzz {

// Five cases read the rest directly as one saved type; the sixth first goes through the backup
// object's naming.
int CloudSaveValueInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const std::string value(TextOf(data + 1, size - 1));
    std::string why;
    switch (data[0] % 6) {
        case 0: ombrix::nakama::ParseSaveFileJson<ombrix::data::CoreDataModel>(value, &why); break;
        case 1: ombrix::nakama::ParseSaveFileJson<ombrix::data::PlayerData>(value, &why); break;
        case 2: ombrix::nakama::ParseSaveFileJson<ombrix::decoration::ConceptDataModel>(value, &why); break;
        case 3: ombrix::nakama::ParseSaveFileJson<ombrix::map::tutorials::TutorialDataModel>(value, &why); break;
        case 4: ombrix::nakama::ParseSaveFileJson<ombrix::nakama::migrations::TempPlayOnDataClass>(value, &why); break;
        default: {
            // A member of the full backup object, under its property names.
            auto member = platform::parseJsonText(value);
            if (!member.ok()) break;
            // The names are converted on the parsed value, which is then written out again because
            // ParseSaveFileJson takes text.
            const auto fields = ombrix::nakama::StorageAdapterCore::PropertyNamesToFieldNames(member.json);
            ombrix::nakama::ParseSaveFileJson<ombrix::data::CoreDataModel>(platform::dumpJson(fields), &why);
            break;
        }
    }
    return 0;
}

}  // namespace velmora::fuzz

namespace velmora::fuzz {

// Replies go through the envelope reader with a different payload type per case, and
// Rpc::ApiException is their refusal. The last case parses a schedule file instead.
int TournamentReplyInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const std::string text(TextOf(data + 1, size - 1));
    using Rpc = ombrix::features::tournaments::NakamaClientTournamentExtensions;
    namespace tnmt = ombrix::features::tournaments;
    try {
        switch (data[0] % 6) {
            case 0: Rpc::ReadEnvelope<tnmt::NakamaTournamentData>(text); break;
            case 1: Rpc::ReadEnvelope<tnmt::ResultResponse>(text); break;
            case 2: Rpc::ReadEnvelope<tnmt::TierListWrapper>(text); break;
            case 3: Rpc::ReadEnvelope<tnmt::CollectRewardResponse>(text); break;
            case 4: Rpc::ReadEnvelope<tnmt::GetTournamentsResponse>(text); break;
            default: {
                // The loopback server's schedule file.
                std::string why;
                velmora::tools::TournamentSchedule::Parse(text, &why);
                break;
            }
        }
    } catch (const Rpc::ApiException&) {
        // A refused reply is the expected answer to most inputs.
    }
    return 0;
}

}  // namespace velmora::fuzz
