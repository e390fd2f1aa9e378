/*
 * Saves and reopens the settings file and checks which values come back. Changes stay in memory
 * until a pause, a Save() or the engine's shutdown writes them, and Open() replaces what is in
 * memory with what the file holds. A damaged file counts as empty and gives a warning, while one
 * that is too large or of a refused file kind throws IoError.
 */
#include "engine/scene/system/stored_settings.h"

#include "engine/engine.h"
#include "support/engine_test.h"
#include "support/stand_ins.h"

#include <filesystem>
#include <limits>

namespace Engine {
namespace {

using StoredSettingsTest = Testing::EngineTest;

TEST_F(StoredSettingsTest, ValuesOfEveryKindOutliveAPause) {
    using namespace std::string_literals;
    // Holds characters that quoting can break: quotes, a backslash, a line break, a zero byte and
    // a byte that is not valid UTF-8. The `s` suffix keeps the text from ending at the zero byte.
    const std::string awkward = "a \"b\"\\\n\0\xff"s;
    StoredSettings::SetString(awkward, awkward);
    StoredSettings::SetString("", "");
    StoredSettings::SetInt("least", std::numeric_limits<int>::min());
    StoredSettings::SetFloat("third", 1.0f / 3);
    StoredSettings::SetFloat("far", std::numeric_limits<float>::infinity());
    StoredSettings::SetInt("gone", 1);
    StoredSettings::DeleteKey("gone");
    SetPaused(true);
    // Set after the pause has saved, so the reopen has to lose it.
    StoredSettings::SetInt("unsaved", 1);
    StoredSettings::Open(data.Path("stored_settings.txt"));

    EXPECT_EQ(StoredSettings::GetString(awkward), awkward);
    EXPECT_EQ(StoredSettings::GetString("", "absent"), "");
    EXPECT_EQ(StoredSettings::GetInt("least"), std::numeric_limits<int>::min());
    EXPECT_EQ(StoredSettings::GetFloat("third"), 1.0f / 3);
    EXPECT_EQ(StoredSettings::GetFloat("far"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(StoredSettings::GetInt("third", -1), -1) << "another kind gives the fallback";
    EXPECT_FALSE(StoredSettings::HasKey("gone"));
    EXPECT_FALSE(StoredSettings::HasKey("unsaved"));
}

TEST_F(StoredSettingsTest, ADamagedFileCountsAsEmpty) {
    // A text with no closing quote, a number with a letter behind it, and an unknown kind. Each
    // follows a sound line for "a", which must be dropped too.
    for (const std::string damage : {"int \"b\" \"1", "int \"b\" \"1x\"", "list \"b\" \"1\""}) {
        StoredSettings::Open(data.Write("damaged", "int \"a\" \"1\"\n" + damage));
        EXPECT_FALSE(StoredSettings::HasKey("a")) << damage;
    }
    EXPECT_EQ(engineLog.Messages(LogType::Warning).size(), 3U);
}

TEST_F(StoredSettingsTest, OnlyAPlainFileIsRead) {
    using enum Testing::StandIn;
    const std::string path = data.Path("settings/stored_settings.txt");
    Testing::ForEachStandIn(path, data.Path("outside"), "int \"volume\" \"3\"\n",
                            [&](const Testing::StandIn standIn) {
                                if (standIn == File || standIn == HardLinkOutside) {
                                    StoredSettings::Open(path);
                                    EXPECT_EQ(StoredSettings::GetInt("volume"), 3);
                                } else {
                                    EXPECT_THROW(StoredSettings::Open(path), Base::IoError);
                                }
                                std::filesystem::remove_all(data.Path("settings"));
                            });
}

TEST_F(StoredSettingsTest, NoSaveNorReadPassesTheBound) {
    const std::string path = data.Write("stored_settings.txt", "int \"volume\" \"3\"\n");
    StoredSettings::Open(path);
    // The text alone fills the limit, so its key and quoting push the file past it.
    StoredSettings::SetString("long", std::string(StoredSettings::kFileLimit, 'x'));
    EXPECT_THROW(StoredSettings::Save(), Base::IoError);
    EXPECT_EQ(data.Read("stored_settings.txt"), "int \"volume\" \"3\"\n") << "the old file stays";

    // A sparse file takes no room on the disk, and would take all of the memory.
    std::filesystem::resize_file(path, StoredSettings::kFileLimit + 1);
    EXPECT_THROW(StoredSettings::Open(path), Base::IoError);
}

TEST_F(StoredSettingsTest, AFailedSaveAtShutdownIsReported) {
    StoredSettings::SetInt("volume", 3);
    // Puts a folder where the settings file belongs, so that the save at shutdown cannot write it.
    data.Write("stored_settings.txt/in the way", "");
    StopEngine();
    EXPECT_TRUE(engineLog.TakeError("stored_settings.txt"));
}

} // namespace
} // namespace Engine
