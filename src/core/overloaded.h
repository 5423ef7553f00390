// One visitor of a variant from a lambda per alternative.
#pragma once

namespace sw {

template <typename... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <typename... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace sw
