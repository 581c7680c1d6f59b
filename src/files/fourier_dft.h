// Discrete Fourier transform of one column of the results table over the whole cycle or one
// segment: one-sided real part, imaginary part, amplitude, phase and power of every harmonic,
// kept in FFT_Result and copied into Cam_Data columns 18 to 22 (row h = harmonic h).
#pragma once

#include <string>

namespace velmora {

// Transform of Cam_Data column Plot_Slot_Codes(1) over the points Start .. End - 1. Start and End
// are point indexes, rounded half to even and clamped into 0 .. Num_Points. Returns false (after
// reporting under "Calc_DFT") when the column does not exist or holds a non-finite value; the
// results are then all zero. The caller sets FFT_Done.
bool Do_DFT(float Start, float End);
// The Fourier analysis of the function named (Plot_Var_Index(1) its column) over Start .. End:
// Do_DFT, then FFT_Done and the name of the function analysed (empty when it failed).
bool Calculate_Fourier(const std::string& name, float Start, float End);
// The same on an explicit column.
bool Do_DFT_Column(int column, float Start, float End);

// The working sums of harmonics 1..H for the samples Start .. End - 1 (DFT_Sums row h + 1).
bool Calc_DFT(float Start, float End);
// Builds FFT_Result from the sums and copies it into Cam_Data.
void DFT_Mag_Phase();
// FFT_Result rows 0..H into Cam_Data columns 18..22; every other row of those columns is cleared
// so no earlier, longer transform survives. Column 22 holds the polydyne displacement while
// Polydyne_Calc is set and is then left alone (the power stays in FFT_Result).
void Copy_FFT_To_Data();
// Zeroes every row of FFT_Result (the Fourier screen blanks its charts with it).
void Clear_FFT_Results();
void Clear_DFT_Sums();

// The harmonic count a Fourier view may show: at most Num_Points / 2 and the rows of FFT_Result.
// Returns the count clamped into 0 .. that limit.
int Clamp_Harmonics(int count);
// Point indexes of the range a Fourier analysis of segment seg covers (0 = the whole cycle):
// the segment's start and end angle divided by the angle step.
void FFT_Segment_Range(int seg, int& first, int& last);

} // namespace velmora
