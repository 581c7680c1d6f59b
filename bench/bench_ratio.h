// Product against plain reference in one run: each benchmark iteration times one round of the
// product function and one round of a plain loop written the simple way in the bench, in
// alternating order, and reports both medians and their ratio product / plain.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

// Times fn once, in microseconds.
template <class Fn> double Time_Us(Fn& fn) {
    const auto t0 = std::chrono::steady_clock::now();
    fn();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(t1 - t0).count();
}

// Reports product_us, plain_us (medians of the rounds) and ratio = product_us / plain_us. The two
// alternate which runs first, so neither always meets the other's warm or cold cache.
template <class Product, class Plain>
void Product_Against_Plain(benchmark::State& state, Product&& product, Plain&& plain) {
    std::vector<double> p, r;
    bool product_first = true;
    for (auto _ : state) {
        if (product_first) {
            p.push_back(Time_Us(product));
            r.push_back(Time_Us(plain));
        } else {
            r.push_back(Time_Us(plain));
            p.push_back(Time_Us(product));
        }
        product_first = !product_first;
    }
    const double mp = Median(p), mr = Median(r);
    state.counters["product_us"] = mp;
    state.counters["plain_us"] = mr;
    state.counters["ratio"] = mr > 0 ? mp / mr : 0;
}

} // namespace bench
