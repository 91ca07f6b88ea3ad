/*
 * Checks how the panel's save replaces data/settings.xml under hard file-system conditions.
 * Permissions and owner are kept, and symbolic and hard links are honoured. Failed, cut or killed
 * writes leave the old file whole, and no temporary file remains except where the folder forbids
 * removing it. Writes are made to fail part way by file-size limits and by a forked child that
 * SIGXFSZ kills mid-write. When the tests run as root, seteuid to an ordinary user makes
 * permission checks apply.
 */
#include "DefaultSettings.h"
#include "GamePanelSupport.h"
#include "OutputCapture.h"
#include "ofxAtomicFile.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace gamepanel;
namespace fs = std::filesystem;

const char kSettings[] = "data/settings.xml";

TEST(SettingsSave, ReplacesTheFileKeepingItsPermissionsAndLeavesNoTemporaryFile) {
    InTempFolder folder;
    // The existing file holds a far_thres element, which the save updates to the default 70.
    writeFile(kSettings, "<far_thres>1</far_thres>\r\n");
    ASSERT_EQ(chmod(kSettings, 0640), 0);
    GameControls c;
    c.panel.saveToFile("settings.xml");
    // Only settings.xml remains, so no temporary file was left behind.
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
    struct stat info;
    ASSERT_EQ(stat(kSettings, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_NE(readFile(kSettings).find("<far_thres>70</far_thres>"), std::string::npos);
}

TEST(SettingsSave, WithoutADataFolderWritesNothing) {
    InTempFolder folder(false);
    GameControls c;
    // Output is captured to show that both calls stay silent when the folder is absent.
    const gktest::CapturedOutput printed = gktest::captureOutput([&] {
        c.panel.saveToFile("settings.xml");
        c.panel.loadFromFile("settings.xml");
    });
    EXPECT_EQ(printed.out, "");
    EXPECT_EQ(printed.err, "") << "a failed save was reported";
    EXPECT_TRUE(folderEntries(".").empty());
    // Loading without the folder sets the values as they are.
    c.nearThreshold.setValue(12);
    // The load finds no file and leaves the 12 as it was set.
    c.panel.loadFromFile("settings.xml");
    EXPECT_EQ(c.nearThreshold.getValue(), 12);
}

TEST(SettingsSave, AFileThatCannotBeReplacedStaysAsItWas) {
    InTempFolder folder;
    // A folder where the file should be: neither readable nor replaceable.
    fs::create_directory(kSettings);
    writeFile(std::string(kSettings) + "/inside", "kept");
    GameControls c;
    // Loading from a folder path must neither fail the test nor change the folder.
    c.panel.loadFromFile("settings.xml");
    c.panel.saveToFile("settings.xml");
    EXPECT_TRUE(fs::is_directory(kSettings));
    EXPECT_EQ(readFile(std::string(kSettings) + "/inside"), "kept");
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
}

TEST(SettingsSave, AReadOnlyFileIsNotReplaced) {
    InTempFolder folder;
    writeFile(kSettings, "<far_thres>1</far_thres>\r\n");
    ASSERT_EQ(chmod(kSettings, 0444), 0);
    GameControls c;
    // Every file is writable for root, so as root the save runs as an
    // ordinary user who may write in the folder but not to the file itself.
    const bool asRoot = geteuid() == 0;
    if (asRoot) {
        // Opening both folders lets the ordinary user create a temporary file, so the only thing
        // that can stop the save is the file's own mode.
        ASSERT_EQ(chmod(".", 0777), 0);
        ASSERT_EQ(chmod("data", 0777), 0);
        ASSERT_EQ(seteuid(65534), 0);
    }
    c.panel.saveToFile("settings.xml");
    if (asRoot) {
        // Root is restored before any check, because the later steps and the cleanup need it.
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(readFile(kSettings), "<far_thres>1</far_thres>\r\n");
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
}

TEST(SettingsSave, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    InTempFolder folder;
    const std::string old = golden("foreign.in.xml");
    writeFile(kSettings, old);
    GameControls c;
    c.nearThreshold.setValue(1);

    // Files may grow to 64 bytes only: the new content cannot be written.
    signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit small = saved;
    small.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    c.panel.saveToFile("settings.xml");
    // The limit and the signal action go back to normal before the checks, so the test's own reads
    // and writes are not cut short.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, SIG_DFL);

    // The failed save left the old file whole and took its temporary file away.
    EXPECT_EQ(readFile(kSettings), old);
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
}

TEST(SettingsSave, ASymbolicLinkStaysAndItsFileIsReplaced) {
    InTempFolder folder;
    writeFile("real.xml", "<!-- mine -->\r\n");
    // The link's target is relative to data, so it names real.xml in the test folder.
    fs::create_symlink("../real.xml", kSettings);
    GameControls c;
    c.panel.saveToFile("settings.xml");
    EXPECT_TRUE(fs::is_symlink(kSettings));
    // The save writes through to the link's target, keeping its comment and adding the defaults
    // after it.
    EXPECT_EQ(readFile("real.xml"), "<!-- mine -->\r\n" + gktest::defaultSettingsFile());
}

// Saves in a child process that is killed while it writes.
void saveKilledMidWay() {
    // The child never returns into the test: either the size signal kills it, or _exit ends it
    // without running the parent's exit handlers.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Restoring the default action makes crossing the 64-byte limit kill the child mid-write.
        signal(SIGXFSZ, SIG_DFL);
        rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        GameControls c;
        c.panel.saveToFile("settings.xml");
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Any other ending, such as a save that fits within the limit, fails the test.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
}

TEST(SettingsSave, SavesKilledMidWayLeaveOneTemporaryFileWhichTheNextSaveRemoves) {
    InTempFolder folder;
    const std::string old = golden("foreign.in.xml");
    writeFile(kSettings, old);
    saveKilledMidWay();
    // The two killed saves reuse one temporary name, so at most one extra entry remains.
    saveKilledMidWay();
    EXPECT_EQ(readFile(kSettings), old);
    EXPECT_LE(folderEntries("data").size(), 2u) << "more than one temporary file";
    GameControls c;
    c.panel.saveToFile("settings.xml");
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
}

TEST(SettingsSave, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
    InTempFolder folder;
    writeFile("victim", "untouched");
    // The link sits at the temporary name and points to a file outside data.
    fs::create_symlink("../victim", ofxTemporaryFileFor(kSettings));
    GameControls c;
    c.panel.saveToFile("settings.xml");
    // The save did not write through the planted link, and the link's name is gone afterwards.
    EXPECT_EQ(readFile("victim"), "untouched");
    EXPECT_EQ(readFile(kSettings), gktest::defaultSettingsFile());
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
}

TEST(SettingsSave, AFolderThatTakesNoNewFileGetsTheFileWrittenInPlace) {
    // Also with a temporary file that a save cut short left behind, which
    // such a folder does not let the next save remove.
    for (const bool leftover : {false, true}) {
        SCOPED_TRACE(leftover ? "with a leftover temporary file" : "alone");
        InTempFolder folder;
        writeFile(kSettings, "<far_thres>1</far_thres>\r\n");
        // The file itself stays writable to everyone, so only the folder refuses the save.
        ASSERT_EQ(chmod(kSettings, 0666), 0);
        if (leftover) {
            writeFile(ofxTemporaryFileFor(kSettings), "<far_");
        }
        GameControls c;
        // Root may create files anywhere, so as root the save runs as an
        // ordinary user who may write the file but not in the folder.
        const bool asRoot = geteuid() == 0;
        // As root, the folder stays owned by root at 0755, where an ordinary user cannot create
        // files; otherwise 0555 refuses new names to everyone.
        ASSERT_EQ(chmod("data", asRoot ? 0755 : 0555), 0);
        if (asRoot) {
            ASSERT_EQ(chmod(".", 0777), 0);
            ASSERT_EQ(seteuid(65534), 0);
        }
        c.panel.saveToFile("settings.xml");
        if (asRoot) {
            ASSERT_EQ(seteuid(0), 0);
        }
        // The folder is opened again so that the checks and the cleanup can proceed.
        chmod("data", 0755);
        // The first 57 characters are the rewritten far_thres line, 27 characters, followed by the
        // added near_thres default, 30 characters.
        EXPECT_EQ(readFile(kSettings).substr(0, 57),
                  "<far_thres>70</far_thres>\r\n<near_thres>230</near_thres>\r\n");
        // The leftover stays: the folder lets no name go either.
        std::vector<std::string> entries{"settings.xml"};
        if (leftover) {
            entries.push_back("settings.xml.saving");
        }
        EXPECT_EQ(folderEntries("data"), entries);
    }
}

TEST(SettingsSave, AFileWithAnotherNameIsWrittenInPlace) {
    InTempFolder folder;
    writeFile(kSettings, "<!-- mine -->\r\n");
    fs::create_hard_link(kSettings, "other.xml");
    GameControls c;
    c.panel.saveToFile("settings.xml");
    // Because the file is written in place, the new content shows through the other name and the
    // link count stays at 2.
    EXPECT_EQ(readFile("other.xml"), "<!-- mine -->\r\n" + gktest::defaultSettingsFile());
    EXPECT_EQ(fs::hard_link_count(kSettings), 2u);
    EXPECT_EQ(folderEntries("data"), std::vector<std::string>{"settings.xml"});
}

TEST(SettingsSave, TheFileKeepsItsOwner) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "only root can give a file to another owner";
    }
    InTempFolder folder;
    writeFile(kSettings, "<!-- mine -->\r\n");
    // The file is given to another owner with an unusual mode, and the save must keep the uid, the
    // gid and every mode bit.
    ASSERT_EQ(chown(kSettings, 65534, 65534), 0);
    ASSERT_EQ(chmod(kSettings, 0604), 0);
    GameControls c;
    c.panel.saveToFile("settings.xml");
    struct stat info;
    ASSERT_EQ(stat(kSettings, &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
    EXPECT_EQ(readFile(kSettings), "<!-- mine -->\r\n" + gktest::defaultSettingsFile());
}

} // namespace
