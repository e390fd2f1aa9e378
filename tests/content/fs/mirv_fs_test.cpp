/*
 * Tests the layered package file system from mounting to stream reads, natively and from scripts.
 * Tests write content first, mount a package, then read through addresses of the form
 * "package:path", where a missing package part means "main". Mounted packages are shared static
 * state, which is why the tests also cover failed mounts, release and reads from other threads
 * during a mount. The last test covers the buffer pool by itself.
 */
#include "content/fs/mirv_fs.h"

#include "content/fs/memory_pool.h"
#include "support/client/client_test.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

namespace Quarlow::FileSystem {
namespace {

using testing::ElementsAre;

class MirvFSTest : public Testing::ClientTest {
protected:
    // Use it for mounted packages: OpenFile gives null for a package that is not mounted, but an
    // unreadable stream for a missing file in a mounted one.
    static std::string Read(std::string_view address) { return MirvFS::OpenFile(address)->ReadToEnd(); }

    // Returns the finished task instead of its result, because a failed mount may either yield
    // false or raise when Result is called.
    static Task<bool> Mount(const std::string& name) {
        StartFileSystem();
        const Task<bool> mounting = MirvFS::CreateResOverLayFileSystem(name);
        EXPECT_TRUE(StepUntil([&] { return mounting.IsCompleted(); }));
        return mounting;
    }
};

TEST_F(MirvFSTest, HigherLayersTakeThePlaceOfLowerOnes) {
    // "a" exists just as shipped, "b" also in the base layer, and "c" in all three, so each read
    // shows which layer wins.
    for (const char* name : {"a", "b", "c"}) {
        WriteContent(name, "shipped");
    }
    data.Write("gamedata/main/base/b", "base");
    data.Write("gamedata/main/base/c", "base");
    const std::string top = data.Write("gamedata/main/res/c", "res");
    MountContent();

    EXPECT_THAT((std::array{Read("a"), Read("b"), Read("c")}), ElementsAre("shipped", "base", "res"));
    // A shipped file is reported by its relative path, a file from the data folder by its full
    // path there, and an unknown file by an empty string.
    EXPECT_EQ(MirvFS::GetFileNativePath("main", "a"), "gamedata/main/a");
    EXPECT_EQ(MirvFS::GetFileNativePath("main", "c"), top);
    EXPECT_EQ(MirvFS::GetFileNativePath("main", "d"), "");
    EXPECT_TRUE(appLog.Has("CreateResOverLayFileSystemAsync:main add externalBaseBFS"));
}

TEST_F(MirvFSTest, AddressesNameAPackageAndStayInsideIt) {
    WriteContent("cfg/a.txt", "main");
    WriteContent("live2d:x/y", "model");
    package.Write("gamedata/main/:odd", "colon");
    const std::string secret = package.Write("secret", "no");
    MountContent();
    // The file exists already, but its package is not mounted until the next line.
    EXPECT_EQ(MirvFS::OpenFile("live2d:x/y"), nullptr);
    MountContent("live2d");

    EXPECT_EQ(Read("live2d:x/y"), "model");
    // A leading colon names no package; it belongs to the file name, looked up in "main".
    EXPECT_EQ(Read(":odd"), "colon");
    // The path is reduced to "cfg/a.txt" before the lookup, so dots and doubled slashes are fine
    // as long as they stay inside the package.
    EXPECT_EQ(Read("main:luacode/..//cfg/./a.txt"), "main");
    // Covers the empty path, a folder, climbs into a sibling package and above the root, an
    // absolute path, and an embedded null. The explicit length 14 (9 + 1 + 4) keeps the characters
    // after the null, which would otherwise end the string at the valid name "cfg/a.txt".
    for (const std::string& path : std::vector<std::string>{"",
                                                            "cfg",
                                                            "cfg/../../live2d/x/y",
                                                            "../main/cfg/a.txt",
                                                            "../../secret",
                                                            secret,
                                                            {"cfg/a.txt\0.lua", 14}}) {
        EXPECT_FALSE(MirvFS::IsFileExist(path)) << path;
        EXPECT_FALSE(MirvFS::OpenFile(path)->CanRead()) << path;
    }
    EXPECT_FALSE(MirvFS::OpenFileInInternalRoot("../secret")->CanRead());
}

TEST_F(MirvFSTest, FailedMountsLeaveThePackageUnreadable) {
    WriteContent("bare:a", "1");
    WriteContent("broken:version.meta", R"({"name": "broken"})");

    // A missing version record makes the mount yield false, while one that lacks required keys
    // raises from Result.
    EXPECT_FALSE(Mount("bare").Result());
    EXPECT_TRUE(appLog.TakeError("CreateResOverLayFileSystemAsync:bare read version.meta fail"));
    EXPECT_THROW(Mount("broken").Result(), FormatError);
    // The failed attempt still occupies the name, so a second mount is refused as existing and not
    // tried again.
    EXPECT_FALSE(MirvFS::CreateResOverLayFileSystem("bare"));
    EXPECT_TRUE(appLog.Has("CreateResOverLayFileSystem:bare already exist"));
    EXPECT_FALSE(MirvFS::CreateResOverLayFileSystem("../bare"));
    EXPECT_TRUE(appLog.TakeError("CreateResOverLayFileSystem:../bare Fail"));

    EXPECT_EQ(MirvFS::OpenFile("bare:a"), nullptr);
    EXPECT_EQ(MirvFS::GetVersion("bare"), "0.0.0");
    EXPECT_THAT(MirvFS::GetValidResNames(), ElementsAre());
}

TEST_F(MirvFSTest, StreamsAndRecordsOutliveTheRelease) {
    WriteContent("a", "kept");
    MountContent();
    const auto stream = MirvFS::OpenFile("a");
    // A stream opened earlier keeps working after the release, and the list of names stays, but
    // new opens give null.
    MirvFS::Release();

    EXPECT_EQ(stream->ReadToEnd(), "kept");
    EXPECT_THAT(MirvFS::GetValidResNames(), ElementsAre("main"));
    EXPECT_EQ(MirvFS::OpenFile("a"), nullptr);
    EXPECT_EQ(MirvFS::OpenFileInInternalRoot("main/a"), nullptr);
    EXPECT_EQ(MirvFS::GetFileNativePathInInternalRoot("main/a"), "");
}

TEST_F(MirvFSTest, ThreadsReadWhilePackagesMount) {
    const std::string bytes(40'000, 'x');
    WriteContent("a", bytes);
    MountContent();
    const auto read = [&](std::stop_token stop) {
        while (!stop.stop_requested()) {
            EXPECT_EQ(Read("a"), bytes);
            // The result is ignored because "p3" may or may not be mounted at this moment; the
            // call is here to look up a package while the table of packages changes.
            MirvFS::IsFileExist("p3:version.meta");
        }
    };
    // On leaving the test the threads are asked to stop and joined, before the lambda and the
    // bytes they refer to are destroyed. They therefore read during the whole loop of mounts.
    const std::jthread first(read);
    const std::jthread second(read);
    for (const char* name : {"p1", "p2", "p3", "p4"}) {
        MountContent(name);
    }
}

TEST_F(MirvFSTest, ScriptsQueryAndRead) {
    WriteContent("version.meta",
                 R"({"name": "main", "version": 1020304, "fromversion": 7, "downloadserver": [],
        "versionserver": ["v"], "subresource": {"voice": {"require": true, "versionserver": ["w"]}}})");
    WriteContent("cfg/a.txt", "abcdef");
    WriteContent("update:scene.acb", "cues");
    MountContent();
    // "voice" is declared as a subresource but not mounted, so it has no record. In the 6-byte
    // file, seeking to -1 from the end gives 5, and a huge read count returns just the one byte
    // left. A disposed stream reads as empty instead of raising.
    RunLua(R"(
        local fs = Quarlow.FileSystem.MirvFS
        assert(fs.GetValidResNames()[1] == "main" and fs.GetVersion("main") == "1.2.3")
        local record = fs.GetVersionMeta("main")
        assert(record == fs.GetVersionMeta("main") and fs.GetVersionMeta("voice") == nil)
        assert(record.FromVersion == 7 and record:GetVersionServer()[1] == "v")
        assert(record:GetRelocateServer() == nil and record:GetSubResource().voice.Require)

        assert(fs.IsFileExist("cfg/a.txt") and fs.IsFileExist("main", "cfg/a.txt"))
        local stream = fs.OpenFile("main", "cfg/a.txt")
        assert(stream.Length == 6 and stream:Read(2) == "ab")
        assert(stream:Seek(-1, Quarlow.FileSystem.SeekOrigin.End) == 5 and stream:Read(0x7fffffff) == "f")
        assert(not pcall(stream.Flush, stream))
        stream:Dispose()
        assert(not stream.CanRead and stream:Read(1) == "")

        assert(fs.HasInternalRoot() and fs.OpenFileInInternalRoot("update/scene.acb"):Read(9) == "cues")
        assert(fs.GetFileNativePathInInternalRoot("update/scene.acb") == "gamedata/update/scene.acb")
    )");
}

TEST_F(MirvFSTest, AStreamReadsAcrossBlocksWithinTheBuffer) {
    std::string bytes;
    while (bytes.size() < 70'000) {
        // Appending the current length gives "0123456789101214" and so on, so a block that is
        // skipped, repeated or misplaced changes the text.
        bytes += std::to_string(bytes.size());
    }
    const auto size = static_cast<std::int32_t>(bytes.size());
    WriteContent("a", bytes);
    MountContent();
    const auto stream = MirvFS::OpenFile("a");
    std::string buffer(100'010, '-');

    // 11 + 100'000 is one more than the buffer's 100'010 bytes. The third call's sum, 1 +
    // INT32_MAX, does not fit 32 bits and must still be refused. None of the three moves the
    // position, as the full read below shows.
    EXPECT_THROW(stream->Read(buffer, 11, 100'000), ArgumentOutOfRange);
    EXPECT_THROW(stream->Read(buffer, -1, 1), ArgumentOutOfRange);
    EXPECT_THROW(stream->Read(buffer, 1, INT32_MAX), ArgumentOutOfRange);
    EXPECT_EQ(stream->Read(buffer, 10, 100'000), size);
    // Includes one byte on either side of the target range to show that neither was overwritten.
    EXPECT_EQ(buffer.substr(9, size + 2), '-' + bytes + '-');
    EXPECT_EQ(stream->Read(buffer, 0, 1), 0);

    EXPECT_EQ(stream->Seek(-3, SeekOrigin::Current), size - 3);
    // The unknown origin, the overflowing offset and the negative position are each refused with
    // one logged error. The position stays at size - 3, so the final read returns the last three
    // bytes.
    EXPECT_EQ(stream->Seek(0, SeekOrigin{3}), -1);
    EXPECT_EQ(stream->Seek(INT64_MAX, SeekOrigin::End), -1);
    stream->SetPosition(-1);
    EXPECT_EQ(appLog.TakeErrors().size(), 3u);
    EXPECT_EQ(stream->ReadToEnd(), bytes.substr(size - 3));
}

TEST_F(MirvFSTest, AStreamReportsMissingAndFailingFiles) {
    const std::string path = WriteContent("a", std::string(70'000, 'x'));
    MountContent();
    std::string buffer(70'000, '-');

    // A missing file still gives a stream. Reading it quietly returns 0, while asking for its
    // length returns -1 and logs an error.
    const auto missing = MirvFS::OpenFile("b");
    EXPECT_EQ(missing->Read(buffer, 0, 1), 0);
    EXPECT_THAT(appLog.TakeErrors(), ElementsAre());
    EXPECT_EQ(missing->Length(), -1);
    EXPECT_TRUE(appLog.TakeError("Length = -1, path = b, filestreamHandle = 0"));

    const auto failing = MirvFS::OpenFile("a");
    // The file shrinks while it is open. The first read returns the 40'000 bytes it got and logs
    // the failure, and the next returns -1. ReadToEnd raises, so a caller never takes the
    // shortened text for the whole.
    std::filesystem::resize_file(path, 40'000);
    EXPECT_EQ(failing->Read(buffer, 0, 70'000), 40'000);
    EXPECT_TRUE(appLog.TakeError("Read = -1, path = a"));
    EXPECT_EQ(failing->Read(buffer, 0, 1), -1);
    failing->SetPosition(0);
    EXPECT_THROW(failing->ReadToEnd(), IoError);
    appLog.TakeErrors();
}

TEST(MemoryPoolTest, ABufferThatSitsOutTwelveAllocationsIsFreed) {
    MemoryPool pool(16);
    std::vector<char*> buffers(13);
    std::ranges::generate(buffers, [&] { return pool.Alloc(); });
    for (const char* buffer : buffers) {
        pool.Free(buffer);
        // A second free of the same buffer must be ignored; otherwise the cache would count more
        // than 13 and could hand one buffer out twice.
        pool.Free(buffer);
    }
    // Buffers come back in the order they were freed. Before the last round 2 are cached; the
    // twelfth allocation takes one, and the other has then sat out twelve and is freed, which
    // leaves 0 instead of 1.
    for (std::size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(pool.CachedCount(), 13 - i);
        EXPECT_EQ(pool.Alloc(), buffers[i]);
    }
    EXPECT_EQ(pool.CachedCount(), 0u);
}

} // namespace
} // namespace Quarlow::FileSystem
