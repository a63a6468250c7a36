/*
 * Exercises the disk-backed files of a test host: reading, writing, appending and removing,
 * injected faults at single steps of a write, and paths that point outside the folder.
 */
#include "tests/support/HostTest.h"

namespace tumbra {
namespace {

using platform::FileError;
using platform::FileFault;
using DiskFilesTest = HostTest;

TEST_F(DiskFilesTest, WritesAppendsAndRemoves) {
    EXPECT_EQ(host.files.Read("saves/game"), std::nullopt);
    // The explicit length keeps the zero byte and what follows it; a plain literal would end at
    // "a".
    const std::string binary("a\0b", 3);
    host.files.Write("/saves/game", binary);
    EXPECT_EQ(host.files.Read("saves/game"), binary);
    // Append returns the new total size: 3 bytes plus 2.
    EXPECT_EQ(host.files.Append("saves/game", "cd"), 5u);

    host.files.Remove("saves/game");
    // Removing a file that is already gone is not an error.
    host.files.Remove("saves/game");
    EXPECT_FALSE(host.files.Exists("saves/game"));
    EXPECT_THROW(host.files.Read("saves"), FileError) << "what cannot be read must not pass for missing";
}

TEST_F(DiskFilesTest, AWriteThatFailsAtAnyStepSaysSoAndKeepsTheOldBytes) {
    for (const FileFault fault : {FileFault::Error, FileFault::DiskFull, FileFault::ProcessGone}) {
        host.files.Write("game", "old");
        // A fault in any of the first four steps leaves the old bytes. Error and DiskFull also
        // clean up game.tmp, whereas ProcessGone leaves it behind from the second step on.
        for (int step = 1; step <= 4; ++step) {
            SCOPED_TRACE(step);
            host.faults.FailAt(step, fault);
            EXPECT_THROW(host.files.Write("game", "new and longer"), FileError);
            host.faults.Clear();
            EXPECT_EQ(host.files.Read("game"), "old");
            EXPECT_EQ(host.files.Exists("game.tmp"), fault == FileFault::ProcessGone && step > 1);
        }
        // By the fifth step the new bytes are in place, so a fault there no longer fails the
        // write.
        host.faults.FailAt(5, fault);
        host.files.Write("game", "new");
        host.faults.Clear();
        EXPECT_EQ(host.files.Read("game"), "new");
    }
}

TEST_F(DiskFilesTest, NoPathLeavesTheFolder) {
    for (const char* path : {"../out", "/../out", "a/../../out", "", "/"}) {
        EXPECT_THROW(host.files.Write(path, "x"), FileError) << path;
    }
    EXPECT_TRUE(host.resources.Exists("Scenes/LevelLoader.xml"));
    EXPECT_FALSE(host.resources.Exists("../build.ninja"));
}

TEST_F(DiskFilesTest, AnUnwritableFolderIsNamed) {
    // A plain file stands where a parent folder would be needed, so file/data cannot be created.
    host.files.Write("file", "");
    EXPECT_THAT([&] { platform::DiskFiles(host.files.Folder() / "file/data"); },
                ::testing::ThrowsMessage<FileError>(::testing::HasSubstr("file/data")));
}

}  // namespace
}  // namespace tumbra
