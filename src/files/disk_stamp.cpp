// The stamp of a design file: size and modification time from the file system, and a 64-bit
// hash of the bytes, which tells a file rewritten within the same second and of the same size
// (two instances saving the same design one after the other) from the one this instance saw.
// Stamps are only compared with stamps this program takes, never stored.
#include "files/disk_stamp.h"

#include "state/calc_questions.h"
#include "state/text_codec.h"
#include "state/ui_port.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

namespace {

std::string Local_Time_Text(long long ns) {
    const std::time_t t = static_cast<std::time_t>(ns / 1000000000);
    std::tm local{};
    if (!localtime_r(&t, &local)) return "";
    std::array<char, 32> text{};
    const std::size_t n = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &local);
    return std::string(text.data(), n);
}

// FNV-1a taken eight bytes at a time, each step folding the high half of the product down: every
// opening of a design hashes the whole file, and one multiplication per byte, each waiting on the
// last, cost the open more than reading the file. Each step is a one-to-one map of the running
// hash for a given word, so changing any one word always changes the hash.
std::uint64_t Hash_Bytes(std::uint64_t hash, const unsigned char* bytes, std::size_t n) {
    constexpr std::uint64_t prime = 1099511628211ull;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        hash = (hash ^ word) * prime;
        hash ^= hash >> 32;
    }
    for (; i < n; ++i) hash = (hash ^ bytes[i]) * prime;
    return hash;
}

} // namespace

Disk_Stamp Stamp_Of(const std::string& path) {
    Disk_Stamp stamp;
    stamp.Path = path;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return stamp;
    struct stat info {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return stamp;
    }
    std::uint64_t hash = 14695981039346656037ull;
    std::array<unsigned char, 1 << 16> buffer{};
    long long size = 0;
    // The buffer is filled whole before it is hashed (a read may give less than asked), so the
    // hash of a file is the same however the system hands out its bytes.
    std::size_t held = 0;
    for (bool end = false; !end;) {
        const ssize_t n = ::read(fd, buffer.data() + held, buffer.size() - held);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return stamp;
        }
        held += static_cast<std::size_t>(n);
        size += n;
        end = n == 0;
        if (held == buffer.size() || end) {
            hash = Hash_Bytes(hash, buffer.data(), held);
            held = 0;
        }
    }
    ::close(fd);
    stamp.Size = size;
    stamp.Mtime_Ns =
        static_cast<long long>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    stamp.Hash = hash;
    return stamp;
}

bool Changed_On_Disk(const Disk_Stamp& stamp, const std::string& path) {
    if (stamp.Path.empty() || stamp.Path != path) return false;
    const Disk_Stamp now = Stamp_Of(path);
    if (now.Size < 0) return false;
    return now.Size != stamp.Size || now.Hash != stamp.Hash;
}

bool May_Overwrite(const Disk_Stamp& known, const std::string& path) {
    if (!Changed_On_Disk(known, path)) return true;
    const std::string when = Local_Time_Text(Stamp_Of(path).Mtime_Ns);
    const std::string text =
        "The file " + path +
        " has changed on disk since this design was last read from it or "
        "saved to it" +
        (when.empty() ? "" : " (it was written at " + when + ")") +
        ": another Velmora window or another program may have saved it.\r\r"
        "Overwrite it with the design in memory?  (No leaves the file as it is; you can save the "
        "design under another name.)";
    return Ask(Calc_Question::Overwrite_Changed, text, vbYesNo + vbQuestion) == vbYes;
}

} // namespace velmora
