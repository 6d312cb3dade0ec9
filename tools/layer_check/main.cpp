// Fails when a library includes a header of a library later in the layer order
// (cmake/layers.txt), or when game code above the platform layer includes an outside
// library the platform layer exists to hide (SDL, curl, OpenSSL, httplib; a test may use SDL to
// drive and read back the window), or when any library
// but the audio layer (and the SDL backend) includes SDL_mixer: sound goes through one door.
//
// usage: layer_check <source root>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> readLayers(const fs::path& root) {
    std::ifstream in(root / "cmake" / "layers.txt");
    std::vector<std::string> layers;
    std::string line;
    while (std::getline(in, line)) {
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && line[0] != '#') layers.push_back(line);
    }
    return layers;
}

// The layer a repository-relative path belongs to: the longest layer folder that is a prefix.
std::optional<size_t> layerOf(const std::string& rel, const std::vector<std::string>& layers) {
    std::optional<size_t> best;
    size_t bestLength = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string prefix = layers[i] + "/";
        if (rel.rfind(prefix, 0) == 0 && prefix.size() > bestLength) {
            best = i;
            bestLength = prefix.size();
        }
    }
    return best;
}

bool isSourceFile(const fs::path& p) {
    const auto ext = p.extension().string();
    return ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".inl";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: layer_check <source root>\n";
        return 2;
    }
    const fs::path root = fs::canonical(argv[1]);
    const auto layers = readLayers(root);
    if (layers.empty()) {
        std::cerr << "layer_check: no layers in cmake/layers.txt\n";
        return 2;
    }
    const auto platformEnd = std::find(layers.begin(), layers.end(), "core") - layers.begin();

    static const std::regex quoted(R"re(^\s*#\s*include\s*"([^"]+)")re");
    static const std::regex angled(R"re(^\s*#\s*include\s*<([^>]+)>)re");
    static const std::regex hidden(R"re(^(SDL2?/|SDL[_.]|curl/|openssl/|httplib\.h))re");
    static const std::regex mixer(R"re(^(SDL2/)?SDL_mixer\.h$)re");
    static const std::regex sdl(R"re(^(SDL2?/|SDL[_.]))re");

    int violations = 0;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || !isSourceFile(entry.path())) continue;
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        if (rel.rfind("build/", 0) == 0 || rel.rfind(".", 0) == 0) continue;

        // Tests of an area stand on that area's layer; apps, tools, benches and test support
        // may use everything.
        std::string asLibrary = rel;
        // A test may drive the window through SDL's own events and read its frames back with
        // SDL's image loader; the code under test may not.
        const bool isTest = rel.rfind("tests/", 0) == 0;
        if (isTest) asLibrary = rel.substr(6);
        const auto own = layerOf(asLibrary, layers);
        if (!own) continue;
        ++files;

        std::ifstream in(entry.path());
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            std::smatch m;
            if (std::regex_search(line, m, quoted)) {
                const auto target = layerOf(m[1].str(), layers);
                if (target && *target > *own) {
                    std::cerr << rel << ":" << lineNo << ": " << layers[*own] << " includes " << m[1].str()
                              << " of the later layer " << layers[*target] << "\n";
                    ++violations;
                }
            } else if (std::regex_search(line, m, angled)) {
                if (layers[*own] != "platform/audio" && layers[*own] != "platform/sdl" &&
                    std::regex_search(m[1].str(), mixer)) {
                    std::cerr << rel << ":" << lineNo << ": " << layers[*own] << " includes <" << m[1].str()
                              << ">, which only platform/audio may use\n";
                    ++violations;
                } else if (static_cast<long>(*own) >= platformEnd && layers[*own] != "platform/sdl" &&
                           std::regex_search(m[1].str(), hidden) && !(isTest && std::regex_search(m[1].str(), sdl))) {
                    std::cerr << rel << ":" << lineNo << ": " << layers[*own] << " includes <" << m[1].str()
                              << ">, which only the platform layer may use\n";
                    ++violations;
                }
            }
        }
    }
    if (violations > 0) {
        std::cerr << "layer_check: " << violations << " include(s) against the layer order\n";
        return 1;
    }
    std::cout << "layer_check: " << files << " files keep the layer order\n";
    return 0;
}
