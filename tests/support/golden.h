// Golden text files under tests/data/golden/: a test's output is compared byte for byte with its
// golden file, or, when VELMORA_UPDATE_GOLDEN=1 is set, written as the new golden file (review
// the change with git diff before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace velmora;

inline std::string Golden_Path(const std::string& name) {
    return std::string(VELMORA_TEST_DATA) + "/golden/" + name;
}

inline std::string Golden_Text(const std::string& name) {
    std::ifstream f(Golden_Path(name), std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

inline void Expect_Golden(const std::string& text, const std::string& name) {
    if (const char* update = std::getenv("VELMORA_UPDATE_GOLDEN"); update && *update == '1') {
        const std::filesystem::path path = Golden_Path(name);
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    EXPECT_EQ(text, Golden_Text(name)) << "golden file " << name;
}
