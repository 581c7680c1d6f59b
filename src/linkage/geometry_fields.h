// The linkage dimensions moved between the numbered fields of the linkage screens (their input
// models in the design state) and the linkage record: Get reads fields, checks link lengths,
// derives the ground line, the second ground pivot and the slider angle and refills Link_Params;
// Put shows the record with fixed decimals and the length labels of the unit system.
#pragma once

namespace velmora {

struct Linkage_Screen_Input;

// frm: DS.Linkage_Screen or DS.CamSlider6 (first stage).
void Get_Fourbar_Geometry(Linkage_Screen_Input& frm);
void Put_Fourbar_Geometry(Linkage_Screen_Input& frm);
// frm: DS.Linkage_Screen, after the fourbar routine of the same screen.
void Get_Sixbar_Geometry(Linkage_Screen_Input& frm);
void Put_Sixbar_Geometry(Linkage_Screen_Input& frm);
// On DS.CamSlider4.
void Get_Fourslide_Geometry();
void Put_Fourslide_Geometry();
// On DS.CamSlider6, after the fourbar routine of that screen.
void Get_Sixslide_Geometry();
void Put_Sixslide_Geometry();

} // namespace velmora
