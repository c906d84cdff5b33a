#pragma once

#include "monetization/shopping/payment_service.hpp"

/// What lets a purchase be interrupted at any point without being lost or granted twice. Like all preferences, it
/// reaches the disk with the next save.
namespace Monetization::ReceiptBook {

bool WasGranted(const std::string& receipt);
void MarkGranted(const std::string& receipt);

/// Web payments that were sent to be settled and have had no verdict. The service may have settled them all the
/// same, and then lists them as pending no more.
std::vector<PaymentService::PendingPayment> Unanswered();
void SetUnanswered(const PaymentService::PendingPayment& payment, bool isUnanswered);

}  // namespace Monetization::ReceiptBook
