#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <zip.h>

#include "platform/files/LogZip.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

// The entries of a zip by name with their sizes, or none when it does not open.
std::map<std::string, zip_uint64_t> LogZipEntries(const std::filesystem::path& path) {
    std::map<std::string, zip_uint64_t> entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) return entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t stat;
        if (zip_stat_index(archive, i, 0, &stat) == 0) entries[stat.name] = stat.size;
    }
    zip_close(archive);
    return entries;
}

}  // namespace

// An empty log is zipped as an empty entry beside a written one (under the sanitizers, without
// leaving the buffer it was given behind).
TEST(LogZip, ZipsAnEmptyLogBesideAWrittenOne) {
    TempDataFolder folder;
    const std::filesystem::path logs = folder.path();
    std::ofstream(logs / "empty.log").close();
    std::ofstream(logs / "written.log") << "a line\n";
    const auto zip = platform::files::LogZip::ZipFolder(logs, "logs.zip", ".log");
    ASSERT_TRUE(zip);
    EXPECT_EQ(LogZipEntries(*zip), (std::map<std::string, zip_uint64_t>{{"empty.log", 0}, {"written.log", 7}}));
}

}  // namespace velmora_test
