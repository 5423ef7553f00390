/*
 * Turns a ride record into sections of finished display text. One static table holds the order,
 * titles and a formatting function for each row; buildValueList() walks it with the record and the
 * display options, and RideValues keeps the result and converts it to variants for the view. A
 * record without an FTP changes both the tip flag and the rows that depend on it.
 */
#include "screens/ridevalues.h"

#include <QVariantMap>
#include <functional>
#include <string>

#include "core/catalogue.h"
#include "core/numbers.h"

namespace sw {

namespace {

// What a value text is made from: the record's numbers and the display choices.
struct Source {
    // Both members are references, so a Source must not outlive the record and options it was made
    // from; buildValueList() keeps one only for the length of its call.
    const RideRecord& rec;
    const ValueListOptions& options;
};

using ValueFn = std::function<std::string(const Source&)>;

// The unit carries its own leading blank, as in " watts"; nothing is put between number and unit
// here.
std::string withUnit(double x, const char* unit) {
    return formatNumber(x) + unit;
}

// `kmh` is always metric: the conversion happens here at display time, so callers pass the
// record's value unchanged.
std::string speed(const Source& r, double kmh) {
    if (!r.options.miles) return withUnit(kmh, " km/h");
    return withUnit(inMiles(kmh), " mi/h");
}

double leftBalance(const Source& r) {
    return r.options.balanceRows ? r.rec.pedalBalance : 0;
}

std::string rightBalance(const Source& r) {
    if (!r.options.balanceRows) return "0";
    // The right side is derived, not stored: 48 on the left gives 100 - 48 = 52 on the right.
    const double right = 100 - leftBalance(r);
    // A ride without balance data stores 0: show 0 on both sides, not 100 on the right.
    return withUnit(right == 100 ? 0 : right, " % R");
}

// Rows that need an FTP to mean anything show this while the record has none.
constexpr const char* noFtp = kNoValueText;

// One row of the table. `value` is not called when `needsFtp` is set and the record's FTP is 0;
// the placeholder text is used instead.
struct RowSpec {
    const char* key;  // catalogue key of the title; "" for the untitled row
    const char* name;
    const char* titleSuffix;
    bool needsFtp;
    ValueFn value;
};

struct SectionSpec {
    const char* key;
    std::vector<RowSpec> rows;
};

// Built on the first call and reused afterwards, so the row functions capture nothing and take
// everything from their Source. Sections and rows appear in the order written here. `_TIME` is the
// sum of moving and paused time: 3600 and 300 give timeText(3900), while the two rows after it
// show the parts.
const std::vector<SectionSpec>& layout() {
    static const std::vector<SectionSpec> table = {
        {"_DURATION",
         {
             {"_DISTANCE", "distanceValue", "", false,
              [](const Source& r) {
                  // Rounded down to a tenth of a kilometre before any conversion: 12.37 becomes
                  // 12.3, and miles are worked out from 12.3, not from 12.37.
                  const double km = floorTo(r.rec.distance, 0.1);
                  if (!r.options.miles) return withUnit(km, " km");
                  return withUnit(inMiles(km), " mi");
              }},
             {"_TIME", "timeValue", "", false,
              [](const Source& r) { return timeText(r.rec.time + r.rec.pasueTime); }},
             {"_MOVING_TIME", "movingTimeValue", "", false,
              [](const Source& r) { return timeText(r.rec.time); }},
             {"PAUSED_TIME", "elapsedTimeValue", "", false,
              [](const Source& r) { return timeText(r.rec.pasueTime); }},
             {"_AVG_SPEED", "avgSpeedValue", "", false,
              [](const Source& r) { return speed(r, r.rec.avgSpeed); }},
             {"_AVG_MOVING", "avgMovingValue", "", false,
              [](const Source& r) { return speed(r, r.rec.avgSpeedMoving); }},
             {"_MAX_SPEED", "maxSpeedValue", "", false,
              [](const Source& r) { return speed(r, r.rec.maxSpeed); }},
         }},
        {"_POWER",
         {
             {"_AVG_POWER", "avgPowerValue", "", false,
              [](const Source& r) { return withUnit(r.rec.avgPower, " watts"); }},
             {"_MAX_POWER", "maxPowerValue", "", false,
              [](const Source& r) { return withUnit(r.rec.maxPower, " watts"); }},
             {"_PEDAL_BALANCE", "pedalBalanceValue", "", false,
              [](const Source& r) {
                  // With balance rows off the text is a bare "0" without " % L", matching what
                  // rightBalance() returns.
                  return r.options.balanceRows ? withUnit(leftBalance(r), " % L") : "0";
              }},
             {"", "pedalBalanceRightValue", "", false, rightBalance},
             {"_NORMALIZED_POWER", "normalizedPowerValue", "®", true,
              [](const Source& r) { return withUnit(r.rec.NormalizedPower, " watts"); }},
             {"_INTENSITY_FACTOR", "intensityFactorValue", "®(IF®)", true,
              [](const Source& r) { return formatNumber(r.rec.IntensityFactor); }},
             {"_TRAINING_STRESS_SCORE", "trainingStressScoreValue", "®", true,
              [](const Source& r) { return formatNumber(r.rec.TrainingStressScore); }},
             {"_FTP", "ftpValue", "", true,
              [](const Source& r) { return withUnit(r.rec.FTP, " watts"); }},
             {"_POWER", "powerValue", "", false,
              [](const Source& r) {
                  // Rounds down, not to nearest: 123.456 becomes 123.45.
                  return withUnit(floorTo(r.rec.workKilojoules(), 0.01), " kJ");
              }},
         }},
        {"_BIKE_CADENCE",
         {
             {"_AVG_CADENCE", "avgCadenceValue", "", false,
              [](const Source& r) { return withUnit(r.rec.avgCadence, " rpm"); }},
             {"_MAX_CADENCE", "maxCadenceValue", "", false,
              [](const Source& r) { return withUnit(r.rec.maxCadence, " rpm"); }},
         }},
        {"_HEART_RATE",
         {
             {"_AVG_HR", "avgHrValue", "", false,
              [](const Source& r) { return withUnit(r.rec.avgHR, " bpm"); }},
             {"_MAX_HR", "maxHrValue", "", false,
              [](const Source& r) { return withUnit(r.rec.maxHR, " bpm"); }},
         }},
        {"_CALORIES",
         {
             {"_CALORIES", "caloriesValue", "", false,
              [](const Source& r) { return withUnit(r.rec.cal, " Kcal"); }},
         }},
    };
    return table;
}

}  // namespace

ValueList buildValueList(const RideRecord& record, const Catalogue& lang,
                         const ValueListOptions& options) {
    const Source source{record, options};
    ValueList list;
    // Set before the loop, which reads it to choose between placeholder and value, so the tip and
    // the placeholders always appear together.
    list.ftpTipShown = record.FTP == 0;
    for (const SectionSpec& spec : layout()) {
        ResultSection section{QString::fromStdString(lang.text(spec.key)), {}};
        for (const RowSpec& row : spec.rows) {
            // An empty key skips the catalogue and gives an empty title, as for the right-hand
            // balance row.
            const std::string title = *row.key ? lang.text(row.key) + row.titleSuffix : "";
            // With an FTP of 0 the four `needsFtp` rows, the FTP row included, show the
            // placeholder; with 250 their own functions run.
            const std::string value = row.needsFtp && list.ftpTipShown ? noFtp : row.value(source);
            section.rows.push_back({QString::fromUtf8(row.name), QString::fromStdString(title),
                                    QString::fromStdString(value)});
        }
        list.sections.push_back(std::move(section));
    }
    // The tip texts are filled in even when the tip is not shown; `ftpTipShown` alone tells
    // whether it applies.
    list.ftpTip = QString::fromStdString(lang.text("_PLEASE_FILL_FTP"));
    list.ftpTipFields = QString::fromStdString(lang.text("_NORMALIZED_POWER") + "," +
                                               lang.text("_INTENSITY_FACTOR") + "," +
                                               lang.text("_TRAINING_STRESS_SCORE"));
    return list;
}

void RideValues::fill(const RideRecord& record, const Catalogue& lang,
                      const ValueListOptions& options) {
    // The whole list is replaced before the signal, so bindings that read again on changed() see
    // one consistent ride.
    m_list = buildValueList(record, lang, options);
    emit changed();
}

// Builds new variants on every call. The map keys "title", "rows", "name" and "value" are what the
// view looks up, so renaming one here means changing the view too.
QVariantList RideValues::sections() const {
    QVariantList out;
    for (const ResultSection& section : m_list.sections) {
        QVariantList rows;
        for (const ResultRow& row : section.rows)
            rows.append(
                QVariantMap{{"name", row.name}, {"title", row.title}, {"value", row.value}});
        out.append(QVariantMap{{"title", section.title}, {"rows", rows}});
    }
    return out;
}

}  // namespace sw
