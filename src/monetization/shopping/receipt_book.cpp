/*
 * Remembers in preferences which receipts were granted and which web payments still lack a
 * verdict. Receipts are kept as hashes, so marking and looking up must hash alike.
 */
#include "monetization/shopping/receipt_book.hpp"

#include "belko_assets/storage/prefs.hpp"
#include "engine/data/json.hpp"
#include "platform/crypto.hpp"

namespace Monetization::ReceiptBook {
namespace {

using PaymentService::PendingPayment;

/// A receipt can come back only until its order is confirmed, so the latest ones are enough.
constexpr std::size_t receiptsKept = 100;

const PrefStringArray grantedReceipts{"grantedReceipts"};  // their hashes
const PrefString unansweredPayments{"unansweredPayments", "[]"};

}  // namespace

bool WasGranted(const std::string& receipt) {
    return std::ranges::count(grantedReceipts.Get(), platform::Sha256Hex(receipt)) > 0;
}

void MarkGranted(const std::string& receipt) {
    auto receipts = grantedReceipts.Get();
    receipts.push_back(platform::Sha256Hex(receipt));
    // New hashes go to the end, so the first is the oldest: the 101st pushes it out.
    if (receipts.size() > receiptsKept) receipts.erase(receipts.begin());
    grantedReceipts = receipts;
}

std::vector<PendingPayment> Unanswered() {
    try {
        return engine::FromJson<std::vector<PendingPayment>>(unansweredPayments.Get());
    } catch (const engine::JsonError&) {
        // Text that cannot be read counts as an empty list.
        return {};
    }
}

void SetUnanswered(const PendingPayment& payment, bool isUnanswered) {
    auto payments = Unanswered();
    // Removing first keeps a payment in the list at most once, however often it is set.
    std::erase(payments, payment);
    if (isUnanswered) payments.push_back(payment);
    unansweredPayments = engine::ToJson(payments);
}

}  // namespace Monetization::ReceiptBook
