// Test helper: sets a program hook (a std::function the program calls, such as the modal show of
// screens) for the life of one scope and puts back what was there, even when the test fails
// half way.
#pragma once

#include "state/program_hooks.h"

#include <utility>

using namespace velmora;

template <class Hook> class Scoped_Hook {
public:
    template <class F> Scoped_Hook(Hook& slot, F&& value) : Slot(slot), Saved(std::move(slot)) {
        Slot = std::forward<F>(value);
    }
    ~Scoped_Hook() { Slot = std::move(Saved); }
    Scoped_Hook(const Scoped_Hook&) = delete;
    Scoped_Hook& operator=(const Scoped_Hook&) = delete;

private:
    Hook& Slot;
    Hook Saved;
};

template <class Hook, class F> Scoped_Hook(Hook&, F&&) -> Scoped_Hook<Hook>;
// A program-wide hook is held as the value it is.
template <class T, class F> Scoped_Hook(Program_Hook<T>&, F&&) -> Scoped_Hook<T>;
