// The linkage dimensions moved between the numbered fields of the linkage screens (their input
// models in the design state) and the linkage record: Get reads fields, checks link lengths
// (saying which it turned positive), derives the ground line, the second ground pivot and the
// slider angle and refills Link_Params; Put shows the record with fixed decimals and the length
// labels of the unit system.
#pragma once

#include "state/notice.h"

namespace velmora {

struct Linkage_Screen_Input;

// frm: DS.Linkage_Screen or DS.CamSlider6 (first stage).
Said Get_Fourbar_Geometry(Linkage_Screen_Input& frm);
void Put_Fourbar_Geometry(Linkage_Screen_Input& frm);
// frm: DS.Linkage_Screen, after the fourbar routine of the same screen.
Said Get_Sixbar_Geometry(Linkage_Screen_Input& frm);
void Put_Sixbar_Geometry(Linkage_Screen_Input& frm);
// On DS.CamSlider4.
Said Get_Fourslide_Geometry();
void Put_Fourslide_Geometry();
// On DS.CamSlider6, after the fourbar routine of that screen.
Said Get_Sixslide_Geometry();
void Put_Sixslide_Geometry();

} // namespace velmora
