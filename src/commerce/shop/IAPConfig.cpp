/*
 * Turns a constant table into the catalogue of items sold for money and answers lookups in it. The
 * constructor expands each row into an IAPItem whose product identifier is the bundle identifier,
 * a dot and the row's suffix. Purchaser looks items up by kind when buying and by identifier when
 * the store answers, and GetAllProducts gives the store its list.
 */
#include "commerce/shop/IAPConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/data/GameConfigKey.h"
#include "engine/base/Log.h"
#include "engine/scene/PerRun.h"

namespace orvandel {
namespace {

using enum IAPType;
using enum ProductType;

struct Row {
    // Must hold no dot, as SuffixOf cuts after the last one. Purchaser compares these words, so
    // renaming bestprice, bestprice2 or piggybank would stop the extra steps tied to them.
    std::string_view suffix;
    IAPType type;
    ProductType kind;
    float price;
    // The columns run coins, tips, fans, whereas IAPItem declares fans before tips; the
    // constructor copies by name, so the two orders do not clash.
    int coins, tips, fans;
    const char *title, *picture;
};

// clang-format off
constexpr Row kRows[] = {
    {"coins1",          Coins150,         Consumable,     1.99f,  150,  0,  0, "150 Coins",        "art/coins_1"},
    {"coins2",          Coins500,         Consumable,     4.99f,  500,  0,  0, "500 Coins",        "art/coins_2"},
    {"coins3",          Coins1000,        Consumable,     9.99f, 1000,  0,  0, "1000 Coins",       "art/coins_3"},
    {"coins4",          Coins2000,        Consumable,    19.99f, 2000,  0,  0, "2000 Coins",       "art/coins_4"},
    {"coins5",          Coins4000,        Consumable,    39.99f, 4000,  0,  0, "4000 Coins",       "art/coins_5"},
    {"coins6",          Coins8000,        Consumable,    79.99f, 8000,  0,  0, "8000 Coins",       "art/coins_6"},
    {"bestprice",       NewCome,          Consumable,     0.99f,  200,  3,  3, "Starter Pack",     "art/gift_red"},
    {"masterbundle",    PackageMaster,    Consumable,     6.99f,  500,  5,  5, "Master Bundle",    "art/bundle_1"},
    {"superbundle",     PackageSuper,     Consumable,    12.99f, 1000, 10, 10, "Super Bundle",     "art/bundle_2"},
    {"megabundle",      PackageMega,      Consumable,    24.99f, 2000, 20, 20, "Mega Bundle",      "art/bundle_3"},
    {"giantbundle",     PackageGiant,     Consumable,    49.99f, 4000, 40, 40, "Giant Bundle",     "art/bundle_4"},
    {"legendarybundle", PackageLegendary, Consumable,    99.99f, 8000, 80, 80, "Legendary Bundle", "art/bundle_5"},
    {"noads",           Noads,            NonConsumable,  5.99f,    0,  0,  0, "No Ads",           "art/no_ads"},
    {"piggybank",       Piggy,            Consumable,     2.99f,    0,  0,  0, "Piggy Bank",       "art/piggy_full"},
    {"bestprice2",      Advance,          Consumable,     4.99f,  600, 10, 10, "Advanced Pack",    "art/gift_purple"},
    {"vip",             Vip,              Subscription,   5.99f,    0,  0,  0, "VIP Membership",   "art/vip"},
};
// clang-format on

PerRun<IAPConfig> instance;

}  // namespace

IAPConfig::IAPConfig() {
    for (const Row& row : kRows) {
        // recallCount has no column and keeps its 0.
        allProducts.push_back({.productID = fmt::format("{}.{}", GameConfigKey::kAppBundleId, row.suffix),
                               .productType = row.kind,
                               .iapType = row.type,
                               .price = row.price,
                               .value = row.coins,
                               .fanCount = row.fans,
                               .tipCount = row.tips,
                               .title = row.title,
                               .picture = row.picture});
    }
}

const IAPConfig& IAPConfig::Instance() { return *instance; }

// The search result is dereferenced without comparing it to end(), so a new IAPType needs its row
// in kRows before it is asked for.
const IAPItem& IAPConfig::Get(IAPType type) const { return *std::ranges::find(allProducts, type, &IAPItem::iapType); }

const IAPItem* IAPConfig::Find(std::string_view productID) const {
    // The whole identifier has to match. The pointer leads into allProducts and holds only as long
    // as that vector is not changed.
    const auto found = std::ranges::find(allProducts, productID, &IAPItem::productID);
    return found == allProducts.end() ? nullptr : &*found;
}

std::vector<ProductDefinition> IAPConfig::GetAllProducts() const {
    std::vector<ProductDefinition> definitions;
    for (const IAPItem& item : allProducts) {
        Log::Info("IAP Products:" + item.productID);
        definitions.push_back({item.productID, item.productType, item.title, item.picture, item.price});
    }
    return definitions;
}

}  // namespace orvandel
