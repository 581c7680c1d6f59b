// The user's identity from the system's account data; no machine-owner data is read.
#include "state/identity.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace velmora {

std::string Get_User_Name() {
    if (const passwd* pw = ::getpwuid(::geteuid()); pw && pw->pw_name) return pw->pw_name;
    const char* name = std::getenv("LOGNAME");
    return name ? name : "";
}

bool Check_Administrator() {
    return ::geteuid() == 0;
}

} // namespace velmora
