#pragma once
// The entry functions of the fuzz targets: each takes one input of arbitrary bytes and runs it
// through one road by which outside or untrusted text enters the game. A fault is a crash, a
// hang or a sanitizer report; the functions themselves assert nothing and always return 0.
// The libFuzzer drivers (fuzz preset, clang) and the replay of kept inputs (every build) both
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

// The entry of a target by its name ("reader", "level_json", "command_line", "decrypt"); none
// for another name.
Entry EntryNamed(std::string_view name);

}  // namespace velmora::fuzz
