// The order presets of a mission's stations: what each action of a station does. Built by the mission
// model builder, read-only during a mission except the production patches the builder applies. Items are
// referred to by pointer into the mission's item table, valid while the mission's model lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IReward;
class ItemRuntimeModel;

class IActionRuntimeModel {
public:
    virtual ~IActionRuntimeModel() = default;
    /// Lower is tried first.
    virtual int Priority() const = 0;
    /// Items handed in are destroyed.
    virtual bool DestroyItems() const = 0;
    /// The player stays at the station until the work is done.
    virtual bool IsEngaging() const = 0;
    /// The action takes no input items.
    virtual bool IsEmpty() const = 0;
    /// The class name for the customer, production and tray presets; "" for the others.
    virtual std::string ToString() const { return {}; }
};

/// Serves a customer at a counter.
class CustomerActionRuntimeModel final : public IActionRuntimeModel {
public:
    CustomerActionRuntimeModel(int priority, float timeout, bool destroyItems, float cooldown,
                               float extraTime, double tipAmount);

    int Priority() const override { return _priority; }
    bool DestroyItems() const override { return _destroyItems; }
    bool IsEngaging() const override { return true; }
    bool IsEmpty() const override { return false; }
    std::string ToString() const override { return "CustomerActionRuntimeModel"; }

    float Timeout() const { return _timeout; }
    float Cooldown() const { return _cooldown; }
    /// Seconds of patience added per partial delivery.
    float ExtraTime() const { return _extraTime; }
    /// The full tip.
    double TipAmount() const { return _tipAmount; }

private:
    int _priority;
    float _timeout;
    bool _destroyItems;
    float _cooldown;
    float _extraTime;
    double _tipAmount;
};

/// Makes `Output` from `Input`.
class ItemProductionActionRuntimeModel final : public IActionRuntimeModel {
public:
    /// An `expirationTimer` of 0 or below is stored as none.
    ItemProductionActionRuntimeModel(int priority, std::vector<const ItemRuntimeModel*> input, bool isEmpty,
                                     const ItemRuntimeModel* output, float productionTime,
                                     float productionTimeout, std::shared_ptr<IReward> resultReward,
                                     bool destroyItems, bool isEngaging, std::optional<float> expirationTimer,
                                     const ItemRuntimeModel* expiredProdResult);

    int Priority() const override { return _priority; }
    bool DestroyItems() const override { return _destroyItems; }
    bool IsEngaging() const override { return _isEngaging; }
    bool IsEmpty() const override { return _isEmpty; }
    std::string ToString() const override { return "ItemProductionActionRuntimeModel"; }

    const std::vector<const ItemRuntimeModel*>& Input() const { return _input; }
    const ItemRuntimeModel* Output() const { return _output; }
    float ProductionTime() const { return _productionTime; }
    void ProductionTime(float seconds) { _productionTime = seconds; }
    float ProductionTimeout() const { return _productionTimeout; }
    void ProductionTimeout(float seconds) { _productionTimeout = seconds; }
    const std::shared_ptr<IReward>& ResultReward() const { return _resultReward; }
    const std::optional<float>& ExpirationTimer() const { return _expirationTimer; }
    /// A value of 0 or below is stored as none.
    void ExpirationTimer(std::optional<float> seconds);
    /// What the product turns into when it spoils; may be none.
    const ItemRuntimeModel* ExpiredProdResult() const { return _expiredProdResult; }

private:
    int _priority;
    std::vector<const ItemRuntimeModel*> _input;
    bool _isEmpty;
    const ItemRuntimeModel* _output;
    float _productionTime;
    float _productionTimeout;
    std::shared_ptr<IReward> _resultReward;
    bool _destroyItems;
    bool _isEngaging;
    std::optional<float> _expirationTimer;
    const ItemRuntimeModel* _expiredProdResult;
};

/// Cuts the plants of a pot, which then grow again.
class ScrapPlantsActionRuntimeModel final : public IActionRuntimeModel {
public:
    ScrapPlantsActionRuntimeModel(int priority, bool destroyItems, bool isEngaging, float scrapPlantsTimer,
                                  float growPlantsTimer);

    int Priority() const override { return _priority; }
    bool DestroyItems() const override { return _destroyItems; }
    bool IsEngaging() const override { return _isEngaging; }
    bool IsEmpty() const override { return true; }

    float ScrapPlantsTimer() const { return _scrapPlantsTimer; }
    float GrowPlantsTimer() const { return _growPlantsTimer; }

private:
    int _priority;
    bool _destroyItems;
    bool _isEngaging;
    float _scrapPlantsTimer;
    float _growPlantsTimer;
};

/// Throws away what the player holds.
class TrashcanActionRuntimeModel final : public IActionRuntimeModel {
public:
    TrashcanActionRuntimeModel(int priority, bool destroyItems, bool isEngaging);

    int Priority() const override { return _priority; }
    bool DestroyItems() const override { return _destroyItems; }
    bool IsEngaging() const override { return _isEngaging; }
    bool IsEmpty() const override { return true; }

private:
    int _priority;
    bool _destroyItems;
    bool _isEngaging;
};

/// Keeps items on a tray.
class TrayActionRuntimeModel final : public IActionRuntimeModel {
public:
    TrayActionRuntimeModel(int priority, bool destroyItems, bool isEngaging);

    int Priority() const override { return _priority; }
    bool DestroyItems() const override { return _destroyItems; }
    bool IsEngaging() const override { return _isEngaging; }
    bool IsEmpty() const override { return false; }
    std::string ToString() const override { return "TrayActionRuntimeModel"; }

private:
    int _priority;
    bool _destroyItems;
    bool _isEngaging;
};

/// Waters the plants of a pot with the watering can.
class WateringPlantsActionRuntimeModel final : public IActionRuntimeModel {
public:
    static constexpr const char* WateringCanId = "watering_can";

    WateringPlantsActionRuntimeModel(int priority, const ItemRuntimeModel* wateringCan, bool destroyItems,
                                     bool isEngaging, float productionTime);

    int Priority() const override { return _priority; }
    bool DestroyItems() const override { return _destroyItems; }
    bool IsEngaging() const override { return _isEngaging; }
    bool IsEmpty() const override { return false; }

    const ItemRuntimeModel* WateringCan() const { return _wateringCan; }
    float ProductionTime() const { return _productionTime; }

private:
    int _priority;
    const ItemRuntimeModel* _wateringCan;
    bool _destroyItems;
    bool _isEngaging;
    float _productionTime;
};

} // namespace game
