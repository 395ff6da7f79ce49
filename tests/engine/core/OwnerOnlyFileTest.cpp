/*
 * Puts files with different rights, and names with no file, through OwnerOnlyFile::Restrict and
 * compares the permission bits afterwards.
 */
#include "engine/core/OwnerOnlyFile.h"
#include "engine/platform/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sys/stat.h>

namespace {

mode_t Rights(const std::filesystem::path& file)
{
    // The mask drops the file type bits that st_mode also carries; a failed stat gives 0, which
    // the table uses for no file.
    struct stat status { };
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 0777 : 0;
}

TEST(OwnerOnlyFileTest, TakesTheOthersRightsOffAndKeepsTheOwners)
{
    TempFolder folder("owner-only");
    const struct {
        const char* name;
        mode_t before; // 0: no file
        OwnerOnlyFile::Missing missing;
        mode_t after; // 0: still no file
    } cases[] = {
        {"shared", 0644, OwnerOnlyFile::Missing::Leave, 0600},
        {"open-to-all", 0666, OwnerOnlyFile::Missing::Create, 0600},
        {"read-only", 0444, OwnerOnlyFile::Missing::Leave, 0400}, // stays unwritable
        {"private", 0600, OwnerOnlyFile::Missing::Leave, 0600},
        {"new", 0, OwnerOnlyFile::Missing::Create, 0600},
        {"absent", 0, OwnerOnlyFile::Missing::Leave, 0},
    };
    for (const auto& c : cases) {
        const std::filesystem::path file = folder / c.name;
        // The text is written before chmod, as 0444 would refuse a later write by an ordinary
        // owner. Setting the mode explicitly also keeps the umask out of the result.
        if (c.before != 0) {
            std::ofstream(file) << "kept";
            ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
        }
        OwnerOnlyFile::Restrict(file, c.missing);
        EXPECT_EQ(Rights(file), c.after) << c.name;
    }
    std::ifstream kept(folder / "shared");
    std::string text;
    kept >> text;
    EXPECT_EQ(text, "kept") << "the content is left as it was";
}

}
