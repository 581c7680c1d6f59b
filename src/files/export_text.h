// The text exports of the results: all data (.txt), profile coordinates (.pts) and the linkage's
// arm motion (.sva). Numbers are in print form (a blank for the plus sign, the general form, one
// blank after) with the decimal mark of Number_Format, the program's regional setting. An export
// never changes Data_Path or Model_Name: the file it names is the one it writes.
#pragma once

#include "state/notice.h"
#include "state/text_codec.h"

#include <string>

namespace velmora {

// The date and time written in an export's second line.
struct Export_Stamp {
    std::string Date, Time;
};
Export_Stamp Current_Stamp();

// The writers: path is the one named in the file's first line. Failures are thrown.
void Export_All_to_File(Seq_Writer& out, const std::string& path, const Export_Stamp& stamp);
// kind 1 roller centre, 2 cam surface, 3 cutter centre (versus cam zero), 4 roller centre,
// 5 cam surface (versus machine zero); another kind is refused with error 5.
void Export_Profile_to_File(Seq_Writer& out, const std::string& path, int kind,
                            const Export_Stamp& stamp);
// SVA_Export_Kind: the cam motion (columns 1 to 3) or the model response (columns 30 to 32).
void Export_SVA_to_File(Seq_Writer& out);

// The commands after the save dialog: write the file through a temporary beside it, then say
// the completion message. A failure is reported under the writer's name, says no completion
// message and leaves any earlier file at path as it was. Ok when written.
Said Export_All_Data(const std::string& path);
Said Export_Profile(const std::string& path, int kind);
Said Export_SVA(const std::string& path);

} // namespace velmora
