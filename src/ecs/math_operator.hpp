// Addition over the value types that components count in: 32-bit integers, single and double floats
// and arbitrary-precision integers. 64-bit integers are refused on purpose.
// Any other type compiles but fails at run time with an argument-out-of-range error for "a" whose
// message is "Unsupported type " and the type's registered full name.
#pragma once

#include "runtime/numeric/big_integer.hpp"

#include <cstdint>
#include <string>
#include <typeindex>

namespace ecs {

template <typename V>
struct MathOperatorTraits {
    static constexpr bool supported = false;
};

template <typename V>
    requires(std::is_same_v<V, std::int32_t> || std::is_same_v<V, float> || std::is_same_v<V, double>)
struct MathOperatorTraits<V> {
    static constexpr bool supported = true;
    static V Add(const V& a, const V& b) { return a + b; }
    static V Subtract(const V& a, const V& b) { return a - b; }
    static V Mul(const V& a, const V& b) { return a * b; }
};

template <>
struct MathOperatorTraits<runtime::BigInteger> {
    static constexpr bool supported = true;
    static runtime::BigInteger Add(const runtime::BigInteger& a, const runtime::BigInteger& b) {
        return a + b;
    }
    static runtime::BigInteger Subtract(const runtime::BigInteger& a, const runtime::BigInteger& b) {
        return a - b;
    }
    static runtime::BigInteger Mul(const runtime::BigInteger& a, const runtime::BigInteger& b) {
        return a * b;
    }
};

namespace MathOperator {

[[noreturn]] void ThrowUnsupported(std::type_index type);

template <typename V>
V Add(const V& a, const V& b) {
    if constexpr (MathOperatorTraits<V>::supported)
        return MathOperatorTraits<V>::Add(a, b);
    else
        ThrowUnsupported(typeid(V));
}

template <typename V>
V Subtract(const V& a, const V& b) {
    if constexpr (MathOperatorTraits<V>::supported)
        return MathOperatorTraits<V>::Subtract(a, b);
    else
        ThrowUnsupported(typeid(V));
}

template <typename V>
V Mul(const V& a, const V& b) {
    if constexpr (MathOperatorTraits<V>::supported)
        return MathOperatorTraits<V>::Mul(a, b);
    else
        ThrowUnsupported(typeid(V));
}

} // namespace MathOperator

} // namespace ecs
