// The whole design brought to its start: start-up values, every array of every subsystem sized for
// the step, the defaults of a new design, and the reset before a design is replaced.
#pragma once

namespace velmora {

// Main's own values and the headless start-up steps (version texts, defaults that Initialize does
// not touch, array sizes, time base). The preferences, screens and title come with the shell.
void Main_Values();
// The results table, the work arrays and the linkage arrays sized for Num_Points.
void ReDimension_All();
// The defaults of a new design in every subsystem.
void Initialize();
// Initialize, every segment cleared and every result withdrawn: a new, unsaved design.
void Reset_All();
// Reset_All for a design the user starts: unsaved, pointing at the data folder.
void Start_New_Design();

} // namespace velmora
