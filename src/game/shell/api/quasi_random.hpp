// Low-discrepancy number sources. `QuasiRandomHalton` draws the radical inverse of a running index in
// one base, in single precision, so draws spread evenly over [0, 1). Bases 17 and 19 are taken as 18.
// With a maximum index k > 0 the index runs start, ..., k, 0, 1, ..., k, 0, ... (index 0 draws 0).
// Not thread-safe; the only state is the current index.
#pragma once

#include "runtime/errors.hpp"
#include "runtime/ordered_map.hpp"

#include <functional>
#include <string>
#include <vector>

namespace game {

class IQuasiRandom {
public:
    /// Weight of the item at an index; called twice per item by a weighted draw.
    using IndexWeight = std::function<float(int index)>;

    virtual ~IQuasiRandom() = default;
    /// In [0, 1).
    virtual float GetNextFloat() = 0;
    /// `min` + floor(draw × (`max` − `min`)); in [min, max) when max > min.
    virtual int GetNextInt(int min, int max) = 0;
    /// As `GetNextInt` for a given base and index; no state used.
    virtual int GetCustomInt(int baseValue, int index, int min, int max) = 0;
    /// A weighted index of `count` items: −1 when there are none, the last index when the draw falls
    /// beyond the total.
    virtual int GetNextWeightedRandomIndex(int count, const IndexWeight& weight) = 0;

    /// Diagnostics; each restores the current index. Counts in order of first occurrence.
    virtual runtime::OrderedMap<int, int> TestDistribution(int iterCount, int min, int max) = 0;
    virtual std::string TestDistributionToString(int iterCount, int min, int max) = 0;
    virtual std::string TestSequenceToString(int iterCount, int min, int max) = 0;

    /// One item of a non-empty list; an empty list is an `ArgumentOutOfRangeException` and draws nothing.
    template <typename T>
    const T& GetNextItem(const std::vector<T>& list) {
        if (list.empty())
            throw runtime::ArgumentOutOfRangeException("list", "Cannot draw an item from an empty list");
        return list.at(static_cast<std::size_t>(GetNextInt(0, static_cast<int>(list.size()))));
    }
    template <typename T, typename W>
    int GetNextWeightedRandomIndex(const std::vector<T>& list, W weight) {
        return GetNextWeightedRandomIndex(static_cast<int>(list.size()), [&](int i) {
            return static_cast<float>(weight(list[static_cast<std::size_t>(i)], i));
        });
    }
    /// The item at the weighted index; an empty list is an `ArgumentOutOfRangeException`.
    template <typename T, typename W>
    const T& GetNextWeightedRandom(const std::vector<T>& list, W weight) {
        if (list.empty())
            throw runtime::ArgumentOutOfRangeException("list", "Cannot draw an item from an empty list");
        return list.at(static_cast<std::size_t>(GetNextWeightedRandomIndex(list, weight)));
    }
    /// For each of `iterCount` weighted draws: "index: item\n".
    template <typename T, typename W>
    std::string TestWeightedRandomSequenceToString(const std::vector<T>& list, W weight, int iterCount);

protected:
    virtual int SaveIndex() const = 0;
    virtual void RestoreIndex(int index) = 0;
};

class QuasiRandomHalton final : public IQuasiRandom {
public:
    QuasiRandomHalton(int baseValue, int startIndex, int maxIndex);

    /// A new base (17 and 19 become 18); the index stays.
    void SetBaseValue(int baseValue);
    int BaseValue() const { return _baseValue; }
    int CurrentIndex() const { return _currentIndex; }
    /// Steps the index back by one, so the next draw repeats the last (just after a wrap: −1, which
    /// draws 0).
    void RevertIndex() { --_currentIndex; }

    /// The radical inverse of `index` in `baseValue`: 0 for index <= 0; a base below 2 logs the
    /// warning "invalid halton baseValue" and gives 0.
    static float GetFloat(int baseValue, int index);

    float GetNextFloat() override;
    int GetNextInt(int min, int max) override;
    int GetCustomInt(int baseValue, int index, int min, int max) override;
    using IQuasiRandom::GetNextWeightedRandomIndex;
    int GetNextWeightedRandomIndex(int count, const IndexWeight& weight) override;
    runtime::OrderedMap<int, int> TestDistribution(int iterCount, int min, int max) override;
    std::string TestDistributionToString(int iterCount, int min, int max) override;
    std::string TestSequenceToString(int iterCount, int min, int max) override;

protected:
    int SaveIndex() const override { return _currentIndex; }
    void RestoreIndex(int index) override { _currentIndex = index; }

private:
    int Advance();

    int _maxIndex;
    int _baseValue;
    int _currentIndex;
};

} // namespace game

#include "runtime/text/format.hpp"

namespace game {

template <typename T, typename W>
std::string IQuasiRandom::TestWeightedRandomSequenceToString(const std::vector<T>& list, W weight,
                                                             int iterCount) {
    const int saved = SaveIndex();
    std::string text;
    for (int i = 0; i < iterCount; ++i) {
        const int index = GetNextWeightedRandomIndex(list, weight);
        text += runtime::Format("{0}: {1}\n", index, list.at(static_cast<std::size_t>(index)));
    }
    RestoreIndex(saved);
    return text;
}

} // namespace game
