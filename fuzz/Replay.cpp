// fuzz_replay <target> <folder or file>...
// Runs every kept input of a fuzz target through its entry function in an ordinary build: each
// input that once crashed the target stays a regression case, and the seed corpora are replayed
// with them. A crash ends the run, like the fuzzer; otherwise it prints how many inputs it ran.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fs = std::filesystem;

namespace {

// Notes and placeholders beside the inputs are not inputs.
bool IsInput(const fs::path& file) {
    const std::string name = file.filename().string();
    return !name.starts_with(".") && name != "README.md";
}

std::vector<fs::path> InputsUnder(const fs::path& root) {
    std::vector<fs::path> files;
    if (fs::is_regular_file(root)) return {root};
    if (!fs::is_directory(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file() && IsInput(entry.path())) files.push_back(entry.path());
    // In name order, so a failing run names the same first input every time.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: fuzz_replay <target> <folder or file>...\n");
        return 2;
    }
    const auto entry = velmora::fuzz::EntryNamed(argv[1]);
    if (!entry) {
        std::fprintf(stderr, "fuzz_replay: no fuzz target named \"%s\"\n", argv[1]);
        return 2;
    }
    size_t inputs = 0;
    for (int i = 2; i < argc; ++i) {
        if (!fs::exists(argv[i])) {
            std::fprintf(stderr, "fuzz_replay: %s does not exist\n", argv[i]);
            return 2;
        }
        for (const auto& file : InputsUnder(argv[i])) {
            std::ifstream in(file, std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::fprintf(stderr, "fuzz_replay: %s\n", file.string().c_str());
            entry(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            ++inputs;
        }
    }
    std::printf("fuzz_replay %s: %zu input(s) ran\n", argv[1], inputs);
    return inputs > 0 ? 0 : 1;
}
