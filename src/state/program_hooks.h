// The program-wide hooks: the few replaceable functions and values the whole program shares (how
// a screen is shown modally, how the program ends, how a help document opens, the help folder,
// the date and time a printout carries). Each is a Program_Hook, which remembers the value it was
// made with; Reset_Program_Hooks puts every one back, so a test runner that resets after each
// test cannot miss a hook added later.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velmora {

namespace detail {
// The reset of every hook made so far, in the order they were made.
inline std::vector<std::function<void()>>& Hook_Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace detail

// A hook is its value (a std::function, a text): it is called, assigned and passed as that value.
// Hooks live for the whole program (namespace-scope or static objects), never on the stack.
template <class T> class Program_Hook : public T {
public:
    Program_Hook() : T() { Remember(); }
    // Made from anything its value is made from (a lambda, a text), but never from a hook.
    template <class U, class = std::enable_if_t<!std::is_same_v<std::decay_t<U>, Program_Hook>>>
    Program_Hook(U&& initial) : T(std::forward<U>(initial)) {
        Remember();
    }
    Program_Hook(const Program_Hook&) = delete;
    Program_Hook& operator=(const Program_Hook&) = delete;
    using T::operator=;
    // The value itself, for a copy of it (a std::function made from the hook would wrap it).
    const T& Value() const { return *this; }

private:
    void Remember() {
        detail::Hook_Resets().push_back(
            [this, initial = static_cast<const T&>(*this)] { static_cast<T&>(*this) = initial; });
    }
};

// Every hook back to the value it was made with.
inline void Reset_Program_Hooks() {
    for (const auto& reset : detail::Hook_Resets()) reset();
}

} // namespace velmora
