/*
 * Maps a currency code to the text shown beside a price, through one table built on first use and
 * shared by both methods. An unknown code is shown as itself, so a price still carries some
 * currency mark.
 */
#include "store/purchase/IAPProductHelper.h"

#include <map>

namespace ombrix::store {

namespace {

// The table is a function-local static: it is built once, on the first call, and that construction
// is thread-safe. It is const afterwards, so later lookups need no lock and the returned reference
// stays valid while the program runs.
const std::map<std::string, std::string, std::less<>>& CurrencyCodeToSymbolDict() {
    // Symbols are not unique, so a code cannot be recovered from its symbol: USD, CAD and MXN all
    // give "$", while HKD gives "HK$". Some entries, such as CHF, map to the code itself, which
    // gives the same text as having no entry but counts in CurrencyCount. A std::map keeps one
    // entry per code, so a repeated code would not add a second one.
    static const std::map<std::string, std::string, std::less<>> table{
        {"TWD", "$"},          {"USD", "$"},          {"MXN", "$"},          {"BND", "$"},
        {"AUD", "$"},          {"CAD", "$"},          {"SGD", "$"},          {"NZD", "$"},
        {"JMD", "$"},          {"COP", "$"},          {"BZD", "$"},          {"TTD", "$"},
        {"ARS", "$"},          {"CLP", "$"},          {"UYU", "$"},          {"CUP", "$"},
        {"NOK", "kr"},         {"SEK", "kr"},         {"TJS", "сом"},        {"KGS", "сом"},
        {"MDL", "L"},          {"HNL", "L"},          {"ISK", "ISK"},        {"CHF", "CHF"},
        {"RON", "RON"},        {"HRK", "HRK"},        {"THB", "THB"},        {"TMT", "TMT"},
        {"RSD", "RSD"},        {"SAR", "ر.س.\u200F"}, {"IQD", "د.ع.\u200F"}, {"EGP", "ج.م.\u200F"},
        {"LYD", "د.ل.\u200F"}, {"DZD", "د.ج.\u200F"}, {"MAD", "د.م.\u200F"}, {"TND", "د.ت.\u200F"},
        {"OMR", "ر.ع.\u200F"}, {"YER", "ر.ي.\u200F"}, {"SYP", "ل.س.\u200F"}, {"JOD", "د.أ.\u200F"},
        {"LBP", "ل.ل.\u200F"}, {"KWD", "د.ك.\u200F"}, {"AED", "د.إ.\u200F"}, {"BHD", "د.ب.\u200F"},
        {"QAR", "ر.ق.\u200F"}, {"BGN", "лв."},        {"EUR", "€"},          {"CZK", "Kč"},
        {"DKK", "kr."},        {"ILS", "₪"},          {"HUF", "Ft"},         {"JPY", "￥"},
        {"KRW", "₩"},          {"PLN", "zł"},         {"BRL", "R$"},         {"RUB", "₽"},
        {"ALL", "Lekë"},       {"TRY", "₺"},          {"PKR", "Rs"},         {"IDR", "Rp"},
        {"UAH", "₴"},          {"BYN", "Br"},         {"IRR", "ریال"},       {"VND", "₫"},
        {"AMD", "֏"},          {"AZN", "₼"},        {"MKD", "ден"},        {"ZAR", "R"},
        {"GEL", "₾"},        {"INR", "₹"},          {"MYR", "RM"},         {"KZT", "₸"},
        {"KES", "Ksh"},        {"UZS", "soʻm"},       {"MNT", "₮"},          {"CNY", "¥"},
        {"GBP", "£"},          {"KHR", "៛"},          {"LAK", "₭"},          {"MMK", "K"},
        {"LKR", "රු."},         {"ETB", "ብር"},         {"NPR", "नेरू"},         {"AFN", "؋"},
        {"PHP", "₱"},          {"NGN", "₦"},          {"SOS", "S"},          {"RWF", "RF"},
        {"BWP", "P"},          {"BDT", "৳"},          {"ERN", "Nfk"},        {"HKD", "HK$"},
        {"GTQ", "Q"},          {"BAM", "KM"},         {"MOP", "MOP$"},       {"CRC", "₡"},
        {"PAB", "B/."},        {"DOP", "RD$"},        {"VEF", "Bs."},        {"CDF", "FC"},
        {"PEN", "S/"},         {"XOF", "CFA"},        {"XAF", "FCFA"},       {"PYG", "Gs."},
        {"HTG", "G"},          {"BOB", "Bs"},         {"NIO", "C$"},
    };
    return table;
}

}  // namespace

std::string IAPProductHelper::GetCurrencySymbol(const std::string& isoCurrencyCode) {
    const auto& table = CurrencyCodeToSymbolDict();
    const auto found = table.find(isoCurrencyCode);
    // For example, "USD" gives "$", while "usd" is not found and comes back as "usd". An empty
    // code comes back empty.
    return found == table.end() ? isoCurrencyCode : found->second;
}

// Counts the codes in the table, not the distinct symbols, and builds the table if nothing has
// used it yet.
size_t IAPProductHelper::CurrencyCount() { return CurrencyCodeToSymbolDict().size(); }

}  // namespace ombrix::store
