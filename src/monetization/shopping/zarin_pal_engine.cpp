#include "monetization/shopping/zarin_pal_engine.hpp"

#include "belko_assets/storage/shopping_cache_manager.hpp"
#include "engine/text/term_table.hpp"
#include "foundation/save/file_based_prefs.hpp"
#include "foundation/windows/notice.hpp"
#include "monetization/shopping/purchase_verifier.hpp"
#include "monetization/shopping/receipt_book.hpp"
#include "monetization/shopping/shopping_manager.hpp"
#include "platform/links.hpp"
#include "platform/settings.hpp"

namespace Monetization {
namespace {

const engine::Registration<ZarinPalEngine> registration;

constexpr float pendingTimeout = 15;  // real seconds

}  // namespace

using engine::Localization;
using Shopping::ShoppingManager;

void ZarinPalEngine::Describe(engine::Schema& schema) {
    schema.Required("noticeTextManager", noticeTextManager);
    schema.Required("noBrowserNotice", noBrowserNotice);
}

void ZarinPalEngine::Initialize() {
    Log("Initializing...");
    SetInitialized();
    // On a desktop the payment page's link arrives while the browser keeps the focus. Nothing is read from it.
    platform::Links().activated.Add(this, &ZarinPalEngine::VerifyPurchases);
    // A game that was closed while its player paid comes to the front by starting, with no change of focus.
    VerifyPurchases();
}

void ZarinPalEngine::OnFocusChanged(bool hasFocus) {
    Log(fmt::format("Focus changed: {}", hasFocus ? "True" : "False"));
    if (hasFocus && IsInitialized()) VerifyPurchases();
}

void ZarinPalEngine::Purchase(const std::string& storeId) {
    if (!GetProductPrice(storeId).IsPositive()) return InvokePurchaseFailed(storeId);

    const auto url = [&](PaymentService::Reader reader) {
        return PaymentService::StartUrl(storeId, ShoppingManager::DisplayNameOf(storeId), PriceInRials(storeId),
                                        reader);
    };
    // The payment is filed under the player's id, which may never have been saved yet.
    FileBasedPrefs::ManualySave();
    Log(url(PaymentService::Reader::log));
    if (!platform::OpenUrl(url(PaymentService::Reader::service))) {
        // Nothing was opened, so nothing waits to be confirmed: the purchase ends here, with that said.
        LogError("No browser opened the payment page");
        InvokePurchaseEnded();
        return noticeTextManager->ShowNotice(noBrowserNotice.Translate());
    }
    isPurchasing = true;  // for good: the player may come back and leave again before paying
}

void ZarinPalEngine::VerifyPurchases() {
    if (platform::Config().paymentHost.empty()) return;
    isCheckWanted = true;
    if (!checks.IsRunning()) checks = Manager().StartRoutine(RunChecks());
}

engine::Routine ZarinPalEngine::RunChecks() {
    while (std::exchange(isCheckWanted, false)) co_await CheckPendingPayments();
}

engine::Routine ZarinPalEngine::CheckPendingPayments() {
    Log("trying to verify purchases...");
    const std::string url = PaymentService::PendingUrl();
    Log(PaymentService::PendingUrl(PaymentService::Reader::log));
    // A check that set out before the player did cannot tell how that purchase has ended.
    const bool isPlayerWaiting = isPurchasing;
    const auto request = platform::Net().Get(url, pendingTimeout);
    co_await request.Wait();

    const platform::HttpReply& reply = request.Result();
    const std::string outcome =
        fmt::format("response code: {}, response: {}", reply.status, PaymentService::Masked(reply));
    auto payments = PaymentService::ReadPendingPayments(reply);
    if (payments) {
        Log(outcome);
        for (const auto& payment : ReceiptBook::Unanswered())
            if (std::ranges::count(*payments, payment) == 0) payments->push_back(payment);
        for (const auto& payment : *payments) co_await Settle(payment);
    } else {
        LogError("Failed to verify purchases, " + outcome);
    }
    if (isPlayerWaiting && (!payments || payments->empty())) InvokePurchaseEnded();
}

engine::Routine ZarinPalEngine::Settle(PaymentService::PendingPayment payment) {
    using Verdict = PurchaseVerifier::Verdict;
    ReceiptBook::SetUnanswered(payment, true);
    FileBasedPrefs::ManualySave();

    const auto onFinished = [this, payment](Verdict verdict) {
        // Both marks reach the disk in the save that holds the goods.
        if (verdict != Verdict::NoAnswer) ReceiptBook::SetUnanswered(payment, false);
        if (verdict == Verdict::Settled)
            Deliver(payment.storeId, payment.token);
        else
            InvokePurchaseFailed(payment.storeId);
    };
    co_await PurchaseVerifier::VerifyPurchase({std::string(PaymentService::gatewayName), payment.token, payment.storeId,
                                               PriceInRials(payment.storeId), GetProductCurrencyCode(payment.storeId)},
                                              onFinished);
}

bool ZarinPalEngine::GetProductIsPurchased(const std::string& storeId) {
    return BelkoAssets::Shopping::ShoppingCacheManager::GetIsPurchased(
        ShoppingManager::Products().GetProductIdForStoreId(storeId));
}

Shopping::Decimal ZarinPalEngine::GetProductPrice(const std::string& storeId) {
    const auto& terms = engine::Slot<engine::TermTable>().entries;
    const auto term = terms.find("IAP/" + storeId);
    return term == terms.end() ? 0 : ToNumber(term->second.translations[engine::TermTable::english]);
}

std::string ZarinPalEngine::GetProductPriceString(const std::string& storeId) {
    const Shopping::Decimal price = GetProductPrice(storeId);
    if (!price.IsPositive()) return "";
    const std::string currency = Localization::Translate(ShoppingManager::Products().Data().nativeCurrencyKey.mTerm);
    // In reading order: in Persian it is drawn with the currency on the left.
    return price.ToString() + " " + currency;
}

}  // namespace Monetization
