/*
 * Writes values through Prefs, then inspects or alters the raw entries in the platform's store and
 * reads back. A value, its check and its key index must agree, or the read gives the default.
 */
#include <gtest/gtest.h>

#include "core/encrypted_player_prefs.h"
#include "platform/platform.h"

class SavedValues : public testing::Test {
protected:
    platform::Platform phone;
};

TEST_F(SavedValues, ComeBackExactlyAndOnlyAsTheirOwnType) {
    Prefs::SetInt("coin", -250);
    Prefs::SetFloat("damage", 1.2345F);
    Prefs::SetString("name", "조종사");
    EXPECT_EQ(Prefs::GetInt("coin"), -250);
    EXPECT_EQ(Prefs::GetFloat("damage"), 1.2345F);
    EXPECT_EQ(Prefs::GetString("name"), "조종사");
    EXPECT_EQ(Prefs::GetString("coin", "none"), "none");

    Prefs::DeleteKey("coin");
    EXPECT_FALSE(Prefs::HasKey("coin"));
    EXPECT_EQ(Prefs::GetInt("coin", 7), 7);
    // Two values are left with three entries each (value, used key and check), so 2 x 3 = 6:
    // deleting coin removed all of its own.
    EXPECT_EQ(phone.prefs.all().size(), 6U);
}

TEST_F(SavedValues, KeepTheStoredFormThatOlderSavesHave) {
    Prefs::SetFloat("speed", -0.2501F);
    const std::string checkKey = platform::settings::saveCheckKeys.at(phone.prefs.getInt("speed_used_key"));
    // Floats enter the check in thousandths, rounded down: -0.2501 gives -250.1, then -251.
    EXPECT_EQ(phone.prefs.getString("speed_encryption_check"),
              platform::md5(std::string("float_") + platform::settings::saveKey + "_" + checkKey + "_-251"));
}

TEST_F(SavedValues, ReadAsTheDefaultOnceAlteredOutsideTheGame) {
    const std::function<void()> alterations[] = {
        [&] { phone.prefs.setInt("gem", 9999); },
        [&] { phone.prefs.deleteKey("gem_encryption_check"); },
        [&] { phone.prefs.setInt("gem_used_key", (phone.prefs.getInt("gem_used_key") + 1) % 5); },
        [&] { phone.prefs.setInt("gem_used_key", 5); },
        [&] { phone.prefs.setInt("gem_used_key", -1); },
    };
    for (const auto& alter : alterations) {
        // Writing afresh restores all three entries, so each alteration is tried alone.
        Prefs::SetInt("gem", 40);
        alter();
        EXPECT_EQ(Prefs::GetInt("gem", -1), -1);
        EXPECT_TRUE(Prefs::HasKey("gem"));
    }
}
