/*
 * Translates between typed commands and the mode-plus-payload pairs that a host receives. Encoding
 * builds a number, a text, a list or a row of bytes written as hexadecimal. Decoding checks the
 * mode first, turns the payload into text with commandText and then parses that text, giving
 * nullopt where it cannot be used. Control-point requests pass through one table, kRequestKinds,
 * which supplies the op code when encoding and the length check and reader when decoding. The
 * spin-down steps use the same hexadecimal form but have their own lead bytes.
 */
#include "core/hostcommands.h"

#include <cmath>
#include <iterator>

#include "core/jsonvalues.h"
#include "core/numbers.h"
#include "core/overloaded.h"

namespace sw {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives -1 for anything that is not a hex digit, which parseHexBytes turns into a refusal. Both
// letter cases are accepted, although the commands here write upper case.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "0x05", for naming an op code in a reason.
std::string opCodeName(std::uint8_t op) {
    return "0x" + hexBytes({op}, true);
}

// Goes through the unsigned type so that a negative value is split by its bit pattern: -2 is
// 0xFFFE and goes out as FE, FF.
void appendS16(Bytes& out, std::int16_t value) {
    const auto u = static_cast<std::uint16_t>(value);
    out.push_back(static_cast<std::uint8_t>(u & 0xFF));
    out.push_back(static_cast<std::uint8_t>(u >> 8));
}

// The inverse of appendS16: FE, FF becomes 65534 and then -2. The caller must guarantee two
// readable bytes at `p`.
std::int16_t s16(const std::uint8_t* p) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[0] | (p[1] << 8)));
}

using ReadResult = std::variant<ControlPointRequest, ControlPointError>;

// Per request, in the order of ControlPointRequest: its op code, its parameter length and how
// the parameter is read.
struct RequestKind {
    std::uint8_t opCode;
    std::size_t parameterLength;
    // Called only after the length has been checked, so a reader may use `parameterLength` bytes
    // without a check of its own.
    ReadResult (*read)(const std::uint8_t* parameter);
};
// The rows must stay in the order of the variant's alternatives, because controlPointOpCode uses
// the variant's index as the row number.
constexpr RequestKind kRequestKinds[] = {
    {0x00, 0, [](const std::uint8_t*) -> ReadResult { return RequestControl{}; }},
    {0x01, 0, [](const std::uint8_t*) -> ReadResult { return ResetMachine{}; }},
    {0x04, 1, [](const std::uint8_t* p) -> ReadResult { return SetTargetResistance{p[0]}; }},
    {0x05, 2, [](const std::uint8_t* p) -> ReadResult { return SetTargetPower{s16(p)}; }},
    {0x07, 0, [](const std::uint8_t*) -> ReadResult { return StartOrResume{}; }},
    {0x11, 6,
     [](const std::uint8_t* p) -> ReadResult {
         return SimulationParameters{s16(p), s16(p + 2), p[4], p[5]};
     }},
    {0x13, 1,
     [](const std::uint8_t* p) -> ReadResult {
         // The cast below would accept any byte, so values without an enumerator have to be
         // refused first.
         if (p[0] != 0x01 && p[0] != 0x02)
             return ControlPointError{ControlPointError::Kind::BadParameter, 0x13,
                                      "unknown spin-down command"};
         return SpinDownControl{static_cast<SpinDownCommand>(p[0])};
     }},
};
// Catches a request added without its row, but not two rows in the wrong order.
static_assert(std::size(kRequestKinds) == std::variant_size_v<ControlPointRequest>);

// Lead bytes of the three spin-down steps, shared by SpindownCommand's encode and decode.
constexpr std::uint8_t kSpindownStart = 0xAB;
constexpr std::uint8_t kSpindownLevel = 0xA8;
constexpr std::uint8_t kSpindownCoasted = 0xB2;

}  // namespace

// A JSON null counts as absent. Booleans, lists and objects come out as compact JSON, and the
// replace handler keeps invalid UTF-8 from making dump throw.
std::string commandText(const std::optional<nlohmann::json>& text) {
    if (!text || text->is_null()) return {};
    if (text->is_string() || text->is_number()) return textOf(*text);
    return text->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// An empty text gives an empty list, not nullopt, so callers must handle having no bytes
// themselves.
std::optional<std::vector<std::uint8_t>> parseHexBytes(const std::string& hex) {
    if (hex.size() % 2 != 0) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const int hi = hexDigit(hex[i]);
        const int lo = hexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<std::uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

std::string hexBytes(const std::vector<std::uint8_t>& bytes, bool upper) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    // The high half goes first and leading zeros are kept, so 5 becomes "05" and the result always
    // has an even length.
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 0x0F];
    }
    return out;
}

HostCommand Scan::encode() const {
    return {kMode, jsonNumber(seconds)};
}

std::optional<Scan> Scan::decode(const HostCommand& c) {
    if (c.mode != kMode) return std::nullopt;
    return Scan{numberOr(commandText(c.text), 5)};
}

HostCommand ModeSwitch::encode() const {
    return {kMode, side};
}

std::optional<ModeSwitch> ModeSwitch::decode(const HostCommand& c) {
    if (c.mode != kMode) return std::nullopt;
    return ModeSwitch{static_cast<int>(numberOr(commandText(c.text), 0))};
}

std::optional<VersionRequest> VersionRequest::decode(const HostCommand& c) {
    // Compares against the text that mode() builds, so both directions share one spelling.
    // "BLE_ver5" matches nothing, and the payload is not looked at.
    for (int field = 1; field <= 4; ++field) {
        if (c.mode == VersionRequest{field}.mode()) return VersionRequest{field};
    }
    return std::nullopt;
}

std::optional<LanguageTexts> LanguageTexts::decode(const HostCommand& c) {
    if (c.mode != kMode) return std::nullopt;
    LanguageTexts out;
    if (c.text && c.text->is_array()) {
        // A null in the list becomes an empty text, so the texts after it keep their positions.
        for (const nlohmann::json& t : *c.text) out.texts.push_back(commandText(t));
    } else if (c.text) {
        out.texts.push_back(commandText(c.text));
    }
    return out;
}

HostCommand ResistanceCommand::encode() const {
    return {kMode, formatNumber(level)};
}

std::optional<ResistanceCommand> ResistanceCommand::decode(const HostCommand& c) {
    if (c.mode != kMode) return std::nullopt;
    // There is no fallback value here, unlike in Scan and ModeSwitch: a level that cannot be read
    // drops the command.
    const std::optional<double> level = toNumber(commandText(c.text));
    if (!level) return std::nullopt;
    return ResistanceCommand{*level};
}

std::uint8_t controlPointOpCode(const ControlPointRequest& request) {
    return kRequestKinds[request.index()].opCode;
}

std::vector<std::uint8_t> encodeControlPoint(const ControlPointRequest& request) {
    // The braces make a list of one byte, the op code; parentheses would take it as a length.
    Bytes out{controlPointOpCode(request)};
    std::visit(
        Overloaded{
            [](const RequestControl&) {},
            [](const ResetMachine&) {},
            [&](const SetTargetResistance& r) { out.push_back(r.level); },
            [&](const SetTargetPower& p) { appendS16(out, p.watts); },
            [](const StartOrResume&) {},
            [&](const SimulationParameters& p) {
                // This order must match the offsets that the table's reader uses: wind speed at 0,
                // grade at 2, then the two single bytes at 4 and 5. A grade of -150 goes out as 6A
                // FF.
                appendS16(out, p.windSpeed);
                appendS16(out, p.grade);
                out.push_back(p.rollingResistance);
                out.push_back(p.windResistance);
            },
            [&](const SpinDownControl& s) { out.push_back(static_cast<std::uint8_t>(s.command)); },
        },
        request);
    return out;
}

std::variant<ControlPointRequest, ControlPointError> decodeControlPoint(
    const std::vector<std::uint8_t>& bytes) {
    using Kind = ControlPointError::Kind;
    if (bytes.empty()) return ControlPointError{Kind::NoBytes, 0, "an empty request"};
    const std::uint8_t op = bytes[0];
    for (const RequestKind& kind : kRequestKinds) {
        if (kind.opCode != op) continue;
        // Extra bytes are refused as well as missing ones. For 05 FA the size is 2 instead of 3,
        // so the reason says that 0x05 takes 2 parameter bytes, not 1; 05 FA 00 is a target of 250
        // W.
        if (bytes.size() != 1 + kind.parameterLength)
            return ControlPointError{
                Kind::BadParameter, op,
                "request " + opCodeName(op) + " takes " + std::to_string(kind.parameterLength) +
                    " parameter bytes, not " + std::to_string(bytes.size() - 1)};
        // For a request without parameters this points just past the last byte, which is fine
        // because those readers ignore it.
        return kind.read(bytes.data() + 1);
    }
    return ControlPointError{Kind::UnknownOpCode, op, "unsupported request " + opCodeName(op)};
}

HostCommand ErgSimCommand::encode() const {
    return {kMode, hexBytes(encodeControlPoint(request), true)};
}

std::optional<ErgSimCommand> ErgSimCommand::decode(const HostCommand& c, ControlPointError* error) {
    if (c.mode != kMode) return std::nullopt;
    const auto bytes = parseHexBytes(commandText(c.text));
    // Text that is not hexadecimal and an empty payload both report NoBytes; only the reason tells
    // them apart.
    auto decoded = bytes
                       ? decodeControlPoint(*bytes)
                       : ControlPointError{ControlPointError::Kind::NoBytes, 0, "not hexadecimal"};
    if (auto* request = std::get_if<ControlPointRequest>(&decoded))
        return ErgSimCommand{std::move(*request)};
    // Written only when the payload is refused. After another mode or a success, the caller's
    // `error` keeps its old content.
    if (error) *error = std::get<ControlPointError>(std::move(decoded));
    return std::nullopt;
}

HostCommand SpindownCommand::encode() const {
    const Bytes bytes =
        std::visit(Overloaded{
                       [](const SpindownStart& s) {
                           Bytes out{kSpindownStart};
                           out.insert(out.end(), s.parameters.begin(), s.parameters.end());
                           return out;
                       },
                       [](const SpindownLevel& l) {
                           return Bytes{kSpindownLevel, l.level};
                       },
                       [](const SpindownCoasted&) { return Bytes{kSpindownCoasted}; },
                   },
                   step);
    return {kMode, hexBytes(bytes, true)};
}

std::optional<SpindownCommand> SpindownCommand::decode(const HostCommand& c) {
    if (c.mode != kMode) return std::nullopt;
    const auto bytes = parseHexBytes(commandText(c.text));
    // The empty check has to come before the lead byte is read below.
    if (!bytes || bytes->empty()) return std::nullopt;
    const Bytes& b = *bytes;
    // Six is the lead byte plus the five parameters, so the copy fills the array exactly.
    if (b[0] == kSpindownStart && b.size() == 6) {
        SpindownStart start;
        std::copy(b.begin() + 1, b.end(), start.parameters.begin());
        return SpindownCommand{start};
    }
    // "A832" gives level 50. A known lead byte with the wrong length falls through to nullopt.
    if (b[0] == kSpindownLevel && b.size() == 2) return SpindownCommand{SpindownLevel{b[1]}};
    if (b[0] == kSpindownCoasted && b.size() == 1) return SpindownCommand{SpindownCoasted{}};
    return std::nullopt;
}

}  // namespace sw
