// The library's own generator: a pair of multiply-with-carry generators, seeded from a clock. Every
// draw but `Get()` goes through one unit draw u in [0.0000001, 0.9999999]. Not for sharing between
// threads; the caller owns it.
#pragma once

#include <cstdint>

namespace runtime {
class IClock;
}

namespace foundation {

class IRandomGenerator {
public:
    virtual ~IRandomGenerator() = default;
    virtual double Get01() = 0;
    virtual double GetDouble(double min, double max) = 0;
    virtual int GetIntInclusive(int max) = 0;
    virtual int GetIntInclusive(int min, int max) = 0;
    virtual int GetIntExclusive(int max) = 0;
    virtual int GetIntExclusive(int min, int max) = 0;
};

class RandomGeneratorBase : public IRandomGenerator {
public:
    /// u.
    double Get01() override;
    /// (max - min) * u + min; min >= max is an `ArgumentOutOfRangeException` for "min".
    double GetDouble(double min, double max) override;
    /// floor(u * (max + 1)), the sum taken as a 32-bit integer: 0 .. max.
    int GetIntInclusive(int max) override;
    int GetIntInclusive(int min, int max) override;
    /// floor(u * max): 0 .. max - 1 (always 0 for 0). Arguments are not checked.
    int GetIntExclusive(int max) override;
    int GetIntExclusive(int min, int max) override;

    /// The next raw 32-bit draw.
    virtual std::uint32_t Get() = 0;

    /// `Get()` shifted right by one: 0 .. 2147483647.
    int GetInt();
    /// A chance in percent: false at 0 or less and true at 100 or more, both without a draw.
    bool CheckProfitability(int prof);
    /// The same with the rounded `prof` deciding the no-draw cases and the exact one compared.
    bool CheckProfitability(double prof);

    static int RoundToInt(double f);
    static std::int64_t RoundToLong(double f);
    static double Round(double f);
    static int FloorToInt(double f);
    static int CeilToInt(double f);
    static std::int64_t CeilToLong(double f);
    /// `f` rounded to `precision` decimals, then raised to the next multiple of `step`.
    static double CeilByStep(double f, double step, int precision);
    /// -1 below zero, else 1 (also for 0).
    static int Sign(double f);
    static double Clamp(double value, double min, double max);
    static int Clamp(int value, int min, int max);
    static double Clamp01(double value);

private:
    double Unit();
};

class RandomGenerator final : public RandomGeneratorBase {
public:
    /// Seeds from the system clock.
    RandomGenerator();
    /// Seeds from `clock`: two generators made at the same reading give the same draws.
    explicit RandomGenerator(const runtime::IClock& clock);
    RandomGenerator(std::uint32_t seed1, std::uint32_t seed2)
        : _randomSeed1(seed1)
        , _randomSeed2(seed2) {}

    std::uint32_t Get() override;

    std::uint32_t Seed1() const { return _randomSeed1; }
    std::uint32_t Seed2() const { return _randomSeed2; }

private:
    std::uint32_t _randomSeed1;
    std::uint32_t _randomSeed2;
};

} // namespace foundation
