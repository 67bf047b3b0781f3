// Preferences: kept across runs in one file, each read with its default.
#include <gtest/gtest.h>

#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/temporary_folder.h"

namespace {

TEST(Preferences, ValuesOutliveTheRunAndMissingOnesReadAsTheirDefault) {
    const testsupport::TemporaryFolder folder;
    const auto file = folder.Path() / platform::Preferences::kFileName;
    {
        // This object is gone before the file is opened again, so the values read below can only
        // come from disk.
        platform::Preferences preferences(file);
        EXPECT_EQ(preferences.GetInt("GraphicsQuality", 2), 2);
        preferences.SetInt("GraphicsQuality", 1);
        // This is 2^53 + 1, which a double would round to 9007199254740992, so it only survives if
        // integers are stored as integers.
        preferences.SetInt("Gold", 9007199254740993);
        preferences.SetFloat("MusicVolume", 0.35f);
        // The dot must not split the key into a nested one, and the quotes in key and value must
        // survive the file's own syntax.
        preferences.SetText("Last \"server\".address", "https://play.example/?a=1&b=\"2\"");
        preferences.SetInt("Removed", 4);
        preferences.Remove("Removed");
        ASSERT_TRUE(preferences.Save());
    }
    platform::Preferences again(file);
    EXPECT_EQ(again.GetInt("GraphicsQuality"), 1);
    EXPECT_EQ(again.GetInt("Gold"), 9007199254740993);
    EXPECT_FLOAT_EQ(again.GetFloat("MusicVolume", 1.0f), 0.35f);
    EXPECT_EQ(again.GetText("Last \"server\".address"), "https://play.example/?a=1&b=\"2\"");
    EXPECT_FALSE(again.Has("Removed"));
    // Another kind of value under the key reads as the default.
    EXPECT_EQ(again.GetInt("MusicVolume", -1), -1);
    EXPECT_EQ(again.GetText("GraphicsQuality", "none"), "none");
}

TEST(Preferences, UnsavedChangesAreSavedWhenThePreferencesGo) {
    const testsupport::TemporaryFolder folder;
    const auto file = folder.Path() / platform::Preferences::kFileName;
    // The temporary is destroyed at the end of this statement, and that is what saves it. The
    // stored 0 differs from the default of 1 below, so a lost write would show.
    platform::Preferences(file).SetInt("ZBMusic", 0);
    EXPECT_EQ(platform::Preferences(file).GetInt("ZBMusic", 1), 0);
}

TEST(Preferences, AFileThatDoesNotParseStartsThemEmpty) {
    const testsupport::TemporaryFolder folder;
    const auto file = folder.Path() / platform::Preferences::kFileName;
    // An unclosed bracket and bytes that are not valid text. Opening such a file must not throw,
    // and a later Save replaces it with one that can be read.
    ASSERT_TRUE(platform::WriteFileAtomically(file, "SFXVolume = [unclosed\n\x01\xff"));
    platform::Preferences preferences(file);
    EXPECT_FLOAT_EQ(preferences.GetFloat("SFXVolume", 0.8f), 0.8f);
    preferences.SetFloat("SFXVolume", 0.5f);
    ASSERT_TRUE(preferences.Save());
    EXPECT_FLOAT_EQ(platform::Preferences(file).GetFloat("SFXVolume"), 0.5f);
}

}  // namespace
