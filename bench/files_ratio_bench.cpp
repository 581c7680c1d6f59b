// Design-file write and read and the all-data export at the finest angle step (2881 points x 54
// columns), each beside a plain writer or reader of the same text: numbers by to_chars /
// from_chars into one buffer, one write, fdatasync and rename; one whole-file read.
#include "bench_ratio.h"

#include "fine_design.h"

#include "design/initialize.h"
#include "files/design_file.h"
#include "files/export_text.h"
#include "files/saved_mark.h"
#include "state/design_state.h"
#include "state/initialize.h"
#include "state/ui_port.h"
#include "state/units.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace velmora;

namespace {

const char* const Marker = "\"Last Labeled Item\",\"Calculated data follow\"\r\n";

using bench::Fine_Design;

std::string Whole_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// One write of the whole text to a temporary, to disk, renamed over the target.
void Plain_Commit(const std::string& path, const std::string& text) {
    const std::string temp = path + ".plain";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        std::abort();
    ::fdatasync(fd);
    ::close(fd);
    std::rename(temp.c_str(), path.c_str());
    const int folder = ::open("/tmp", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ::fsync(folder);
    ::close(folder);
}

// A table value as the design file holds it: shortest round-trip text, no zero before the point,
// an upper-case exponent.
void Plain_Table_Value(std::string& out, float value) {
    char b[32];
    char* end = std::to_chars(b, b + sizeof b, value).ptr;
    char* p = b;
    if (*p == '-') out += '-', ++p;
    if (end - p > 1 && p[0] == '0' && p[1] == '.') ++p;
    for (; p != end; ++p) out += *p == 'e' ? 'E' : *p;
    out += "\r\n";
}

void Write_Design_Ratio(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    const std::string path = "/tmp/velmora_bench_ratio.cam", plain_path = "/tmp/velmora_plain.cam";
    auto product = [&] {
        Seq_Writer out(path);
        WriteFile_8(out, path);
        out.Close();
    };
    product();
    // The plain writer writes the same set-up and trailer lines and formats the table itself.
    const std::string file = Whole_File(path);
    const size_t table = file.find(Marker) + std::string(Marker).size();
    size_t tail = file.size();
    for (int i = 0; i <= 50; ++i) tail = file.rfind("\r\n", tail - 1);
    tail += 2;
    const std::string head = file.substr(0, table), trailer = file.substr(tail);
    std::string text;
    auto plain = [&] {
        text.clear();
        text.reserve(file.size());
        text += head;
        const int cols = DS.Max_Cols, points = DS.Num_Points;
        for (int v = 0; v <= cols; ++v)
            for (int p = 0; p <= points; ++p) Plain_Table_Value(text, DS.Cam_Data(v, p));
        text += trailer;
        Plain_Commit(plain_path, text);
    };
    bench::Product_Against_Plain(state, product, plain);
    state.counters["same_text"] = Whole_File(plain_path) == Whole_File(path);
    std::remove(path.c_str());
    std::remove(plain_path.c_str());
}
BENCHMARK(Write_Design_Ratio)->Unit(benchmark::kMillisecond);

// The saved mark, taken at every change of the design: the writer's walk of the saved records
// through the hashing channel, beside a plain hash of the same records' text as the file holds
// them (the set-up part of the written file, one FNV-1a pass).
void Saved_Mark_Ratio(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    Seq_Writer out;
    WriteFile_8(out, "p");
    const std::string head = out.Text().substr(0, out.Text().find(Marker));
    uint64_t mark = 0, plain_hash = 0;
    auto product = [&] { mark = Saved_Inputs_Fingerprint(); };
    auto plain = [&] {
        uint64_t h = 14695981039346656037ull;
        for (const char c : head) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        plain_hash = h;
    };
    bench::Product_Against_Plain(state, product, plain);
    benchmark::DoNotOptimize(mark);
    benchmark::DoNotOptimize(plain_hash);
    state.counters["record_bytes"] = static_cast<double>(head.size());
}
BENCHMARK(Saved_Mark_Ratio)->Unit(benchmark::kMicrosecond);

// The product reads a design file either by the reader alone (open == false) or by the open
// command, which also keeps the design it replaces for putting back should the file be refused.
void Read_Design_Against_Plain(benchmark::State& state, bool open) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    const std::string path = "/tmp/velmora_bench_ratio_read.cam";
    {
        Seq_Writer out(path);
        WriteFile_8(out, path);
        out.Close();
    }
    bool ok = true;
    auto product = [&] {
        if (open) {
            ok = Open_Design_File(path) && ok;
        } else {
            Seq_Reader in = Seq_Reader::Open(path);
            ok = ReadFile(in).Ok && ok;
        }
        ok = ok && !DS.Read_Partial && DS.Calc_Data_Loaded;
    };
    // The plain reader: the whole file in one read, the set-up lines split, the table parsed.
    std::vector<float> values(static_cast<size_t>(DS.Max_Cols + 1) * (DS.Num_Points + 1));
    std::string text;
    auto plain = [&] {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        text.resize(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
        ::pread(fd, text.data(), text.size(), 0);
        ::close(fd);
        const char* p = text.data();
        const char* const end = p + text.size();
        const size_t table = text.find(Marker) + std::string(Marker).size();
        size_t lines = 0;
        for (const char* q = p; q < p + table; ++q) lines += *q == '\n';
        benchmark::DoNotOptimize(lines);
        p += table;
        for (float& v : values) {
            p = std::from_chars(p, end, v).ptr;
            p += 2; // CR LF
        }
    };
    bench::Product_Against_Plain(state, product, plain);
    if (!ok) state.SkipWithError("read failed");
    std::remove(path.c_str());
}

void Read_Design_Ratio(benchmark::State& state) {
    Read_Design_Against_Plain(state, false);
}
BENCHMARK(Read_Design_Ratio)->Unit(benchmark::kMillisecond);

void Open_Design_Ratio(benchmark::State& state) {
    Read_Design_Against_Plain(state, true);
}
BENCHMARK(Open_Design_Ratio)->Unit(benchmark::kMillisecond);

void Export_All_Ratio(benchmark::State& state) {
    Scoped_Scripted_Ui port;
    Fine_Design();
    const std::string path = "/tmp/velmora_bench_export.txt", plain_path = "/tmp/velmora_plain.txt";
    const Export_Stamp stamp{"12-17-2026", "10:00:00"};
    auto product = [&] {
        Seq_Writer out(path);
        Export_All_to_File(out, path, stamp);
        out.Close();
    };
    product();
    // The plain writer: the same header lines, then each value in seven significant digits with
    // its blank and tab.
    const std::string file = Whole_File(path);
    size_t table = 0;
    for (int i = 0; i < 6; ++i) table = file.find("\r\n", table) + 2;
    const std::string head = file.substr(0, table);
    std::string text;
    auto plain = [&] {
        text.clear();
        text.reserve(file.size());
        text += head;
        for (int p = 0; p <= DS.Num_Points; ++p) {
            for (int v = 0; v <= DS.Max_Cols; ++v) {
                char b[32];
                const float x = DS.Cam_Data(v, p);
                if (x >= 0) text += ' ';
                text.append(b,
                            std::to_chars(b, b + sizeof b, x, std::chars_format::general, 7).ptr);
                text += " \t";
            }
            text += "\r\n";
        }
        Plain_Commit(plain_path, text);
    };
    bench::Product_Against_Plain(state, product, plain);
    state.counters["plain_bytes_share"] =
        static_cast<double>(Whole_File(plain_path).size()) / static_cast<double>(file.size());
    std::remove(path.c_str());
    std::remove(plain_path.c_str());
}
BENCHMARK(Export_All_Ratio)->Unit(benchmark::kMillisecond);

} // namespace
