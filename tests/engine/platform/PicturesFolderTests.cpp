/*
 * Feeds the text of a user-dirs file and a fixed home folder to FromUserDirs and compares the
 * folder it returns. Each table row runs as its own test, and the rows without a usable entry
 * expect Pictures under the home folder.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/platform/PicturesFolder.h"

namespace {

using engine::PicturesFolder;

struct UserDirsCase {
    // Becomes the suffix of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* name;
    const char* userDirs;
    const char* folder;  // from /home/ada
};

// GoogleTest finds this by argument-dependent lookup and prints the name on failure instead of the
// struct's raw bytes.
void PrintTo(const UserDirsCase& value, std::ostream* out) {
    *out << value.name;
}

class PicturesFolderFrom : public ::testing::TestWithParam<UserDirsCase> {};

TEST_P(PicturesFolderFrom, TheUserDirsFileOrPicturesInTheHomeFolder) {
    EXPECT_EQ(PicturesFolder::FromUserDirs(GetParam().userDirs, "/home/ada"), std::filesystem::path(GetParam().folder));
}

INSTANTIATE_TEST_SUITE_P(
    Files, PicturesFolderFrom,
    ::testing::Values(
        UserDirsCase{"UnderHome", "XDG_DESKTOP_DIR=\"$HOME/Desktop\"\nXDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "/home/ada/Bilder"},
        UserDirsCase{"Absolute", "XDG_PICTURES_DIR=\"/data/photos\"\n", "/data/photos"},
        UserDirsCase{"NoFile", "", "/home/ada/Pictures"},
        UserDirsCase{"NoEntry", "# comments only\nXDG_MUSIC_DIR=\"$HOME/Music\"\n", "/home/ada/Pictures"},
        // The home folder itself means the folder is switched off, not "save into home".
        UserDirsCase{"HomeItself", "XDG_PICTURES_DIR=\"$HOME/\"\nXDG_PICTURES_DIR=\"$HOME\"\n", "/home/ada/Pictures"},
        UserDirsCase{"Relative", "XDG_PICTURES_DIR=\"pictures\"\n", "/home/ada/Pictures"},
        UserDirsCase{"OtherVariable", "XDG_PICTURES_DIR=\"$HOMEPAGE/x\"\n", "/home/ada/Pictures"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
