// The sequential files: the Write # / Print # writer, which saves through a temporary file beside
// the target and renames it over the target only when complete, and the Input # / Line Input #
// reader, which reads the whole file at opening and splits items from memory.
#include "state/text_codec.h"

#include "state/text_codec_internal.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velmora {

int File_Error_Number(int errno_value) {
    switch (errno_value) {
    case ENOENT:
    case ENOTDIR:
        return Err_Path_Not_Found;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY:
    case EBUSY:
        return Err_Path_File_Access;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return Err_Disk_Full;
    case ENAMETOOLONG:
    case EINVAL:
        return Err_Bad_File_Name_Or_Number;
    default:
        return Err_Device_IO;
    }
}

namespace {

std::string Folder_Of(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Counts character cells, not bytes, so a name in UTF-8 keeps the print zones in place.
int Cells(std::string_view text) {
    int cells = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++cells;
    return cells;
}

constexpr std::size_t Flush_Size = 1 << 18;
constexpr int Zone_Width = 14;
constexpr off_t Largest_Input = off_t{256} << 20;
constexpr std::size_t Read_Chunk = std::size_t{1} << 18;

// The refusals a user can act on say which path is wrong and what to do about it.
std::string Is_Folder(const std::string& path) {
    return path + " is a folder, not a file: choose a file inside it";
}
std::string No_Folder(const std::string& folder) {
    return "The folder " + folder + " does not exist: choose a file in a folder that exists";
}
[[noreturn]] void Too_Large(const std::string& path) {
    throw Run_Time_Error(Err_Out_Of_Memory,
                         "The file " + (path.empty() ? std::string() : path + " ") +
                             "is larger than 256 MiB, far larger than any file Velmora writes or "
                             "reads: it is not one of them. Choose another file");
}
[[noreturn]] void Folder_Refused(int error, const std::string& folder) {
    const int number = File_Error_Number(error);
    if (number == Err_Path_Not_Found) throw Run_Time_Error(number, No_Folder(folder));
    if (number == Err_Path_File_Access)
        throw Run_Time_Error(number, "Velmora may not write in the folder " + folder +
                                         ": choose another folder, or make this one writable");
    throw Run_Time_Error(number);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Writer

Seq_Writer::Seq_Writer() = default;

namespace {

// The file a save at path replaces: path itself, or the end of the chain of links at path, even
// when that file does not exist yet (a link to a file that has gone is written through, as any
// program writing to the link would, and the link stays a link).
std::string Link_End(const std::string& path) {
    std::string p = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return p;
        std::string to(PATH_MAX, '\0');
        const ssize_t n = readlink(p.c_str(), to.data(), to.size());
        if (n < 0) throw Run_Time_Error(File_Error_Number(errno));
        to.resize(static_cast<std::size_t>(n));
        p = !to.empty() && to.front() == '/' ? to : Folder_Of(p) + "/" + to;
    }
    throw Run_Time_Error(Err_Path_File_Access, "The file name is a loop of links");
}

} // namespace

Seq_Writer::Seq_Writer(const std::string& path) : target_(path), file_(path), in_memory_(false) {
    if (path.empty() || path.back() == '/' || path.find('\0') != std::string::npos)
        throw Run_Time_Error(Err_Bad_File_Name_Or_Number);
    file_ = Link_End(path);
    struct stat info {};
    const bool exists = stat(file_.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode))
        throw Run_Time_Error(Err_Path_File_Access, Is_Folder(path));
    // A device or a pipe is never replaced by a file.
    if (exists && !S_ISREG(info.st_mode))
        throw Run_Time_Error(Err_Path_File_Access,
                             "Not a file: a device or a pipe cannot be written");
    // A read-only file is refused, as opening it for output always was, even for the superuser.
    if (exists && ((info.st_mode & 0222) == 0 || access(file_.c_str(), W_OK) != 0))
        throw Run_Time_Error(Err_Path_File_Access,
                             "The file " + path +
                                 " is read-only: save under another name, or make it writable");
    // A short hidden name in the target's own folder: the rename stays on one disk, and any name
    // the folder accepts for the target can be saved.
    std::string pattern = Folder_Of(file_) + "/.velmora-XXXXXX";
    fd_ = mkstemp(pattern.data());
    if (fd_ < 0) Folder_Refused(errno, Folder_Of(file_));
    temp_ = pattern;
    // mkstemp makes the file private; a saved design gets the old file's mode, or the usual one.
    mode_t mode = 0666;
    if (exists) {
        mode = info.st_mode & 07777;
    } else {
        const mode_t mask = umask(0);
        umask(mask);
        mode &= ~mask;
    }
    fchmod(fd_, mode);
}

Seq_Writer::~Seq_Writer() {
    Abandon();
}

void Seq_Writer::Abandon() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temp_.empty()) {
        ::unlink(temp_.c_str());
        temp_.clear();
    }
    if (!in_memory_) buffer_.clear();
}

void Seq_Writer::Flush() {
    if (in_memory_ || buffer_.empty()) return;
    if (fd_ < 0) throw Run_Time_Error(Err_Bad_File_Name_Or_Number); // closed or abandoned
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int number = File_Error_Number(errno);
            Abandon();
            throw Run_Time_Error(number);
        }
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void Seq_Writer::Put(std::string_view text) {
    if (!in_memory_ && fd_ < 0) throw Run_Time_Error(Err_Bad_File_Name_Or_Number);
    buffer_ += text;
    column_ += Cells(text);
    if (buffer_.size() >= Flush_Size) Flush();
}

void Seq_Writer::End_Line() {
    Put("\r\n");
    column_ = 1;
}

void Seq_Writer::Close() {
    if (in_memory_ || temp_.empty()) return;
    Flush();
    auto fail = [&](int error) {
        const int number = File_Error_Number(error);
        Abandon();
        throw Run_Time_Error(number);
    };
    // The data reach the disk before the rename makes them the file: a crash leaves the old file
    // or the new one, never a torn one.
    if (::fdatasync(fd_) != 0 && errno != EINVAL) fail(errno);
    const int closed = ::close(fd_);
    fd_ = -1;
    if (closed != 0) fail(errno);
    if (std::rename(temp_.c_str(), file_.c_str()) != 0) fail(errno);
    temp_.clear();
    // The rename itself reaches the disk with its folder.
    const int folder = ::open(Folder_Of(file_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

void Seq_Writer::Write_Item(float v) {
    Put(Write_Text(v));
}
void Seq_Writer::Write_Item(double v) {
    Put(Write_Text(v));
}
void Seq_Writer::Write_Item(long long v) {
    Put(std::to_string(v));
}

void Seq_Writer::Write_Item(std::string_view s) {
    std::string quoted;
    quoted.reserve(s.size() + 2);
    quoted += '"';
    for (const char c : s) quoted += c == '"' ? '\'' : c;
    quoted += '"';
    Put(quoted);
}

// The print form: a blank or the minus sign, the digits, a blank. The digits are those of Write #,
// so an exported Single reads back as the same Single.
namespace {
std::string Print_Form(std::string digits) {
    if (digits.front() != '-') digits.insert(digits.begin(), ' ');
    digits += ' ';
    return digits;
}
} // namespace

void Seq_Writer::Print_Item(float v) {
    Put(Print_Form(Write_Text(v)));
}
void Seq_Writer::Print_Item(double v) {
    Put(Print_Form(Write_Text(v)));
}
void Seq_Writer::Print_Item(long long v) {
    Put(Print_Form(std::to_string(v)));
}

void Seq_Writer::Print_Item(Print_Zone) {
    const int next = ((column_ - 1) / Zone_Width + 1) * Zone_Width + 1;
    Put(std::string(static_cast<std::size_t>(next - column_), ' '));
}

void Seq_Writer::Print_Item(Tab t) {
    const int column = std::max(t.Column, 1);
    if (column_ > column) End_Line();
    Put(std::string(static_cast<std::size_t>(column - column_), ' '));
}

void Seq_Writer::Print_Item(Spc s) {
    if (s.Count > 0) Put(std::string(static_cast<std::size_t>(s.Count), ' '));
}

// ---------------------------------------------------------------------------------------------
// Reader

namespace {

// Lead and continuation bytes only; enough to tell UTF-8 from a single-byte code page, whose
// accented letters almost never form valid sequences.
bool Valid_Utf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t extra = c < 0x80   ? 0
                                  : c < 0xC2 ? 9
                                  : c < 0xE0 ? 1
                                  : c < 0xF0 ? 2
                                  : c < 0xF5 ? 3
                                             : 9;
        if (extra == 9 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Files written on older systems carry their texts in the Windows Latin-1 code page; they are
// read as such so that a name like "Müller" survives instead of turning into invalid text.
std::string Utf8_From_Cp1252(std::string_view s) {
    static constexpr char16_t High[32] = {
        0x20AC, 0x81,   0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x8D,   0x017D, 0x8F,   0x90,   0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x9D,   0x017E, 0x0178};
    std::string out;
    out.reserve(s.size() + s.size() / 8);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        const char16_t u = c < 0x80 ? c : c < 0xA0 ? High[c - 0x80] : c;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | (u >> 6));
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | (u >> 12));
            out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

} // namespace

Seq_Reader::Seq_Reader(std::string text, int fd) : text_(std::move(text)), fd_(fd) {
    Fill(3);
    if (text_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3; // a byte-order mark is no item
}

Seq_Reader::Seq_Reader(Seq_Reader&& other) noexcept
    : text_(std::move(other.text_)), pos_(other.pos_), fd_(other.fd_),
      read_total_(other.read_total_) {
    other.fd_ = -1;
    other.pos_ = 0;
}

Seq_Reader::~Seq_Reader() {
    if (fd_ >= 0) ::close(fd_);
}

Seq_Reader Seq_Reader::From_Text(std::string text) {
    return Seq_Reader(std::move(text), -1);
}

void Seq_Reader::Fill(std::size_t ahead) {
    if (fd_ < 0 || text_.size() - pos_ >= ahead) return;
    // What is consumed goes first; reading well ahead keeps that move rare, and the text held
    // stays within about two of the longest lines.
    if (pos_ > 0) {
        text_.erase(0, pos_);
        pos_ = 0;
    }
    const std::size_t want = ahead + Max_Line;
    text_.reserve(want + Read_Chunk);
    while (text_.size() < want) {
        const std::size_t held = text_.size();
        text_.resize(held + Read_Chunk);
        const ssize_t n = ::read(fd_, text_.data() + held, Read_Chunk);
        const int error = errno;
        text_.resize(held + static_cast<std::size_t>(std::max<ssize_t>(n, 0)));
        if (n < 0 && error == EINTR) continue;
        if (n <= 0) {
            ::close(fd_);
            fd_ = -1;
            if (n < 0) throw Run_Time_Error(File_Error_Number(error));
            return;
        }
        read_total_ += static_cast<std::size_t>(n);
        if (read_total_ > static_cast<std::size_t>(Largest_Input)) // a file that keeps growing
            Too_Large("");
    }
}

Seq_Reader Seq_Reader::Open(const std::string& path) {
    if (path.empty() || path.find('\0') != std::string::npos)
        throw Run_Time_Error(Err_Bad_File_Name_Or_Number);
    // Not blocking on the open itself: a pipe with no writer would never answer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT) {
            struct stat info {};
            if (stat(Folder_Of(path).c_str(), &info) == 0) throw Run_Time_Error(Err_File_Not_Found);
            throw Run_Time_Error(Err_Path_Not_Found, No_Folder(Folder_Of(path)));
        }
        throw Run_Time_Error(File_Error_Number(error));
    }
    struct stat info {};
    const int refused = fstat(fd, &info) != 0          ? Err_Device_IO
                        : S_ISDIR(info.st_mode)        ? Err_Path_File_Access
                        : !S_ISREG(info.st_mode)       ? Err_Path_File_Access
                        : info.st_size > Largest_Input ? Err_Out_Of_Memory
                        : ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0
                            ? Err_Device_IO
                            : 0;
    if (refused != 0) {
        ::close(fd);
        if (refused == Err_Path_File_Access)
            throw Run_Time_Error(refused, S_ISDIR(info.st_mode)
                                              ? Is_Folder(path)
                                              : "Not a file: a device or a pipe cannot be read");
        if (refused == Err_Out_Of_Memory) Too_Large(path);
        throw Run_Time_Error(refused);
    }
    return Seq_Reader(std::string(), fd);
}

bool Seq_Reader::Eof() {
    Fill(1);
    return pos_ >= text_.size();
}

namespace {
bool Is_Line_End(char c) {
    return c == '\r' || c == '\n';
}
bool Is_Space(char c) {
    return c == ' ' || c == '\t';
}
} // namespace

namespace {
[[noreturn]] void Line_Too_Long() {
    throw Run_Time_Error(Err_Bad_Record_Length,
                         "A line of the file is longer than any file of the program has");
}
} // namespace

std::string_view Seq_Reader::Next_Item() {
    // Blanks and blank lines before an item belong to no item.
    for (;;) {
        Fill(1);
        const std::size_t n = text_.size();
        while (pos_ < n && (Is_Space(text_[pos_]) || Is_Line_End(text_[pos_]))) ++pos_;
        if (pos_ < n) break;
        if (fd_ < 0) throw Run_Time_Error(Err_Input_Past_End);
    }
    // The whole item and its delimiter are in memory, or it is longer than any line may be.
    Fill(Max_Line + 2);
    const std::size_t n = text_.size();
    std::size_t p = pos_;
    std::string_view item;
    if (text_[p] == '"') {
        const std::size_t close = text_.find('"', p + 1);
        const std::size_t end = close == std::string::npos ? n : close;
        item = std::string_view(text_).substr(p + 1, end - p - 1);
        p = close == std::string::npos ? n : close + 1;
        while (p < n && text_[p] != ',' && !Is_Line_End(text_[p])) ++p;
    } else {
        const std::size_t start = p;
        while (p < n && text_[p] != ',' && !Is_Line_End(text_[p])) ++p;
        std::size_t end = p;
        while (end > start && Is_Space(text_[end - 1])) --end;
        item = std::string_view(text_).substr(start, end - start);
    }
    if (p - pos_ > Max_Line) Line_Too_Long();
    // One delimiter ends the item: a comma, or a line end (CR LF counts as one).
    if (p < n) {
        if (text_[p] == '\r' && p + 1 < n && text_[p + 1] == '\n')
            p += 2;
        else
            ++p;
    }
    pos_ = p;
    return item;
}

namespace {
std::string Text_Item(std::string_view item) {
    return Valid_Utf8(item) ? std::string(item) : Utf8_From_Cp1252(item);
}
} // namespace

void Seq_Reader::Read_Item(std::string& target) {
    target = Text_Item(Next_Item());
}

namespace {

// A number item in the form every writer of the program uses ("-1.5", ".25", "1E-05"), read
// straight from the text held: the results table of a design is a hundred thousand of them. It
// takes the item only when from_chars reads all of it up to its delimiter (a comma or a line end
// held in memory, or the end of a wholly read file), which is then the value Item_Number gives;
// anything else (blanks, quotes, "D", an empty item, a range failure) is left to the full path,
// from the same position. Returns the position after the delimiter, or npos.
template <class T>
std::size_t Plain_Number(const std::string& text, std::size_t pos, bool whole, T& value) {
    const std::size_t n = text.size();
    while (pos < n && (Is_Space(text[pos]) || Is_Line_End(text[pos]))) ++pos;
    if (pos + 1 >= n) return std::string::npos;
    const char lead = text[pos] == '-' ? text[pos + 1] : text[pos];
    if (!((lead >= '0' && lead <= '9') || lead == '.')) return std::string::npos;
    const char* const first = text.data() + pos;
    const char* const last = text.data() + n;
    T read{};
    const auto r = std::from_chars(first, last, read);
    if (r.ec != std::errc() || r.ptr - first > 64) return std::string::npos;
    if (r.ptr == last) {
        if (!whole) return std::string::npos;
        value = read;
        return n;
    }
    std::size_t end = static_cast<std::size_t>(r.ptr - text.data());
    if (text[end] == ',' || text[end] == '\n') {
        ++end;
    } else if (text[end] == '\r') {
        end += end + 1 < n && text[end + 1] == '\n' ? 2 : 1;
    } else {
        return std::string::npos;
    }
    value = read;
    return end;
}

} // namespace

// A target keeps its value when its item fails: the position moves on, the value does not.
void Seq_Reader::Read_Item(double& target) {
    if (fd_ >= 0) Fill(Max_Line + 2);
    const std::size_t next = Plain_Number(text_, pos_, fd_ < 0, target);
    if (next != std::string::npos)
        pos_ = next;
    else
        target = Item_Double(Next_Item());
}
void Seq_Reader::Read_Item(float& target) {
    if (fd_ >= 0) Fill(Max_Line + 2);
    const std::size_t next = Plain_Number(text_, pos_, fd_ < 0, target);
    if (next != std::string::npos)
        pos_ = next;
    else
        target = Item_Single(Next_Item());
}
void Seq_Reader::Read_Item(int& target) {
    target = Item_Integer(Next_Item());
}
void Seq_Reader::Read_Item(bool& target) {
    target = Item_Boolean(Next_Item());
}

void Seq_Reader::Skip_Items(int count) {
    for (int i = 0; i < count; ++i) Next_Item();
}

void Seq_Reader::Line_Input(std::string& line) {
    Fill(Max_Line + 2);
    const std::size_t n = text_.size();
    if (pos_ >= n) throw Run_Time_Error(Err_Input_Past_End);
    std::size_t end = pos_;
    while (end < n && !Is_Line_End(text_[end])) ++end;
    if (end - pos_ > Max_Line) Line_Too_Long();
    line = Text_Item(std::string_view(text_).substr(pos_, end - pos_));
    if (end < n) end += text_[end] == '\r' && end + 1 < n && text_[end + 1] == '\n' ? 2 : 1;
    pos_ = end;
}

} // namespace velmora
