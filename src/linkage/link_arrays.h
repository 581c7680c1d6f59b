// The link parameter array of the follower-driven linkages, rebuilt from the link dimensions.
#pragma once

void Fourbar_To_Link_Array(int n);
void Slider_To_Link_Array(int n);
