// Who runs the program: the login account's name and whether it has administrator rights
// (effective user id 0).
#pragma once

#include <string>

namespace velmora {

std::string Get_User_Name();
bool Check_Administrator();

} // namespace velmora
