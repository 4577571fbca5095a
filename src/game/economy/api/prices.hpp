// The economy's own prices. Immutable after construction. Type keys: "Price.<class>".
#pragma once

#include "app/tableimport/import_class_fwd.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/game_resource_ids.hpp"

#include <memory>
#include <string>

namespace game {

/// Always enough; paying it does nothing.
class FreePrice final : public IPrice {
public:
    static app::ImportClass<FreePrice> DescribeImport();
    /// "FreePrice".
    std::string ToString() const override;
};

/// A price in the soft currency ("Soft").
class SoftCurrencyPrice final : public IPrice,
                                public IMultiplicable<SoftCurrencyPrice>,
                                public IMultiplicablePrice {
public:
    static app::ImportClass<SoftCurrencyPrice> DescribeImport();
    SoftCurrencyPrice() = default;
    explicit SoftCurrencyPrice(double amount)
        : _amount(amount) {}

    double Amount() const { return _amount; }
    std::shared_ptr<SoftCurrencyPrice> GetMultiplied(double factor) const override;
    std::shared_ptr<IPrice> GetMultipliedPrice(double factor) const override { return GetMultiplied(factor); }
    /// 0 for the same object, 1 for null, else the amounts compared (-1, 0, 1).
    int CompareTo(const SoftCurrencyPrice* other) const;
    /// As above for a price of this class; another class is an `ArgumentException`
    /// "Cannot compare <own qualified name> and <other class name>".
    int CompareToAny(const IPrice* other) const;
    /// "SoftCurrencyPrice=" and the short amount text.
    std::string ToString() const override;

    double _amount = 0; ///< "_amount"
};

/// A price in the hard currency ("Hard").
class HardCurrencyPrice final : public IPrice,
                                public IMultiplicable<HardCurrencyPrice>,
                                public IMultiplicablePrice {
public:
    static app::ImportClass<HardCurrencyPrice> DescribeImport();
    HardCurrencyPrice() = default;
    explicit HardCurrencyPrice(double amount)
        : _amount(amount) {}

    double Amount() const { return _amount; }
    std::shared_ptr<HardCurrencyPrice> GetMultiplied(double factor) const override;
    std::shared_ptr<IPrice> GetMultipliedPrice(double factor) const override { return GetMultiplied(factor); }
    int CompareTo(const HardCurrencyPrice* other) const;
    int CompareToAny(const IPrice* other) const;
    /// "HardCurrencyPrice=" and the short amount text.
    std::string ToString() const override;

    double _amount = 0; ///< "_amount"
};

/// A price in any resource of the table.
class GameResourcePrice final : public IPrice {
public:
    static app::ImportClass<GameResourcePrice> DescribeImport();
    GameResourcePrice() = default;
    GameResourcePrice(GameResourceId id, double amount)
        : _id(std::move(id))
        , _amount(amount) {}
    /// The text goes through the id's constructor (empty: `ArgumentNullException` "id").
    GameResourcePrice(std::string id, double amount)
        : GameResourcePrice(GameResourceId(std::move(id)), amount) {}

    const GameResourceId& Id() const { return _id; }
    double Amount() const { return _amount; }
    /// "<id>=<short amount>".
    std::string ToString() const override;

    GameResourceId _id; ///< "_id"
    double _amount = 0; ///< "_amount"
};

namespace PriceExtensions {
/// The same object for `n` <= 1; a new multiplied price when the price is multipliable; otherwise
/// logs "Cannot multiply price of type <qualified name>" and returns the price unchanged.
std::shared_ptr<IPrice> GetMultiplied(const std::shared_ptr<IPrice>& price, int n);
} // namespace PriceExtensions

} // namespace game
