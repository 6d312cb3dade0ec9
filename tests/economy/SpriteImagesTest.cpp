// Every sprite the shipped records name has an image in the sprites folder: the values of the
// members that hold a picture's name (mini icons, speaker pictures, room and campaign pictures,
// chip icons), in every record under assets/. A name without an image is drawn as a grey
// placeholder in the window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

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

}  // namespace
}  // namespace velmora_test
