// Design files: the header and the choice of the layout reader, the layout readers and writers,
// the refresh after a load, and the open and save commands built on them. Readers take the file
// as an open Seq_Reader (the old channel 2), writers a Seq_Writer (channel 1).
#pragma once

#include "state/notice.h"
#include "state/text_codec.h"

#include <string>

namespace velmora {

// Reads the header, checks it and runs the reader of its layout. The outcome is in Read_Aborted,
// Read_Partial, Calc_Data_Loaded and Setup_Loaded. Data_Path is left as the caller set it: the
// path opened counts, not the path stored inside the file. Says why a file is refused (another
// program's, corrupted, too old); a file of a newer version is read only when the user agrees.
Said ReadFile(Seq_Reader& in);
// The layout readers, each reading on right after the header.
void ReadFile_8(Seq_Reader& in);    // current layout, versions 8.0 and above
void ReadFile_72(Seq_Reader& in);   // versions 7.2 and 7.5
Said Read_Old_file(Seq_Reader& in); // 6.0, and 7.0 up to release 1.3; refuses the oldest
void ReadFile71(Seq_Reader& in);    // 7.0 above release 1.3, and 7.1
// The results table of the labelled layouts; a failure inside it marks the read partial.
void Read_Calculated_Data(Seq_Reader& in);
// The refresh after every load: unit labels and decimals, curvature texts, pressure-angle
// extremes. Recomputes no result.
void Skip();

// The writers: header and every record. A failure is thrown (Run_Time_Error) to the caller.
// path is the one written into the header.
void WriteFile_8(Seq_Writer& out, const std::string& path);
void WriteFile_72(Seq_Writer& out, const std::string& path);

// File/Open after the dialog, and the command-line open: reads path into the design. A file
// refused, not found, or failing before its results table leaves the design exactly as it was
// (Read_Aborted is then set and the reason is said). A failure inside the results table
// keeps the set-up, clears every result level and the table, and sets Read_Partial. On success
// Data_Path is path and Model_Name its title. Ok when a design was loaded.
Said Open_Design_File(const std::string& path);
// What File/Open does with a design it has just read. A partial read withdraws the motion, model
// and polydyne results; one without its results table says so and ends there (false). Otherwise
// the compensating cam's results are withdrawn, the knots marked changed, the current segment's
// condition count taken from its text, and the summary of the open said (Ok: the home screen
// then hides its compensation lamp). A failure is thrown to the caller's report.
Said Settle_Opened_Design();
// The summary File/Open shows: how much of the file at path was read, and what that means.
std::string Open_Summary(const std::string& path, bool partial);

// Writes the design to path in the current layout, or the 7.2 layout for version "7.2", through
// a temporary file that replaces path only when complete; says the success message. A failure
// is reported under the writer's name and leaves any earlier file at path as it was. When the file
// at path changed on disk since this instance read or wrote it, asks first (No: nothing written,
// not Ok). Changes neither Data_Path nor File_Saved; a write keeps the file's stamp.
Said Write_Design_File(const std::string& path, const std::string& version);

} // namespace velmora
