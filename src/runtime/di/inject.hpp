// How a class names the arguments of its constructor, so that a container can build it:
//
//     class MissionController final : public IMissionController {
//     public:
//         using Inject = di::Inject<IScreenManager&, std::shared_ptr<IFinance>, di::WeakRef<ICamera>,
//                                   di::Id<"World", ICamera&>>;
//         MissionController(IScreenManager& screens, std::shared_ptr<IFinance> finance,
//                           di::WeakRef<ICamera> cameras, ICamera& world);
//     };
//
// The list repeats the constructor's parameters in order. Each one is resolved from the container that
// builds the class, left to right:
//   T& or const T&                     the one object bound as T (a binding made anew per resolve is refused)
//   std::shared_ptr<T>                 the same, sharing ownership; also accepts per-resolve bindings
//   std::vector<std::shared_ptr<T>>    every object bound as T, the parents' first, each in binding order
//   WeakRef<T>                         the shared holder of T (see weak_ref.hpp)
//   Container&                         the container that builds the object
//   Id<"name", P>                      P, from the bindings made with `WithId("name")`
// A class without `Inject` is built with its default constructor.
#pragma once

#include <cstddef>
#include <string_view>

namespace runtime::di {

template <typename... Params>
struct Inject {};

/// A string literal usable as a template argument.
template <std::size_t N>
struct FixedString {
    char text[N]{};
    constexpr FixedString(const char (&literal)[N]) {
        for (std::size_t i = 0; i < N; ++i)
            text[i] = literal[i];
    }
    constexpr std::string_view View() const { return {text, N - 1}; }
};

template <FixedString Name, typename Param>
struct Id {};

} // namespace runtime::di
