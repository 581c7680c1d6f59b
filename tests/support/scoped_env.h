// Sets an environment variable for the life of a test object and puts back what was there, so
// no test leaves its folders to the next.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

using namespace velmora;

class Scoped_Env {
public:
    Scoped_Env(const char* name, const std::string& value) : Name(name) {
        if (const char* old = std::getenv(name)) Old = old;
        ::setenv(name, value.c_str(), 1);
    }
    ~Scoped_Env() {
        if (Old)
            ::setenv(Name.c_str(), Old->c_str(), 1);
        else
            ::unsetenv(Name.c_str());
    }
    // Takes the variable away for the life of the object.
    Scoped_Env(const char* name, std::nullopt_t) : Name(name) {
        if (const char* old = std::getenv(name)) Old = old;
        ::unsetenv(name);
    }
    Scoped_Env(const Scoped_Env&) = delete;
    Scoped_Env& operator=(const Scoped_Env&) = delete;

private:
    std::string Name;
    std::optional<std::string> Old;
};
