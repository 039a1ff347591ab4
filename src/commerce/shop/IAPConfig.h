#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/store/StoreService.h"

namespace orvandel {

enum class IAPType {
    NewCome,
    Advance,
    Coins150,
    Coins500,
    Coins1000,
    Coins2000,
    Coins4000,
    Coins8000,
    PackageMaster,
    PackageSuper,
    PackageMega,
    PackageGiant,
    PackageLegendary,
    Noads,
    Piggy,
    Vip,
};

/// A row of the catalogue.
struct IAPItem {
    std::string productID;
    ProductType productType = ProductType::Consumable;
    IAPType iapType = IAPType::NewCome;
    /// US dollars, for analytics. What the player pays is `Purchaser::PriceText`.
    float price = 0;
    /// Coins.
    int value = 0;
    int fanCount = 0;
    int tipCount = 0;
    int recallCount = 0;
    /// A term and a sprite.
    std::string title;
    std::string picture;
};

/// The catalogue of everything that is sold for money.
class IAPConfig {
public:
    IAPConfig();

    static const IAPConfig& Instance();
    /// What follows the last "." of a product identifier.
    static std::string_view SuffixOf(std::string_view productID) { return productID.substr(productID.rfind('.') + 1); }

    /// Every kind has a row.
    const IAPItem& Get(IAPType type) const;
    /// Null for an identifier that is not ours.
    const IAPItem* Find(std::string_view productID) const;
    std::vector<ProductDefinition> GetAllProducts() const;

    std::vector<IAPItem> allProducts;
};

}  // namespace orvandel
