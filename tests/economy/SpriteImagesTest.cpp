// Every sprite the shipped records name has an image in the sprites folder: the values of the
// members that hold a picture's name (mini icons, speaker pictures, room and campaign pictures,
// chip icons), in every record under assets/. A name without an image is drawn as a grey
// placeholder in the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace velmora_test {
namespace {

namespace fs = std::filesystem;

// The members whose text is a sprite's name.
const std::regex pictureMember("(Sprite|Icon|Image|Bg|Background|Picture)s?$");

void Collect(const platform::Json& value, std::set<std::string>& names) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            if (std::regex_search(key, pictureMember)) {
                if (member.is_string()) names.insert(member.get<std::string>());
                if (member.is_array())
                    for (const auto& element : member)
                        if (element.is_string()) names.insert(element.get<std::string>());
            }
            Collect(member, names);
        }
    } else if (value.is_array()) {
        for (const auto& element : value) Collect(element, names);
    }
}

TEST(SpriteImages, EveryPictureTheRecordsNameIsDrawn) {
    const fs::path assets = fs::path(VELMORA_SOURCE_DIR) / "assets";
    std::set<std::string> names;
    size_t records = 0;
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const auto parsed = platform::parseJsonText(text.str());
        ASSERT_TRUE(parsed.ok()) << entry.path() << ": " << parsed.error;
        Collect(parsed.json, names);
        ++records;
    }
    names.erase("");
    ASSERT_GT(records, 30u);
    // The levels' pieces, the speakers and the rooms name well over a hundred pictures.
    EXPECT_GT(names.size(), 80u);
    for (const std::string& name : names)
        EXPECT_TRUE(fs::exists(assets / "sprites" / (name + ".png"))) << "no image for the sprite " << name;
}

// The folders of the game's own code (not its tests, tools or benchmarks).
const std::vector<std::string>& CodeFolders() {
    static const std::vector<std::string> folders{
        "analytics", "app",         "apps", "core",   "decoration", "devtools", "economy", "features", "foundation",
        "gameplay",  "level_entry", "map",  "match3", "offers",     "online",   "store",   "ui"};
    return folders;
}

std::string TextOf(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A sprite's name is one word: letters, digits and underscores.
bool LooksLikeSpriteName(const std::string& text) {
    static const std::regex word("[A-Za-z][A-Za-z0-9_]*");
    return std::regex_match(text, word);
}

// Every sprite name the code writes out: a sprite made from a name (`Sprite{"Coin"}`), an image's
// sprite named (`sprite.name = "Coin"`), and a named constant of a sprite (`CoinSprite = "Coin"`),
// each directly or through such a constant. A name ending in '_' is the stem of numbered
// sprites ("TE1DChest_" + n): some image carries it.
TEST(SpriteImages, EverySpriteTheCodeNamesIsDrawn) {
    const fs::path root(VELMORA_SOURCE_DIR);
    std::vector<std::string> texts;
    for (const std::string& folder : CodeFolders())
        for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
            const auto extension = entry.path().extension();
            if (entry.is_regular_file() && (extension == ".cpp" || extension == ".h"))
                texts.push_back(TextOf(entry.path()));
        }
    ASSERT_GT(texts.size(), 500u);
    // The named constants of pictures, by their last name; one named twice with two values is left
    // out, as its uses cannot be told apart.
    const std::regex constant(R"re(\b(\w*(?:Sprite|Icon|Picture|Image|Bg)\w*)\s*(?:\[\])?\s*=\s*"([^"]*)")re");
    std::map<std::string, std::set<std::string>> constants;
    for (const std::string& text : texts)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), constant); it != std::sregex_iterator(); ++it)
            constants[(*it)[1]].insert((*it)[2]);
    // A literal may be a stem the code adds a number to; a constant ends the expression.
    const std::regex use(R"re((?:Sprite\s*\{|sprite\.name\s*=)\s*(?:"([^"]*)"|(?:\w+::)*(\w+)\s*[};]))re");
    std::set<std::string> names;
    for (const auto& [name, values] : constants)
        if (name.find("Sprite") != std::string::npos && values.size() == 1) names.insert(*values.begin());
    for (const std::string& text : texts)
        for (auto it = std::sregex_iterator(text.begin(), text.end(), use); it != std::sregex_iterator(); ++it) {
            if ((*it)[1].matched) {
                names.insert((*it)[1]);
                continue;
            }
            const auto found = constants.find((*it)[2]);
            if (found != constants.end() && found->second.size() == 1) names.insert(*found->second.begin());
        }
    std::erase_if(names, [](const std::string& name) { return !LooksLikeSpriteName(name); });
    // The store, the shop rewards, the tournaments, the offers and the popups' closes name dozens.
    EXPECT_GT(names.size(), 30u);
    EXPECT_TRUE(names.contains("CloseCross") && names.contains("TE1DChest_")) << "the scan reads the code's names";
    const fs::path sprites = root / "assets" / "sprites";
    std::set<std::string> images;
    for (const auto& entry : fs::directory_iterator(sprites))
        if (entry.path().extension() == ".png") images.insert(entry.path().stem().string());
    for (const std::string& name : names) {
        if (name.back() == '_') {
            const auto next = images.lower_bound(name);
            EXPECT_TRUE(next != images.end() && next->starts_with(name))
                << "no image for the numbered sprites " << name;
            continue;
        }
        EXPECT_TRUE(images.contains(name)) << "no image for the sprite " << name;
    }
}

}  // namespace
}  // namespace velmora_test
