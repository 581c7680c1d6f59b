// The measured-profile file: pairs of numbers (cam angle and follower position, or x and y of
// the follower path), read and checked completely before anything of the design changes; the
// conversion of x-y points to polar form and their resampling over one revolution.
#pragma once

#include "files/files_state.h"
#include "state/notice.h"
#include "state/vb_array.h"

#include <optional>
#include <string>
#include <vector>

namespace velmora {

// How to read a profile file: the import screen's choices at the time of reading.
struct Profile_Read_Options {
    Profile_Coords Coord_Type = Profile_Coords::Polar;
    bool Normalize = false; // shift the values so the smallest becomes 0
    int Interp_Method = 3;  // 1 and 3 close the function for the periodic spline
    int Num_Points = 360;   // the angle step in force, as a row count and a step
    float Deltatheta = 1.0f;
};

// Everything a good file yields, indexed 0 to M (M = Num_Data - 1), ready to become the import.
struct Profile_Read {
    int Num_Data = 0;
    std::vector<float> First, Second; // as read (after the x-y conversion: angle and radius)
    std::vector<float> Angle_Deg, Angle_Rad, Disp, Disp_Raw;
    float Deltatheta = 1.0f; // the step the point count needs
    int Num_Points = 360;
    bool Step_Raised = false;     // the count needed a finer step than the one in force
    float Lift = 0;               // largest minus smallest value as read
    float Smallest = 0;           // smallest value before normalising
    bool Has_Shift_Angle = false; // x-y data: where the measured points start
    float Shift_Angle = 0;
    bool Closed = false; // Disp(M) = Disp(0) for the spline (checked or accepted)
};

constexpr int Max_Profile_Pairs = 2881;
constexpr int Min_Profile_Pairs = 3;

// Reads and checks the file. What it has to tell the user is said into said, in order; a refused
// file gives nothing and leaves said not Ok. The design is untouched either way. Failures to open
// are reported under reporter.
std::optional<Profile_Read> Read_Profile_File(const std::string& path,
                                              const Profile_Read_Options& options,
                                              const std::string& reporter, Said& said);
// The same on a text already in memory.
std::optional<Profile_Read> Read_Profile_Text(const std::string& text,
                                              const Profile_Read_Options& options, Said& said);

// The finest step list entry a count of M + 1 pairs needs when M exceeds the rows in force:
// "0.50", "0.25" or "0.125" with its step; false when M needs no change.
bool Step_For_Count(int M, int num_points, std::string& list_text, float& step);

// x-y points 0..M to polar form, restarted at the point where the angle passes 360, resampled over
// one revolution into First (angles) and Second (radii); Shift_Angle is where the points start.
// False (saying so; nothing else changes) when two points share an angle.
bool XY_To_Polar(int M, std::vector<float>& First, std::vector<float>& Second, float& Shift_Angle,
                 Said& said);
// Linear resampling of a closed polar point set (angles A ascending after the wrap) at M + 1
// angles j * 360 / M, j = 0..M, the last radius set equal to the first.
bool Resample_Polar(int M, const std::vector<float>& A, const std::vector<float>& R,
                    std::vector<float>& Out_A, std::vector<float>& Out_R, Said& said);

// Asks whether a profile whose last value differs from its first by more than the data's own
// scatter may be closed by replacing the last value (a question through Ask, after what said holds
// so far). True when it closes or the user agrees.
bool Check_Closure(const std::vector<float>& values, Said& said);

} // namespace velmora
