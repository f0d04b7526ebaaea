// The component types that komplex is tested with: every kind that a user may bring, in three
// groups whose run-time tests are compiled apart, side by side.
//
// The typed suites over them are declared with an empty last argument, the name generator, which
// leaves GoogleTest's default: before C++20, -Wpedantic wants a macro's variadic part to be given.

#ifndef VORLIN_TESTS_UNIT_COMPONENT_TYPES_H_
#define VORLIN_TESTS_UNIT_COMPONENT_TYPES_H_

namespace komplex_test {

template <typename... Ts>
struct TypeList {};

// The character types among them: their parts are written as characters.
using NarrowIntegerTypes = TypeList<signed char, unsigned char, char, short>;
using WideIntegerTypes = TypeList<int, long long, unsigned int>;
using FloatingPointTypes = TypeList<float, double, long double>;

template <typename... As, typename... Bs, typename... Cs>
TypeList<As..., Bs..., Cs...> joined(TypeList<As...> /*a*/, TypeList<Bs...> /*b*/,
                                     TypeList<Cs...> /*c*/);
using EveryComponentType =
    decltype(joined(NarrowIntegerTypes{}, WideIntegerTypes{}, FloatingPointTypes{}));

}  // namespace komplex_test

#endif  // VORLIN_TESTS_UNIT_COMPONENT_TYPES_H_
