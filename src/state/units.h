// Unit systems: unit words and labels of every plot variable, displayed decimals, and the
// in-place conversion of the whole design when the user picks another system.
#pragma once

#include <array>
#include <string>

// Unit words of a system (1 in, 2 ft, 3 m, 4 cm, 5 mm); empty for a code outside 1..5.
struct Unit_Words {
    std::string Length, Force, Mass, Stress;
};
Unit_Words Units_Of(int unit_code);
std::string Unit_System_Name(int unit_code); // "mm-kg-N-s"

void CamUnits(int unit_code, std::array<std::string, 61>& labels, int n);
void Set_Unit_Decimals(int unit_code);
void Convert_Units(int from_code, int to_code);

void Factors_In_To_M();
void Factors_M_To_In();
void Factors_In_To_Cm();
void Factors_Cm_To_In();
void Factors_In_To_Mm();
void Factors_Mm_To_In();
void Factors_In_To_Ft();
void Factors_Ft_To_In();
void Factors_M_To_Mm();
void Factors_Mm_To_M();
void Factors_M_To_Cm();
void Factors_Cm_To_M();

void Convert_All_Data(float length, float force, float mass, float inertia, float spring);
