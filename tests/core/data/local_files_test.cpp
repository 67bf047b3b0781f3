// The local files: their stored form, byte for byte, and the store that reads and replaces them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/data/json_saver.h"
#include "core/data/saved_text_format.h"

namespace {

// The format tests call the encoder and decoder directly, comparing stored bytes, checking that
// texts survive the round trip and that altered bytes are refused with a reason. The saver tests
// work on real files in a temporary folder, where one file per key is written, read, spoiled,
// replaced and deleted. A missing file and an unreadable one both read as empty text.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int value : values) out += static_cast<char>(value);
    return out;
}

TEST(SavedTextFormat, WritesTheStoredFormOfFilesOnDevices) {
    EXPECT_EQ(core::EncodeSavedText("abc"),
              Bytes({0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00, 0x00, 0x00,
                     0x00, 0x00, 0x00, 0x06, 0x01, 0x00, 0x00, 0x00, 0x03, 'a',  'b',  'c',  0x0B}));
    const std::string long200(200, 'x');
    const std::string stored = core::EncodeSavedText(long200);
    // 200 does not fit in seven bits: its low seven bits are 0x48, stored as 0xC8 with the top bit
    // set to say that more follows, and the remaining 1 is the second byte.
    EXPECT_EQ(stored.substr(22, 2), Bytes({0xC8, 0x01})) << "the length in seven-bit groups";
    // 70000 is above 16383, the most that two groups can hold, so this length takes three. The
    // last text has characters of two bytes each.
    for (const std::string& text : {std::string(), std::string("{\"rememberMe\":true}"), long200,
                                    std::string(70000, 'y'), std::string("\xC3\xA9l\xC3\xADte")}) {
        EXPECT_EQ(core::DecodeSavedText(core::EncodeSavedText(text)), text);
    }
}

TEST(SavedTextFormat, RefusesBytesThatAreNotOneStoredText) {
    const std::string good = core::EncodeSavedText("abc");
    std::string wrongKind = good;
    wrongKind[17] = 0x07;
    std::string longer = good;
    longer[22] = 0x09;  // says 9 bytes, holds 3
    std::string otherHeader = good;
    otherHeader[8] = 0x7A;  // a header object other than none
    // 0x83 0x00 also adds up to 3, but the length already fits in one byte. Refusing it leaves
    // each text a single stored form.
    const std::string longSpelling = good.substr(0, 22) + Bytes({0x83, 0x00}) + "abc" + Bytes({0x0B});  // 3 in 2 bytes
    const std::string cases[] = {"",          "abc",        good.substr(0, good.size() - 1),
                                 good + "x",  wrongKind,    longer,
                                 otherHeader, longSpelling, Bytes({0x00, 0x01, 0x00})};
    for (const std::string& bytes : cases) {
        std::string why;
        EXPECT_FALSE(core::DecodeSavedText(bytes, &why)) << bytes.size();
        EXPECT_FALSE(why.empty());
    }
}

class JSONSaverTest : public ::testing::Test {
protected:
    // The process id keeps runs at the same time apart, and clearing the folder first removes what
    // an earlier process with that id may have left.
    JSONSaverTest() : folder_(std::filesystem::temp_directory_path() / ("vh-saver-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder_);
        core::JSONSaver::SetPersistentDataPath(folder_);
    }
    ~JSONSaverTest() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path folder_;
};

TEST_F(JSONSaverTest, KeepsOneTextPerKeyUnderTheDataFolder) {
    using EnumData::DataSavers;
    EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(DataSavers::gearstat), "") << "never written";
    // The constructor only removes the folder, so this first write has to create it together with
    // its "data" subfolder.
    ASSERT_TRUE(core::JSONSaver::WriteDataToSpecificFile(R"({"data":[]})", DataSavers::gearstat));
    EXPECT_EQ(core::JSONSaver::PathOf(DataSavers::gearstat), folder_ / "data" / "gearstat.json");
    EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(DataSavers::gearstat), R"({"data":[]})");
    EXPECT_EQ(core::JSONSaver::PathOf(DataSavers::loginData).filename(), "loginData.json");

    // A file of random bytes reads as nothing, and is replaced whole by the next write.
    std::ofstream(core::JSONSaver::PathOf(DataSavers::versionUpdate), std::ios::binary) << "\x13\x37junk";
    EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(DataSavers::versionUpdate), "");
    ASSERT_TRUE(core::JSONSaver::WriteDataToSpecificFile("v2", DataSavers::versionUpdate));
    EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(DataSavers::versionUpdate), "v2");

    EXPECT_TRUE(core::JSONSaver::DeleteSpacificFile(DataSavers::gearstat));
    EXPECT_EQ(core::JSONSaver::ReadDataFromSpecificFile(DataSavers::gearstat), "");
}

}  // namespace
