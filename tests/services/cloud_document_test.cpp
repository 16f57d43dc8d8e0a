/*
 * Checks how saved values become a one-element XML document and return from it. writeDocument()
 * puts the values out in the order of fields(), and readDocument() with restore() assigns them by
 * that order again, so positions matter and attribute names do not. The tests pin the positions,
 * the starting values of an empty device and the filling up of short documents.
 */
#include "services/cloud_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "core/encrypted_player_prefs.h"
#include "platform/platform.h"
#include "services/cloud_fields.h"
#include "services/cloud_save_mnger.h"

namespace cloud {
namespace {

using testing::HasSubstr;

class CloudDocument : public testing::Test {
protected:
    static std::string document() { return writeDocument({2025, 3, 12, 18, 30}); }

    void restoreFrom(const std::string& text) {
        // Emptied first, so whatever a test reads afterwards came from the document.
        phone.prefs.deleteAll();
        restore(readDocument(text, CloudSaveMnger::nTotalelemListCount).value());
    }

    platform::Platform phone;
};

// Saved games are read by position, so a value that moves breaks every one of them.
TEST_F(CloudDocument, EveryValueKeepsItsPosition) {
    // Spread over the whole list: a field inserted at 50 leaves position 40 right but shifts 76
    // and the landmarks after it.
    const std::pair<std::size_t, const char*> landmarks[] = {
        {0, "beginnerTime"}, {7, "ControlSensitivity"},    {40, "playerGrade3"},       {76, "droneGrade8"},
        {93, "1"},           {156, "Attend_NextDay"},      {204, "Raid_BossDamage"},   {209, "energy"},
        {293, "81"},         {383, "PlaneStage_Mission4"}, {405, "Premium_day"},       {475, "Cooltime_FreeGem"},
        {521, "PayUser"},    {578, "heroPackTime"},        {586, "Infinity_ResetDay"}, {634, "NewYear_Pack"}};
    for (const auto& [position, key] : landmarks) EXPECT_EQ(fields().at(position).key, key);

    std::set<std::string> keys;
    for (const Field& field : fields()) keys.insert(field.key);
    EXPECT_EQ(fields().size(), 635U);
    // The set drops repeats, so equal sizes prove that no key occurs twice.
    EXPECT_EQ(keys.size(), 635U);
    EXPECT_EQ(std::ranges::count(fields(), Type::String, &Field::type), 191);
}

TEST_F(CloudDocument, ADeviceThatSavedNothingWritesTheStartingValues) {
    const std::string text = document();
    EXPECT_THAT(text, testing::StartsWith(R"(<ROOT><Save beginnerTime="03/12/2025 18:30:00" coin="0")"));
    EXPECT_THAT(text,
                HasSubstr(R"(playerGrade1="0" playerGrade2="0" playerGrade3="1" playerGrade4="1" playerGrade5="2")"));
    EXPECT_THAT(text, HasSubstr(R"(droneGrade6="2" droneGrade7="3" droneGrade8="3")"));
    EXPECT_THAT(text, HasSubstr(R"(playerGradePlus8="0")"));
    EXPECT_THAT(text, HasSubstr(R"(Level90="0")"));
    // Writing starting values into the document must not store them on the device.
    EXPECT_FALSE(Prefs::HasKey("beginnerTime"));

    restoreFrom(text);
    EXPECT_EQ(Prefs::GetInt("energy"), 100);
    EXPECT_TRUE(Prefs::HasKey("stone"));
    EXPECT_FALSE(Prefs::HasKey("sMissionResult_4")) << "stage 20 is not cleared";
}

TEST_F(CloudDocument, ValuesAreTakenByPositionAndAShortDocumentIsFilledUp) {
    // The second attribute is called gem but lands in coin, the second field; likewise -8 lands in
    // gem.
    restoreFrom(R"(<?xml version="1.0"?><A><B><Save x="then" gem="7" coin="-8"/></B></A>)");
    EXPECT_EQ(Prefs::GetString("beginnerTime"), "then");
    EXPECT_EQ(Prefs::GetInt("coin"), 7);
    EXPECT_EQ(Prefs::GetInt("gem"), -8);
    EXPECT_EQ(Prefs::GetString("Premium_day"), "0");
    // The fallback of -1 tells a stored 0 from a missing value.
    EXPECT_EQ(Prefs::GetInt("NewYear_Pack", -1), 0);
}

TEST_F(CloudDocument, TheEndlessWeeksDateSurvives) {
    Prefs::SetString("Infinity_ResetDay", "2025-03-17");
    restoreFrom(document());
    EXPECT_EQ(Prefs::GetString("Infinity_ResetDay"), "2025-03-17");
}

}  // namespace
}  // namespace cloud
