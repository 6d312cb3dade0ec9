#pragma once
// The game's command line run inside the test's process, as the tests of the developer tools in
// the running game play it: the status it ends with and all it printed on each stream.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/composition/CommandLine.h"

namespace velmora_test {

inline const std::filesystem::path shippedAssets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline Outcome RunLine(std::vector<std::string> arguments) {
    std::ostringstream out, err;
    const int status = velmora::app::Run(velmora::app::CommandLine::Parse(arguments), out, err);
    return {status, out.str(), err.str()};
}

}  // namespace velmora_test
