// Local files: whole reads, replacing writes that never leave half a file, and names that stay in their folder.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "platform/storage/file_name.h"
#include "platform/storage/files.h"
#include "platform/storage/temporary_folder.h"

namespace {

using platform::FileError;

TEST(Files, WriteReplacesTheWholeFileAndReadGivesItBack) {
    const testsupport::TemporaryFolder folder;
    const auto path = folder.Path() / "versionUpdate.json";
    // The length is spelled out because the first byte is zero: built from the bare literal, the
    // string would be empty. The nine bytes are three binary ones, a space, "text" and the line
    // break.
    const std::string binary("\x00\x01\xff text\n", 9);
    ASSERT_TRUE(platform::WriteFileAtomically(path, "a much longer first version of the file"));
    // Shorter than the first version, so an overwrite in place that did not cut the file would
    // leave the old tail behind.
    ASSERT_TRUE(platform::WriteFileAtomically(path, binary));
    const platform::FileContent content = platform::ReadFile(path);
    ASSERT_TRUE(content.status) << content.status.message;
    EXPECT_EQ(content.bytes, binary);
    // The listing also proves that the write leaves no helper file beside the target.
    EXPECT_EQ(platform::ListFolder(folder.Path()).names, std::vector<std::string>{"versionUpdate.json"});
}

// A write that stops half-way (here the file-size limit, as a full disk would) keeps the old file whole.
TEST(Files, AWriteCutShortLeavesTheOldFileWhole) {
    const testsupport::TemporaryFolder folder;
    const auto path = folder.Path() / "troopstat.json";
    ASSERT_TRUE(platform::WriteFileAtomically(path, "old table"));
    // The size limit holds for a whole process, so it is set in a child and the other tests keep
    // writing freely.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // By default this signal kills a process that writes past the limit. Ignored, it lets the
        // write fail with an error that the code under test can report.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &limit);
        // 1 << 20 is 1048576 bytes against a limit of 4096, so the write cannot finish.
        const platform::FileStatus status = platform::WriteFileAtomically(path, std::string(1 << 20, 'x'));
        // _exit skips the exit handlers and buffers copied from the parent, and the exit code
        // carries the verdict back.
        _exit(status.error == FileError::NoSpace ? 0 : 1);
    }
    int exit = 0;
    ASSERT_EQ(waitpid(child, &exit, 0), child);
    EXPECT_TRUE(WIFEXITED(exit) && WEXITSTATUS(exit) == 0) << "the cut-short write was not reported";
    EXPECT_EQ(platform::ReadFile(path).bytes, "old table");
    EXPECT_EQ(platform::ListFolder(folder.Path()).names, std::vector<std::string>{"troopstat.json"});
}

TEST(Files, FailuresComeBackAsResults) {
    const testsupport::TemporaryFolder folder;
    const auto missing = folder.Path() / "missing";
    EXPECT_EQ(platform::ReadFile(missing).status.error, FileError::NotFound);
    EXPECT_EQ(platform::WriteFileAtomically(missing / "x.json", "x").error, FileError::NotFound);
    EXPECT_EQ(platform::RemoveFile(missing).error, FileError::NotFound);
    EXPECT_EQ(platform::ListFolder(missing).status.error, FileError::NotFound);
    EXPECT_EQ(platform::ReadFile(folder.Path()).status.error, FileError::NotAFile);
    EXPECT_FALSE(platform::Exists(missing));

    ASSERT_TRUE(platform::WriteFileAtomically(folder.Path() / "big", std::string(100, 'b')));
    // The file has 100 bytes, one more than this read allows.
    EXPECT_EQ(platform::ReadFile(folder.Path() / "big", 99).status.error, FileError::TooLarge);
    // "big" is a file, so nothing can be created under it. Which error comes back is left open,
    // but the message has to name the path.
    const platform::FileStatus status = platform::WriteFileAtomically(folder.Path() / "big" / "under", "x");
    EXPECT_FALSE(status);
    EXPECT_NE(status.message.find("big"), std::string::npos) << status.message;
}

TEST(Files, FoldersAreMadeListedAndRemoved) {
    const testsupport::TemporaryFolder folder;
    const auto data = folder.Path() / "data" / "YREAssets";
    ASSERT_TRUE(platform::CreateFolders(data));
    ASSERT_TRUE(platform::CreateFolders(data));  // already there
    ASSERT_TRUE(platform::WriteFileAtomically(data / "b", "2"));
    // Written after "b" but expected before it: the listing is compared in name order.
    ASSERT_TRUE(platform::WriteFileAtomically(data / "a", "1"));
    EXPECT_EQ(platform::ListFolder(data).names, (std::vector<std::string>{"a", "b"}));
    ASSERT_TRUE(platform::RemoveFile(data / "a"));
    EXPECT_FALSE(platform::Exists(data / "a"));
    EXPECT_FALSE(platform::CreateFolders(data / "b" / "c"));  // b is a file
}

TEST(FileName, OnlyPlainNamesJoinTheirFolder) {
    const std::filesystem::path folder = "/data";
    // Dots are fine within a name or at its start; only a name that is "." or ".." as a whole is
    // refused.
    for (const char* name : {"loginData.json", "a..b", ".hidden", "versionUpdate", "name with spaces"}) {
        EXPECT_EQ(platform::JoinFileName(folder, name), folder / name) << name;
    }
    // The explicit length keeps the zero byte in the name. As a plain literal it would end after
    // "x", which is an acceptable name.
    const std::string_view refused[] = {
        "",      ".",           "..", "../loginData.json", "a/b", "/etc/x", "a\\b", "\n", std::string_view("x\0y", 3),
        "tab\t", "C:\\x\\..\\y"};
    for (std::string_view name : refused) EXPECT_FALSE(platform::JoinFileName(folder, name)) << name;
    // One character more than the 255 bytes that common Linux file systems allow for a name.
    EXPECT_FALSE(platform::JoinFileName(folder, std::string(256, 'n')));
}

}  // namespace
