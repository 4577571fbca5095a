// The analytics vocabulary: event and parameter names the back ends send.
#pragma once

namespace game::AnalyticsKeys {

// Gives the two reporters one spelling for the event names, parameter keys and fixed values they
// share. The constants are plain C strings that go into reports as they stand, so a changed text
// reaches the back end as a different event or parameter. Several constants are named differently
// from their text, so go by the text when matching reports.
inline constexpr const char* RV_start = "RV_start";
inline constexpr const char* RV_finish = "RV_finish";
inline constexpr const char* RV_error = "RV_error";
inline constexpr const char* RV_click = "RV_click";
inline constexpr const char* Unique_PU = "Unique_PU";
inline constexpr const char* Tutorial = "Tutorial";
inline constexpr const char* Progress = "Progress";
// Sent once the count of shown videos is exactly the number in the name; the _d0 texts below go
// out in addition when that happens within the first 24 hours.
inline constexpr const char* RV10 = "Rewarded_10";
inline constexpr const char* RV20 = "Rewarded_20";
inline constexpr const char* RV30 = "Rewarded_30";
inline constexpr const char* RV40 = "Rewarded_40";
inline constexpr const char* RV60 = "Rewarded_60";
inline constexpr const char* RV10_d0 = "RV10_d0";
inline constexpr const char* RV20_d0 = "RV20_d0";
inline constexpr const char* RV30_d0 = "RV30_d0";
inline constexpr const char* NoAdsTimeout = "NoAdsTimeout";
// One event name for both the minute timer and the day timer; the parameter keys that come with it
// tell them apart.
inline constexpr const char* Timer = "Timer";
inline constexpr const char* Time = "time";
inline constexpr const char* SessionN = "session_n";
inline constexpr const char* Count24h = "24h_count";
inline constexpr const char* Time24h = "24h_time";
inline constexpr const char* Sessions24h = "24h_sessions";
inline constexpr const char* LocationId = "LocationId";
inline constexpr const char* MissionId = "MissionId";
inline constexpr const char* MissionIndex = "MissionIndex";
inline constexpr const char* Status = "Status";
inline constexpr const char* Win = "win";
inline constexpr const char* Lose = "lose";
inline constexpr const char* InfiniteMission = "InfiniteMission";
inline constexpr const char* SKU = "SKU";
inline constexpr const char* TransactionId = "TRANSACTION_ID";
inline constexpr const char* Offer = "Offer";
inline constexpr const char* OfferId = "OfferId";
inline constexpr const char* ProductId = "ProductId";
inline constexpr const char* Placement = "Placement";
inline constexpr const char* Delay = "Delay";
// Showed and Purchased are values of the Status parameter in offer reports, not event names.
inline constexpr const char* Showed = "show";
inline constexpr const char* Purchased = "purch";
inline constexpr const char* SpentHardCurrency = "SpendHard";
// The text here is "Value", while Quantity below is sent as "Amount"; both stand in the same hard
// currency event, so the two texts must stay different.
inline constexpr const char* DeltaAmount = "Value";
inline constexpr const char* Quantity = "Amount";
inline constexpr const char* SessionId = "Session_id";
inline constexpr const char* Step = "Step";
inline constexpr const char* ErrorCode = "ErrorCode";
inline constexpr const char* SkipDialog = "SkipDialog";
inline constexpr const char* DialogId = "DialogId";

/// The attribution back end's own purchase event and its standard parameters.
inline constexpr const char* Purchase = "purchase";
// Lower-case keys of the "purchase" event; "quantity" here is separate from the Quantity constant
// above.
inline constexpr const char* PurchaseCurrency = "currency";
inline constexpr const char* PurchaseRevenue = "revenue";
inline constexpr const char* PurchaseQuantity = "quantity";

} // namespace game::AnalyticsKeys
