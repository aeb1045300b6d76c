#include "folder.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "run_error.h"

namespace fs = std::filesystem;

namespace sundial {

bool isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 64 || name.front() == '.') return false;
    return std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; });
}

bool wildcardMatch(std::string_view p, std::string_view s) {
    // Iterative match with one backtrack point for the last '*'.
    size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
    auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && same(p[pi], s[si])))) {
            ++pi, ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = si;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

fs::path Folder::checked(std::string_view name) const {
    if (!isPlainName(name)) throw RunError(ErrorCode::BadFileName);
    return root_ / std::string(name);
}

std::optional<fs::path> Folder::find(std::string_view name) const {
    if (!isPlainName(name)) return std::nullopt;
    fs::path exact = root_ / std::string(name);
    std::error_code ec;
    if (fs::is_regular_file(exact, ec)) return exact;
    for (const auto& e : fs::directory_iterator(root_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string n = e.path().filename().string();
        if (n.size() == name.size() && wildcardMatch(name, n) && n.find_first_of("*?") == std::string::npos)
            return e.path();
    }
    return std::nullopt;
}

std::string Folder::read(std::string_view name) const {
    auto path = find(name);
    if (!path) throw RunError(ErrorCode::FileNotFound, std::string(name));
    std::ifstream in(*path, std::ios::binary);
    if (!in) throw RunError(ErrorCode::FileNotFound, std::string(name));
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Folder::writeAtomic(std::string_view name, std::string_view bytes) const {
    fs::path target = checked(name);
    fs::path temp = root_ / (std::string(name) + ".tmp" + std::to_string(::getpid()));
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw RunError(ErrorCode::PathAccess);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            fs::remove(temp, ec);
            throw RunError(ErrorCode::DiskFull);
        }
    }
    std::error_code ec;
    // A file of another spelling with the same name is replaced too.
    if (auto old = find(name); old && *old != target) fs::remove(*old, ec);
    fs::rename(temp, target, ec);
    if (ec) {
        fs::remove(temp, ec);
        throw RunError(ErrorCode::PathAccess);
    }
}

std::vector<std::string> Folder::list(std::string_view pattern) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(root_, ec)) {
        if (!e.is_regular_file(ec)) continue;
        std::string n = e.path().filename().string();
        if (wildcardMatch(pattern, n)) names.push_back(n);
    }
    std::sort(names.begin(), names.end());
    return names;
}

int Folder::remove(std::string_view pattern) const {
    int count = 0;
    for (const auto& n : list(pattern)) {
        std::error_code ec;
        if (fs::remove(root_ / n, ec)) ++count;
    }
    return count;
}

bool Folder::writable() const { return ::access(root_.c_str(), W_OK) == 0; }

}  // namespace sundial
