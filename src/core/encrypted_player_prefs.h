#pragma once

#include <string>
#include <vector>

/// The saved-value store. Values are kept in plain form in the preference store, each with a check entry that
/// shows whether it was changed outside the game. A value that is missing or fails its check reads as the default.
class EncryptedPlayerPrefs {
public:
    EncryptedPlayerPrefs() = delete;

    /// The check keys. A check entry names its key by position, so their order is part of the save format.
    static std::vector<std::string> keys;
    static void installKeys();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    /// Adds to a saved int and returns the new value.
    static int addInt(const std::string& key, int amount);

    /// True when a value is stored, whether or not it passes its check.
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);

    static std::string Md5(const std::string& strToEncrypt);
    static void SaveEncryption(const std::string& key, const std::string& type, const std::string& value);
    static bool CheckEncryption(const std::string& key, const std::string& type, const std::string& value);

private:
    static const std::string privateKey;

    static std::string digest(const std::string& type, int keyIndex, const std::string& value);
};

using Prefs = EncryptedPlayerPrefs;
