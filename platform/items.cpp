#include "items.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "run_error.h"

namespace sundial {

bool ItemReader::atLineEnd() const { return pos_ < data_.size() && (data_[pos_] == '\r' || data_[pos_] == '\n'); }

bool ItemReader::atLineStart() const { return pos_ == 0 || data_[pos_ - 1] == '\r' || data_[pos_ - 1] == '\n'; }

void ItemReader::skipLineEnd() {
    if (data_[pos_] == '\r') ++pos_;
    if (pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
    ++line_;
}

void ItemReader::skipBlanks() {
    while (pos_ < data_.size() && (data_[pos_] == ' ' || data_[pos_] == '\t')) ++pos_;
}

bool ItemReader::atEnd() {
    // Blank space and empty lines at the end hold no item; a 0x1A ends a file.
    size_t p = pos_;
    while (p < data_.size() && (data_[p] == ' ' || data_[p] == '\t' || data_[p] == '\r' || data_[p] == '\n')) ++p;
    return p >= data_.size() || data_[p] == '\x1a';
}

void ItemReader::skipSeparator() {
    skipBlanks();
    if (pos_ >= data_.size()) return;
    if (data_[pos_] == ',') {
        ++pos_;
    } else if (atLineEnd()) {
        skipLineEnd();
    }
}

void ItemReader::startItem() {
    ++items_;
    // Empty lines before an item are passed over, as line ends separate items.
    bool lineStart = true;
    while (true) {
        lineStart = atLineStart();
        skipBlanks();
        if (!atLineEnd()) break;
        if (lineStart && firstEmpty_.line == 0) firstEmpty_ = {items_, line_, true};
        skipLineEnd();
    }
    itemLine_ = line_;
    if (atEnd()) {
        // Every item is written on a line of its own: one that would have
        // followed the last stands on the next line.
        if (!lineStart) ++itemLine_;
        ended_ = true;
        throw RunError(ErrorCode::InputPastEnd);
    }
}

ItemPlace ItemReader::failedAt() const {
    if (ended_ && firstEmpty_.line != 0) return firstEmpty_;
    return {items_, itemLine_};
}

std::string ItemReader::readText() {
    startItem();
    std::string s;
    if (data_[pos_] == '"') {
        ++pos_;
        while (pos_ < data_.size() && data_[pos_] != '"' && data_[pos_] != '\r' && data_[pos_] != '\n')
            s += data_[pos_++];
        if (pos_ < data_.size() && data_[pos_] == '"') ++pos_;
        // Whatever follows the closing quote up to the separator is dropped.
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) ++pos_;
    } else {
        // Leading blanks are skipped, trailing ones belong to the text: "NO "
        // is not "NO".
        while (pos_ < data_.size() && data_[pos_] != ',' && !atLineEnd()) s += data_[pos_++];
    }
    skipSeparator();
    return s;
}

double ItemReader::readNumber() {
    startItem();
    size_t start = pos_;
    while (pos_ < data_.size() && data_[pos_] != ',' && data_[pos_] != ' ' && !atLineEnd()) ++pos_;
    double v = leadingNumber(std::string_view(data_).substr(start, pos_ - start));
    skipSeparator();
    return v;
}

int16_t ItemReader::readInt16() {
    double v = std::nearbyint(readNumber());
    if (!(v >= -32768.0 && v <= 32767.0)) throw RunError(ErrorCode::Overflow);
    return static_cast<int16_t>(v);
}

ItemWriter& ItemWriter::text(std::string_view s) {
    // Bare, an empty text, a comma, edge blanks or a leading end-of-file
    // mark would not read back as written (and would shift every later
    // item): such a text is quoted.  A text that holds a quote is never
    // one of those when it was read from a file, so it stays bare.
    const bool bare = !s.empty() && s.find(',') == std::string_view::npos && s.front() != ' ' && s.front() != '\t' &&
                      s.back() != ' ' && s.front() != '\x1a';
    if (bare || s.find('"') != std::string_view::npos) {
        out_ += s;
    } else {
        out_ += '"';
        out_ += s;
        out_ += '"';
    }
    out_ += "\r\n";
    return *this;
}

ItemWriter& ItemWriter::number(float v) {
    out_ += plainNumber(v);
    out_ += "\r\n";
    return *this;
}

std::string numberDigits(float v) {
    if (v == 0 || std::isnan(v)) return "0";
    std::string sign = v < 0 ? "-" : "";
    float a = std::fabs(v);
    if (std::isinf(a)) return sign + "1E+38";
    char buf[64];
    // The fewest significant digits (at most 7) that give the value back.
    int digits = 7;
    for (int d = 1; d <= 7; ++d) {
        std::snprintf(buf, sizeof buf, "%.*e", d - 1, static_cast<double>(a));
        if (std::strtof(buf, nullptr) == a) {
            digits = d;
            break;
        }
    }
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(a));
    // buf is d.ddddde±XX
    std::string mant;
    const char* p = buf;
    for (; *p != 'e'; ++p)
        if (*p != '.') mant += *p;
    int exp = std::atoi(p + 1);
    while (mant.size() > 1 && mant.back() == '0') mant.pop_back();
    std::string out;
    if (exp >= 7 || exp < -7) {
        // Exponent form: 1E+07, 1.234567E+08, 1E-08.
        out = mant.substr(0, 1);
        if (mant.size() > 1) out.append(".").append(mant, 1);
        char e[16];
        std::snprintf(e, sizeof e, "E%c%02d", exp < 0 ? '-' : '+', exp < 0 ? -exp : exp);
        out += e;
    } else if (exp < 0) {
        out.assign(1, '.').append(static_cast<size_t>(-exp - 1), '0').append(mant);
    } else if (static_cast<int>(mant.size()) <= exp + 1) {
        out = mant + std::string(static_cast<size_t>(exp + 1) - mant.size(), '0');
    } else {
        out = mant.substr(0, static_cast<size_t>(exp) + 1) + "." + mant.substr(static_cast<size_t>(exp) + 1);
    }
    return sign + out;
}

std::string plainNumber(float v) {
    std::string d = numberDigits(v);
    if (d.front() != '-') d.insert(d.begin(), ' ');
    return d + " ";
}

double leadingNumber(std::string_view t) {
    size_t i = 0;
    while (i < t.size() && t[i] == ' ') ++i;
    std::string s;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) s += t[i++];
    bool point = false, any = false;
    for (; i < t.size(); ++i) {
        char c = t[i];
        if (c >= '0' && c <= '9') {
            s += c;
            any = true;
        } else if (c == '.' && !point) {
            s += c;
            point = true;
        } else {
            break;
        }
    }
    if (!any) return 0.0;
    // An exponent part (E or D, as the old number syntax allowed).
    if (i < t.size() && (t[i] == 'E' || t[i] == 'e' || t[i] == 'D' || t[i] == 'd')) {
        size_t j = i + 1;
        std::string e = "e";
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) e += t[j++];
        size_t digitsStart = j;
        while (j < t.size() && t[j] >= '0' && t[j] <= '9' && j - digitsStart < 6) e += t[j++];
        if (j > digitsStart) s += e;
    }
    return std::strtod(s.c_str(), nullptr);
}

}  // namespace sundial
