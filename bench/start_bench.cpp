// Start of the program to its home screen, offscreen: the velmora program beside the bench run
// with VELMORA_EXIT_AT_HOME (start, home screen shown and drawn once, end), beside the smallest
// Qt Widgets program, built beside the bench, that shows one window, draws it once and ends. Each
// child gets a fresh, empty home folder, so no preference or association of the user's is read or
// written.
#include "bench_ratio.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

std::string Program_Beside_Bench(const char* name) {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : (self.parent_path() / name).string();
}

// Runs program under the environment of the bench with the offscreen platform, a private home
// and variable set; true when it ends with status 0.
bool Run_Until_Exit(const std::string& program, const std::string& home, const char* variable) {
    const auto set_here = [](const std::string& entry) {
        for (const char* own : {"QT_QPA_PLATFORM=", "HOME=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME="})
            if (entry.rfind(own, 0) == 0) return true;
        return false;
    };
    std::vector<std::string> texts;
    for (char** e = environ; *e; ++e)
        if (!set_here(*e)) texts.emplace_back(*e);
    texts.push_back("QT_QPA_PLATFORM=offscreen");
    texts.push_back("HOME=" + home);
    texts.push_back("XDG_CONFIG_HOME=" + home + "/config");
    texts.push_back("XDG_DATA_HOME=" + home + "/data");
    texts.push_back(std::string(variable) + "=1");
    std::vector<char*> env;
    for (std::string& t : texts) env.push_back(t.data());
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    pid_t child = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, env.data()) != 0) return false;
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Start_To_Home_Screen(benchmark::State& state) {
    const std::string program = Program_Beside_Bench("velmora");
    const std::string minimal = Program_Beside_Bench("velmora_bench_minimal_app");
    for (const std::string& p : {program, minimal})
        if (p.empty() || ::access(p.c_str(), X_OK) != 0) {
            state.SkipWithError("no velmora program or minimal Qt program beside the bench");
            return;
        }
    std::string home = (std::filesystem::temp_directory_path() / "velmora-start-XXXXXX").string();
    if (!::mkdtemp(home.data())) {
        state.SkipWithError("no temporary home folder");
        return;
    }
    bool ok = true;
    bench::Product_Against_Plain(
        state, [&] { ok = Run_Until_Exit(program, home, "VELMORA_EXIT_AT_HOME") && ok; },
        [&] { ok = Run_Until_Exit(minimal, home, "VELMORA_EXIT_AT_HOME") && ok; });
    std::filesystem::remove_all(home);
    if (!ok) state.SkipWithError("the program did not reach its home screen and end cleanly");
}
BENCHMARK(Start_To_Home_Screen)->Unit(benchmark::kMillisecond)->Iterations(15);

} // namespace
