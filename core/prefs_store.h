// The game's saved progress: typed keys over the platform's durable store.
#pragma once

#include <string>

#include "platform/services.h"

/// Persistent key-value store of the game (keys are case-sensitive). Each value is a 32-bit int,
/// a float or a text; a read of a missing key, or of a key that holds another type, gives the
/// default (0, 0.0, "" when none is passed). Every Set is written through at once.
class PrefsStore {
 public:
  static int GetInt(const std::string& key);
  static int GetInt(const std::string& key, int fallback);
  static void SetInt(const std::string& key, int value);

  static float GetFloat(const std::string& key);
  static float GetFloat(const std::string& key, float fallback);
  static void SetFloat(const std::string& key, float value);

  static std::string GetString(const std::string& key);
  static std::string GetString(const std::string& key, const std::string& fallback);
  static void SetString(const std::string& key, const std::string& value);

  /// True when the key holds a value of any type.
  static bool HasKey(const std::string& key);

  /// Booleans are ints: true is 1, false is 0; only 1 reads as true.
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key);

  /// Adds `delta` coins to "TotalCoin" and returns the new wallet; stops at the int range
  /// instead of wrapping round. Every change of the wallet (an order paid out, a restaurant
  /// bought, a reward) ends with a backup of the store, so a restore never loses it.
  static int AddCoins(int delta);

  /// The ranges a stored counter must be in to count as progress (the wallet is never negative).
  static const platform::PrefsRules& Rules();

  /// Tells the player once, in one short notice, when progress cannot be saved right now.
  static void NoticeIfNotSaving();
  static constexpr const char* kCannotSaveNotice = "Your progress can't be saved right now";
};
