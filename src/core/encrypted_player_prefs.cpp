/*
 * Stores each value beside an MD5 check text and the position of the check key used for it. The
 * setters write the plain value and then call SaveEncryption; the getters read it back, and
 * CheckEncryption rebuilds the digest and compares. Both sides must build the same text, so a
 * change to digest, checkTextOf, a type name or the order of the keys makes existing saves read as
 * defaults.
 */
#include "core/encrypted_player_prefs.h"

#include "platform/clients.h"

#include <fmt/format.h>

#include <cmath>
#include <random>

namespace {

// Part of the stored names: "energy" is accompanied by "energy_encryption_check" and
// "energy_used_key".
const std::string checkSuffix = "_encryption_check";
const std::string usedKeySuffix = "_used_key";

std::vector<std::string> builtCheckKeys() {
    return {std::begin(platform::settings::saveCheckKeys), std::end(platform::settings::saveCheckKeys)};
}

/// Only whole thousandths of a float are checked; the value itself keeps all its bits.
std::string checkTextOf(float value) { return fmt::format("{:.0f}", std::floor(value * 1000) + 0.0F); }

/// Not the game's random source: saving a value must not change how a seeded run plays out.
int anyKeyIndex(std::size_t count) {
    // Static, so the sequence moves on from call to call. The count is a divisor and must not be
    // zero.
    static std::minstd_rand source;
    return static_cast<int>(source() % count);
}

}  // namespace

std::vector<std::string> EncryptedPlayerPrefs::keys = builtCheckKeys();
const std::string EncryptedPlayerPrefs::privateKey{platform::settings::saveKey};

void EncryptedPlayerPrefs::installKeys() { keys = builtCheckKeys(); }

void EncryptedPlayerPrefs::SetInt(const std::string& key, int value) {
    platform::prefs().setInt(key, value);
    SaveEncryption(key, "int", std::to_string(value));
}

void EncryptedPlayerPrefs::SetFloat(const std::string& key, float value) {
    platform::prefs().setFloat(key, value);
    // 1.2345 and 1.2349 both give the check text 1234. Adding 0.0F there turns a negative zero
    // into 0, so both zeros share one text.
    SaveEncryption(key, "float", checkTextOf(value));
}

void EncryptedPlayerPrefs::SetString(const std::string& key, const std::string& value) {
    platform::prefs().setString(key, value);
    SaveEncryption(key, "string", value);
}

int EncryptedPlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    const int value = platform::prefs().getInt(key);
    return CheckEncryption(key, "int", std::to_string(value)) ? value : defaultValue;
}

float EncryptedPlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    const float value = platform::prefs().getFloat(key);
    return CheckEncryption(key, "float", checkTextOf(value)) ? value : defaultValue;
}

std::string EncryptedPlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    const std::string value = platform::prefs().getString(key);
    return CheckEncryption(key, "string", value) ? value : defaultValue;
}

int EncryptedPlayerPrefs::addInt(const std::string& key, int amount) {
    // A value that is missing or fails its check counts as 0, so adding 5 to it saves 5 with a new
    // check entry.
    const int total = GetInt(key) + amount;
    SetInt(key, total);
    return total;
}

bool EncryptedPlayerPrefs::HasKey(const std::string& key) { return platform::prefs().hasKey(key); }

void EncryptedPlayerPrefs::DeleteKey(const std::string& key) {
    for (const std::string& entry : {key, key + checkSuffix, key + usedKeySuffix}) platform::prefs().deleteKey(entry);
}

std::string EncryptedPlayerPrefs::Md5(const std::string& strToEncrypt) { return platform::md5(strToEncrypt); }

void EncryptedPlayerPrefs::SaveEncryption(const std::string& key, const std::string& type, const std::string& value) {
    const int keyIndex = anyKeyIndex(keys.size());
    platform::prefs().setString(key + checkSuffix, digest(type, keyIndex, value));
    platform::prefs().setInt(key + usedKeySuffix, keyIndex);
}

bool EncryptedPlayerPrefs::CheckEncryption(const std::string& key, const std::string& type, const std::string& value) {
    const std::string check = platform::prefs().getString(key + checkSuffix);
    const int keyIndex = platform::prefs().getInt(key + usedKeySuffix);
    // The stored position must be tested before digest uses it as an index: with five keys, only 0
    // to 4 pass.
    if (check.empty() || keyIndex < 0 || keyIndex >= std::ssize(keys)) return false;
    return check == digest(type, keyIndex, value);
}

std::string EncryptedPlayerPrefs::digest(const std::string& type, int keyIndex, const std::string& value) {
    // The int 7 is hashed as "int_", the private key, "_", the check key and "_7". The type keeps
    // an int's check from matching a string with the same text.
    return Md5(type + "_" + privateKey + "_" + keys[keyIndex] + "_" + value);
}
