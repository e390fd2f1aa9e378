/*
 * Packs files with ZipWriter and reads them back with ZipReader from memory, then does the same
 * with altered bytes. Pack and Unpack turn a map of names and contents into archive bytes and
 * back, so a test can compare whole maps or change the bytes in between. What cannot be read or
 * written properly has to end in a ZipError, not in wrong contents.
 */
#include "base/text.h"
#include "base/zip/zip_reader.h"
#include "base/zip/zip_writer.h"
#include "support/memory_input.h"
#include "support/scratch_folder.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using testing::HasSubstr;
using Testing::MemoryInput;
using testing::ThrowsMessage;

class ZipTest : public testing::Test {
protected:
    // The map hands over its files sorted by name, so equal maps are added in the same order.
    std::string Pack(const std::map<std::string, std::string>& files) {
        ZipWriter writer;
        for (const auto& [name, bytes] : files) {
            writer.Add(name, bytes);
        }
        writer.Write(folder.Path("out/packed.zip"));
        return folder.Read("out/packed.zip");
    }

    // Each listed entry is read, so damage that shows only in an entry's contents raises here too.
    static std::map<std::string, std::string> Unpack(std::string bytes) {
        ZipReader reader(std::make_shared<MemoryInput>(std::move(bytes)), "memory");
        std::map<std::string, std::string> files;
        for (const ZipEntry& entry : reader.Entries()) {
            files[entry.name] = reader.Read(entry);
        }
        return files;
    }

    Testing::ScratchFolder folder;
};

TEST_F(ZipTest, WhatIsWrittenComesBack) {
    const std::map<std::string, std::string> files = {
        {"empty", ""}, {"deep/地图.txt", "map"}, {"large", std::string(3'000'000, 'x')}};
    EXPECT_EQ(Unpack(Pack(files)), files);

    ZipReader reader(std::make_shared<MemoryInput>(Pack(files)), "memory");
    EXPECT_EQ(reader.Read("deep/地图.txt"), "map");
    // "deep" exists only as part of a name; a folder that was not added is no entry.
    EXPECT_EQ(reader.Find("deep"), nullptr);
    EXPECT_THROW(reader.Read("absent"), ZipError);
    // The second argument limits the size: 3,000,000 bytes are over 1,000, so the read is refused.
    EXPECT_THROW(reader.Read("large", 1000), ZipError);

    EXPECT_TRUE(Unpack(Pack({})).empty());
}

TEST_F(ZipTest, TheBytesDependOnlyOnNamesAndContents) {
    const std::string expected = Pack({{"a", "one"}, {"b", "two"}});
    // Time zone, file mode, source (file or memory) and order of adding all differ from the first
    // archive, and yet the bytes must be the same.
    setenv("TZ", "EAST-9", 1);
    tzset();
    const std::string file = folder.Write("source", "two");
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);

    ZipWriter writer;
    writer.AddFile("b", file);
    writer.Add("a", "one");
    // A refused Add must leave the writer as it was, since the archive written next is compared
    // with the expected bytes.
    EXPECT_THROW(writer.Add("a", "again"), ZipError);
    EXPECT_THROW(writer.Add("../a", ""), ZipError);
    writer.Write(folder.Path("again.zip"));
    EXPECT_EQ(folder.Read("again.zip"), expected);

    // A missing file shows only when the archive is written. The failed Write must leave the
    // earlier archive at that path untouched.
    writer.AddFile("c", folder.Path("absent"));
    EXPECT_THROW(writer.Write(folder.Path("again.zip")), ZipError);
    EXPECT_EQ(folder.Read("again.zip"), expected);
}

TEST_F(ZipTest, HostileArchivesAreRefused) {
    using namespace std::string_literals;
    const std::string sound = Pack({{"first", std::string(1000, 'x')}, {"other_1", "y"}});
    // Each replacement is as long as what it replaces, so the positions in the archive stay true
    // and only the changed value can be the complaint. "first/x" clashes because "first" is
    // already a file. The s suffix keeps the zero bytes, at which a plain literal would end.
    const std::tuple<std::string, std::string, std::string> cases[] = {
        {"other_1", "../evil", "unsafe name"},        {"other_1", "/etc/pw", "unsafe name"},
        {"other_1", "..\\evil", "unsafe name"},       {"other_1", "first/x", "used twice"},
        {"\xA4\x81", "\xFF\xA1", "not a plain file"}, // The mode of a link.
        {"\xE8\3\0\0"s, "\xE7\3\0\0"s, "first"},      // Sizes of 999, 1001 and 2 GB for 1000.
        {"\xE8\3\0\0"s, "\xE9\3\0\0"s, "first"},      {"\xE8\3\0\0"s, "\0\0\0\x7F"s, "false size"},
    };
    for (const auto& [from, to, complaint] : cases) {
        EXPECT_THAT([&] { Unpack(Replace(sound, from, to)); }, ThrowsMessage<ZipError>(HasSubstr(complaint)));
    }
    // Renaming "two" gives two entries of the same name, which are refused even though both are
    // empty.
    EXPECT_THROW(Unpack(Replace(Pack({{"one", ""}, {"two", ""}}), "two", "one")), ZipError);
}

TEST_F(ZipTest, DamageNeverYieldsOtherBytes) {
    const std::string text = std::string(500, 'x') + "tail";
    const std::string sound = Pack({{"file", text}});
    // Each position serves twice: the archive is cut off there, which must fail, and one bit of
    // that byte is flipped, which may fail or do no harm.
    for (std::size_t at = 0; at < sound.size(); ++at) {
        EXPECT_THROW(Unpack(sound.substr(0, at)), ZipError) << at;
        std::string flipped = sound;
        flipped[at] ^= 0x10;
        try {
            // Only the contents are compared, as a flipped bit may well yield another name.
            for (const auto& [name, bytes] : Unpack(flipped)) {
                EXPECT_EQ(bytes, text) << at;
            }
        } catch (const ZipError&) { // NOLINT(bugprone-empty-catch): a refusal is as good as the right bytes.
        }
    }

    const auto input = std::make_shared<MemoryInput>(sound);
    ZipReader reader(input, "memory");
    // The input breaks after the reader has opened it, so the failure comes in the middle of a
    // read and must still arrive as a ZipError.
    input->broken = true;
    EXPECT_THROW(reader.Read("file"), ZipError);
}

} // namespace
} // namespace Base
