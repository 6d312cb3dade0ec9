#include <string>

#include "fuzz/FuzzInput.h"
#include "fuzz/FuzzTargets.h"
#include "online/cloudsave/NakamaStorageAdapter.h"
#include "online/cloudsave/StorageAdapters.h"
#include "online/migrations/SaveMigrations.h"
#include "platform/services/GameServerReplies.h"

namespace velmora::fuzz {

int GameServerReplyInput(const uint8_t* data, size_t size) {
    Quiet();
    if (size == 0) return 0;
    const std::string body(TextOf(data + 1, size - 1));
    namespace replies = nakama::replies;
    try {
        switch (data[0] % 7) {
            case 0: replies::ReadSession(body); break;
            case 1: replies::ReadAccount(body); break;
            case 2: replies::ReadStorageObjects(body); break;
            case 3: replies::ReadStorageAcks(body); break;
            case 4: replies::ReadLeaderboardRecord(body); break;
            case 5: replies::ErrorOf(400, body); break;
            default: nakama::Session::Restore(body, body); break;
        }
    } catch (const nakama::ApiResponseException&) {
        // A refused reply is the expected answer to most inputs.
    }
    return 0;
}

}  // namespace velmora::fuzz

namespace velmora::fuzz {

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
            const auto fields = ombrix::nakama::StorageAdapterCore::PropertyNamesToFieldNames(member.json);
            ombrix::nakama::ParseSaveFileJson<ombrix::data::CoreDataModel>(platform::dumpJson(fields), &why);
            break;
        }
    }
    return 0;
}

}  // namespace velmora::fuzz
