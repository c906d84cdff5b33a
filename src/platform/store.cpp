/*
 * Gives each purchase failure reason its enumerator's name as text.
 */
#include "platform/store.hpp"

namespace platform {

const char* NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::UserCancelled: return "UserCancelled";
    }
    // Reached only by a value outside the enumerators; a new one needs its own case above.
    return "";
}

}  // namespace platform
