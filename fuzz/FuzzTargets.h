#pragma once
// The entry functions of the fuzz targets: each takes one input of arbitrary bytes and runs it
// through one road by which outside or untrusted text enters the game. A fault is a crash, a
// hang or a sanitizer report; the functions assert nothing beyond the one promise a sanitizer
// cannot see (a download path stays inside its folder) and always return 0.
// The libFuzzer drivers (asan preset, clang) and the replay of kept inputs (every build) both
// call these.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace velmora::fuzz {

using Entry = int (*)(const uint8_t* data, size_t size);

// The text serialization format: the parse, typed reads and reading an object by its type name.
int ReaderInput(const uint8_t* data, size_t size);
// A level record given as JSON text, validated and loaded against the shipped templates.
int LevelJsonInput(const uint8_t* data, size_t size);
// The game's command line: arguments separated by NUL bytes, parsed and run.
int CommandLineInput(const uint8_t* data, size_t size);
// The string cipher's decryption of Base64 text under a text key and under raw key bytes.
int DecryptInput(const uint8_t* data, size_t size);

// A data model's file (progress, settings, inventory) read back by its handler. An odd first
// byte makes the rest the file's text as it lies on the disk; an even one makes it the JSON
// document, which is enciphered with the build key first so the reading gets past the cipher.
int ModelFileInput(const uint8_t* data, size_t size);
// A configuration record settled from its cache and the remote record. The first byte picks
// the roads: bit 0 writes the rest as the cache (bit 1 enciphered, else plain), bit 2 serves it
// as the remote record.
int ConfigRecordInput(const uint8_t* data, size_t size);
// A datagram from the time server, checked and read as the answer to the request in flight.
int SntpReplyInput(const uint8_t* data, size_t size);
// A language's table of texts, loaded as the shipped table and shown by labels with a count
// and with format arguments.
int LocalizationTableInput(const uint8_t* data, size_t size);
// A date text from a configuration record or save, read by every road the game reads dates by.
int DateTextInput(const uint8_t* data, size_t size);
// A content catalog as a content server sends it, parsed and written back.
int ContentCatalogInput(const uint8_t* data, size_t size);
// A download's target path, resolved under the download folder; a path it accepts must name
// a file inside the folder, else the target aborts.
int DownloadPathInput(const uint8_t* data, size_t size);
// A game loop template given as JSON text, played by the headless game over the first shipped
// level for a bounded number of frames, then torn down: whatever lists and ticks it names, the
// level's boards must all be let go with the game.
int GameLoopTemplateInput(const uint8_t* data, size_t size);

// The preferences file as it lies in the data folder, opened as the store at a start, its
// session count taken, and saved; what it reads as must write back to the same text.
int PrefsFileInput(const uint8_t* data, size_t size);

// The remote configuration's reply as the config server sends it, read into keys and value texts
// (refused whole past its limits or when not an object of texts), each value read as a number and
// a flag.
int RemoteConfigReplyInput(const uint8_t* data, size_t size);

// A live event's schedule record as remote configuration serves it, settled by its provider and
// asked for the entry current at a few instants; the record written back must read the same.
int LiveEventScheduleInput(const uint8_t* data, size_t size);
int WinStreakRecordInput(const uint8_t* data, size_t size);
int EndlessTreasureRecordInput(const uint8_t* data, size_t size);
// The tutorial schedule settled from its cache and the remote record (the first byte picks: bit 0
// writes the rest as the cache, bit 1 serves it as the remote record), then asked for levels and
// searched by the meta controller at each level it names.
int TutorialScheduleInput(const uint8_t* data, size_t size);
// A tutorials container read from a content folder, its tutorials and steps as assets (the first
// byte picks: bit 0 the meta container in place of the game one, bit 1 the rest as the tutorial
// asset the container names, else as the container itself).
int TutorialContainerInput(const uint8_t* data, size_t size);
// The decoration rooms' catalogue and a room asset, as downloaded content gives them.
int RoomAssetsInput(const uint8_t* data, size_t size);
// An image file of the device (a room photo) as PNG or JPEG bytes: a decoded picture is within
// the bounds with four bytes a pixel, a refusal says why.
int ImageFileInput(const uint8_t* data, size_t size);
// The map's dialogue database as its asset's text, asked for every room it names.
int DialogueDatabaseInput(const uint8_t* data, size_t size);
// The rating record as remote configuration sends it, asked about levels from the lowest to the
// highest: an answer for each, no overflow, never an offer to a player who rated.
int RateUsRecordInput(const uint8_t* data, size_t size);
// A text served by remote configuration as the daily reward's record and as the two
// cross-promotion records: refused when unusable, else asked for every day and level the
// features ask, every answer within the record's lists.
int FeatureRecordsInput(const uint8_t* data, size_t size);
// A level-reach and a quest reward table given as JSON text, asked about levels and rooms: every
// answer within the table's lists, a progress within its range.
int RewardTablesInput(const uint8_t* data, size_t size);
// The rewarded campaign's record and the theme sale's list.
int CampaignRecordsInput(const uint8_t* data, size_t size);
// The remove-ads record, the shop rewards track's record and a saved step.
int StoreRewardsRecordsInput(const uint8_t* data, size_t size);
// The unfinished purchases' file and the store stand-in's file of unfinished transactions.
int PurchaseRecordsInput(const uint8_t* data, size_t size);
// A text served by remote configuration as the difficulty record and as the level unlock
// schedule, each settled by its initializer and then used: a level's moves taken off, the
// unlocked level computed and stored, the next unlock's time.
int LevelProgressionRecordsInput(const uint8_t* data, size_t size);

// The entry of a target by its name, as fuzz/targets.txt gives it; none for another name.
Entry EntryNamed(std::string_view name);

// A tournament procedure's reply envelope read as each of the five reply records, or the
// loopback server's tournament schedule (the first byte picks).
int TournamentReplyInput(const uint8_t* data, size_t size);
// A reply of the game server, read as the reply of one call (the first byte picks which: a
// session, an account, storage objects, storage acknowledgements, a leaderboard record, an error,
// a remote procedure's answer)
// and a token restored as a saved session.
int GameServerReplyInput(const uint8_t* data, size_t size);
// A model's stored server value, read as the value of one model (the first byte picks which: the
// progress, the inventory, the decoration progress, the shown tutorials, the old play-on record).
int CloudSaveValueInput(const uint8_t* data, size_t size);
// A vibration pattern asset, read as the content store's text of one pattern.
int HapticPatternInput(const uint8_t* data, size_t size);
// A text typed into the contact-us form's address field, checked as a bare mail address.
int MailAddressInput(const uint8_t* data, size_t size);
// A line typed into the developer console, run to its end on a bounded number of steps: every
// line ends, answers at least its echo or an error, and no step raises.
int ConsoleLineInput(const uint8_t* data, size_t size);

}  // namespace velmora::fuzz
