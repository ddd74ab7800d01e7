// Reading a transponder list: satellites.xml (through pugixml) or the .ini list of one
// satellite, into transponders in the receiver's units.
#include "TransponderImport.h"

#include "CaseFold.h"
#include "FileBytes.h"
#include "NameText.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace quillon {
namespace {

constexpr std::size_t kMaxSourceBytes = 64u << 20;
constexpr const char* kNeitherForm = "neither a satellites.xml file nor an .ini transponder list";

SourceRead failure(std::string why)
{
    return { std::nullopt, std::move(why) };
}

std::string lineText(int line)
{
    return "line " + std::to_string(line) + ": ";
}

std::string_view trim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

// A whole decimal number, optionally with a fraction ("10714", "10714.5"); nothing else.
std::optional<double> number(std::string_view s)
{
    s = trim(s);
    if (s.empty() || s.size() > 20)
        return std::nullopt;
    double value = 0;
    bool digits = false, point = false;
    double scale = 1;
    for (const char c : s) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9') {
            digits = true;
            if (point)
                value += (scale /= 10) * (c - '0');
            else
                value = value * 10 + (c - '0');
        } else {
            return std::nullopt;
        }
    }
    return digits ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> integer(std::string_view s)
{
    s = trim(s);
    int v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

// The receiver keeps MHz and kS/s in 16 bits and its dialog accepts up to these.
constexpr int kMaxFrequency = 65000;
constexpr int kMaxSymbolRate = 45000;

// Whether the row's tuning lies within what the receiver can hold.
bool withinRange(const SourceTransponder& t)
{
    return t.frequency >= 1 && t.frequency <= kMaxFrequency && t.symbolRate >= 1 && t.symbolRate <= kMaxSymbolRate;
}

// kHz or S/s to MHz or kS/s, rounded; values past any real one stay past the receiver's range.
int thousandths(long long value)
{
    return static_cast<int>(std::min<long long>((value + 500) / 1000, 1'000'000));
}

// ----- satellites.xml

// fec_inner: 0 auto, 1 1/2, 2 2/3, 3 3/4, 4 5/6, 5 7/8; 6 8/9, 7 3/5, 8 4/5, 9 9/10 and
// 15 none exist only in DVB-S2 (or not at all): -1. Any other code is none that a standard
// has: nothing.
std::optional<int> xmlFec(int code)
{
    switch (code) {
    case 0:
        return kFecCodeAuto;
    case 1:
        return kFecCode12;
    case 2:
        return kFecCode23;
    case 3:
        return kFecCode34;
    case 4:
        return kFecCode56;
    case 5:
        return kFecCode78;
    case 6:
    case 7:
    case 8:
    case 9:
    case 15:
        return -1;
    default:
        return std::nullopt;
    }
}

int lineOf(std::string_view text, std::ptrdiff_t offset)
{
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

SourceRead parseXml(std::string_view text)
{
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        return failure(lineText(lineOf(text, parsed.offset)) + "not well-formed XML (" + parsed.description() + ")");
    const pugi::xml_node root = doc.document_element();
    if (std::string_view(root.name()) != "satellites")
        return failure(kNeitherForm);
    // pugixml keeps no line numbers, only each node's offset in the text; nodes come in
    // document order, so the lines are counted on from the node before.
    std::ptrdiff_t counted = 0;
    int line = 1;
    const auto lineAt = [&](const pugi::xml_node& node) {
        const std::ptrdiff_t offset = std::clamp<std::ptrdiff_t>(node.offset_debug(), counted, std::ssize(text));
        line += static_cast<int>(std::count(text.begin() + counted, text.begin() + offset, '\n'));
        counted = offset;
        return line;
    };
    TransponderSource source;
    source.form = TransponderSource::Form::SatellitesXml;
    // Every satellite and row is taken as it is, its faults only marked: the merge judges
    // the rows of the one satellite chosen, and another's faults must not stop it.
    for (const pugi::xml_node sat : root.children("sat")) {
        SourceSatellite s;
        s.line = lineAt(sat);
        s.name = sat.attribute("name").as_string();
        const std::optional<int> position = integer(sat.attribute("position").as_string());
        s.positionKnown = position && *position >= -1800 && *position <= 1800;
        s.position = s.positionKnown ? *position : 0;
        for (const pugi::xml_node tp : sat.children("transponder")) {
            SourceTransponder t;
            t.line = lineAt(tp);
            const auto attr = [&tp](const char* name) { return integer(tp.attribute(name).as_string()); };
            const std::optional<int> kHz = attr("frequency"), rate = attr("symbol_rate"), pol = attr("polarization");
            if (!kHz || !rate || !pol || *kHz < 0 || *rate < 0 || *pol < 0 || *pol > 3) {
                t.unreadable = true;
                s.transponders.push_back(t);
                continue;
            }
            t.frequency = thousandths(*kHz);
            t.symbolRate = thousandths(*rate);
            t.horizontal = *pol == 0 || *pol == 2;
            t.circular = *pol >= 2;
            const std::optional<int> fec = tp.attribute("fec_inner") ? xmlFec(attr("fec_inner").value_or(-1)) : kFecCodeAuto;
            t.fec = fec.value_or(-1);
            t.unknownFec = !fec;
            // system 0 DVB-S; modulation 0 auto or 1 QPSK (8PSK and the APSKs are DVB-S2's).
            const int system = tp.attribute("system") ? attr("system").value_or(-1) : 0;
            const int modulation = tp.attribute("modulation") ? attr("modulation").value_or(-1) : 0;
            t.dvbS2 = system != 0 || (modulation != 0 && modulation != 1);
            t.outOfRange = !withinRange(t);
            s.transponders.push_back(t);
        }
        source.satellites.push_back(std::move(s));
    }
    if (source.satellites.empty())
        return failure("the satellites.xml file lists no satellite");
    return { std::move(source), {} };
}

// ----- .ini

// The longest .ini line read: a row is a few dozen bytes, so a longer line is no list.
constexpr std::size_t kMaxIniLine = 4096;

// The lines of a text, each without its end (LF, CR LF or CR alone).
class Lines {
public:
    explicit Lines(std::string_view text)
        : text_(text)
    {
    }
    // The next line, or nothing at the end of the text.
    std::optional<std::string_view> next()
    {
        if (text_.empty())
            return std::nullopt;
        const std::size_t end = std::min(text_.find_first_of("\r\n"), text_.size());
        const std::string_view line = text_.substr(0, end);
        std::size_t skip = end;
        if (skip < text_.size())
            skip += text_[skip] == '\r' && skip + 1 < text_.size() && text_[skip + 1] == '\n' ? 2 : 1;
        text_.remove_prefix(skip);
        ++number_;
        return line;
    }
    int number() const { return number_; }

private:
    std::string_view text_;
    int number_ = 0;
};

// The receiver's code for a DVB-S FEC; -1 for one only DVB-S2 has (or none); nothing for a
// text no standard has.
std::optional<int> iniFec(std::string_view text)
{
    const std::string t = lower(trim(text));
    if (t == "12" || t == "1/2")
        return kFecCode12;
    if (t == "23" || t == "2/3")
        return kFecCode23;
    if (t == "34" || t == "3/4")
        return kFecCode34;
    if (t == "56" || t == "5/6")
        return kFecCode56;
    if (t == "78" || t == "7/8")
        return kFecCode78;
    if (t == "auto" || t.empty())
        return kFecCodeAuto;
    for (const char* other :
        { "89", "8/9", "35", "3/5", "45", "4/5", "910", "9/10", "67", "6/7", "14", "1/4", "13", "1/3", "25", "2/5", "none" })
        if (t == other)
            return -1;
    return std::nullopt;
}

std::vector<std::string_view> split(std::string_view s, char sep)
{
    std::vector<std::string_view> parts;
    for (;;) {
        const std::size_t at = s.find(sep);
        parts.push_back(trim(s.substr(0, at)));
        if (at == std::string_view::npos)
            return parts;
        s.remove_prefix(at + 1);
    }
}

// n=frequency,polarisation,symbol rate,FEC[,system[,modulation]]. A row that does not
// follow the form is refused (the reason); one the receiver cannot use is only marked.
std::optional<std::string> iniRow(std::string_view value, SourceTransponder& t)
{
    const std::vector<std::string_view> f = split(value, ',');
    if (f.size() < 4)
        return "a transponder is frequency,polarisation,symbol rate,FEC[,system,modulation]";
    const std::optional<double> mhz = number(f[0]), rate = number(f[2]);
    const std::string pol = lower(f[1]);
    if (!mhz || !rate)
        return "the frequency and symbol rate must be numbers";
    if (pol != "h" && pol != "v" && pol != "l" && pol != "r")
        return "the polarisation must be H, V, L or R";
    // Values past any real one stay past the receiver's range.
    t.frequency = static_cast<int>(std::lround(std::min(*mhz, 1e6)));
    t.symbolRate = static_cast<int>(std::lround(std::min(*rate, 1e6)));
    t.horizontal = pol == "h" || pol == "l";
    t.circular = pol == "l" || pol == "r";
    const std::optional<int> fec = iniFec(f[3]);
    t.fec = fec.value_or(-1);
    t.unknownFec = !fec;
    // Any system but DVB-S (DVB-S2, or one DVB-S cannot carry) and any modulation but QPSK.
    const std::string system = f.size() > 4 ? lower(f[4]) : "dvb-s";
    const std::string modulation = f.size() > 5 ? lower(f[5]) : "";
    t.dvbS2 = !(system == "dvb-s" || system == "s" || system.empty())
        || !(modulation.empty() || modulation == "qpsk" || modulation == "auto");
    t.outOfRange = !withinRange(t);
    return std::nullopt;
}

SourceRead parseIni(std::string_view text)
{
    SourceSatellite sat;
    TransponderSource source;
    std::optional<int> position;
    bool hasName = false, hasDvb = false;
    std::optional<long long> announced; // [DVB] 0=count
    int announcedLine = 0;
    std::string section;
    Lines lines(text);
    while (const std::optional<std::string_view> raw = lines.next()) {
        const int line = lines.number();
        if (raw->size() > kMaxIniLine)
            return failure(
                lineText(line) + "longer than " + std::to_string(kMaxIniLine) + " bytes; not an .ini transponder list");
        const std::string_view l = trim(*raw);
        if (l.empty() || l.front() == ';' || l.front() == '#')
            continue;
        if (l.front() == '[') {
            if (l.back() != ']')
                return failure(lineText(line) + "a section name must end in ']'");
            section = lower(trim(l.substr(1, l.size() - 2)));
            if (section == "dvb" && !hasDvb)
                sat.line = line;
            hasDvb = hasDvb || section == "dvb";
            continue;
        }
        const std::size_t eq = l.find('=');
        if (eq == std::string_view::npos)
            return failure(lineText(line) + "expected key=value");
        const std::string_view key = trim(l.substr(0, eq)), value = trim(l.substr(eq + 1));
        if (section == "sattype" && key == "1") {
            const std::optional<int> v = integer(value);
            if (!v || *v < 0 || *v > 3600)
                return failure(lineText(line) + "the position must be four digits in tenths of a degree");
            // Above 180.0 the position counts west from 360.
            position = *v > 1800 ? -(3600 - *v) : *v;
        } else if (section == "sattype" && key == "2") {
            sat.name = std::string(value);
            hasName = true;
        } else if (section == "dvb" && key == "0") {
            if (const std::optional<int> n = integer(value)) {
                announced = *n;
                announcedLine = line;
            }
        } else if (section == "dvb") {
            const std::optional<int> n = integer(key);
            if (!n || *n < 1)
                return failure(lineText(line) + "expected a transponder's number before '='");
            SourceTransponder t;
            t.line = line;
            if (const auto bad = iniRow(value, t))
                return failure(lineText(line) + *bad);
            sat.transponders.push_back(t);
        }
        // [UPDATE] and other keys say nothing the import needs.
    }
    if (!position || !hasName || !hasDvb)
        return failure("an .ini transponder list needs [SATTYPE] with 1=position and 2=name, and [DVB]");
    // A count that disagrees is a list edited by hand, or cut short: the rows are what it holds.
    const auto rows = static_cast<long long>(sat.transponders.size());
    if (announced && *announced != rows)
        source.warnings.push_back(lineText(announcedLine) + "[DVB] 0=" + std::to_string(*announced) + " announces "
            + std::to_string(*announced) + " transponders, but the list holds " + std::to_string(rows) + "; the "
            + std::to_string(rows) + " are read");
    sat.position = *position;
    source.form = TransponderSource::Form::Ini;
    source.satellites.push_back(std::move(sat));
    return { std::move(source), {} };
}

// The first section header of an .ini file, lower case ("sattype", "dvb"), or empty.
std::string firstSection(std::string_view text)
{
    Lines lines(text);
    while (const std::optional<std::string_view> raw = lines.next()) {
        const std::string_view l = trim(*raw);
        if (l.empty() || l.front() == ';' || l.front() == '#')
            continue;
        if (l.front() == '[' && l.back() == ']')
            return lower(trim(l.substr(1, l.size() - 2)));
        return {};
    }
    return {};
}

} // namespace

SourceRead parseTransponderSource(std::span<const std::uint8_t> bytes)
{
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    const std::string_view start = trim(text);
    if (start.starts_with("<"))
        return parseXml(text);
    const std::string section = firstSection(text);
    if (section == "sattype" || section == "dvb" || section == "update")
        return parseIni(text);
    return failure(kNeitherForm);
}

SourceRead readTransponderSource(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    const FileBytesStatus status = readFileBytes(path, kMaxSourceBytes, bytes);
    if (status != FileBytesStatus::Read)
        return failure(fileBytesError(status,
            ("too large: more than " + std::to_string(kMaxSourceBytes >> 20) + " MB, the most a transponder list may hold")
                .c_str()));
    return parseTransponderSource(bytes);
}

UiText unusableSourceSatellite(const SourceSatellite& satellite)
{
    if (std::any_of(satellite.transponders.begin(), satellite.transponders.end(),
            [](const SourceTransponder& t) { return t.receivable(); }))
        return {};
    return UiText(QUILLON_TR("Import",
                      "line %1: the satellite \"%2\" has no transponder the receiver can use (DVB-S, 1 to 65000 MHz, 1 to "
                      "45000 kS/s, a known FEC)"),
        { UiText::number(satellite.line), UiText::utf8Value(satellite.name) });
}

std::string positionText(int tenths)
{
    const int a = tenths < 0 ? -tenths : tenths;
    return std::to_string(a / 10) + "." + std::to_string(a % 10) + (tenths < 0 ? "W" : "E");
}

std::optional<int> parsePosition(std::string_view text)
{
    text = trim(text);
    if (text.size() < 2)
        return std::nullopt;
    const char side = text.back();
    if (side != 'E' && side != 'e' && side != 'W' && side != 'w')
        return std::nullopt;
    const std::string_view digits = trim(text.substr(0, text.size() - 1));
    const std::size_t point = digits.find('.');
    if (point != std::string_view::npos && point + 2 != digits.size())
        return std::nullopt; // one decimal at most: positions are in tenths
    const std::optional<double> degrees = number(digits);
    if (!degrees || *degrees > 180.0)
        return std::nullopt;
    const int tenths = static_cast<int>(std::lround(*degrees * 10));
    return side == 'W' || side == 'w' ? -tenths : tenths;
}

std::optional<int> positionInName(std::string_view name)
{
    name = trim(name);
    if (name.ends_with(")"))
        name.remove_suffix(1);
    // The last word: after a blank or an opening parenthesis.
    const std::size_t start = name.find_last_of(" (");
    const std::string_view word = start == std::string_view::npos ? name : name.substr(start + 1);
    if (word.empty() || word.front() < '0' || word.front() > '9')
        return std::nullopt;
    return parsePosition(word);
}

std::optional<int> pickSourceSatellite(
    const TransponderSource& source, std::optional<int> position, const std::string& name, std::string* error)
{
    const auto& sats = source.satellites;
    const auto fail = [error](std::string why) {
        *error = std::move(why);
        return std::nullopt;
    };
    std::vector<int> fit;
    if (position) {
        for (std::size_t i = 0; i < sats.size(); ++i)
            if (sats[i].positionKnown && sats[i].position == *position)
                fit.push_back(static_cast<int>(i));
        if (fit.empty())
            return fail("the list has no satellite at " + positionText(*position));
    } else if (!name.empty()) {
        const std::u16string wanted = folded(fromUtf8(name));
        for (std::size_t i = 0; i < sats.size(); ++i)
            if (folded(fromUtf8(sats[i].name)) == wanted)
                fit.push_back(static_cast<int>(i));
        if (fit.empty())
            for (std::size_t i = 0; i < sats.size(); ++i)
                if (folded(fromUtf8(sats[i].name)).find(wanted) != std::u16string::npos)
                    fit.push_back(static_cast<int>(i));
        if (fit.empty())
            return fail("the list has no satellite named \"" + name + "\"");
    } else {
        if (sats.size() == 1)
            return 0;
        return fail(
            "the list holds " + std::to_string(sats.size()) + " satellites: choose one with --position or --source-satellite");
    }
    if (fit.size() > 1) {
        std::string names;
        for (const int i : fit)
            names += (names.empty() ? "\"" : ", \"") + sats[static_cast<std::size_t>(i)].name + "\" ("
                + positionText(sats[static_cast<std::size_t>(i)].position) + ")";
        return fail("several satellites of the list fit: " + names);
    }
    return fit.front();
}

} // namespace quillon
