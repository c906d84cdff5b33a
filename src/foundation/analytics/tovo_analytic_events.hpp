#pragma once

#include <string>
#include <string_view>

/// The keys of an event's extra data. A term reads "_" + key + "." + value.
enum class TovoTermEnum {
    GR,   // this run's level results
    PH,   // hour of the day
    RD,   // days since the first start
    AO,   // starts of the game
    CPC,  // the given text: this purchase's price
    TPC,  // money spent so far
    SC,   // purchases so far
    HV,   // a constant
    PC,   // levels started
    ID,   // the player's id
    FC,   // the daily event code
    AW,   // ads watched
    II,   // the given text: the item's id
};

enum class ProgressionStatus { Start, Complete, Fail };

/// How the game reports to all of its analytics services. Design events join their words with ":", platform events
/// with "_". What is sent before the platform is ready is dropped, not queued.
class TovoAnalyticEvents {
public:
    /// A design event and a counted platform event.
    static void LogEvent(std::string_view designName, std::string_view platformName, std::string_view extraInfo = "");
    /// A platform event alone, which the daily code does not count.
    static void Firebase_ExtraInfo(std::string_view platformName, std::string_view extraInfo = "");
    static void Firebase_UserProperty(std::string_view key, std::string_view value);
    static void ProgressionEvent(ProgressionStatus status, std::string_view level);
    static void ResourceEvent(std::string_view currency, int changeAmount, std::string_view changePlace);
    static void AppMetrica_Event(std::string_view name);

    static std::string TovoTermString(TovoTermEnum term, std::string_view moreInfo = "");
    static std::string CombinePurchaseString(std::string_view purchaseString, double itemPrice,
                                             std::string_view storeId);

    /// Adds a letter to the GR term.
    static void GameplayResult(bool isWin, bool isReviveOpen = false);
    /// Adds a word instead, after a dot.
    static void GameplayResult(const char* result);
    static void PlayCount(int amount = 1);

    /// Five letters or digits, made once for each installation.
    static std::string PlayerID();
    /// Days since the midnight before the first start.
    static int RetuntionDay();
    static int ShopCount();

    /// The daily event code: two letters for the day, then the number of events sent on it.
    static std::string IntToAlphaNumeric(int amount, int retuntionDay);
    static std::string FirebaseCount_String();
    /// Down to two decimals.
    static float Round(float value);

private:
    static void FirebaseCount_Counter();
};
