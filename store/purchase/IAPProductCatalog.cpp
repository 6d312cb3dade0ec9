/*
 * Turns the catalog's JSON record into products that are looked up by store id. Load fetches the
 * record, Read walks its list, and ReadProduct builds one product or gives null, which Read skips.
 * Failures end in a log line and a shorter or empty catalog, not in a null catalog. Fields are
 * treated in two ways: a bad price, type or package drops the whole product, while a bad text or
 * flag falls back to a default.
 */
#include "store/purchase/IAPProductCatalog.h"

#include "foundation/data/ConsumableData.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"

namespace ombrix::store {

namespace {

// A missing key and a value that is not a string both give an empty string, so callers cannot tell
// the two apart.
std::string Text(const platform::Json& entry, const char* key) {
    const auto found = entry.find(key);
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The match is exact and case-sensitive, so "Package" gives null just as a missing kind does. The
// chosen type's constructor sets the kind and, for offers and banners, hides the product from the
// store, so this has to run before the record's fields are applied. A new kind needs a line here
// and its name in the refusal message of ReadProduct.
std::shared_ptr<IAPProduct> MakeOfKind(const std::string& kind) {
    if (kind == "package") return std::make_shared<PelltideBlastIAPPackageProductSO>();
    if (kind == "single") return std::make_shared<PelltideBlastIAPSingleProductSO>();
    if (kind == "piggybank") return std::make_shared<IAPPiggyBankProductSO>();
    if (kind == "endlesstreasure") return std::make_shared<IAPEndlessTreasureProductSO>();
    if (kind == "liveopsoffer") return std::make_shared<IAPLiveOpsOfferProductSO>();
    if (kind == "playonbanner") return std::make_shared<IAPPlayOnBannersProductSO>();
    if (kind == "lifebanner") return std::make_shared<IAPLifeBannersProductSO>();
    if (kind == "battlepass") return std::make_shared<IAPBattlePassProductSO>();
    return nullptr;
}

}  // namespace

// When two products share an id, the later one stays in the list but is not found here, so the
// order of the record decides which one wins.
ProductPtr IAPProductCatalog::GetProductFromID(const std::string& productID) const {
    for (const auto& product : _productCatalog)
        if (product && product->ProductID == productID) return product;
    return nullptr;
}

ProductPtr PelltideBlastIAPProductCatalog::ReadProduct(const platform::Json& entry, size_t index) {
    // Logs the reason and returns a null pointer, which lets each check below leave with a single
    // return. The index counts from 0, so "product #0" is the first entry.
    const auto refuse = [index](const std::string& why) {
        platform::Log::error("PelltideBlastIAPProductCatalog | product #" + std::to_string(index) +
                             " left out: " + why);
        return nullptr;
    };
    if (!entry.is_object()) return refuse("not an object");
    auto product = MakeOfKind(Text(entry, "kind"));
    if (!product)
        return refuse(
            "its kind is not \"package\", \"single\", \"piggybank\", \"endlesstreasure\", \"liveopsoffer\", "
            "\"playonbanner\", \"lifebanner\" or \"battlepass\"");

    ProductID ids;
    if (const auto found = entry.find("_productID"); found != entry.end() && found->is_object()) {
        ids.ProductIdAndroid = Text(*found, "ProductIdAndroid");
        ids.ProductIdAmazon = Text(*found, "ProductIdAmazon");
        ids.ProductIdIOS = Text(*found, "ProductIdIOS");
    }
    AdjustProductIDTokens tokens;
    if (const auto found = entry.find("_adjustProductIDTokens"); found != entry.end() && found->is_object()) {
        tokens.AdjustProductIdAndroidToken = Text(*found, "AdjustProductIdAndroidToken");
        tokens.AdjustProductIdAmazonToken = Text(*found, "AdjustProductIdAmazonToken");
        tokens.AdjustProductIdIOSToken = Text(*found, "AdjustProductIdIOSToken");
    }
    // One id and one token are kept, those of the running platform; the ids of the other platforms
    // are dropped here.
    product->ProductID = ids.GetProductID();
    product->AdjustProductIDToken = tokens.GetProductIDToken();
    // A missing price keeps the product's initial value and 0 is accepted, but a negative number
    // or a text refuses the product.
    if (const auto price = entry.find("_defaultPrice"); price != entry.end()) {
        if (!price->is_number() || price->get<double>() < 0) return refuse("its default price is no price");
        product->DefaultPrice = price->get<float>();
    }
    // A flag that is not a boolean is ignored and the product stays, unlike the price above.
    if (const auto flag = entry.find("_isCampaign"); flag != entry.end() && flag->is_boolean())
        product->IsCampaign = flag->get<bool>();
    // This runs after the constructor, so a boolean in the record replaces the false that offers
    // and banners start with. They stay hidden as long as the record leaves the field out or sets
    // it to false.
    if (const auto flag = entry.find("_canIAPProductPackageShownInStore"); flag != entry.end() && flag->is_boolean())
        product->CanIAPProductPackageShownInStore = flag->get<bool>();
    // The range is checked on the 64-bit value before it is narrowed to int, so a huge number
    // cannot wrap into the range. For example, 2 is kept, while 3 and 1.5 refuse the product.
    if (const auto type = entry.find("_productType"); type != entry.end()) {
        if (!type->is_number_integer() || type->get<int64_t>() < 0 || type->get<int64_t>() > 2)
            return refuse("its product type is not 0, 1 or 2");
        product->ProductType = type->get<int>();
    }
    product->Description = Text(entry, "_description");
    product->BadgeDescription = Text(entry, "_badgeDescription");
    product->Sprite = Text(entry, "_sprite");

    // The package is made even when the record has none, so a product from here carries an empty
    // package and not a null one. The purchase handler grants nothing when the pointer is null.
    auto package = std::make_shared<data::ConsumableData>();
    if (const auto items = entry.find("ConsumableDataPackage"); items != entry.end()) {
        // An oversized package is refused whole and not cut short: 32 items pass, 33 drop the
        // product.
        if (!items->is_object() || items->size() > MaxPackageItems)
            return refuse("its package is not an object of at most " + std::to_string(MaxPackageItems) + " items");
        for (const auto& [name, amount] : items->items()) {
            // One bad amount drops the whole product, including the items already collected, so a
            // buyer cannot be sold part of a package. An amount of 0 passes.
            if (!amount.is_number_integer() || amount.get<int64_t>() < 0)
                return refuse("the amount of " + name + " is no whole number");
            package->ConsumableItems.push_back(std::make_shared<data::ConsumableItem>(name, amount.get<int64_t>()));
        }
    }
    product->ConsumableDataPackage = std::move(package);
    return product;
}

std::shared_ptr<PelltideBlastIAPProductCatalog> PelltideBlastIAPProductCatalog::Read(const platform::Json& record) {
    auto catalog = std::make_shared<PelltideBlastIAPProductCatalog>();
    // For a record that is not an object, end() stands in for "not found", so one test below
    // covers both cases.
    const auto list = record.is_object() ? record.find("_productCatalog") : record.end();
    if (list == record.end() || !list->is_array()) {
        platform::Log::error("PelltideBlastIAPProductCatalog | the record holds no list \"_productCatalog\"");
        return catalog;
    }
    // The limit counts entries of the record, not products accepted. With 205 entries of which 5
    // among the first 200 are bad, the catalog gets 195 products, and entries 200 to 204 are not
    // read to fill the gap.
    for (size_t index = 0; index < list->size() && index < MaxProducts; ++index)
        if (auto product = ReadProduct((*list)[index], index)) catalog->Add(std::move(product));
    if (list->size() > MaxProducts)
        platform::Log::error("PelltideBlastIAPProductCatalog | only the first " + std::to_string(MaxProducts) +
                             " products are read");
    return catalog;
}

std::shared_ptr<PelltideBlastIAPProductCatalog> PelltideBlastIAPProductCatalog::Load(
    const platform::ContentStore& store) {
    const auto asset = store.loadJson(AssetKey);
    // A failed load still returns a usable catalog, so callers need no null check; lookups in it
    // find nothing.
    if (!asset.ok()) {
        platform::Log::error("PelltideBlastIAPProductCatalog | " + asset.error);
        return std::make_shared<PelltideBlastIAPProductCatalog>();
    }
    return Read(asset.json);
}

}  // namespace ombrix::store
