// Arrays with explicit lower and upper bounds, as the design state declares them ("0 to 20",
// "(0 to Max_Cols, 0 to Num_Points)"). Every access is bounds-checked and a miss raises run-time
// error 9, so a bad index is reported through the error path instead of corrupting memory; a loop
// over one run of a two-index array checks the whole run once (Run).
#pragma once

#include "state/run_time_error.h"

#include <algorithm>
#include <vector>

namespace velmora {

template <class T> class VB_Array1 {
public:
    VB_Array1() = default;
    VB_Array1(int lo, int hi) { ReDim(lo, hi); }
    // A re-dimension discards the contents: every element starts at T{}.
    void ReDim(int lo, int hi) {
        Lo = lo;
        Hi = hi < lo ? lo - 1 : hi;
        Data.assign(static_cast<size_t>(Hi - Lo + 1), T{});
    }
    // Keeps the elements whose index survives the new bounds.
    void ReDim_Preserve(int hi) {
        Hi = hi < Lo ? Lo - 1 : hi;
        Data.resize(static_cast<size_t>(Hi - Lo + 1), T{});
    }
    T& operator()(int i) { return Data[Index(i)]; }
    const T& operator()(int i) const { return Data[Index(i)]; }
    T& operator[](int i) { return Data[Index(i)]; }
    const T& operator[](int i) const { return Data[Index(i)]; }
    int LBound() const { return Lo; }
    int UBound() const { return Hi; }
    int Count() const { return Hi - Lo + 1; }
    void Clear() { std::fill(Data.begin(), Data.end(), T{}); }
    T* Raw() { return Data.data(); }
    const T* Raw() const { return Data.data(); }
    bool operator==(const VB_Array1&) const = default;

private:
    size_t Index(int i) const {
        if (i < Lo || i > Hi) [[unlikely]]
            Raise_Subscript();
        return static_cast<size_t>(i - Lo);
    }
    int Lo = 0, Hi = -1;
    std::vector<T> Data;
};

template <class T> class VB_Array2 {
public:
    VB_Array2() = default;
    VB_Array2(int lo1, int hi1, int lo2, int hi2) { ReDim(lo1, hi1, lo2, hi2); }
    void ReDim(int lo1, int hi1, int lo2, int hi2) {
        Lo1 = lo1, Hi1 = std::max(hi1, lo1 - 1), Lo2 = lo2, Hi2 = std::max(hi2, lo2 - 1);
        N2 = Hi2 - Lo2 + 1;
        Data.assign(static_cast<size_t>(Hi1 - Lo1 + 1) * static_cast<size_t>(N2), T{});
    }
    T& operator()(int i, int j) { return Data[Index(i, j)]; }
    const T& operator()(int i, int j) const { return Data[Index(i, j)]; }
    int LBound(int dim) const { return dim == 1 ? Lo1 : Lo2; }
    int UBound(int dim) const { return dim == 1 ? Hi1 : Hi2; }
    // The elements (i, first) .. (i, last) lie side by side: a loop over them checks its bounds
    // once here and then indexes the returned run by j as the array by (i, j). Error 9 when any of
    // them is outside the array; an empty range (last < first) is checked at i alone.
    template <class E> struct Run_Of {
        E* At_First;
        int First;
        E& operator[](int j) const { return At_First[j - First]; }
    };
    Run_Of<T> Run(int i, int first, int last) {
        return {Data.data() + Run_Start(i, first, last), first};
    }
    Run_Of<const T> Run(int i, int first, int last) const {
        return {Data.data() + Run_Start(i, first, last), first};
    }
    void Clear() { std::fill(Data.begin(), Data.end(), T{}); }
    bool operator==(const VB_Array2&) const = default;

private:
    size_t Index(int i, int j) const {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2) [[unlikely]]
            Raise_Subscript();
        return static_cast<size_t>(i - Lo1) * static_cast<size_t>(N2) +
               static_cast<size_t>(j - Lo2);
    }
    // Offset of element (i, first) when (i, first) .. (i, last) all exist.
    size_t Run_Start(int i, int first, int last) const {
        if (i < Lo1 || i > Hi1 || (last >= first && (first < Lo2 || last > Hi2))) [[unlikely]]
            Raise_Subscript();
        return static_cast<size_t>(i - Lo1) * static_cast<size_t>(N2) +
               static_cast<size_t>(last >= first ? first - Lo2 : 0);
    }

    int Lo1 = 0, Hi1 = -1, Lo2 = 0, Hi2 = -1, N2 = 0;
    std::vector<T> Data;
};

template <class T> class VB_Array3 {
public:
    VB_Array3() = default;
    VB_Array3(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
        ReDim(lo1, hi1, lo2, hi2, lo3, hi3);
    }
    void ReDim(int lo1, int hi1, int lo2, int hi2, int lo3, int hi3) {
        Lo1 = lo1, Hi1 = std::max(hi1, lo1 - 1), Lo2 = lo2, Hi2 = std::max(hi2, lo2 - 1);
        Lo3 = lo3, Hi3 = std::max(hi3, lo3 - 1);
        N2 = Hi2 - Lo2 + 1, N3 = Hi3 - Lo3 + 1;
        Data.assign(static_cast<size_t>(Hi1 - Lo1 + 1) * N2 * N3, T{});
    }
    T& operator()(int i, int j, int k) { return Data[Index(i, j, k)]; }
    const T& operator()(int i, int j, int k) const { return Data[Index(i, j, k)]; }
    int LBound(int dim) const { return dim == 1 ? Lo1 : dim == 2 ? Lo2 : Lo3; }
    int UBound(int dim) const { return dim == 1 ? Hi1 : dim == 2 ? Hi2 : Hi3; }
    void Clear() { std::fill(Data.begin(), Data.end(), T{}); }
    bool operator==(const VB_Array3&) const = default;

private:
    size_t Index(int i, int j, int k) const {
        if (i < Lo1 || i > Hi1 || j < Lo2 || j > Hi2 || k < Lo3 || k > Hi3) [[unlikely]]
            Raise_Subscript();
        return (static_cast<size_t>(i - Lo1) * N2 + static_cast<size_t>(j - Lo2)) * N3 +
               static_cast<size_t>(k - Lo3);
    }
    int Lo1 = 0, Hi1 = -1, Lo2 = 0, Hi2 = -1, Lo3 = 0, Hi3 = -1;
    size_t N2 = 0, N3 = 0;
    std::vector<T> Data;
};

} // namespace velmora
