/*
 * Checks directory listing through numbered slots: examine_directory opens a folder with a
 * wildcard pattern, next_directory_entry steps through it, directory_entry_name and
 * directory_entry_type read the current entry, and finish_directory releases the slot. FoldersTest
 * fills "mapy" with files in mixed case, a Polish name, a name with no Windows-1250 spelling, an
 * extensionless "dat", and two subfolders, one named like a .dat file. The expected listings show
 * that matching ignores letter case, entries are sorted by their Windows-1250 bytes, unspellable
 * names and the dot entries are left out, and folders are typed apart from files.
 */
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "platform/files.h"

#include "tests/platform_services/services_fixture.h"

namespace {

using Listing = std::vector<std::pair<std::string, int>>;

// Always uses slot 2 and calls finish_directory even when opening failed; listed receives the
// result of examine_directory.
Listing list(const std::string& folder, const std::string& pattern, bool* listed = nullptr) {
    Listing entries;
    bool ok = pf::examine_directory(2, folder, pattern);
    if (listed) *listed = ok;
    while (pf::next_directory_entry(2))
        entries.emplace_back(pf::directory_entry_name(2), pf::directory_entry_type(2));
    pf::finish_directory(2);
    return entries;
}

class FoldersTest : public ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        ::mkdir(host("mapy").c_str(), 0777);
        for (const char* name : {"b.dat", "a.dat", "C.DAT", "notes.txt", "ł.dat", "日.dat", "dat"})
            test_support::write_host_file(host("mapy/") + name, "x");
        ::mkdir(host("mapy/x.dat").c_str(), 0777);
        ::mkdir(host("mapy/zielony").c_str(), 0777);
    }
};

TEST_F(FoldersTest, PatternMatchesLetterCaseFreelyAndSortsByWindows1250Bytes) {
    bool listed = false;
    // "C.DAT" comes before "a.dat" because the byte 0x43 sorts below 0x61, so sorting compares
    // bytes without folding case.
    Listing dat = list("mapy", "*.dat", &listed);
    EXPECT_TRUE(listed);
    // "日.dat" has no Windows-1250 spelling; "ł" is byte 0xB3, after ASCII.
    const Listing expected = {{"C.DAT", pf::ENTRY_FILE},
                              {"a.dat", pf::ENTRY_FILE},
                              {"b.dat", pf::ENTRY_FILE},
                              {"x.dat", pf::ENTRY_FOLDER},
                              {"\xB3.dat", pf::ENTRY_FILE}};
    EXPECT_EQ(dat, expected);
    EXPECT_EQ(list("mapy", "*.DAT"), expected);
}

TEST_F(FoldersTest, EmptyAndStarPatternsListEverythingButDots) {
    const Listing expected = {{"C.DAT", pf::ENTRY_FILE},     {"a.dat", pf::ENTRY_FILE},
                              {"b.dat", pf::ENTRY_FILE},     {"dat", pf::ENTRY_FILE},
                              {"notes.txt", pf::ENTRY_FILE}, {"x.dat", pf::ENTRY_FOLDER},
                              {"zielony", pf::ENTRY_FOLDER}, {"\xB3.dat", pf::ENTRY_FILE}};
    // An empty pattern, "*" and "*.*" all list everything, "*.*" even names without a dot such as
    // "dat" and "zielony".
    EXPECT_EQ(list("mapy", ""), expected);
    EXPECT_EQ(list("mapy", "*"), expected);
    EXPECT_EQ(list("mapy", "*.*"), expected);
}

TEST_F(FoldersTest, OtherPatterns) {
    EXPECT_EQ(list("mapy", "notes.txt"), (Listing{{"notes.txt", pf::ENTRY_FILE}}));
    EXPECT_EQ(list("mapy", "*.png"), Listing{});
    EXPECT_EQ(list("mapy", "zie*"), (Listing{{"zielony", pf::ENTRY_FOLDER}}));
    // A pattern may hold a Windows-1250 byte and matches the converted name.
    EXPECT_EQ(list("mapy", "\xB3*"), (Listing{{"\xB3.dat", pf::ENTRY_FILE}}));
}

TEST_F(FoldersTest, AFolderThatCannotBeListedGivesNothing) {
    bool listed = true;
    EXPECT_EQ(list("nie_ma", "*.dat", &listed), Listing{});
    EXPECT_FALSE(listed);
    // A path naming a file cannot be listed.
    EXPECT_EQ(list("mapy\\a.dat", "", &listed), Listing{});
    EXPECT_FALSE(listed);
    // After a failed listing the slot gives an empty name and type 0.
    EXPECT_EQ(pf::directory_entry_name(2), "");
    EXPECT_EQ(pf::directory_entry_type(2), 0);
}

TEST_F(FoldersTest, ListingIdsAreIndependentAndBoundsChecked) {
    ASSERT_TRUE(pf::examine_directory(0, "mapy", "*.txt"));
    // The first and last slots list at the same time without disturbing each other.
    ASSERT_TRUE(pf::examine_directory(pf::DIRECTORY_ID_COUNT - 1, "mapy", "b*"));
    ASSERT_TRUE(pf::next_directory_entry(0));
    ASSERT_TRUE(pf::next_directory_entry(pf::DIRECTORY_ID_COUNT - 1));
    EXPECT_EQ(pf::directory_entry_name(0), "notes.txt");
    EXPECT_EQ(pf::directory_entry_name(pf::DIRECTORY_ID_COUNT - 1), "b.dat");
    EXPECT_FALSE(pf::next_directory_entry(0));
    // Once the entries run out, the name reads as empty.
    EXPECT_EQ(pf::directory_entry_name(0), "");
    // Ids just outside 0 to DIRECTORY_ID_COUNT - 1 are refused, and finishing them is harmless.
    for (int id : {-1, pf::DIRECTORY_ID_COUNT}) {
        EXPECT_FALSE(pf::examine_directory(id, "mapy", ""));
        EXPECT_FALSE(pf::next_directory_entry(id));
        EXPECT_EQ(pf::directory_entry_name(id), "");
        pf::finish_directory(id);
    }
    pf::finish_directory(pf::DIRECTORY_ID_COUNT - 1);
    // After finish_directory the slot gives no more entries.
    EXPECT_FALSE(pf::next_directory_entry(pf::DIRECTORY_ID_COUNT - 1));
}

TEST_F(ServicesTest, TheBaseFolderItselfCanBeListed) {
    ::mkdir(host("tereny").c_str(), 0777);
    // An empty folder name means the base folder, which here holds only the folder just made.
    Listing entries = list("", "");
    EXPECT_EQ(entries, (Listing{{"tereny", pf::ENTRY_FOLDER}}));
}

}  // namespace
