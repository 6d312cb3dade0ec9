#include "store/IAPStore.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/base/Log.h"

namespace ombrix::store {

std::string FormatProductPrice(double amount, const std::string& isoCurrencyCode) {
    char text[64];
    const bool whole = std::isfinite(amount) && amount == std::floor(amount);
    std::snprintf(text, sizeof text, whole ? "%.0f" : "%.2f", amount);
    return std::string(text) + " " + isoCurrencyCode;
}

std::string FormatDefaultPrice(float price) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, price);
    return std::string(text, written.ptr);
}

bool AbsentIAPStore::GetProductDefaultPrice(const std::string& productID, float& price) const {
    price = 0.0f;
    platform::Log::warning("IAPController | no store catalog: no product " + productID);
    return false;
}

void AbsentIAPStore::OnPurchaseClicked(const ProductPtr& product) {
    platform::Log::warning("IAPController | no store: cannot buy " + (product ? product->ProductID : std::string()));
}

}  // namespace ombrix::store
